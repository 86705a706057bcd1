#!/usr/bin/env python3
# Writes the art of the picture chooser (data/Art/Chooser/): the plus symbols of the new-drawing cards, the "new"
# mark and ribbon, the download pin and spinner, and the four picture-pack covers (a fanned stack of pages with a
# small scene on top; pack 1 also in the looks of the tap, colour-by-numbers and water-reveal modes). Run by hand
# when the art changes; the output is committed.
#   python3 content/tools/make_chooser_art.py
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import Drawing, circle, ellipse, poly, rrect  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "data", "Art", "Chooser")


def plus(glow):
    d = Drawing(120, 120)
    d.drop_shadow(circle(60, 60, 50))
    d.shape(circle(60, 60, 50), "grape" if glow else "grass", highlight=(42, 38, 16, 10))
    bar = "M60,32 L60,88 M32,60 L88,60"
    d.line(bar, width=20, c="ink")
    d.line(bar, width=12, c="sun" if glow else "cloud")
    return d


def new_mark():
    d = Drawing(64, 64)
    points = []
    for i in range(10):
        r = 30 if i % 2 == 0 else 15
        a = math.pi / 2 + i * math.pi / 5
        points.append((32 + r * math.cos(a), 33 - r * math.sin(a)))
    d.drop_shadow(poly(points), dy=3)
    d.shape(poly(points), "sun", highlight=(26, 20, 6, 4), outline=4)
    return d


def ribbon():
    d = Drawing(96, 96)
    band = "M8,58 L58,8 L86,8 L8,86 Z"
    d.shape(band, "berry", highlight=(40, 28, 10, 4), outline=4)
    d.fill(circle(30, 50, 5), "cloud")
    d.fill(circle(48, 32, 5), "cloud")
    return d


def download_pin():
    d = Drawing(84, 84)
    d.drop_shadow(circle(42, 42, 36))
    d.shape(circle(42, 42, 36), "sea", highlight=(30, 26, 10, 7))
    arrow = "M42,22 L42,54 M28,42 L42,56 L56,42 M26,62 L58,62"
    d.line(arrow, width=14, c="ink")
    d.line(arrow, width=7, c="cloud")
    return d


def loading():
    d = Drawing(64, 64)
    for i in range(8):
        a = i * math.pi / 4
        d.fill(circle(32 + 20 * math.cos(a), 32 + 20 * math.sin(a), 3 + i * 0.6), "sea",
               opacity=0.3 + i * 0.09)
    return d


def scene(d, kind, x, y, w, h):
    """A small picture on the top page of a pack cover."""
    if kind == "flower":
        d.shape(rrect(x + w / 2 - 4, y + h * 0.45, 8, h * 0.5, 4), "leaf", outline=3)
        for i in range(5):
            a = i * 2 * math.pi / 5
            d.shape(circle(x + w / 2 + 16 * math.cos(a), y + h * 0.38 + 16 * math.sin(a), 12), "berry", outline=3)
        d.shape(circle(x + w / 2, y + h * 0.38, 10), "sun", outline=3)
    elif kind == "fish":
        d.shape(poly([(x + w * 0.7, y + h * 0.5), (x + w * 0.92, y + h * 0.3), (x + w * 0.92, y + h * 0.7)]),
                "tangerine", outline=3)
        d.shape(ellipse(x + w * 0.45, y + h * 0.5, w * 0.3, h * 0.26), "tangerine", highlight=(x + w * 0.35,
                y + h * 0.4, 8, 5), outline=3)
        d.fill(circle(x + w * 0.3, y + h * 0.45, 4), "ink")
    elif kind == "house":
        d.shape(rrect(x + w * 0.25, y + h * 0.45, w * 0.5, h * 0.45, 4), "sun", outline=3)
        d.shape(poly([(x + w * 0.18, y + h * 0.48), (x + w * 0.5, y + h * 0.15), (x + w * 0.82, y + h * 0.48)]),
                "berry", outline=3)
        d.shape(rrect(x + w * 0.44, y + h * 0.65, w * 0.12, h * 0.25, 3), "sea", outline=3)
    elif kind == "rocket":
        d.shape(ellipse(x + w / 2, y + h * 0.45, w * 0.14, h * 0.34), "cloud", highlight=(x + w * 0.45,
                y + h * 0.3, 4, 8), outline=3)
        d.shape(circle(x + w / 2, y + h * 0.4, 7), "sea", outline=3)
        d.shape(poly([(x + w * 0.43, y + h * 0.78), (x + w / 2, y + h * 0.95), (x + w * 0.57, y + h * 0.78)]),
                "tangerine", outline=3)
    elif kind == "numbers":
        for i, c in enumerate(("sun", "grass", "sky")):
            d.shape(circle(x + w * (0.28 + i * 0.22), y + h * 0.5, 15), c, outline=3)
            d.line(f"M{x + w * (0.28 + i * 0.22):.1f},{y + h * 0.5 - 7:.1f} l0,14", width=4)
    elif kind == "water":
        d.shape("M{0:.1f},{1:.1f} Q{2:.1f},{3:.1f} {0:.1f},{4:.1f} Q{5:.1f},{3:.1f} {0:.1f},{1:.1f} Z".format(
            x + w / 2, y + h * 0.12, x + w * 0.25, y + h * 0.7, y + h * 0.9, x + w * 0.75), "sea",
            highlight=(x + w * 0.44, y + h * 0.55, 5, 9), outline=3)


def pack_cover(kind, tint_colour):
    w, h = 264, 148
    d = Drawing(w, h)
    d.ground_shadow(w / 2, h - 6, 100, 6)
    for i, (angle, c) in enumerate(((-8, tint_colour), (6, "sky"), (0, "cloud"))):
        page = Drawing(150, 112)
        page.shape(rrect(4, 4, 142, 104, 12), c, outline=4, highlight=(30, 20, 16, 6))
        if i == 2:
            scene(page, kind, 14, 10, 122, 92)
        d.embed(page, w / 2 + (i - 1) * 22, h / 2 - 4, rotation=angle)
    return d


def main():
    plus(False).save(os.path.join(OUT, "Plus.svg"))
    plus(True).save(os.path.join(OUT, "PlusGlow.svg"))
    new_mark().save(os.path.join(OUT, "NewMark.svg"))
    ribbon().save(os.path.join(OUT, "NewRibbon.svg"))
    download_pin().save(os.path.join(OUT, "DownloadPin.svg"))
    loading().save(os.path.join(OUT, "Loading.svg"))
    for name, kind, c in (("Pack1", "flower", "grass"), ("Pack2", "fish", "tangerine"),
                          ("Pack3", "house", "berry"), ("Pack4", "rocket", "grape"),
                          ("PackTap", "flower", "sun"), ("PackNumbers", "numbers", "grass"),
                          ("PackWater", "water", "sky")):
        pack_cover(kind, c).save(os.path.join(OUT, name + ".svg"))


if __name__ == "__main__":
    main()
