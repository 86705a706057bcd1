#!/usr/bin/env python3
# Writes the art of the art gallery (data/Art/Gallery/): the gallery wall with its bunting, the title banner, the
# wooden picture frame (nine-sliced around each picture), the closing card's easel, the delete popup's bin
# and the drawing panel's two strips.
# Run by hand when the art changes; the output is committed.
#   python3 content/tools/make_gallery_art.py
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import Drawing, circle, ellipse, poly, rrect  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "data", "Art", "Gallery")


def wall():
    w, h = 2272, 1136
    d = Drawing(w, h)
    d.fill(f"M0,0 L{w},0 L{w},{h} L0,{h} Z", "paper")
    # Soft wallpaper stripes, then the skirting and the wooden floor.
    for x in range(0, w, 160):
        d.fill(f"M{x},0 L{x + 70},0 L{x + 70},{h} L{x},{h} Z", "sun", opacity=0.08)
    d.fill(f"M0,{h - 170} L{w},{h - 170} L{w},{h} L0,{h} Z", "tangerine", opacity=0.55)
    d.fill(f"M0,{h - 170} L{w},{h - 170} L{w},{h - 140} L0,{h - 140} Z", "tangerine")
    d.line(f"M0,{h - 170} L{w},{h - 170}", width=5)
    for x in range(60, w, 240):
        d.line(f"M{x},{h - 120} L{x + 120},{h - 120}", width=4, c="ink", opacity=0.25)
    # Bunting along the top.
    flags = ["berry", "sun", "sky", "grass", "grape", "tangerine"]
    rope = [(x, 40 + 36 * math.sin(x / w * math.pi * 3)) for x in range(0, w + 1, 16)]
    d.line("M" + " L".join(f"{x},{y:.1f}" for x, y in rope), width=5)
    for i, x in enumerate(range(80, w, 150)):
        y = 40 + 36 * math.sin(x / w * math.pi * 3)
        flag = poly([(x - 34, y), (x + 34, y), (x, y + 70)])
        d.drop_shadow(flag, dy=4)
        d.shape(flag, flags[i % len(flags)], highlight=(x - 10, y + 14, 12, 6), outline=4)
    # A few paint splashes low on the wall, away from the cards.
    for cx, cy, r, c in ((140, 860, 34, "sky"), (2120, 880, 40, "berry"), (1980, 250, 24, "grass"),
                         (300, 230, 20, "grape")):
        d.fill(circle(cx, cy, r), c, opacity=0.35)
        d.fill(circle(cx + r * 1.1, cy - r * 0.6, r * 0.35), c, opacity=0.35)
    return d


def banner():
    w, h = 560, 88
    d = Drawing(w, h)
    body = rrect(40, 8, w - 80, h - 20, 26)
    left = poly([(6, 22), (56, 22), (56, 74), (6, 74), (24, 48)])
    right = poly([(w - 6, 22), (w - 56, 22), (w - 56, 74), (w - 6, 74), (w - 24, 48)])
    for tail in (left, right):
        d.drop_shadow(tail, dy=4)
        d.shape(tail, "berry", outline=4, shade_amount=0.3)
    d.drop_shadow(body, dy=5)
    d.shape(body, "sun", highlight=(130, 22, 70, 8), outline=5)
    return d


def frame():
    # Nine-sliced: the corners and the rails stay 36 units whatever the picture's size.
    s = 160
    d = Drawing(s, s)
    outer = rrect(4, 4, s - 8, s - 12, 22)
    d.drop_shadow(outer, dy=6)
    d.shape(outer, "tangerine", highlight=((30, 16, 24, 6), (130, 16, 14, 5)), outline=5)
    d.fill(rrect(24, 24, s - 48, s - 52, 10), "paper")
    d.outline(rrect(24, 24, s - 48, s - 52, 10), width=4)
    for cx, cy in ((14, 14), (s - 14, 14), (14, s - 22), (s - 14, s - 22)):
        d.shape(circle(cx, cy, 7), "sun", outline=3)
    return d


def coming_soon():
    w, h = 332, 232
    d = Drawing(w, h)
    d.ground_shadow(w / 2, h - 8, 120, 8)
    for leg in ("M120,60 L76,222", "M212,60 L256,222", "M166,60 L166,226"):
        d.line(leg, width=14, c="ink")
        d.line(leg, width=8, c="tangerine")
    board = rrect(70, 20, 192, 126, 14)
    d.drop_shadow(board, dy=5)
    d.shape(board, "cloud", highlight=(110, 36, 30, 8), outline=5)
    # A rainbow arc just begun on the canvas.
    for r, c in ((46, "berry"), (36, "sun"), (26, "grass")):
        d.line(f"M{166 - r},120 A{r},{r} 0 0 1 {166 + r},120", width=9, c=c)
    d.line("M70,146 L262,146", width=10, c="ink")
    # The brush, leaning on the easel.
    d.line("M250,40 L296,150", width=12, c="ink")
    d.line("M250,40 L296,150", width=7, c="sea")
    tip = poly([(244, 24), (258, 30), (252, 44), (242, 40)])
    d.shape(tip, "berry", outline=3)
    for cx, cy, r in ((42, 40, 10), (300, 26, 8), (38, 120, 7)):
        pts = []
        for i in range(8):
            rr = r if i % 2 == 0 else r * 0.42
            a = math.pi / 2 + i * math.pi / 4
            pts.append((cx + rr * math.cos(a), cy - rr * math.sin(a)))
        d.shape(poly(pts), "sun", outline=3)
    return d


def bin_picture():
    w, h = 180, 180
    d = Drawing(w, h)
    d.ground_shadow(90, 168, 60, 8)
    can = poly([(42, 56), (138, 56), (128, 160), (52, 160)])
    d.drop_shadow(can, dy=5)
    d.shape(can, "sky", highlight=(62, 76, 10, 22), outline=5)
    for x in (72, 90, 108):
        d.line(f"M{x},78 L{x},142", width=6, c="ink", opacity=0.5)
    lid = rrect(30, 36, 120, 20, 8)
    d.shape(lid, "berry", highlight=(50, 40, 14, 4), outline=5)
    d.shape(rrect(74, 20, 32, 18, 6), "berry", outline=4)
    # A small drawing sticking out, so the question reads as "throw this picture away?".
    page = poly([(104, 14), (150, 30), (138, 62), (94, 46)])
    d.shape(page, "paper", outline=4)
    d.fill(circle(122, 38, 7), "sun")
    return d


def strip(glow):
    # The drawing panel's strip: light paper for free drawings, a night sky with stars for glow drawings.
    w, h = 560, 150
    d = Drawing(w, h)
    body = rrect(6, 6, w - 12, h - 18, 34)
    d.drop_shadow(body, dy=6)
    d.shape(body, "grape" if glow else "sky", highlight=(120, 24, 80, 8), outline=5, shade_amount=0.25)
    if glow:
        for x, y, r in ((40, 40, 6), (520, 36, 5), (90, 110, 4), (480, 108, 6), (280, 22, 4)):
            d.fill(circle(x, y, r), "sun")
    else:
        for x, y, c in ((40, 40, "berry"), (520, 40, "sun"), (60, 108, "grass"), (500, 108, "tangerine")):
            d.fill(circle(x, y, 9), c, opacity=0.7)
    return d


def main():
    wall().save(os.path.join(OUT, "Wall.svg"))
    banner().save(os.path.join(OUT, "Banner.svg"))
    frame().save(os.path.join(OUT, "Frame.svg"))
    coming_soon().save(os.path.join(OUT, "ComingSoon.svg"))
    bin_picture().save(os.path.join(OUT, "DeleteBin.svg"))
    strip(False).save(os.path.join(OUT, "StripBlankSheet.svg"))
    strip(True).save(os.path.join(OUT, "StripGlow.svg"))


if __name__ == "__main__":
    main()
