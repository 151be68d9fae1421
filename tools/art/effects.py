#!/usr/bin/env python3
"""Draws the light effects, the particles and the lattice behind every screen."""

import math
import struct
import zlib

from svg import WHITE, around, circle, edge, line, path, polar, polygon, radial, save, write

SAMPLES = 4
CLEAR = (0, 0, 0, 0)


def blend(samples):
    """The mean of RGBA samples, weighted by their opacity so that edges keep their colour."""
    cover = sum(sample[3] for sample in samples)
    if not cover:
        return CLEAR
    colour = (round(sum(s[channel] * s[3] for s in samples) / cover) for channel in range(3))
    return (*colour, round(255 * cover / len(samples)))


def save_png(name, size, shade):
    """Writes a square picture; `shade` gives the colour at x and y, each from -1 to 1."""
    axis = [
        [2 * (pixel + (i + 0.5) / SAMPLES) / size - 1 for i in range(SAMPLES)]
        for pixel in range(size)
    ]
    rows = bytearray()
    for ys in axis:
        rows.append(0)  # the row is stored unfiltered
        for xs in axis:
            rows.extend(blend([shade(x, y) for x in xs for y in ys]))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    data = b"\x89PNG\r\n\x1a\n"
    for kind, body in ((b"IHDR", header), (b"IDAT", zlib.compress(rows, 9)), (b"IEND", b"")):
        data += struct.pack(">I", len(body)) + kind + body
        data += struct.pack(">I", zlib.crc32(kind + body))
    write(f"{name}.png", data)


def white(opacity):
    return (255, 255, 255, min(1, opacity))


def coin(x, y):
    radius = math.hypot(x, y)
    if radius > 0.97:
        return CLEAR
    on_letter = abs(x) < 0.32 and abs(y) < 0.4 and (abs(y) > 0.25 or abs(x + 0.8 * y) < 0.12)
    if on_letter or radius > 0.9 or 0.64 < radius < 0.71:
        return (176, 108, 8, 1)
    return (247 - 8 * y, 195 - 32 * y, 70 - 45 * y, 1)


def spark(x, y):
    points = 3 * max(0, 1 - abs(x) ** 0.55 - abs(y) ** 0.55)
    halo = 0.7 * max(0, 1 - math.hypot(x, y)) ** 3
    return white(points + halo)


def confetti(x, y):
    return white(abs(x) < 0.85 and abs(y - 0.14 * math.sin(3.2 * x)) < 0.36)


def lattice(x, y):
    return white(0.04 * (abs(abs(x) + abs(y) - 1) < 0.035))


def main():
    glow = ((i / 8, WHITE, (1 - (i / 8) ** 2) ** 3) for i in range(9))
    save("glow", 256, 256, radial("glow", 128, *glow), circle(0, 0, 128, "url(#glow)"))
    save("ring", 200, 200, circle(0, 0, 91, "none", **edge(WHITE, 18)))
    save("spinner", 96, 96, line("M0-42A42 42 0 1 1-42 0", WHITE, 10))

    fade = radial("fade", 254, (0, WHITE, 1), (0.45, WHITE, 0.45), (1, WHITE, 0))
    ray = path(polygon([(0, 0), polar(256, -6), polar(256, 6)]), "url(#fade)")
    save("rays", 512, 512, fade, around(16, ray))

    for shade in (coin, spark, confetti):
        save_png(f"Particles/{shade.__name__}", 64, shade)
    save_png("pattern", 48, lattice)


if __name__ == "__main__":
    main()
