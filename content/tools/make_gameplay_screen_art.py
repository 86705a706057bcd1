#!/usr/bin/env python3
# Writes the art of the colouring screen (data/Art/Gameplay/Screen/): the board the picture sits on, the Next
# button, the close panel's slide-to-leave track with its knob, target house and pointing hand, the eraser and
# undo buttons and the eraser-size dots. Run by hand when they change; the output is committed.
#   python3 content/tools/make_gameplay_screen_art.py
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import Drawing, INK, circle, colour, poly, rrect, tint  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "data", "Art", "Gameplay", "Screen")


def board():
    """A soft sky wall with a few clouds and a grass strip: calm around the picture, never busy."""
    w, h = 2400, 1200
    d = Drawing(w, h)
    d.fill(f"M0,0 H{w} V{h} H0 Z", tint("sky", 0.35))
    for cx, cy, s in [(260, 170, 1.0), (980, 110, 0.7), (1720, 190, 0.9), (2220, 90, 0.6), (560, 420, 0.5),
                      (2000, 470, 0.55)]:
        puffs = "".join(circle(cx + dx * s, cy + dy * s, r * s) for dx, dy, r in
                        [(-60, 10, 46), (0, -14, 60), (62, 8, 44), (0, 24, 40)])
        d.blob(puffs, "cloud", dx=-3, dy=-4, width=4)
    hill = (f"M0,{h - 230} C{w * 0.2:.0f},{h - 330} {w * 0.35:.0f},{h - 160} {w * 0.5:.0f},{h - 240} "
            f"C{w * 0.68:.0f},{h - 330} {w * 0.82:.0f},{h - 180} {w},{h - 260} V{h} H0 Z")
    d.shape(hill, "grass", shade_dx=0, shade_dy=-10, outline=5)
    for x in range(80, w, 170):
        y = h - 120 + 40 * math.sin(x / 230)
        d.shape(circle(x, y, 13), ["sun", "berry", "cloud", "grape"][(x // 170) % 4], shade_dx=-2, shade_dy=-2,
                outline=3)
    d.save(os.path.join(OUT, "Board.svg"))


def round_button(name, base, icon):
    d = Drawing(160, 160)
    d.ground_shadow(80, 146, 56, 9)
    d.shape(circle(80, 76, 66), base, highlight=(58, 48, 24, 14), outline=6)
    icon(d)
    d.save(os.path.join(OUT, name + ".svg"))


def next_icon(d):
    arrow = poly([(50, 62), (88, 62), (88, 40), (124, 76), (88, 112), (88, 90), (50, 90)])
    d.shape(arrow, "cloud", shade_dx=-2, shade_dy=-3, outline=6)


def eraser_icon(d):
    body = "M46,96 L92,50 L120,78 L74,124 Z"
    d.shape(body, "berry", shade_dx=-2, shade_dy=-3, outline=5)
    d.shape("M46,96 L64,78 L92,106 L74,124 Z", "cloud", shade_dx=-1, shade_dy=-2, outline=5)
    d.line("M70,128 H122", 5)


def undo_icon(d):
    d.line("M60,70 C74,48 120,48 122,84 C124,112 98,122 80,118", 12, "cloud")
    d.outline("M60,70 C74,48 120,48 122,84 C124,112 98,122 80,118", 3)
    d.shape(poly([(38, 54), (76, 48), (64, 86)]), "cloud", shade_dx=-1, shade_dy=-2, outline=5)


def slider():
    """The track the knob slides along, the knob (a house door) and the target house at the far end."""
    d = Drawing(420, 96)
    d.shape(rrect(6, 14, 408, 68, 34), tint("ink", 0.55), shade_dx=0, shade_dy=-4, outline=5)
    for i in range(3):
        x = 150 + i * 46
        d.line(f"M{x},36 L{x + 16},48 L{x},60", 7, tint("cloud", 0.0), 0.8)
    d.save(os.path.join(OUT, "SliderTrack.svg"))

    k = Drawing(112, 112)
    k.ground_shadow(56, 102, 40, 7)
    k.shape(circle(56, 52, 46), "sun", highlight=(40, 34, 16, 10), outline=6)
    k.shape(poly([(34, 56), (56, 32), (78, 56)]), "tangerine", shade_dx=-1, shade_dy=-2, outline=4)
    k.shape(rrect(40, 54, 32, 24, 4), "cloud", shade_dx=-1, shade_dy=-2, outline=4)
    k.save(os.path.join(OUT, "SliderKnob.svg"))

    t = Drawing(120, 120)
    t.shape(circle(60, 60, 54), "grass", highlight=(42, 40, 18, 10), outline=6)
    t.shape(poly([(28, 62), (60, 30), (92, 62)]), "berry", shade_dx=-2, shade_dy=-2, outline=5)
    t.shape(rrect(36, 60, 48, 34, 5), "paper", shade_dx=-2, shade_dy=-2, outline=5)
    t.shape(rrect(54, 72, 14, 22, 3), "tangerine", shade_dx=-1, shade_dy=-1, outline=4)
    t.save(os.path.join(OUT, "CloseTarget.svg"))

    hand = Drawing(110, 130)
    palm = rrect(26, 52, 60, 62, 24)
    finger = rrect(44, 8, 22, 62, 11)
    hand.shape(palm, "paper", shade_dx=-2, shade_dy=-3, outline=5)
    hand.shape(finger, "paper", shade_dx=-2, shade_dy=-3, outline=5)
    hand.line("M40,70 V84 M56,72 V86 M72,70 V84", 4)
    hand.save(os.path.join(OUT, "Hand.svg"))


def size_dots():
    for name, r in [("40", 14), ("55", 20), ("70", 27)]:
        d = Drawing(80, 80)
        d.shape(circle(40, 40, 36), "paper", shade_dx=-2, shade_dy=-2, outline=4)
        d.shape(circle(40, 40, r), "berry", shade_dx=-1, shade_dy=-2, outline=3)
        d.save(os.path.join(OUT, f"EraserSize{name}.svg"))
    ring = Drawing(96, 96)
    ring.add(f'<circle cx="48" cy="48" r="42" fill="none" stroke="{colour("sun")}" stroke-width="9"/>')
    ring.add(f'<circle cx="48" cy="48" r="42" fill="none" stroke="{INK}" stroke-width="2"/>')
    ring.save(os.path.join(OUT, "EraserSizeChosen.svg"))
    tray = Drawing(110, 300)
    tray.shape(rrect(6, 6, 98, 288, 40), "cloud", shade_dx=-2, shade_dy=-4, outline=5)
    tray.save(os.path.join(OUT, "EraserSizeTray.svg"))


if __name__ == "__main__":
    board()
    round_button("Next", "grass", next_icon)
    round_button("Eraser", "sky", eraser_icon)
    round_button("Undo", "grape", undo_icon)
    slider()
    size_dots()
