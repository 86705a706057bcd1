#!/usr/bin/env python3
# Draws the reveal popups' "new" label and the sticker shine into data/Art/Reveal/. Run by hand; the output is
# committed.
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import Drawing, circle, poly, rrect  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "data", "Art", "Reveal")


def new_tag():
    d = Drawing(120, 64)
    tag = rrect(6, 6, 108, 48, 22)
    d.drop_shadow(tag, dy=5)
    d.shape(tag, "berry", highlight=(34, 16, 18, 6))
    for x, y in ((14, 12), (106, 48)):
        d.fill(circle(x, y, 3), "cloud", opacity=0.8)
    return d


def shine():
    d = Drawing(120, 120)
    rays = []
    for i in range(16):
        r = 56 if i % 2 == 0 else 24
        a = math.radians(i * 22.5 - 90)
        rays.append((60 + r * math.cos(a), 60 + r * math.sin(a)))
    d.fill(circle(60, 60, 40), "sun", opacity=0.25)
    d.shape(poly(rays), "sun", shade_dx=-2, shade_dy=-2, highlight=(50, 44, 10, 6), outline=3)
    d.fill(circle(60, 60, 12), "cloud", opacity=0.85)
    return d


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    new_tag().save(os.path.join(OUT, "NewTag.svg"))
    shine().save(os.path.join(OUT, "Sticker_Shine.svg"))
