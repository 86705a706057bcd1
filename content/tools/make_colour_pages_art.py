#!/usr/bin/env python3
"""Writes the colour-pages screen art into data/Art/ColorPages/: the automatic-fill wand, the eraser, undo and
zoom icons, the close slider's track and handle, the pinch hint, the tap sparkle and the chooser's ribbon.
Run by hand: python3 content/tools/make_colour_pages_art.py"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import Drawing, circle, ellipse, poly, rrect, shade, tint  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "data", "Art", "ColorPages")


def star(cx, cy, r_out, r_in, points=5, turn=-90):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts)


def save(name, d):
    d.save(os.path.join(OUT, name + ".svg"))


def wand():
    d = Drawing(100, 100)
    stick = poly([(20, 86), (14, 80), (58, 36), (64, 42)])
    d.drop_shadow(stick, dy=4)
    d.shape(stick, "grape", shade_dx=-1, shade_dy=-2, outline=4)
    s = star(66, 32, 26, 11)
    d.drop_shadow(s, dy=4)
    d.shape(s, "sun", highlight=(58, 22, 6, 4))
    for x, y, r in ((24, 28, 5), (86, 66, 4), (40, 14, 3)):
        d.shape(star(x, y, r * 1.8, r * 0.7, 4, -45), "berry", shade_dx=0, shade_dy=-1, outline=2)
    save("IconAutomatic", d)


def eraser():
    d = Drawing(100, 100)
    body = poly([(18, 62), (56, 24), (84, 52), (46, 90)])
    d.drop_shadow(body, dy=5)
    d.shape(body, "berry", highlight=(52, 36, 10, 5))
    band = poly([(18, 62), (34, 46), (62, 74), (46, 90)])
    d.shape(band, "cloud", shade_dx=-2, shade_dy=-3, outline=4)
    save("IconEraser", d)


def undo():
    d = Drawing(100, 100)
    arc = "M30,44 C40,24 74,22 80,48 C86,72 60,84 42,76"
    d.line(arc, 20, "ink")
    d.line(arc, 11, "sun")
    head = poly([(12, 40), (40, 22), (44, 56)])
    d.shape(head, "sun", shade_dx=-1, shade_dy=-2, outline=4)
    save("IconUndo", d)


def zoom():
    d = Drawing(100, 100)
    d.line("M62,62 L86,86", 18, "ink")
    d.line("M62,62 L86,86", 9, "tangerine")
    lens = circle(42, 42, 28)
    d.drop_shadow(lens, dy=4)
    d.shape(lens, "sky", highlight=(32, 30, 9, 6))
    d.line("M30,42 L54,42 M42,30 L42,54", 7, "ink")
    save("IconZoom", d)


def slider():
    d = Drawing(360, 96)
    track = rrect(6, 14, 348, 68, 34)
    d.drop_shadow(track, dy=5)
    d.shape(track, tint("sky", 0.35), shade_dx=-2, shade_dy=-4, highlight=(90, 28, 70, 6))
    for i, x in enumerate((120, 170, 220)):
        d.line(f"M{x},34 L{x + 16},48 L{x},62", 7, shade("sky", 0.25 - i * 0.05))
    house = poly([(300, 30), (326, 50), (318, 50), (318, 68), (282, 68), (282, 50), (274, 50)])
    d.shape(house, "tangerine", shade_dx=-1, shade_dy=-2, outline=4)
    save("SliderTrack", d)
    h = Drawing(100, 100)
    knob = circle(50, 50, 40)
    h.drop_shadow(knob, dy=5)
    h.shape(knob, "sun", highlight=(36, 32, 12, 7))
    h.line("M38,34 L58,50 L38,66", 9, "ink")
    save("SliderHandle", h)


def pinch():
    d = Drawing(200, 200)
    d.ground_shadow(100, 180, 60, 10)
    for sign in (-1, 1):
        tip = poly([(100 + sign * 22, 116), (100 + sign * 62, 40), (100 + sign * 80, 50), (100 + sign * 46, 126)])
        d.shape(tip, "#FFD7B5", shade_dx=-2, shade_dy=-3, outline=5)
        d.line(f"M{100 + sign * 70},22 L{100 + sign * 88},4", 6, "cloud")
        d.line(f"M{100 + sign * 70},22 L{100 + sign * 88},4", 3, "tangerine")
    palm = rrect(58, 100, 84, 76, 30)
    d.shape(palm, "#FFD7B5", highlight=(80, 116, 14, 8))
    save("PinchHint", d)


def sparkle():
    d = Drawing(120, 120)
    d.add(f'<circle cx="60" cy="60" r="40" fill="#FFFFFF" fill-opacity="0.45"/>')
    d.shape(star(60, 60, 44, 16, 4, -90), "sun", shade_dx=-1, shade_dy=-2, outline=3)
    for x, y in ((22, 24), (98, 30), (94, 96), (26, 92)):
        d.shape(circle(x, y, 7), "berry", shade_dx=0, shade_dy=-1, outline=2)
    save("TapSparkle", d)


def pencil_ring():
    d = Drawing(100, 100)
    d.add(f'<circle cx="50" cy="50" r="44" fill="none" stroke="#2B2D42" stroke-width="10"/>')
    d.add(f'<circle cx="50" cy="50" r="44" fill="none" stroke="#FFFFFF" stroke-width="5"/>')
    save("PencilRing", d)


def shine():
    d = Drawing(120, 120)
    for a in range(0, 360, 45):
        r = math.radians(a)
        d.line(f"M{60 + 30 * math.cos(r):.1f},{60 + 30 * math.sin(r):.1f} "
               f"L{60 + 54 * math.cos(r):.1f},{60 + 54 * math.sin(r):.1f}", 8, "sun")
    save("EraserShine", d)


if __name__ == "__main__":
    for make in (wand, eraser, undo, zoom, slider, pinch, sparkle, pencil_ring, shine):
        make()
