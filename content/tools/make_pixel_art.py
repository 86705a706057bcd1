#!/usr/bin/env python3
# Writes the art of the pixel-art screen "PixelColor" (data/Art/Pixel/): the colour swatch (a white paint drop the
# screen tints with the swatch's colour) and its selection ring, the number and hint icons, the
# board's frame of little squares and the confetti. Run by hand when the art changes; its output is committed.
#   python3 content/tools/make_pixel_art.py
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import Drawing, INK, PALETTE, circle, colour, ellipse, poly, rrect, shade, tint  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "data", "Art", "Pixel")


def path(name):
    return os.path.join(OUT, name + ".svg")


def swatch():
    # White so that the image's colour is the swatch's colour; the soft grey shade and highlight survive tinting.
    d = Drawing(100, 100)
    drop = circle(50, 50, 40)
    d.drop_shadow(drop, dy=5)
    d.shape(drop, "#FFFFFF", shade_dx=-3, shade_dy=-5, shade_amount=0.18, highlight=[(36, 32, 12, 7)], outline=0)
    d.outline(drop, 5, "#FFFFFF")
    d.save(path("Swatch"))


def swatch_outline():
    # The ink edge of a swatch, drawn over the tinted drop so light colours stay visible on the paper card.
    d = Drawing(100, 100)
    d.outline(circle(50, 50, 40), 5)
    d.save(path("SwatchEdge"))


def selected_ring():
    d = Drawing(100, 100)
    d.add(f'<path d="{circle(50, 50, 46)}" fill="none" stroke="{INK}" stroke-width="9"/>')
    d.add(f'<path d="{circle(50, 50, 46)}" fill="none" stroke="{colour("sun")}" stroke-width="5"/>')
    d.save(path("SelectedCircle"))



def tile_grid(d, with_numbers):
    colours = ["berry", "sun", "sea", "grass"]
    for i, (x, y) in enumerate(((14, 14), (52, 14), (14, 52), (52, 52))):
        tile = rrect(x, y, 34, 34, 7)
        d.shape(tile, "cloud" if with_numbers else colours[i], shade_dx=-1.5, shade_dy=-2.5, shade_amount=0.1,
                outline=4)
    if with_numbers:
        # 1, 2, 3 and 4 drawn as strokes (no font needed).
        d.line("M31,22 V40 M27,25 L31,22", 4.5)
        d.line("M63,24 Q69,19 73,24 Q75,29 63,40 H75", 4.5)
        d.line("M24,60 Q31,55 36,60 Q37,65 30,68 Q38,70 35,76 Q30,80 24,76", 4.5)
        d.line("M72,60 L62,72 H76 M71,64 V79", 4.5)


def number_icons():
    for name, numbers in (("IconNumbersOn", True), ("IconNumbersOff", False)):
        d = Drawing(100, 100)
        tile_grid(d, numbers)
        d.save(path(name))


def bulb():
    d = Drawing(100, 100)
    glass = "M50,8 C28,8 16,26 20,44 C23,56 32,60 35,70 H65 C68,60 77,56 80,44 C84,26 72,8 50,8 Z"
    d.drop_shadow(glass, dy=4)
    d.shape(glass, "sun", highlight=[(38, 26, 9, 12)])
    d.line("M42,70 V56 Q50,46 58,56 V70", 3.5, shade("sun", 0.45))
    base = rrect(34, 70, 32, 20, 6)
    d.shape(base, "sea", shade_dx=-2, shade_dy=-3, outline=4)
    d.line("M36,80 H64", 3)
    for a in (-60, -30, 0, 30, 60):
        r = math.radians(a - 90)
        x1, y1 = 50 + 46 * math.cos(r), 44 + 46 * math.sin(r)
        x2, y2 = 50 + 40 * math.cos(r), 44 + 40 * math.sin(r)
        if y1 > 2:
            d.line(f"M{x1:.1f},{y1:.1f} L{x2:.1f},{y2:.1f}", 3.5, "tangerine")
    d.save(path("IconHint"))


def confetti():
    # Scattered paper pieces in the palette over a transparent field, drawn in the top half so they read as
    # falling.
    rnd = random.Random(7)
    d = Drawing(600, 400)
    names = ["berry", "sun", "sea", "grass", "grape", "tangerine", "sky"]
    for i in range(70):
        x, y = rnd.uniform(10, 590), rnd.uniform(10, 390)
        c = colour(names[i % len(names)])
        angle = rnd.uniform(0, 180)
        if i % 3 == 0:
            d.add(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="5" fill="{c}" stroke="{INK}" stroke-width="1.5"/>')
        else:
            d.add(f'<rect x="{x - 7:.1f}" y="{y - 3.5:.1f}" width="14" height="7" rx="2" fill="{c}" '
                  f'stroke="{INK}" stroke-width="1.5" transform="rotate({angle:.0f} {x:.1f} {y:.1f})"/>')
    d.save(path("Confetti"))


def title_tiles():
    # The little row of coloured squares beside the screen's title.
    d = Drawing(160, 40)
    for i, c in enumerate(("berry", "sun", "grass", "sea")):
        tile = rrect(6 + i * 38, 6, 30, 28, 6)
        d.shape(tile, c, shade_dx=-1.5, shade_dy=-2.5, outline=3.5)
    d.save(path("TitleTiles"))


def main():
    os.makedirs(OUT, exist_ok=True)
    swatch()
    swatch_outline()
    selected_ring()
    number_icons()
    bulb()
    confetti()
    title_tiles()
    print("make_pixel_art: " + str(len(os.listdir(OUT))) + " drawings")


if __name__ == "__main__":
    main()
