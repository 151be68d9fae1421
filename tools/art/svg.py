"""Drawing helpers shared by the vector generators.

Qt draws SVG Tiny 1.2, so nothing here uses clipping, masks, filters, patterns or CSS. Lettering is
made of paths, so a picture looks the same whichever fonts a device has.
"""

import math
from pathlib import Path

PICTURES = Path(__file__).resolve().parents[2] / "assets" / "pictures"

WHITE = "#FFFFFF"
CREAM = "#FFF8E7"
INK = "#191C2B"
RED = "#D0243A"
GOLD = "#F5C451"
LIGHT_GOLD = "#FFE9A3"
DEEP_GOLD = "#F0A51E"
BROWN = "#9A5B00"

# Suits are centred on the origin and 100 units tall.
SUITS = {
    "l": "M0 48C-12 28-47 8-47-21C-47-51-9-57 0-26C9-57 47-51 47-21C47 8 12 28 0 48Z",
    "c": "M0-52Q18-23 41 0Q18 23 0 52Q-18 23-41 0Q-18-23 0-52Z",
    "f": "M-16 50Q-5 38-4 20A22.5 22.5 0 1 1-17-12A22.5 22.5 0 1 1 17-12"
    "A22.5 22.5 0 1 1 4 20Q5 38 16 50Z",
    "k": "M0-52C12-30 45-14 45 11C45 35 15 40 4 21Q5 39 17 50H-17Q-5 39-4 21"
    "C-15 40-45 35-45 11C-45-14-12-30 0-52Z",
}
SUIT_COLOURS = {"l": RED, "c": RED, "f": INK, "k": INK}

# The centre lines of the characters, in a box of 12 by 18 around the origin.
CHARACTERS = {
    "2": "M-5.5-4.5C-5-10.5 5.5-10.5 5.5-4C5.5 0-1 4-5.5 9H6",
    "3": "M-5-9H5L-1-2C8-2.5 7.5 9 0 9Q-4 9-5.8 6",
    "4": "M3.2 9V-9L-6.5 4.2H6.8",
    "5": "M5-9H-3.8L-4.8-1C8-5.5 9 9-.5 9Q-4 9-5.6 6.8",
    "6": "M2.5-9Q-5.6-4-5.6 3.5A5.6 5.6 0 0 0 5.6 3.5A5.6 5.6 0 0 0-5.6 3.5",
    "7": "M-6-9H6L-2 9",
    "8": "M0-1C-6.5-1-6.5-9 0-9S6.5-1 0-1C-7.8-1-7.8 9 0 9S7.8-1 0-1",
    "9": "M-2.5 9Q5.6 4 5.6-3.5A5.6 5.6 0 0 0-5.6-3.5A5.6 5.6 0 0 0 5.6-3.5",
    "1": "M-4-5.5L1.5-9V9",
    "10": "M-7.8-7.5L-6-9V9M-.7-4.5A4 4.5 0 0 1 7.3-4.5V4.5A4 4.5 0 0 1-.7 4.5Z",
    "A": "M-6.5 9L0-9L6.5 9M-4.2 4H4.2",
    "D": "M-5.5-9H-1C10-9 10 9-1 9H-5.5Z",
    "J": "M4-9V4C4 10.5-5 10.5-5.2 4.5",
    "K": "M-5.5-9V9M5.5-9L-5.5 3M-1-1.5L6.2 9",
    "Q": "M-6.3-2C-6.3-11.5 6.3-11.5 6.3-2V2C6.3 11.5-6.3 11.5-6.3 2ZM1 4L7 10.5",
    "Z": "M-6.5-9H6.5L-6.5 9H6.5",
}


def number(value):
    return f"{round(value, 2) + 0:g}"


def tag(name, *children, **attributes):
    """One element. An underscore in an attribute's name stands for a hyphen."""
    text = "".join(
        f' {key.replace("_", "-")}="{value if isinstance(value, str) else number(value)}"'
        for key, value in attributes.items()
    )
    return f"<{name}{text}>{''.join(children)}</{name}>" if children else f"<{name}{text}/>"


def group(*children, **attributes):
    return tag("g", *children, **attributes)


def place(*children, x=0, y=0, scale=1, turn=0):
    steps = [
        f"translate({number(x)} {number(y)})" if x or y else "",
        f"rotate({number(turn)})" if turn else "",
        f"scale({scale:.4g})" if scale != 1 else "",
    ]
    return group(*children, transform="".join(steps)) if any(steps) else "".join(children)


def mirrored(*children):
    """The drawing together with its reflection in the vertical axis."""
    return "".join(children) + group(*children, transform="scale(-1 1)")


def around(count, *children):
    """The drawing repeated at equal angles about the origin."""
    return "".join(place(*children, turn=360 * i / count) for i in range(count))


def path(outline, fill, **attributes):
    return tag("path", d=outline, fill=fill, **attributes)


def line(outline, colour, width, fill="none", **attributes):
    return path(outline, fill, stroke=colour, stroke_width=width, **attributes)


def circle(x, y, radius, fill, **attributes):
    return tag("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, rx, ry, fill, **attributes):
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def box(width, height, radius, fill, **attributes):
    """A rounded rectangle centred on the origin."""
    corner = {"x": -width / 2, "y": -height / 2}
    return tag("rect", **corner, width=width, height=height, rx=radius, fill=fill, **attributes)


def edge(colour, width):
    return {"stroke": colour, "stroke_width": width}


def polar(radius, degrees):
    """The point at an angle measured clockwise from straight up."""
    angle = math.radians(degrees)
    return radius * math.sin(angle), -radius * math.cos(angle)


def polygon(points):
    return "M" + "L".join(f"{number(x)} {number(y)}" for x, y in points) + "Z"


def star(points, outer, inner):
    return polygon(polar(inner if i % 2 else outer, 180 * i / points) for i in range(2 * points))


def suit(letter, size, x=0, y=0, fill=None, turn=0):
    shape = path(SUITS[letter], fill or SUIT_COLOURS[letter])
    return place(shape, x=x, y=y, scale=size / 100, turn=turn)


def character(name, height, colour, x=0, y=0, weight=3.6):
    return place(line(CHARACTERS[name], colour, weight), x=x, y=y, scale=height / 18)


def linear(name, *colours):
    """A top-to-bottom gradient, used as `url(#name)`."""
    last = len(colours) - 1
    stops = (tag("stop", offset=i / last, stop_color=c) for i, c in enumerate(colours))
    return tag("defs", tag("linearGradient", *stops, id=name, x1=0, y1=0, x2=0, y2=1))


def radial(name, radius, *stops):
    """A gradient about the origin; each stop is (offset, colour, opacity)."""
    stops = (tag("stop", offset=at, stop_color=c, stop_opacity=a) for at, c, a in stops)
    geometry = {"gradientUnits": "userSpaceOnUse", "cx": 0, "cy": 0, "r": radius}
    return tag("defs", tag("radialGradient", *stops, id=name, **geometry))


# A picture that fills with GILT holds GILDING once.
GILDING = linear("gilt", LIGHT_GOLD, "#FFD04F", DEEP_GOLD)
GILT = "url(#gilt)"


def write(file_name, data):
    file = PICTURES / file_name
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_bytes(data)


def save(name, width, height, *children):
    """Writes a picture that was drawn around the origin."""
    rounded = group(*children, stroke_linecap="round", stroke_linejoin="round")
    document = tag(
        "svg",
        place(rounded, x=width / 2, y=height / 2),
        xmlns="http://www.w3.org/2000/svg",
        width=width,
        height=height,
        viewBox=f"0 0 {width} {height}",
    )
    write(f"{name}.svg", f"{document}\n".encode())
