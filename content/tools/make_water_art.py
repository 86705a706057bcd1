#!/usr/bin/env python3
# Writes the water-reveal pairs "Texture/WaterWow/<id>.svg" (the line art the child starts from) and
# "Texture/WaterWow/<id>_1.svg" (the full-colour picture the water uncovers), 890 x 592, from the scenes of the
# colour-by-numbers pictures, plus the water drop and splash art. Run from the repository root.
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import artlib  # noqa: E402
from artlib import INK, Drawing, circle  # noqa: E402
import make_number_art as numbers  # noqa: E402

OUT = os.path.join("data", "Texture", "WaterWow")
FIRST_ID = 64
SCENES = ["31", "32", "33", "34", "35", "36", "37", "38", "39", "40", "41", "42", "43", "44"]
SKY, GRASS = "#CDEBFF", "#BFE8C4"


def line_art(areas, lines):
    # Clear between the lines: the outline layer lies over the paint, and the water shows through it.
    d = Drawing(numbers.W, numbers.H)
    for path, *_ in areas:
        if path:
            d.outline(path, numbers.STROKE)
    for path in lines:
        d.line(path, numbers.STROKE)
    return d


def colour_picture(areas, lines):
    d = Drawing(numbers.W, numbers.H)
    d.add(f'<rect width="{numbers.W}" height="{numbers.H}" fill="{SKY}"/>')
    d.add(f'<rect y="{numbers.H * 0.78:.0f}" width="{numbers.W}" height="{numbers.H * 0.22:.0f}" fill="{GRASS}"/>')
    for path, x, y, k in areas:
        if path:
            d.shape(path, numbers.PEN_COLOURS[k - 1], shade_dx=-5, shade_dy=-7, outline=numbers.STROKE,
                    highlight=(x - 20, y - 25, 18, 9))
    for path in lines:
        d.line(path, numbers.STROKE)
    return d


def drop():
    d = Drawing(64, 64)
    path = "M32,6 C44,24 52,34 52,42 C52,54 42,60 32,60 C22,60 12,54 12,42 C12,34 20,24 32,6 Z"
    d.shape(path, "#6CC4F5", shade_dx=-2, shade_dy=-3, highlight=(25, 36, 6, 9), outline=3)
    return d


def splash():
    d = Drawing(256, 256)
    for i in range(10):
        import math
        a = math.radians(i * 36)
        x, y = 128 + 88 * math.cos(a), 128 + 88 * math.sin(a)
        d.shape(circle(x, y, 14 if i % 2 else 20), "#6CC4F5", shade_dx=-2, shade_dy=-3, outline=3)
    d.shape(artlib.poly([(128, 40), (148, 104), (214, 106), (160, 144), (180, 210), (128, 170), (76, 210),
                         (96, 144), (42, 106), (108, 104)]), "#FFC93C", outline=4, highlight=(112, 96, 16, 8))
    return d


def main():
    os.makedirs(OUT, exist_ok=True)
    for offset, scene in enumerate(SCENES[:12]):
        areas, lines = numbers.PICTURES[scene]()
        picture_id = FIRST_ID + offset
        line_art(areas, lines).save(os.path.join(OUT, f"{picture_id}.svg"))
        colour_picture(areas, lines).save(os.path.join(OUT, f"{picture_id}_1.svg"))
    drop().save(os.path.join("data", "Art", "Canvas", "WaterDrop.svg"))
    splash().save(os.path.join("data", "Art", "Canvas", "WaterSplash.svg"))


if __name__ == "__main__":
    main()
