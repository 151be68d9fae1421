#!/usr/bin/env python3
"""Draws the layers of the prize wheel. All but the pointer and the hub share one square."""

from svg import (BROWN, CREAM, GILDING, GILT, INK, LIGHT_GOLD, RED, WHITE, around, circle, edge, ellipse, line, number,
                 path, place, polar, radial, save)

SIZE = 480
FACE = 210
RIM = 222
BULBS = 24
# Each segment's colour at the rim and at the hub.
SEGMENTS = [
    ("#F0505A", "#7E1228"), ("#3C8CF5", "#152F80"), ("#F7941E", "#8F3A06"), ("#9D5CF0", "#3E1683"),
    ("#23B873", "#085236"), ("#EC4FA3", "#76124F"), ("#17B3C9", "#094C6B"), ("#3A3566", "#100D26"),
]
STEP = 360 / len(SEGMENTS)


def wedge(start, end):
    """Between two angles, clockwise from the top."""
    first, last = (" ".join(map(number, polar(FACE, angle))) for angle in (start, end))
    return f"M0 0L{first}A{FACE} {FACE} 0 {int(end - start > 180)} 1 {last}Z"


def face():
    for k, (outer, inner) in enumerate(SEGMENTS):
        yield radial(f"s{k}", FACE, (0.2, inner, 1), (0.85, outer, 1), (1, inner, 1))
        yield path(wedge(k * STEP, (k + 1) * STEP), f"url(#s{k})")
    yield around(len(SEGMENTS), line(f"M0 0V-{FACE}", LIGHT_GOLD, 3), circle(0, 12 - FACE, 5, CREAM, **edge(BROWN, 1.5)))


def rim():
    yield GILDING
    yield circle(0, 0, RIM, "none", **edge(BROWN, 35))
    yield circle(0, 0, RIM, "none", **edge(GILT, 31))
    yield circle(0, 0, RIM, "none", **edge("#6B1420", 19))
    yield around(BULBS, circle(0, -RIM, 5.5, "#D9962B"))


def lights():
    halo = radial("halo", 17, (0.3, LIGHT_GOLD, 0.95), (1, LIGHT_GOLD, 0))
    return halo, around(BULBS // 2, place(circle(0, 0, 17, "url(#halo)"), circle(0, 0, 6, WHITE), y=-RIM))


def spotlight():
    """Dims all but the segment under the pointer."""
    return path(wedge(STEP / 2, 360 - STEP / 2), INK, fill_opacity=0.55), line(wedge(-STEP / 2, STEP / 2), CREAM, 5)


def hub():
    yield GILDING
    yield circle(0, 3, 63, INK, fill_opacity=0.45)
    yield circle(0, 0, 61, GILT, **edge(BROWN, 2))
    yield circle(0, 0, 51, GILT, **edge(BROWN, 2))
    yield ellipse(0, -27, 32, 17, WHITE, fill_opacity=0.3)


def pointer():
    yield GILDING
    yield path("M0 33L-20-1A23 23 0 1 1 20-1Z", GILT, **edge(BROWN, 2.5))
    yield circle(0, -12, 11, RED, **edge(BROWN, 2))
    yield circle(-3, -16, 3.5, WHITE, fill_opacity=0.7)


def main():
    for layer in (face, rim, lights, spotlight):
        save(f"Wheel/{layer.__name__}", SIZE, SIZE, *layer())
    save("Wheel/hub", 132, 132, *hub())
    save("Wheel/pointer", 56, 76, *pointer())


if __name__ == "__main__":
    main()
