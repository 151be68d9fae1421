#!/usr/bin/env python3
"""Draws the game's emblems: money, the chest, the dealer button, the logo and the app icon."""

from cards import face
from svg import BROWN, CREAM, DEEP_GOLD, GILDING, GILT, GOLD, INK, LIGHT_GOLD, WHITE
from svg import box, character, circle, edge, ellipse, line, linear, mirrored
from svg import path, place, radial, save, star, suit

RIM = "#B8730A"

# The wordmark's letters: their width, and their outline on a height of 70.
WORDMARK = (
    (54, "M1 0H54V12L21 56H54V70H0V58L33 14H1Z"),
    (72, "M36-1A36 36 0 0 1 36 71A36 36 0 0 1 36-1ZM36 14A19 21 0 0 0 36 56A19 21 0 0 0 36 14Z"),
    (54, "M0 0H27C56 0 59 33 39 41L59 70H40L23 44H16V70H0ZM16 13V31H26C39 31 39 13 26 13Z"),
    (56, "M-4 0H14L30 49L46 0H64L38 70H22Z"),
    (58, "M-6 70L20 0H37L63 70H45L41 56H16L12 70ZM20 43H37L28.5 18Z"),
    (56, "M-2 0H56V14H35V70H19V14H-2Z"),
)
LETTER_GAP = 10


def coin():
    return (
        circle(0, 0, 46, GILT, **edge(RIM, 4))
        + circle(0, 1.5, 33, "none", **edge(LIGHT_GOLD, 3.5))
        + circle(0, 0, 33, "#F7B733", **edge("#C9830F", 3.5))
        + character("Z", 31, LIGHT_GOLD, y=2, weight=4.4)
        + character("Z", 31, BROWN, weight=4.4)
    )


def stack(count, x, y):
    lying = (
        path("M-32 0V10A32 12 0 0 0 32 10V0Z", DEEP_GOLD, **edge(BROWN, 1.6))
        + line("M-24 10v6M-13 13v6M0 14v6M13 13v6M24 10v6", "#C9830F", 1.6)
        + ellipse(0, 0, 32, 12, GILT, **edge(RIM, 1.6))
        + ellipse(0, 0, 22, 7.3, "#F7B733", **edge("#C9830F", 1.3))
    )
    return "".join(place(lying, x=x + (0, 2, -1)[i % 3], y=y - 11 * i) for i in range(count))


def sparkles(*spots):
    return "".join(place(path(star(4, r, r / 4), CREAM), x=x, y=y) for x, y, r in spots)


def pile():
    return (
        stack(9, 0, 32)
        + stack(6, 58, 44)
        + stack(4, -58, 48)
        + stack(2, -26, 68)
        + place(coin(), x=32, y=58, scale=0.72, turn=12)
        + sparkles((-58, -32, 14), (58, -52, 10), (-42, -64, 6))
    )


def chest():
    timber, band = edge("#3D1D0A", 3), edge(BROWN, 2)
    heap = ((0, -30), (-26, -22), (27, -23), (-52, -6), (52, -6), (-24, 0), (28, 1), (2, -6))
    return (
        linear("wood", "#A85E2A", "#5E2F12")
        + path("M-72 4L-82-52Q-80-80-50-80H50Q80-80 82-52L72 4Z", "url(#wood)", **timber)
        + path("M-64 4L-71-50H71L64 4Z", "#3D1D0A")
        + mirrored(path("M44-81H60L64-54H47Z", GILT, **band))
        + place(box(168, 11, 4, GILT, **band), y=-53)
        + "".join(place(coin(), x=x, y=y, scale=0.38, turn=x) for x, y in heap)
        + path("M-78 8H78L72 82H-72Z", "url(#wood)", **timber)
        + line("M-75 38H75M-73 58H73", "#4E260E", 2)
        + mirrored(
            path("M46 10H63L60 82H44Z", GILT, **band),
            circle(54, 36, 2.5, BROWN),
            circle(53, 60, 2.5, BROWN),
        )
        + place(box(166, 15, 5, GILT, **band), y=12)
        + place(box(154, 12, 4, GILT, **band), y=81)
        + path("M-17 10H17V38Q17 50 0 57Q-17 50-17 38Z", GILT, **band)
        + circle(0, 29, 6, "#3D1D0A")
        + line("M0 31V42", "#3D1D0A", 5)
        + sparkles((-46, -32, 12), (44, -38, 9), (88, -14, 8))
    )


def dealer():
    return (
        linear("ivory", WHITE, "#E4DCC6")
        + circle(0, 0, 45, "url(#ivory)", **edge(DEEP_GOLD, 5))
        + circle(0, 0, 36, "none", **edge(INK, 1.5))
        + character("D", 36, INK, x=1, weight=4.2)
    )


def fan(cards, step, reach):
    """The cards spread by `step` degrees about a point `reach` below the origin."""
    shadow = place(box(112, 154, 10, "#000000", opacity=0.25), x=-2, y=2)
    first = -step * (len(cards) - 1) / 2
    return "".join(
        place(place(shadow, card, y=-reach), y=reach, turn=first + step * i)
        for i, card in enumerate(cards)
    )


def wordmark():
    x = -(sum(width + LETTER_GAP for width, _ in WORDMARK) - LETTER_GAP) / 2
    letters = ""
    for width, outline in WORDMARK:
        letters += place(
            place(path(outline, BROWN, fill_rule="evenodd", **edge(BROWN, 3)), y=4),
            path(outline, GILT, fill_rule="evenodd", **edge(LIGHT_GOLD, 1)),
            x=x,
            y=-37,
        )
        x += width + LETTER_GAP
    return letters


def logo():
    hand = [face("f", 10), face("c", 11), face("l", 12), face("f", 13), face("k", 1)]
    plate = "M-226-58H226L256 0L226 58H-226L-256 0Z"
    return (
        linear("plate", "#2A3A78", "#101735")
        + place(fan(hand, 15, 190), y=-58, scale=1.15)
        + place(
            path(plate, "url(#plate)", **edge(GOLD, 5)),
            mirrored(suit("c", 22, x=228, fill=GOLD)),
            wordmark(),
            y=92,
        )
    )


def app_icon():
    return (
        radial("felt", 170, (0, "#25B882", 1), (1, "#0A523E", 1))
        + box(248, 248, 54, "url(#felt)", **edge(GOLD, 7))
        + place(fan([face("l", 13), face("k", 1)], 26, 130), y=-16, scale=1.02)
        + circle(0, 62, 51, "#000000", opacity=0.3)
        + place(coin(), y=58, scale=1.04)
    )


def main():
    save("coin", 96, 96, GILDING, coin())
    save("chips", 200, 200, GILDING, place(pile(), y=-8))
    save("chest", 200, 200, GILDING, chest())
    save("dealer", 96, 96, dealer())
    save("logo", 540, 320, GILDING, logo())
    save("icon", 256, 256, GILDING, app_icon())


if __name__ == "__main__":
    main()
