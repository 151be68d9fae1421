"""The jacks, queens and kings. Each is a bust, drawn again upside down below the waist."""

from typing import NamedTuple

from svg import CREAM, GOLD, INK, RED, SUIT_COLOURS, WHITE
from svg import around, circle, edge, ellipse, line, mirrored, path, place, star, suit

SKIN = "#FCDDBD"
STEEL = "#DCE3F0"
OUTLINE = edge(INK, 0.7)

# The panel leaves two corners free for the rank and the suit.
PANEL = "M-30-69H44Q48-69 48-65V22H30V69H-44Q-48 69-48 65V-22H-30Z"


class Livery(NamedTuple):
    robe: str
    lining: str
    hair: str
    panel: str


LIVERIES = {
    "l": Livery(RED, "#27408F", "#8A4B22", "#FFEFEA"),
    "c": Livery("#E8622C", "#9C1733", "#E0A030", "#FFF5DC"),
    "f": Livery("#15805C", "#23305F", "#6B3A22", "#E9F7EE"),
    "k": Livery("#2F4BA8", "#5B2C91", "#4A4E66", "#EAEFFC"),
}


def shape(outline, fill):
    return path(outline, fill, **OUTLINE)


def bead(x, y, radius, fill=GOLD):
    return circle(x, y, radius, fill, **OUTLINE)


def robe(livery):
    return (
        shape("M-41 0C-41-15-28-21-10-25H10C28-21 41-15 41 0Z", livery.robe)
        + shape("M-17-23L-8 0H8L17-23L9-25H-9Z", livery.lining)
        + mirrored(
            shape("M15-24L21-22.4L13 0H7Z", GOLD),
            line("M29-17Q23-10 23-1", GOLD, 1.3),
            *(place(path(star(4, 2.8, 1.1), CREAM), x=x, y=y) for x, y in ((30, -9), (36, -4.5))),
        )
    )


def face(lips):
    return (
        shape("M-4.5-32V-23Q0-18 4.5-23V-32Z", SKIN)
        + shape("M-10.5-51V-41C-10.5-32-4-27.5 0-27.5S10.5-32 10.5-41V-51Z", SKIN)
        + mirrored(
            line("M2.4-45.2Q5-46.6 7.6-45", INK, 0.8),
            ellipse(4.8, -42, 1.2, 1.5, INK),
            circle(6.4, -37, 2.1, "#F6B29E"),
        )
        + line("M.3-41L-1.2-36.8H.9", "#B9774F", 0.7)
        + path("M-3-33.8Q0-34.8 3-33.8Q0-30.4-3-33.8Z", lips)
    )


def jack(livery):
    hair = shape(
        "M-12-52C-15-44-13-40-16-35Q-15-29-8-31H8Q15-29 16-35C13-40 15-44 12-52Z",
        livery.hair,
    )
    collar = mirrored(shape("M0-20L5-27L13-24L8-15Z", WHITE))
    buttons = bead(0, -15, 1.4) + bead(0, -11, 1.4)
    cap = (
        shape("M5-55C7-66 17-68 25-65C21-63 22-56 9-53Z", WHITE)
        + line("M8-55Q13-63 21-64.5", livery.robe, 0.8)
        + shape("M-12-51C-27-55-14-65 0-63C12-62 17-56 12-51Z", livery.robe)
        + shape("M-12.5-53H12.5V-48.5H-12.5Z", GOLD)
        + bead(7.5, -51, 2.6, livery.lining)
    )
    halberd = (
        line("M35-2V-56", "#7A4520", 2.2)
        + shape("M35-67L38-58L35-55L32-58Z", STEEL)
        + shape("M34-51Q39-51 42-56Q48-47 42-38Q39-44 34-44L27-47.5Z", STEEL)
    )
    return hair + robe(livery) + face("#C4665A") + collar + buttons + cap + halberd


def queen(livery):
    hair = shape(
        "M0-56C-22-56-14-38-21-29Q-24-20-12-20H12Q24-20 21-29C14-38 22-56 0-56Z",
        livery.hair,
    )
    neckline = shape("M-11-25Q-10-13 0-13T11-25Z", SKIN)
    pearls = mirrored(*(bead(x, y, 1.4, WHITE) for x, y in ((6.4, -22.5), (3.7, -19.6))))
    fringe = mirrored(shape("M0-52Q4-46 11-44.5L11.5-53Z", livery.hair), bead(11.5, -35, 1.6))
    crown = (
        shape("M-11-51L-15-61Q-9-56-7-57Q-3-58 0-64Q3-58 7-57Q9-56 15-61L11-51Q0-54-11-51Z", GOLD)
        + mirrored(bead(15, -61.5, 1.7, WHITE))
        + bead(0, -65, 1.8, WHITE)
        + bead(0, -56.3, 1.8, livery.robe)
    )
    rose = (
        line("M35-2V-44", "#1E7A4C", 1.6)
        + shape("M35-28Q36-37 44-37Q43-29 35-28ZM35-23Q34-31 27-32Q27-24 35-23Z", "#3BAA6E")
        + place(around(6, bead(0, -5, 3.7, livery.robe)), bead(0, 0, 3.2), x=35, y=-50)
    )
    jewels = pearls + bead(0, -18, 2, livery.robe)
    return hair + robe(livery) + neckline + face(RED) + jewels + fringe + crown + rose


def king(livery):
    hair = shape(
        "M-12-52C-17-44-14-38-18-32Q-18-25-9-27H9Q18-25 18-32C14-38 17-44 12-52Z",
        livery.hair,
    )
    ermine = shape("M-9-28Q-22-27-28-19Q-15-9 0-12Q15-9 28-19Q22-27 9-28Z", WHITE) + mirrored(
        *(ellipse(x, y, 0.8, 1.6, INK) for x, y in ((10, -16), (15, -21.5), (20, -18)))
    )
    beard = (
        shape(
            "M-10.5-40Q-8-32 0-31.5Q8-32 10.5-40C13-28 6-20 0-16C-6-20-13-28-10.5-40Z",
            livery.hair,
        )
        + mirrored(shape("M0-36Q4-37 8.5-32.5Q3-32 0-34.3Z", livery.hair))
        + line("M-4-28L-2.5-23M0-28V-21M4-28L2.5-23", INK, 0.5)
    )
    crown = (
        shape("M-12-53C-14-67 14-67 12-53Z", livery.robe)
        + shape("M-13-52L-17-63L-7-56.5L0-65L7-56.5L17-63L13-52Z", GOLD)
        + shape("M-13.5-53H13.5V-48.3H-13.5Z", GOLD)
        + mirrored(bead(17, -63.5, 1.7), circle(8, -50.6, 1.3, livery.lining))
        + circle(0, -50.6, 1.5, RED)
        + bead(0, -65.5, 1.8)
    )
    sword = (
        shape("M32-21V-58L35-65L38-58V-21Z", STEEL)
        + line("M35-57V-22", "#8E9AB8", 0.7)
        + line("M35-19V-6", INK, 2.6)
        + shape("M27-23Q35-20 43-23V-19.5Q35-16.5 27-19.5Z", GOLD)
        + bead(35, -5, 2.2)
    )
    return hair + robe(livery) + ermine + face("#C4665A") + beard + crown + sword


FIGURES = {11: jack, 12: queen, 13: king}


def court(letter, value):
    livery = LIVERIES[letter]
    hand = ellipse(35, -12.5, 3.8, 3.4, SKIN, **OUTLINE)
    return (
        path(PANEL, livery.panel, **edge(SUIT_COLOURS[letter], 0.7))
        + around(2, FIGURES[value](livery), hand)
        + shape("M-41-2H41V2H-41Z", GOLD)
        + bead(0, 0, 8.6)
        + bead(0, 0, 6.9, WHITE)
        + suit(letter, 9.5)
    )
