#!/usr/bin/env python3
"""Draws the team crests and the medals for the finishing order."""

from icons import ICONS
from svg import BROWN, CREAM, GILDING, GILT, GOLD, LIGHT_GOLD, SUITS, WHITE
from svg import around, character, circle, edge, line, linear, mirrored, path, place
from svg import save, star, suit

SIZE = 128

# Every shield is symmetric, so its right half, from top to bottom, describes it.
SHIELDS = (
    "M0-59Q22-46 50-47C53 8 40 42 0 60",
    "M0-54H38Q40-42 51-41V8Q50 42 0 60",
    "M0-57A57 57 0 0 1 0 57",
    "M0-60L52-31V31L0 60",
    "M0-54H49V30L0 60",
)
FIELDS = (
    ("#E5484D", "#7C1226"),
    ("#4A7BEE", "#182C7E"),
    ("#22B37E", "#09483A"),
    ("#9168EA", "#381C82"),
    ("#F0822A", "#96330B"),
    ("#1FB5C9", "#0A4A62"),
    ("#E0529A", "#741446"),
)


def filled(outline):
    return path(outline, CREAM, fill_rule="evenodd")


def stroked(outline, width=6):
    return line(outline, CREAM, width)


def glyph(name):
    return place(ICONS[name], x=-30, y=-30, scale=2.5)


SWORD = filled("M0-37L5-29V13H-5V-29Z") + line("M-10 16H10M0 17V31", GOLD, 5)

# The devices on the shields, each within about 30 units of the origin.
CHARGES = {
    "crown": glyph("crown"),
    "star": filled(star(5, 32, 14)),
    **{letter: suit(letter, 56, fill=CREAM) for letter in SUITS},
    "bolt": filled("M8-33L-21 6H-3L-9 34L21-8H3Z"),
    "swords": mirrored(place(SWORD, turn=42)),
    "flame": filled(
        "M0-33C4-18 23-11 23 9C23 36-23 36-23 9Q-23-3-14-12Q-13-4-8-3Q-11-20 0-33Z"
        "M0 4C-14 17-6 24 0 24S14 17 0 4Z"
    ),
    "anchor": circle(0, -24, 6, "none", **edge(CREAM, 4.5))
    + mirrored(stroked("M0-17V28Q20 27 24 8M0-8H13", 5.5), filled("M26-1L31 14L16 10Z")),
    "tower": filled(
        "M-23-28H-13V-20H-5V-28H5V-20H13V-28H23V-11L16-6L20 28H7V14A7 7 0 0 0-7 14V28H-20L-16-6"
        "L-23-11Z"
    ),
    "sun": circle(0, 0, 15, CREAM) + around(12, path("M-4.5-19L0-33L4.5-19Z", LIGHT_GOLD)),
    "moon": filled("M2-29A29 29 0 1 0 28 12A24 24 0 0 1 2-29Z")
    + place(path(star(4, 11, 3), LIGHT_GOLD), x=15, y=-9),
    "gem": filled("M-18-22H18L31-6L0 30L-31-6Z")
    + line("M-29-6H29M0 27L-11-6L0-21L11-6Z", "#C9A35A", 1.8),
    "trophy": filled("M-17-27H17V-8Q16 7 4 10V19H14V28H-14V19H-4V10Q-16 7-17-8Z")
    + mirrored(stroked("M17-20H27Q28-2 13 1", 4)),
    "peaks": filled("M-32 20L-8-28L7 1L15-11L32 20ZM-8-17L-15-3L-8-7L-2-3Z"),
    "paw": filled("M0-1C11-1 13 9 19 15C24 29 7 26 0 24C-7 26-24 29-19 15C-13 9-11-1 0-1Z")
    + mirrored(circle(10, -19, 8, CREAM), circle(24, -4, 7, CREAM)),
    "fox": filled(
        "M-27-28L-9-15H9L27-28L25-4L30 4L0 30L-30 4L-25-4Z"
        "M-18-3L-6 2L-9 7ZM18-3L6 2L9 7ZM-5 18H5L0 23Z"
    ),
    "wings": mirrored(
        filled("M5-6Q16-23 35-25Q34-14 25-10H32Q29 0 20 2L26 4Q19 14 5 11Z"),
    )
    + path("M0-20L7 0L0 30L-7 0Z", LIGHT_GOLD),
    "target": circle(0, 0, 27, "none", **edge(CREAM, 5))
    + circle(0, 0, 15.5, "none", **edge(CREAM, 5))
    + circle(0, 0, 6.5, LIGHT_GOLD),
    "snowflake": around(6, stroked("M0 0V-30M-8-24L0-16L8-24", 4)),
    "trident": mirrored(stroked("M0-22V33M0 7Q19 7 19-16", 5), filled("M19-29L26-14H12Z"))
    + filled("M0-36L7-20H-7Z"),
    "pine": filled("M0-33L16-13H9L22 4H13L27 21H5V31H-5V21H-27L-13 4H-22L-9-13H-16Z"),
    "rocket": place(
        filled(
            "M0-36Q17-20 11 8L20 22L8 17H-8L-20 22L-11 8Q-17-20 0-36Z"
            "M-5-11A5 5 0 0 0 5-11A5 5 0 0 0-5-11Z"
        ),
        path("M-6 21H6L0 36Z", GOLD),
        turn=40,
    ),
    "key": circle(0, -17, 11, "none", **edge(CREAM, 6.5)) + stroked("M0-5V30M0 16H10M0 27H13", 6.5),
    "lotus": filled("M0-28Q19-4 0 21Q-19-4 0-28Z")
    + mirrored(filled("M7 20Q17 4 13-10L27-17Q31 11 7 20ZM9 24Q24 19 29 7H35Q30 28 9 24Z")),
    "compass": circle(0, 0, 21, "none", **edge(GOLD, 3))
    + place(path(star(4, 26, 6), LIGHT_GOLD), turn=45)
    + filled(star(4, 35, 8)),
    "waves": stroked("".join(f"M-27 {y}q9-11 18 0t18 0t18 0" for y in (-16, 0, 16))),
}

# The metal, light and dark, and the ribbon of each place.
MEDALS = (
    ("#FFEB9E", "#E89A12", "#D0243A"),
    ("#FFFFFF", "#98A3BA", "#3563D8"),
    ("#F8C598", "#B4612A", "#189468"),
    ("#B5EFE4", "#2FA396", "#7A4FD8"),
    ("#C5D8FF", "#5C83DE", "#EE8428"),
    ("#E2CEFA", "#9470CF", "#DB4A8C"),
)


def crest(half, field, charge):
    # The halves overlap by a hair, or the background would show along the seam.
    def whole(fill):
        return mirrored(place(path(f"{half}Z", fill), x=-0.5))

    return (
        GILDING
        + linear("field", *field)
        + mirrored(line(half, BROWN, 4))
        + whole(GILT)
        + place(
            whole("url(#field)"),
            path(f"{half}Z", "#000000", opacity=0.13),
            mirrored(line(half, BROWN, 2)),
            scale=0.87,
        )
        + place(charge, y=-1)
    )


def upload_crest():
    plus = circle(0, 0, 14, "#1FA574", **edge(WHITE, 3)) + line("M-7 0H7M0-7V7", WHITE, 4)
    return crest(SHIELDS[0], ("#5A6796", "#23305F"), glyph("camera") + place(plus, x=27, y=24))


def medal(position, light, dark, ribbon):
    tails = mirrored(
        path("M4 20L30 10L46 53L30 49L21 62Z", ribbon, **edge(CREAM, 1.5)),
        line("M17 16L29.5 47", CREAM, 3),
    )
    disc = (
        path(star(20, 50, 44.5), "url(#metal)", **edge(dark, 2))
        + circle(0, 0, 36, dark)
        + circle(0, 0, 33, "url(#metal)", **edge(light, 1.5))
        + character(str(position), 37, light, y=2, weight=4.2)
        + character(str(position), 37, "#33230F", weight=4.2)
    )
    return linear("metal", light, dark) + tails + place(disc, y=-11)


def main():
    save("Badges/0", SIZE, SIZE, upload_crest())
    for i, charge in enumerate(CHARGES.values()):
        picture = crest(SHIELDS[i % len(SHIELDS)], FIELDS[i % len(FIELDS)], charge)
        save(f"Badges/{i + 1}", SIZE, SIZE, picture)
    for i, colours in enumerate(MEDALS):
        save(f"Finish/{i}", SIZE, SIZE, medal(i + 1, *colours))


if __name__ == "__main__":
    main()
