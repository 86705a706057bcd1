#!/usr/bin/env python3
# Writes the art of the settings panel (data/Art/Settings/): the tab faces and tab icons on and off, the switch
# in its two states, the row icons of the Settings tab, the click ring, the founder's card, the follow glyphs
# (our own simple marks), the rating stars and check mark. Run by hand when the art changes; the output is
# committed.
#   python3 content/tools/make_settings_art.py
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import Drawing, circle, ellipse, grey, poly, rrect, shade, star_path, tint  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "data", "Art", "Settings")
SKIN = "#F4C7A1"


def save(d, name):
    d.save(os.path.join(OUT, name + ".svg"))


def tab_face(selected):
    # A rounded tab whose lower edge runs into the page below it.
    w, h = 240, 96
    d = Drawing(w, h)
    body = rrect(6, 6, w - 12, h + 30, 30)
    if selected:
        d.drop_shadow(body, dy=4)
        d.shape(body, "paper", shade_dx=-3, shade_dy=-6, shade_amount=0.06, highlight=(w * 0.3, 18, w * 0.22, 7))
    else:
        d.shape(body, tint("sky", 0.55), shade_dx=-3, shade_dy=-5, shade_amount=0.08, outline=4)
    return d


def house(d, c):
    d.shape("M50,14 L88,46 L78,46 L78,84 L22,84 L22,46 L12,46 Z", c, highlight=(40, 38, 12, 7))
    d.shape(rrect(42, 58, 16, 26, 4), "paper", shade_dx=2, shade_dy=2, outline=4)


def gear(d, c):
    pts = []
    for i in range(32):
        a = math.radians(i * 360 / 32)
        r = 42 if (i % 4) in (1, 2) else 32
        pts.append((50 + r * math.cos(a), 50 + r * math.sin(a)))
    g = poly(pts)
    d.shape(g, c, highlight=(36, 30, 14, 8))
    d.shape(circle(50, 50, 13), "paper", shade_dx=2, shade_dy=3, outline=4)


def tab_icon(draw, c):
    d = Drawing(100, 100)
    draw(d, c)
    return d


def switch(on):
    w, h = 132, 72
    d = Drawing(w, h)
    track = rrect(6, 8, w - 12, h - 16, (h - 16) / 2)
    d.shape(track, "grass" if on else grey("sky", 0.6), shade_dx=2, shade_dy=3, shade_amount=0.2)
    kx = w - 6 - (h - 16) / 2 if on else 6 + (h - 16) / 2
    d.drop_shadow(circle(kx, h / 2, 24), dy=3)
    d.shape(circle(kx, h / 2, 24), "cloud", highlight=(kx - 7, h / 2 - 9, 8, 5), outline=4)
    if on:
        d.line(f"M{kx - 9},{h / 2} L{kx - 2},{h / 2 + 8} L{kx + 10},{h / 2 - 8}", width=6, c="grass")
    return d


def row_icon(kind):
    d = Drawing(100, 100)
    if kind == "Intro":
        # a little lion face: the characters greet the child at launch
        mane = "".join(circle(50 + 34 * math.cos(math.radians(a)), 52 + 34 * math.sin(math.radians(a)), 16)
                       for a in range(0, 360, 40))
        d.blob(mane, "tangerine")
        d.shape(circle(50, 52, 28), "sun", highlight=(40, 40, 9, 6))
        for ex in (40, 60):
            d.fill(circle(ex, 48, 4), "ink")
        d.line("M42,62 Q50,70 58,62", width=4)
    elif kind == "Paint":
        # a brush stroke crossing a dashed border line
        d.line("M12,70 H88", width=5, c="ink")
        d.line("M12,70 H88", width=3, c="paper")
        d.shape("M20,58 Q50,20 84,36 Q60,44 30,66 Z", "berry", highlight=(50, 36, 10, 5), outline=4)
        d.shape(rrect(58, 10, 16, 34, 6), "tangerine", outline=4)
    elif kind == "Language":
        d.shape(circle(50, 50, 40), "sea", highlight=(36, 32, 12, 8))
        d.line("M10,50 H90 M50,10 Q28,50 50,90 M50,10 Q72,50 50,90", width=4, c="paper")
    elif kind == "Modes":
        for i, c in enumerate(("sun", "berry", "grass", "grape")):
            x, y = 14 + (i % 2) * 38, 14 + (i // 2) * 38
            d.shape(rrect(x, y, 32, 32, 9), c, outline=4)
    elif kind == "Buttons":
        d.shape(rrect(12, 16, 76, 68, 14), "paper", outline=4)
        for i, c in enumerate(("sea", "tangerine", "grass")):
            d.shape(circle(30 + i * 20, 50, 8), c, outline=3)
        d.line("M20,84 L84,20", width=7, c="berry")
    elif kind == "Question":
        d.shape(rrect(10, 18, 80, 64, 16), "sun", highlight=(32, 30, 14, 6))
        d.line("M28,42 H44 M36,34 V50 M56,42 H72 M56,58 H72", width=6, c="ink")
    elif kind == "Clear":
        d.shape(rrect(18, 28, 64, 60, 10), "berry", highlight=(34, 40, 8, 10))
        d.shape(rrect(10, 16, 80, 14, 6), shade("berry", 0.1), outline=4)
        d.line("M38,44 V74 M50,44 V74 M62,44 V74", width=5, c="paper")
    elif kind == "Video":
        d.shape(rrect(10, 22, 80, 56, 14), "berry", highlight=(28, 32, 12, 6))
        d.shape("M42,36 L66,50 L42,64 Z", "cloud", outline=3)
    elif kind == "Rate":
        d.shape(star_path(50, 52, 42, 18), "sun", highlight=(42, 36, 10, 6))
    elif kind == "Share":
        for cx, cy in ((28, 50), (72, 26), (72, 74)):
            d.line(f"M28,50 L{cx},{cy}", width=7, c="sea")
        for cx, cy in ((28, 50), (72, 26), (72, 74)):
            d.shape(circle(cx, cy, 13), "sea", outline=4)
    return d


def star(filled):
    d = Drawing(100, 100)
    s = star_path(50, 54, 44, 20)
    if filled:
        d.drop_shadow(s, dy=4)
        d.shape(s, "sun", highlight=(40, 36, 10, 7))
    else:
        d.shape(s, tint("sky", 0.75), shade_amount=0.05, outline=4)
    return d


def click_ring():
    d = Drawing(120, 120)
    d.add('<circle cx="60" cy="60" r="50" fill="none" stroke="#FFFFFF" stroke-width="10"/>')
    for i in range(8):
        a = math.radians(i * 45)
        d.fill(circle(60 + 50 * math.cos(a), 60 + 50 * math.sin(a), 6), "cloud")
    return d


def check_mark():
    d = Drawing(100, 100)
    d.shape(circle(50, 50, 42), "grass", highlight=(36, 32, 12, 8))
    d.line("M30,52 L44,66 L72,36", width=11, c="cloud")
    return d


def founder():
    # The maker's founder, waist up, smiling from a round frame.
    w = h = 220
    d = Drawing(w, h)
    d.shape(circle(110, 110, 100), tint("sky", 0.45), shade_amount=0.06, outline=5)
    d.shape(f"M40,214 Q40,140 110,140 Q180,140 180,214 Z", "sea", highlight=(80, 160, 16, 10), outline=5)
    d.shape(rrect(98, 118, 24, 30, 10), SKIN, outline=4)
    d.shape(circle(110, 90, 44), SKIN, highlight=(96, 72, 12, 8))
    d.shape("M66,86 Q64,40 110,42 Q156,40 154,86 Q140,60 110,62 Q80,60 66,86 Z", "#5A3B26", outline=4)
    for ex in (94, 126):
        d.fill(circle(ex, 92, 5), "ink")
    d.fill(ellipse(84, 106, 8, 5), "berry", opacity=0.4)
    d.fill(ellipse(136, 106, 8, 5), "berry", opacity=0.4)
    d.line("M96,110 Q110,122 124,110", width=4)
    return d


def follow(kind):
    # Our own marks for the maker's pages: a camera, a speech bubble with a heart, a pin.
    d = Drawing(100, 100)
    if kind == "Photos":
        d.shape(rrect(12, 24, 76, 58, 16), "berry", highlight=(30, 34, 12, 6))
        d.shape(circle(50, 53, 17), "paper", outline=4)
        d.fill(circle(50, 53, 8), "berry")
        d.fill(circle(74, 36, 5), "paper")
    elif kind == "Friends":
        d.shape("M14,22 H86 V68 H46 L28,84 L30,68 H14 Z", "sea", highlight=(32, 32, 12, 6))
        d.shape("M50,60 C30,46 36,30 50,40 C64,30 70,46 50,60 Z", "berry", outline=3)
    elif kind == "Boards":
        d.shape("M50,10 C28,10 20,30 26,44 L50,90 L74,44 C80,30 72,10 50,10 Z", "tangerine",
                highlight=(42, 24, 9, 6))
        d.shape(circle(50, 36, 11), "paper", outline=4)
    return d


def lion_cheer():
    # The lion with both paws up, cheering a five-star rating.
    w, h = 260, 260
    d = Drawing(w, h)
    d.ground_shadow(130, 246, 70, 10)
    for side in (-1, 1):
        # raised arms beside the mane, paws high up
        d.shape(f"M{130 + side * 70},{150} L{130 + side * 100},{40} L{130 + side * 122},{48} L{130 + side * 96},{160} Z",
                "sun", outline=5)
        d.shape(circle(130 + side * 112, 36, 20), tint("sun", 0.3), outline=5)
    d.shape(rrect(82, 150, 96, 90, 40), "sun", highlight=(108, 170, 14, 10))
    mane = "".join(circle(130 + 62 * math.cos(math.radians(a)), 120 + 58 * math.sin(math.radians(a)), 28)
                   for a in range(0, 360, 30))
    d.blob(mane, "tangerine")
    d.shape(circle(130, 120, 54), "sun", highlight=(112, 96, 14, 9))
    for ex in (110, 150):
        d.line(f"M{ex - 10},{118} Q{ex},{106} {ex + 10},{118}", width=6)
    d.shape(ellipse(130, 140, 12, 8), shade("tangerine", 0.2), outline=3)
    d.shape("M112,150 Q130,176 148,150 Z", "berry", outline=4)
    d.fill(ellipse(96, 142, 9, 6), "berry", opacity=0.4)
    d.fill(ellipse(164, 142, 9, 6), "berry", opacity=0.4)
    return d


def main():
    save(tab_face(True), "TabSelected")
    save(tab_face(False), "TabUnselected")
    for name, draw in (("Home", house), ("Settings", gear)):
        save(tab_icon(draw, {"Home": "sea", "Settings": "grape"}[name]), "Tab" + name + "On")
        save(tab_icon(draw, grey({"Home": "sea", "Settings": "grape"}[name], 0.75)), "Tab" + name + "Off")
    save(switch(True), "SwitchOn")
    save(switch(False), "SwitchOff")
    for kind in ("Intro", "Paint", "Language", "Modes", "Buttons", "Question", "Clear", "Video", "Rate", "Share"):
        save(row_icon(kind), "Row" + kind)
    save(star(True), "StarFilled")
    save(star(False), "StarEmpty")
    save(click_ring(), "ClickRing")
    save(check_mark(), "CheckMark")
    save(founder(), "Founder")
    save(lion_cheer(), "LionCheer")
    for kind in ("Photos", "Friends", "Boards"):
        save(follow(kind), "Follow" + kind)


if __name__ == "__main__":
    main()
