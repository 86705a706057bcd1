#!/usr/bin/env python3
# Writes the art of the painting canvas's stroke input (data/Art/Canvas/): the eraser cursor (a white ring the
# cursor's sprite colour tints, black over the water reveal) and the four tap shines, sparkles that burst where a
# tap fill lands. Run by hand when they change; the output is committed.
#   python3 content/tools/make_canvas_input_art.py
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import Drawing, INK, circle, poly  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "data", "Art", "Canvas")


def ring(cx, cy, r, width):
    """A ring as one path (outer circle, inner circle the other way round)."""
    inner = r - width
    return (f"M{cx - r:.2f},{cy:.2f} A{r:.2f},{r:.2f} 0 1 0 {cx + r:.2f},{cy:.2f} "
            f"A{r:.2f},{r:.2f} 0 1 0 {cx - r:.2f},{cy:.2f} Z "
            f"M{cx - inner:.2f},{cy:.2f} A{inner:.2f},{inner:.2f} 0 1 1 {cx + inner:.2f},{cy:.2f} "
            f"A{inner:.2f},{inner:.2f} 0 1 1 {cx - inner:.2f},{cy:.2f} Z")


def eraser_cursor():
    d = Drawing(128, 128)
    d.add(f'<path d="{ring(64, 64, 60, 14)}" fill="#FFFFFF" fill-rule="evenodd" stroke="{INK}" '
          f'stroke-width="4" stroke-linejoin="round"/>')
    # A soft centre dot, so the exact erasing point shows on any paint.
    d.fill(circle(64, 64, 6), "#FFFFFF", 0.85)
    d.outline(circle(64, 64, 6), 3)
    d.save(os.path.join(OUT, "EraserCursor.svg"))


def star(cx, cy, outer, inner, points, turn=0):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.pi * i / points + turn - math.pi / 2
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts)


SHINES = [
    # (colour of the big sparkle, colour of the small ones, points of the big one)
    ("sun", "tangerine", 4),
    ("berry", "sun", 5),
    ("sky", "cloud", 4),
    ("grass", "sun", 5),
]


def shine(n, big, small, points):
    d = Drawing(128, 128)
    d.shape(star(64, 64, 46, 16, points), big, shade_dx=-3, shade_dy=-4, highlight=(54, 50, 8, 5), outline=4)
    for i, (dx, dy, r) in enumerate([(-38, -36, 13), (40, -30, 10), (34, 40, 12)]):
        d.shape(star(64 + dx, 64 + dy, r, r * 0.4, 4, turn=0.3 * i), small, shade_dx=-1, shade_dy=-2, outline=3)
    d.save(os.path.join(OUT, f"TouchShine{n}.svg"))


def main():
    eraser_cursor()
    for n, (big, small, points) in enumerate(SHINES, start=1):
        shine(n, big, small, points)


if __name__ == "__main__":
    main()
