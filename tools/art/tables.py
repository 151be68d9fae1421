#!/usr/bin/env python3
"""Draws the card tables: a wooden rim, a gold inlay and the felt."""

from svg import save

WIDTH, HEIGHT = 980, 490
RIM = 24
FELTS = {"public": ("#1FA574", "#0A523E"), "private": ("#B03550", "#520F22")}


def oval(inset, paint, drop=0):
    """The table's outline, `inset` units further in and `drop` units lower."""
    width, height = WIDTH - 2 * inset, HEIGHT - 2 * inset
    top = -height / 2 - 10 + drop
    return f'<rect x="{-width / 2}" y="{top}" width="{width}" height="{height}" rx="{height / 2}" {paint}/>'


def stroke(colour, width, opacity):
    return f'fill="none" stroke="{colour}" stroke-width="{width}" stroke-opacity="{opacity}"'


def stops(*colours):
    last = len(colours) - 1
    return "".join(f'<stop offset="{i / last}" stop-color="{c}"/>' for i, c in enumerate(colours))


def table(centre, edge):
    wood = stops("#8E552B", "#63371A", "#40220F")
    yield f'<linearGradient id="wood" x1="0" y1="0" x2="0" y2="1">{wood}</linearGradient>'
    yield f'<radialGradient id="felt" cx="0.5" cy="0.48" r="0.6">{stops(centre, edge)}</radialGradient>'
    for spread in range(0, 10, 2):
        yield oval(-spread, 'fill="#000000" fill-opacity="0.1"', drop=14)
    yield oval(0, 'fill="url(#wood)"')
    yield oval(2, stroke("#FFD9A8", 2, 0.22))
    for grain in (8, 13, 17):
        yield oval(grain, stroke("#2A1407", 1, 0.22))
    yield oval(RIM, 'fill="url(#felt)"')
    for shade in (6, 12, 20):
        yield oval(RIM + shade / 2, stroke("#000000", shade, 0.07))
    yield oval(RIM, stroke("#E3B040", 3, 1))
    yield oval(74, stroke("#FFFFFF", 2, 0.1))


def main():
    for name, felt in FELTS.items():
        save(f"Tables/{name}", 1000, 520, *table(*felt))


if __name__ == "__main__":
    main()
