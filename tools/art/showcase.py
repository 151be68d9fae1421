#!/usr/bin/python3
"""Draws what the local game server advertises: its goods, the maker's made-up games and the promotion."""

from pathlib import Path

from PIL import Image, ImageDraw, ImageFilter, ImageFont, ImageOps

from portraits import FONT, GLYPH_CELL

PUBLIC = Path(__file__).resolve().parents[2] / "server" / "public"

GOODS = {"shirt": "👕", "cap": "🧢", "backpack": "🎒"}
COLOURS = ["#2A5BD7", "#D0243A", "#1FA574"]
# keyword: (character, light, dark)
GAMES = {
    "kites": ("🪁", "#6FD3FF", "#1747B8"),
    "dice": ("🎲", "#3FE0A8", "#0A523E"),
    "owls": ("🦉", "#B58CFF", "#34197A"),
    "mangoes": ("🥭", "#FFF0A0", "#E8791A"),
    "comets": ("🚀", "#FF7FB0", "#3A1260"),
}


def sunburst(size, light, dark, centre):
    reach = max(size)
    bounds = (centre[0] - reach, centre[1] - reach, centre[0] + reach, centre[1] + reach)
    shade = Image.new("L", size, 255)
    shade.paste(Image.radial_gradient("L").resize((2 * reach, 2 * reach)), bounds[:2])
    picture = ImageOps.colorize(shade, light, dark, whitepoint=150)
    rays = Image.new("L", size)
    for angle in range(0, 360, 24):
        ImageDraw.Draw(rays).pieslice(bounds, angle, angle + 12, fill=22)
    picture.paste("white", mask=rays.filter(ImageFilter.GaussianBlur(1.5)))
    return picture


def glyph(character, width):
    cell = Image.new("RGBA", GLYPH_CELL)
    ImageDraw.Draw(cell).text((0, 0), character, font=FONT, embedded_color=True)
    return ImageOps.scale(cell, width / cell.width, Image.LANCZOS)


def stand(picture, figure, x, y):
    """Puts the figure's centre at that point, over its shadow."""
    left, top = x - figure.width // 2, y - figure.height // 2
    shadow = Image.new("L", picture.size)
    shadow.paste(100, (left, top + figure.height // 20), figure)
    picture.paste("black", mask=shadow.filter(ImageFilter.GaussianBlur(figure.width / 30)))
    picture.paste(figure, (left, top), figure)
    return picture


def product(character, colour):
    figure = glyph(character, 280)
    shades = ImageOps.autocontrast(figure.convert("L"), mask=figure.getchannel("A"))
    dyed = ImageOps.colorize(shades, "#10142A", "white", colour, blackpoint=0, midpoint=170)
    dyed.putalpha(figure.getchannel("A"))
    return stand(sunburst((400, 420), "#FFF8E7", "#E0A63C", (200, 210)), dyed, 200, 210)


def promotion():
    character, light, dark = GAMES["kites"]
    picture = sunburst((1280, 720), light, dark, (960, 340))
    for figure, width, x, y in [("☁️", 240, 1130, 600), ("☁️", 170, 770, 130), (character, 380, 980, 330), ("✨", 110, 1170, 150)]:
        stand(picture, glyph(figure, width), x, y)

    pen = ImageDraw.Draw(picture)

    def write(text, x, y, size, colour, **style):
        pen.text((x, y), text, colour, ImageFont.truetype("Lato-Black.ttf", size), **style)

    write("NEW GAME", 84, 84, 34, "#CFEFFF")
    write("Kitewind\nRally", 80, 130, 128, "#FFD968", stroke_width=5, stroke_fill="#0E2A70", spacing=-6)
    write("Race your friends across the sky!", 84, 430, 40, "white")
    pen.rounded_rectangle((84, 530, 464, 636), 28, "#9C6408")
    pen.rounded_rectangle((84, 522, 464, 626), 28, "#F5C451")
    write("Play free", 274, 572, 52, "#4A2A00", anchor="mm")
    return picture


def close_button():
    picture = Image.new("RGB", (512, 512), "#FFF8E7")
    pen = ImageDraw.Draw(picture)
    pen.ellipse((20, 20, 492, 492), "#1747B8")
    pen.line((170, 170, 342, 342), "#FFF8E7", 44)
    pen.line((170, 342, 342, 170), "#FFF8E7", 44)
    return picture.reduce(4)


def save(name, picture):
    file = PUBLIC / name
    file.parent.mkdir(exist_ok=True)
    picture.save(file, quality=90)


def main():
    for name, character in GOODS.items():
        for index, colour in enumerate(COLOURS):
            save(f"goods/{name}-{index}.jpg", product(character, colour))
    for keyword, (character, light, dark) in GAMES.items():
        save(f"games/{keyword}.jpg", stand(sunburst((192, 192), light, dark, (96, 96)), glyph(character, 140), 96, 96))
    save("games/promotion.jpg", promotion())
    save("games/close.png", close_button())


if __name__ == "__main__":
    main()
