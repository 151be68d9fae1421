#!/usr/bin/env python3
"""Draws the white glyphs of the interface, on a grid of 24. The game tints them."""

from svg import WHITE, circle, line, path, place, polar, polygon, save, star


def pen(outline, width=2.2):
    return line(outline, WHITE, width)


def bold(outline):
    return pen(outline, 3)


def solid(outline):
    return line(outline, WHITE, 1.6, fill=WHITE)


def dot(x, y, radius=1.3):
    return circle(x, y, radius, WHITE)


def loop(x, y, r):
    return f"M{x - r:g} {y}a{r} {r} 0 1 0 {2 * r:g} 0a{r} {r} 0 1 0 {-2 * r:g} 0Z"


def frame(x, y, width, height, r=2.5):
    across, down, corner = width - 2 * r, height - 2 * r, f"a{r} {r} 0 0 1"
    return (
        f"M{x + r} {y}h{across}{corner} {r} {r}v{down}{corner} {-r} {r}"
        f"h{-across}{corner} {-r} {-r}v{-down}{corner} {r} {-r}Z"
    )


def pierced(*outlines):
    """The first outline, filled, with the others cut out of it."""
    return path("".join(outlines), WHITE, fill_rule="evenodd")


def gear():
    tooth = ((7.8, -16), (10.6, -10), (10.6, 10), (7.8, 16))
    rim = polygon(polar(r, 45 * i + angle) for i in range(8) for r, angle in tooth)
    return place(pierced(rim, loop(0, 0, 3.6)), x=12, y=12)


def person(x, scale=1):
    figure = dot(0, -4.5, 4.4) + solid("M-7 8.5C-7 .5 7 .5 7 8.5Z")
    return place(figure, x=x, y=12, scale=scale)


DIAL = pen(loop(12, 12, 9.5))

ICONS = {
    "close": bold("M6 6L18 18M18 6L6 18"),
    "back": bold("M15 4.5L7.5 12L15 19.5"),
    "next": bold("M9 4.5L16.5 12L9 19.5"),
    "up": bold("M4.5 15.5L12 8L19.5 15.5"),
    "down": bold("M4.5 8.5L12 16L19.5 8.5"),
    "check": bold("M4.5 12.5L9.5 17.5L19.5 6.5"),
    "plus": bold("M12 4.5V19.5M4.5 12H19.5"),
    "minus": bold("M4.5 12H19.5"),
    "search": pen(loop(10, 10, 6.5), 2.6) + bold("M15.3 15.3L20.5 20.5"),
    "help": bold("M7.3 7.8C7.8 2 17 2.3 16.8 8C16.7 11.5 12 11.3 12 15") + dot(12, 20.2, 1.9),
    "settings": gear(),
    "edit": solid(
        "M3.5 20.5L4.3 16.5L13.5 7.3L16.7 10.5L7.5 19.7ZM16.2 4.6L17.8 3L21 6.2L19.4 7.8Z",
    ),
    "copy": pen(frame(8.5, 8.5, 12.5, 12.5) + "M4.5 15.5Q3 15 3 13V5.5Q3 3 5.5 3H13Q15 3 15.5 4.5"),
    "share": pen("M18 5L6 12L18 19") + dot(18, 5, 3.3) + dot(6, 12, 3.3) + dot(18, 19, 3.3),
    "send": solid("M3.5 4L21.5 12L3.5 20L5.5 14L14 12L5.5 10Z"),
    "lock": pierced(frame(4, 10, 16, 12), loop(12, 16, 2)) + pen("M8 10.5V7A4 4 0 0 1 16 7V10.5"),
    "play": solid("M7 4L20 12L7 20Z"),
    "video": pierced(frame(1.5, 4.5, 21, 15, 3.5), "M9.5 8L16.3 12L9.5 16Z"),
    "camera": pierced(
        "M4.5 6.5H7L9 3.5H15L17 6.5H19.5Q22 6.5 22 9V18Q22 20.5 19.5 20.5H4.5Q2 20.5 2 18V9"
        "Q2 6.5 4.5 6.5Z",
        loop(12, 13, 4.8),
        loop(12, 13, 2.8),
    ),
    "gallery": pen(frame(3, 4, 18, 16))
    + solid("M4 19L9 12.5L13 17L16 14L20 19Z")
    + dot(16, 9, 1.8),
    "wifi-off": pen(
        "M3.5 3L20.5 21M2 9Q3.2 7.8 4.6 7M10.5 5Q17 4.5 22 9M5.5 12.6Q7 11.3 8.7 10.7"
        "M15.5 10.8Q17.2 11.4 18.5 12.6M9 16.2Q11 14.6 13.5 15.3"
    )
    + dot(12, 19.8, 1.6),
    "refresh": pen("M19.6 15A8.2 8.2 0 1 1 18.3 6.7L20.5 9M20.5 3.5V9H15", 2.6),
    "user": person(12),
    "user-plus": person(9, 0.92) + pen("M19.5 7V13M16.5 10H22.5"),
    "users": person(8.5, 0.88)
    + dot(17.3, 8.8, 3)
    + solid("M16.5 14.4Q22 14 22.2 19.5H18.2Q18.2 16.5 16.5 14.4Z"),
    "block": pen(loop(12, 12, 9) + "M5.8 5.8L18.2 18.2", 2.6),
    "trash": pen("M4 6.5H20M9 6V3H15V6M6 7L7 21H17L18 7M10.2 11V17M13.8 11V17", 2),
    "info": DIAL + pen("M12 11.5V16.8", 2.5) + dot(12, 7.5, 1.5),
    "warning": pen("M12 3L22 20.5H2ZM12 9.7V13.7") + dot(12, 17.1),
    "clock": DIAL + pen("M12 6.5V12L15.7 14.3"),
    "chat": pierced(
        "M6 3H18Q22 3 22 7V14Q22 18 18 18H11L5.5 22.3V18Q2 17.5 2 14V7Q2 3 6 3Z",
        *(loop(x, 10.5, 1.5) for x in (7.5, 12, 16.5)),
    ),
    "keyboard": pierced(
        frame(1, 5, 22, 14),
        frame(7.5, 14.5, 9, 2, 0.5),
        *(frame(x, y, 2, 2, 0.5) for x in (4, 7.5, 11, 14.5, 18) for y in (7.5, 11)),
    ),
    "smile": DIAL + pen("M7.8 14Q12 19 16.2 14", 2) + dot(8.8, 9.5, 1.5) + dot(15.2, 9.5, 1.5),
    "gift": pierced("M2.5 7.5H11V12H2.5ZM13 7.5H21.5V12H13ZM4 13.5H11V22H4ZM13 13.5H20V22H13Z")
    + pen("M12 7C10 0 3.5 3.5 8 7H16C20.5 3.5 14 0 12 7", 1.8),
    "star": place(solid(star(5, 10, 4.7)), x=12, y=12.8),
    "sound": solid("M2.8 9.5H6.5L11.5 5V19L6.5 14.5H2.8Z")
    + pen("M15.3 8.8Q17.7 12 15.3 15.2M18.3 5.5Q24 12 18.3 18.5", 2),
    "music": pen("M9 18V5.5L20 3.5V16M9 7.3L20 5.3") + dot(6.5, 18, 3.6) + dot(17.5, 16, 3.6),
    "vibrate": pen(frame(7.5, 3, 9, 18, 2))
    + pen("M4 7L2 9.5L4 12L2 14.5L4 17M20 7L22 9.5L20 12L22 14.5L20 17", 1.6),
    "logout": pen(
        "M10 3.5H6Q3.5 3.5 3.5 6V18Q3.5 20.5 6 20.5H10M9.5 12H21M16.5 7.5L21 12L16.5 16.5", 2.4,
    ),
    "shield": pierced(
        "M12 1.5Q16 4.5 21 4.5C21.5 14 19 19.5 12 22.5C5 19.5 2.5 14 3 4.5Q8 4.5 12 1.5Z",
        "M7 11.8L8.6 10.2L11 12.6L15.6 7.8L17.2 9.4L11 15.8Z",
    ),
    "book": pen("M12 6.5Q8 3.3 2.5 4.5V18.5Q8 17.3 12 20.5Q16 17.3 21.5 18.5V4.5Q16 3.3 12 6.5V20"),
    "mail": pen(frame(2.5, 5, 19, 14) + "M3.5 7L12 13.3L20.5 7"),
    "crown": solid("M2.5 7L8 11L12 4L16 11L21.5 7L19.5 16.5H4.5Z") + pen("M5 20.2H19"),
    "wrench": solid(
        "M17 2.8L13.2 6.6L14 10L17.4 10.8L21.2 7C22.5 12 18 15.3 13.8 13.6"
        "L6.4 21C4 22.5 1.5 20 3 17.6L10.4 10.2C8.7 6 12 1.5 17 2.8Z",
    ),
    "bell": solid("M4 17Q6.3 15 6.3 10C6.3 1.5 17.7 1.5 17.7 10Q17.7 15 20 17Z")
    + solid("M10 20.2Q12 23 14 20.2Z")
    + dot(12, 2.8, 1.5),
    "cart": pen("M2 3.5H5L8 16H19")
    + solid("M6 6.8H21.5L19.5 12.5H7.5Z")
    + dot(9, 20.3, 1.9)
    + dot(18, 20.3, 1.9),
}


def main():
    for name, glyph in ICONS.items():
        save(f"Icons/{name}", 24, 24, place(glyph, x=-12, y=-12))


if __name__ == "__main__":
    main()
