#!/usr/bin/env python3
# Writes the art of the grown-ups area (data/Art/GrownUps/, data/Art/Store/): the two waving grown-ups of the
# gate (a body and a separate waving arm each, drawn to their attachments' sizes) and the store picture that a
# share sends when nothing else is loaded. Run by hand when the art changes; the output is committed.
#   python3 content/tools/make_grownups_art.py
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import Drawing, circle, ellipse, rrect, shade, tint  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "data", "Art")
SKIN = "#F4C7A1"


def face(d, cx, cy, r):
    d.shape(circle(cx, cy, r), SKIN, highlight=(cx - r * 0.35, cy - r * 0.4, r * 0.3, r * 0.2))
    for ex in (cx - r * 0.35, cx + r * 0.35):
        d.fill(circle(ex, cy - r * 0.05, r * 0.11), "ink")
        d.fill(circle(ex - r * 0.03, cy - r * 0.1, r * 0.04), "cloud")
    d.fill(ellipse(cx - r * 0.55, cy + r * 0.3, r * 0.15, r * 0.1), "berry", opacity=0.45)
    d.fill(ellipse(cx + r * 0.55, cy + r * 0.3, r * 0.15, r * 0.1), "berry", opacity=0.45)
    d.line(f"M{cx - r * 0.3:.1f},{cy + r * 0.35:.1f} Q{cx:.1f},{cy + r * 0.62:.1f} {cx + r * 0.3:.1f},"
           f"{cy + r * 0.35:.1f}", width=5)


def figure(shirt, hair, long_hair):
    w, h = 230, 380
    d = Drawing(w, h)
    d.ground_shadow(w / 2, h - 10, 80, 10)
    # legs and shoes
    for lx in (w / 2 - 30, w / 2 + 10):
        d.shape(rrect(lx, 270, 24, 90, 10), "sea" if not long_hair else "grape")
        d.shape(rrect(lx - 6, 350, 36, 20, 9), "ink", outline=4)
    # body (a dress for the mother, a shirt for the father)
    if long_hair:
        d.shape(f"M{w / 2 - 50},160 L{w / 2 + 50},160 L{w / 2 + 75},300 L{w / 2 - 75},300 Z", shirt,
                highlight=(w / 2 - 25, 190, 15, 25))
    else:
        d.shape(rrect(w / 2 - 55, 160, 110, 130, 34), shirt, highlight=(w / 2 - 25, 190, 15, 25))
    # the arm that stays down (the waving one is its own drawing)
    d.shape(rrect(w / 2 - 78, 170, 26, 100, 13), shirt)
    d.shape(circle(w / 2 - 65, 275, 14), SKIN, outline=4)
    # head and hair
    if long_hair:
        d.shape(rrect(w / 2 - 62, 50, 124, 140, 55), hair)
    face(d, w / 2, 105, 52)
    if long_hair:
        d.shape(f"M{w / 2 - 56},92 Q{w / 2 - 40},40 {w / 2},44 Q{w / 2 + 40},40 {w / 2 + 56},92 "
                f"Q{w / 2 + 20},70 {w / 2 - 56},92 Z", hair, outline=4)
    else:
        d.shape(f"M{w / 2 - 54},96 Q{w / 2 - 50},46 {w / 2},48 Q{w / 2 + 50},46 {w / 2 + 54},96 "
                f"Q{w / 2 + 30},66 {w / 2 - 54},96 Z", hair, outline=4)
    return d


def arm(shirt):
    # Drawn pointing up from the shoulder at the bottom, so that the wave turns it about its lower end.
    w, h = 60, 150
    d = Drawing(w, h)
    d.shape(rrect(17, 30, 26, 110, 13), shirt)
    d.shape(circle(30, 26, 18), SKIN, outline=4)
    return d


def store_picture():
    w, h = 1024, 500
    d = Drawing(w, h)
    d.fill(rrect(0, 0, w, h, 0), "sky")
    d.fill(ellipse(w / 2, h + 120, w * 0.8, 260), "grass")
    for cx, cy, r in ((180, 110, 46), (240, 100, 60), (300, 116, 44), (760, 80, 40), (815, 70, 54)):
        d.fill(circle(cx, cy, r), "cloud", opacity=0.9)
    # a big crayon and a splash of colours
    for i, c in enumerate(("berry", "sun", "grass", "sea", "grape")):
        d.shape(circle(380 + i * 70, 300 - (i % 2) * 30, 46), c, highlight=(365 + i * 70, 280 - (i % 2) * 30, 14, 9))
    d.shape(f"M620,360 L860,150 L900,190 L660,400 Z", "tangerine")
    d.shape(f"M860,150 L905,120 L900,190 Z", tint("tangerine", 0.4))
    d.shape(rrect(90, 330, 220, 120, 30), "paper")
    d.line("M120,370 H280 M120,400 H240", width=10, c=shade("paper", 0.35))
    return d


def main():
    figure("tangerine", "#6B4A2F", False).save(os.path.join(OUT, "GrownUps", "Father.svg"))
    arm("tangerine").save(os.path.join(OUT, "GrownUps", "FatherArm.svg"))
    figure("berry", "#3B2A20", True).save(os.path.join(OUT, "GrownUps", "Mother.svg"))
    arm("berry").save(os.path.join(OUT, "GrownUps", "MotherArm.svg"))
    store_picture().save(os.path.join(OUT, "Store", "StorePicture.svg"))


if __name__ == "__main__":
    main()
