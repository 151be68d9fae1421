#!/usr/bin/python3
"""Composes the avatars, robots, gifts and emoji from the Noto Color Emoji font.

A picture's place in its list is its id on the server, so append and never reorder.
"""

import colorsys
import math
from pathlib import Path

from PIL import Image, ImageDraw, ImageFilter, ImageFont, ImageOps, ImageStat

PICTURES = Path(__file__).resolve().parents[2] / "assets" / "pictures"

# A bitmap font: 109 is the only size it has.
FONT = ImageFont.truetype("NotoColorEmoji.ttf", 109)
GLYPH_CELL = (136, 128)

SIZE = 160
CENTRE = SIZE // 2
OVERSAMPLE = 4  # Pillow draws shapes without antialiasing.
ANTENNA_HEIGHT = 33
GOLD = (245, 196, 81)

ANIMALS = """
    🐯 🐼 🦊 🦉 🐸 🐶 🐱 🦁 🐵 🐨 🐰 🐻 🐷 🐮 🐹 🐭 🐺 🦝 🐔 🐧
    🐗 🐴 🦓 🦒 🐻‍❄️ 🐙 🦋 🐢 🐝 🐞 🦀 🐳 🐬 🦈 🐠 🐡 🦜 🦩 🦆 🦢
    🦔 🦦 🦥 🐿️ 🐘 🦏 🦙 🦘 🦍 🦇 🦭 🐥 🦎 🐊 🦕 🦖 👻 👽 🎃 ⛄
""".split()

PEOPLE = """
    👩🏽‍🍳 👨🏻‍🌾 👩🏿‍🎓 👨🏽‍🏫 👩🏻‍🔬 👨🏾‍🔧 👩🏼‍🎨 👨🏽‍💼 👩🏾‍⚕️ 👨🏼‍🚒
    👳🏽‍♂️ 🧕🏼 👷🏾‍♀️ 👮🏽‍♂️ 🕵🏻‍♀️ 💂🏼‍♂️ 👩🏽‍✈️ 👨🏿‍🍳 👩🏻‍🎤 👨🏽‍🎨
    🤵🏾‍♂️ 👰🏽‍♀️ 👨🏻‍⚖️ 👩🏾‍🌾 👨🏼‍✈️ 👩🏿‍💼 👨🏾‍🎤 👩🏼‍🚀 🕵🏽‍♂️ 🥷🏽
    🧝🏻‍♀️ 🧙🏾‍♂️ 🧛🏻‍♂️ 🧙🏼‍♀️ 🤴🏿 👸🏻 👸🏾 🧝🏾‍♂️ 🎅🏼 👨🏽‍🚀
""".split()

# (character, hue of the backdrop, what it wears)
AD_AVATARS = [
    ("🦁", 350, "👑"), ("🦄", 265, ""), ("🐲", 15, ""), ("🐼", 165, "👑"),
    ("🦚", 305, ""), ("🐯", 225, "👑"), ("🦅", 200, ""), ("🐱", 325, "🎩"),
    ("🧞", 280, ""), ("🐸", 250, "👑"), ("🐺", 235, "👑"), ("🦊", 145, "🎩"),
]

ROBOT_HATS = ["", "🎩", "🧢", "👑", "🎀", "🎓", "🚨", "⭐", "🌱", "🍄", "🌸", "💡"]

# Cheapest first.
GIFTS = "🍅 ☕ 🌹 🍩 🍹 🍕 🎂 🧸 💐 🏆 💎 🏎️".split()

EMOJI_PACKS = {
    "Smiles": "😀 😂 😉 😍 😎 🤩 😜 🥳 😇 🤗 😘 🤑",
    "Moods": "🤔 😏 🙄 😴 😱 😭 😡 🤯 🥶 😈 🤫 🤡",
    "Gestures": "👍 👎 👏 🙌 🙏 💪 👋 👌 ✌️ 🤞 🤝 👊",
    "Party": "🎉 🔥 💯 ❤️ 💔 💣 🍀 💰 🚀 ⚡ 🍿 🌟",
}


def glyph(character):
    """The character's picture, cropped to its ink."""
    if FONT.getlength(character) > GLYPH_CELL[0]:
        raise SystemExit(f"The emoji font has no single picture for {character}")
    cell = Image.new("RGBA", GLYPH_CELL)
    ImageDraw.Draw(cell).text((0, 0), character, font=FONT, embedded_color=True)
    # Drawing on transparent black leaves the colours premultiplied, which would darken the edges.
    cell = Image.frombytes("RGBa", GLYPH_CELL, cell.tobytes()).convert("RGBA")
    return cell.crop(cell.getchannel("A").getbbox())


def scaled(picture, factor):
    return picture.resize([round(side * factor) for side in picture.size], Image.LANCZOS)


def fit_square(picture, side):
    return scaled(picture, side / max(picture.size))


def fit_circle(picture, radius):
    """Scales by the farthest ink, so that a round mask cuts off no ear or tail."""
    width, height = picture.size
    reach = max(
        math.hypot(i % width - width / 2, i // width - height / 2)
        for i, alpha in enumerate(picture.getchannel("A").getdata())
        if alpha > 128
    )
    return scaled(picture, radius / reach)


def colour(hue, lightness, saturation):
    return tuple(round(255 * c) for c in colorsys.hls_to_rgb(hue / 360 % 1, lightness, saturation))


def gradient(top, bottom):
    ramp = Image.linear_gradient("L").resize((SIZE, SIZE))
    return ImageOps.colorize(ramp, top, bottom).convert("RGBA")


def backdrop(hue):
    return gradient(colour(hue, 0.74, 0.85), colour(hue + 12, 0.44, 0.52))


def contrasting(hue, picture):
    """The hue, or its opposite when the picture would melt into it."""
    average = ImageStat.Stat(picture.convert("RGB"), picture.getchannel("A")).mean
    own = 360 * colorsys.rgb_to_hsv(*average)[0]
    return hue + 180 if abs((hue - own + 180) % 360 - 180) < 45 else hue


def place(canvas, picture, x=CENTRE, y=CENTRE):
    """Centres the picture on (x, y), over a soft shadow."""
    layer = Image.new("RGBA", canvas.size)
    layer.paste(picture, (x - picture.width // 2, y - picture.height // 2))
    shadow = layer.getchannel("A").filter(ImageFilter.GaussianBlur(3)).point(lambda a: a // 3)
    canvas.paste((9, 14, 34, 255), (0, 3), shadow)
    canvas.alpha_composite(layer)
    return canvas


def paint(canvas, ink, draw_shapes):
    """Fills what draw_shapes(pen, side) draws; the pen's grey is the ink's opacity."""
    side = SIZE * OVERSAMPLE
    mask = Image.new("L", (side, side))
    draw_shapes(ImageDraw.Draw(mask), side)
    canvas.paste(ink + (255,), mask=mask.reduce(OVERSAMPLE))
    return canvas


def rays(pen, side):
    for angle in range(-7, 353, 30):
        pen.pieslice((-side, -side, 2 * side, 2 * side), angle, angle + 14, fill=46)


def sparkles(pen, side):
    for x, y, size in [(0.15, 0.36, 0.06), (0.83, 0.29, 0.05), (0.86, 0.62, 0.04), (0.2, 0.74, 0.035)]:
        star = []
        for corner in range(8):
            reach = size / 3.5 if corner % 2 else size
            angle = corner * math.pi / 4
            star.append((side * (x + reach * math.cos(angle)), side * (y + reach * math.sin(angle))))
        pen.polygon(star, fill=255)


def silhouette(pen, side):
    for box in [(0.32, 0.2, 0.68, 0.58), (0.15, 0.63, 0.85, 1.25)]:
        pen.ellipse([side * edge for edge in box], fill=255)


def head_portrait(canvas, head, hat=""):
    if not hat:
        return place(canvas, fit_circle(head, 61))
    head = fit_square(head, 100)
    place(canvas, head, y=94)
    return place(canvas, fit_square(glyph(hat), 52).rotate(-10, Image.BICUBIC, expand=True), 84, 40)


def bust_portrait(canvas, bust):
    """The shoulders run off the lower edge, as in a photograph."""
    bust = scaled(bust, 138 / bust.height)
    return place(canvas, bust, y=SIZE + 2 - bust.height // 2)


def avatars():
    """Three animals, then two people, so that every row of the picker is mixed."""
    animals, people = iter(ANIMALS), iter(PEOPLE)
    for index in range(len(ANIMALS) + len(PEOPLE)):
        cast, portrait = (animals, head_portrait) if index % 5 < 3 else (people, bust_portrait)
        picture = glyph(next(cast))
        hue = 222 - index * 137.5  # The golden angle keeps neighbours apart.
        yield portrait(backdrop(contrasting(hue, picture)), picture)


def ad_avatar(character, hue, hat):
    glow = Image.radial_gradient("L").resize((SIZE, SIZE))
    canvas = ImageOps.colorize(glow, colour(hue, 0.7, 0.95), colour(hue, 0.2, 0.95)).convert("RGBA")
    paint(canvas, (255, 248, 231), rays)
    return paint(head_portrait(canvas, glyph(character), hat), GOLD, sparkles)


def robot(index, hat):
    """Each robot has its own paint and hat, on a backdrop of the opposite hue."""
    hue = 200 + index * 150
    head = glyph("🤖")
    if hat:
        head = head.crop((0, ANTENNA_HEIGHT, *head.size))
    painted = ImageOps.colorize(head.convert("L"), "#090E22", "white", colour(hue, 0.62, 0.7), 50, 250, 155)
    painted.putalpha(head.getchannel("A"))
    return head_portrait(backdrop(hue + 180), painted, hat)


def sticker(character):
    """Unscaled, so that it stays sharp, and centred on a transparent square."""
    picture, side = glyph(character), max(GLYPH_CELL)
    canvas = Image.new("RGBA", (side, side))
    canvas.paste(picture, ((side - picture.width) // 2, (side - picture.height) // 2))
    return canvas


def save(name, picture):
    path = PICTURES / f"{name}.png"
    path.parent.mkdir(parents=True, exist_ok=True)
    opaque = picture.getchannel("A").getextrema() == (255, 255)
    (picture.convert("RGB") if opaque else picture).save(path, optimize=True)


def main():
    sets = {
        "Avatars/": avatars(),
        "AdAvatars/": (ad_avatar(*entry) for entry in AD_AVATARS),
        "Robots/robot-": (robot(index, hat) for index, hat in enumerate(ROBOT_HATS)),
        "Gifts/": map(sticker, GIFTS),
        "Emoji/": map(sticker, " ".join(EMOJI_PACKS.values()).split()),
    }
    for prefix, pictures in sets.items():
        for index, picture in enumerate(pictures):
            save(f"{prefix}{index}", picture)
    save("no-avatar", paint(gradient("#46568F", "#23305F"), (154, 166, 200), silhouette))
    save("bot", head_portrait(backdrop(255), glyph("🤖")))


if __name__ == "__main__":
    main()
