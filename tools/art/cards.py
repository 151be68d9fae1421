#!/usr/bin/env python3
"""Draws the 52 faces, the card backs and the suits."""

from courts import FIGURES, court
from svg import CREAM, GOLD, INK, SUIT_COLOURS, SUITS, WHITE
from svg import around, box, character, edge, group, line, mirrored, path, place
from svg import polar, polygon, save, star, suit

WIDTH, HEIGHT = 110, 152
RANKS = {1: "A", 11: "J", 12: "Q", 13: "K"}


def columns(*rows):
    return [(x, y) for y in rows for x in (-17.5, 17.5)]


def middle(*rows):
    return [(0, y) for y in rows]


PIPS = {
    2: middle(-44, 44),
    3: middle(-44, 0, 44),
    4: columns(-44, 44),
    5: columns(-44, 44) + middle(0),
    6: columns(-44, 0, 44),
    7: columns(-44, 0, 44) + middle(-22),
    8: columns(-44, 0, 44) + middle(-22, 22),
    9: columns(-50, -17, 17, 50) + middle(0),
    10: columns(-50, -17, 17, 50) + middle(-33.5, 33.5),
}


def blank():
    return box(WIDTH - 1, HEIGHT - 1, 9, WHITE, **edge("#A9AEBD", 1))


def corner(letter, value):
    """The rank and suit. They fit the 23 units of a card that show in the fullest hand."""
    rank = character(RANKS.get(value, str(value)), 18.5, SUIT_COLOURS[letter], x=-43, y=-59)
    return rank + suit(letter, 18, x=-43, y=-35)


def ace_of_spades():
    flourish = mirrored(
        line("M4 41C14 46 26 44 29 37C31 31 23 29 23 34", GOLD, 1.5),
        line("M6 46Q12 51 20 50", GOLD, 1.1),
    )
    crown = path("M-9-43L-12-55L-5-50L0-59L5-50L12-55L9-43Z", GOLD)
    inlay = mirrored(line("M0-29C8-17 26-7 26 8C26 19 14 21 8 12", GOLD, 1.3))
    return (
        flourish
        + crown
        + suit("k", 72)
        + inlay
        + character("Z", 14, GOLD, y=-2)
        + suit("c", 9, y=46, fill=INK)
    )


def centrepiece(letter, value):
    if value in FIGURES:
        return court(letter, value)
    if value == 1:
        return ace_of_spades() if letter == "k" else suit(letter, 58)
    size = 30 if value <= 3 else 23 if value <= 8 else 21.5
    return "".join(suit(letter, size, x, y, turn=180 if y > 0 else 0) for x, y in PIPS[value])


def face(letter, value):
    return blank() + centrepiece(letter, value) + around(2, corner(letter, value))


def tiled(motif):
    """The motif in staggered rows that fill a back's frame."""
    spots = ((x, y) for y in range(-7, 8) for x in range(-4, 5) if (x + y) % 2)
    return "".join(place(motif, x=8.3 * x, y=7.9 * y) for x, y in spots)


def sunburst():
    def to_frame(degrees):
        x, y = polar(1, degrees)
        reach = 1 / max(abs(x) / 42, abs(y) / 63)
        return x * reach, y * reach

    wedges = (polygon([(0, 0), to_frame(a - 3), to_frame(a + 3)]) for a in range(0, 360, 15))
    return path("".join(wedges), WHITE)


def waves():
    rows = (f"M-42 {y}q5.25-6 10.5 0" + "t10.5 0" * 7 for y in range(-56, 57, 8))
    return line("".join(rows), WHITE, 1.4)


def chevrons():
    return line("".join(f"M-42 {y}" + "l7-6l7 6" * 6 for y in range(-53, 60, 8)), WHITE, 1.6)


def frames():
    return "".join(box(84 - d, 126 - d, 2, "none", **edge(WHITE, 1.4)) for d in range(10, 80, 10))


DIAMOND = polygon([(0, -29), (27, 0), (0, 29), (-27, 0)])
HEXAGON = polygon(polar(27, 60 * i) for i in range(6))
ROUNDEL = "M-24 0A24 24 0 0 1 24 0A24 24 0 0 1-24 0Z"
SHIELD = "M-20-22H20V4Q20 20 0 28Q-20 20-20 4Z"
LATTICE = line("M0-7.9L8.3 0L0 7.9L-8.3 0Z", WHITE, 0.6)

# Light colour, dark colour, the ground's ornament, the medallion's outline.
BACKS = (
    ("#B02339", "#7C1226", tiled(LATTICE), DIAMOND),
    ("#3563D8", "#182C7E", sunburst(), ROUNDEL),
    ("#189468", "#09483A", tiled(suit("f", 9, fill=WHITE)), SHIELD),
    ("#7A4FD8", "#381C82", tiled(path(star(4, 5.5, 1.7), WHITE)), star(8, 30, 22)),
    ("#33374A", "#0F111C", frames(), HEXAGON),
    ("#16A3B5", "#0A5068", waves(), star(16, 27, 23.5)),
    ("#EE8428", "#A23C0E", chevrons(), star(4, 36, 21)),
    ("#DB4A8C", "#82184E", tiled(suit("l", 8.5, fill=WHITE)), star(6, 31, 21)),
)


def back(design):
    light, dark, ornament, medallion = BACKS[design]
    return (
        blank()
        + box(100, 142, 6, light)
        + group(ornament, opacity=0.17)
        + box(86, 128, 3, "none", **edge(GOLD, 1.5))
        + around(2, mirrored(place(path(star(4, 5, 2), GOLD), x=43, y=64)))
        + path(medallion, dark, **edge(GOLD, 1.8))
        + character("Z", 19, GOLD, weight=4)
    )


def main():
    for letter in SUITS:
        # The pale rim keeps the black suits visible on dark panels.
        rim = line(SUITS[letter], CREAM, 7)
        save(f"Suits/{letter}", 116, 116, rim, suit(letter, 100))
        for value in range(1, 14):
            save(f"Cards/{letter}-{value}", WIDTH, HEIGHT, face(letter, value))
    for design in range(len(BACKS)):
        save(f"Backs/{design}", WIDTH, HEIGHT, back(design))


if __name__ == "__main__":
    main()
