#!/usr/bin/env python3
"""Draws the game's emblems: money, the chest, the dealer button, the logo and the app icon."""

from svg import BROWN, DEEP_GOLD, LIGHT_GOLD, character, circle, edge, linear, save

GILT = "url(#gilt)"
GILDING = linear("gilt", LIGHT_GOLD, "#FFD04F", DEEP_GOLD)


def coin():
    return (
        circle(0, 0, 46, GILT, **edge("#B8730A", 4))
        + circle(0, 1.5, 33, "none", **edge(LIGHT_GOLD, 3.5))
        + circle(0, 0, 33, "#F7B733", **edge("#C9830F", 3.5))
        + character("Z", 31, LIGHT_GOLD, y=2, weight=4.4)
        + character("Z", 31, BROWN, weight=4.4)
    )


def main():
    save("coin", 96, 96, GILDING, coin())


if __name__ == "__main__":
    main()
