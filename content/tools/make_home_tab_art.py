#!/usr/bin/env python3
# Writes the art of the settings panel's Home tab (data/Art/Settings/): the speech rows' play and pause marks, the
# carousel's follow-videos glyph and shop goods, the button column's printables and animated-pictures icons, the
# four quick-facts pictures and the two link marks of the animated-pictures popup. All our own simple marks.
# Run by hand when the art changes; the output is committed.
#   python3 content/tools/make_home_tab_art.py
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import Drawing, circle, poly, rrect, star_path, tint  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "data", "Art", "Settings")
SKIN = "#F4C7A1"


def save(d, name):
    d.save(os.path.join(OUT, name + ".svg"))


def speech_play():
    d = Drawing(100, 100)
    d.shape(circle(50, 50, 42), "grass", highlight=(36, 32, 12, 8))
    d.shape("M40,30 L72,50 L40,70 Z", "cloud", outline=4)
    return d


def speech_pause():
    d = Drawing(100, 100)
    d.shape(circle(50, 50, 42), "tangerine", highlight=(36, 32, 12, 8))
    d.shape(rrect(34, 30, 12, 40, 4), "cloud", outline=4)
    d.shape(rrect(54, 30, 12, 40, 4), "cloud", outline=4)
    return d


def follow_videos():
    # a little screen on a stand with a play mark
    d = Drawing(100, 100)
    d.shape(rrect(12, 18, 76, 54, 14), "grape", highlight=(30, 28, 12, 6))
    d.shape("M42,32 L64,45 L42,58 Z", "cloud", outline=3)
    d.shape(rrect(38, 74, 24, 10, 4), "grape", outline=4)
    return d


def printables():
    # a page with a half-coloured flower and a pencil
    d = Drawing(100, 100)
    d.shape(rrect(16, 10, 58, 78, 8), "paper", outline=4)
    for a in range(0, 360, 72):
        x = 45 + 13 * math.cos(math.radians(a))
        y = 42 + 13 * math.sin(math.radians(a))
        d.shape(circle(x, y, 9), "berry" if a < 180 else "paper", outline=3)
    d.shape(circle(45, 42, 7), "sun", outline=3)
    d.line("M45,56 V76", width=4, c="grass")
    d.shape("M66,88 L62,74 L86,40 L94,46 L70,80 Z", "tangerine", outline=4)
    return d


def animated():
    # a flip book: three frames of a bouncing ball
    d = Drawing(100, 100)
    for i, c in enumerate(("sky", "sun", "paper")):
        d.shape(rrect(14 + i * 8, 14 + i * 8, 58, 58, 10), c, outline=4)
    d.shape(circle(60, 56, 12), "berry", highlight=(56, 50, 4, 3), outline=4)
    d.line("M40,48 Q46,36 50,44", width=3, c="ink", opacity=0.5)
    return d


def shirt():
    d = Drawing(100, 100)
    d.shape("M34,14 L20,20 L6,40 L20,50 L26,42 L26,88 L74,88 L74,42 L80,50 L94,40 L80,20 L66,14 "
            "Q50,28 34,14 Z", "sea", highlight=(40, 30, 12, 6))
    d.shape(star_path(50, 58, 14, 6), "sun", outline=3)
    return d


def book():
    d = Drawing(100, 100)
    d.shape("M50,24 Q30,14 10,20 L10,80 Q30,74 50,84 Z", "berry", highlight=(26, 32, 8, 6))
    d.shape("M50,24 Q70,14 90,20 L90,80 Q70,74 50,84 Z", "grape", highlight=(70, 32, 8, 6))
    d.line("M50,24 V84", width=4)
    d.line("M20,36 Q32,32 42,38 M20,50 Q32,46 42,52 M58,38 Q68,32 80,36 M58,52 Q68,46 80,50", width=3,
           c="paper")
    return d


def fact(kind):
    d = Drawing(120, 120)
    if kind == "NoAds":
        # a shield with a heart: nothing gets in the child's way
        d.shape("M60,10 L100,24 Q100,80 60,110 Q20,80 20,24 Z", "grass", highlight=(44, 30, 12, 8))
        d.shape("M60,82 C30,60 38,36 60,50 C82,36 90,60 60,82 Z", "berry", outline=4)
    elif kind == "Offline":
        # a tablet with a picture and a tick: plays without the internet
        d.shape(rrect(18, 12, 84, 96, 14), "ink", outline=0)
        d.shape(rrect(24, 18, 72, 78, 8), tint("sky", 0.3), shade_amount=0.05, outline=0)
        d.shape("M30,86 L50,56 L62,72 L72,62 L90,86 Z", "grass", outline=3)
        d.shape(circle(40, 36, 8), "sun", outline=3)
        d.shape(circle(90, 92, 18), "sea", outline=4)
        d.line("M81,92 L88,99 L99,86", width=6, c="cloud")
    elif kind == "Learn":
        # three letter blocks
        for i, (c, x, y) in enumerate((("sun", 14, 62), ("sea", 62, 62), ("berry", 38, 16))):
            d.shape(rrect(x, y, 44, 44, 8), c, highlight=(x + 14, y + 12, 8, 5))
        d.line("M26,96 L36,70 L46,96 M30,86 H42", width=5, c="paper")
        d.line("M76,70 V96 M76,70 Q92,72 76,83 Q96,84 76,96", width=5, c="paper")
        d.line("M66,28 Q50,22 50,38 Q50,54 66,48", width=5, c="paper")
    elif kind == "Children":
        # three small faces side by side: every child keeps their own things
        for cx, hair in ((30, "#5A3B26"), (60, "#2B2D42"), (90, "#C9733A")):
            d.shape(circle(cx, 70, 20), SKIN, highlight=(cx - 6, 62, 5, 3), outline=4)
            d.shape(f"M{cx - 20},66 Q{cx - 18},44 {cx},46 Q{cx + 18},44 {cx + 20},66 Q{cx},56 {cx - 20},66 Z",
                    hair, outline=3)
            d.fill(circle(cx - 7, 72, 3), "ink")
            d.fill(circle(cx + 7, 72, 3), "ink")
            d.line(f"M{cx - 6},80 Q{cx},85 {cx + 6},80", width=3)
        d.shape(star_path(60, 22, 14, 6), "sun", outline=3)
    return d


def gif_link(kind):
    d = Drawing(100, 100)
    if kind == "Pictures":
        # a picture frame with motion lines
        d.shape(rrect(16, 18, 68, 60, 12), "sun", highlight=(36, 30, 10, 6))
        d.shape(rrect(26, 28, 48, 40, 6), "paper", outline=3)
        d.shape(circle(54, 48, 9), "berry", outline=3)
        d.line("M32,44 H40 M30,52 H40", width=3, c="ink", opacity=0.6)
        d.shape(rrect(30, 80, 40, 10, 5), "sun", outline=3)
    else:
        # a star sticker with its corner peeling
        d.shape(star_path(50, 52, 42, 20), "grape", highlight=(42, 36, 10, 6))
        d.shape("M64,66 L80,64 L70,80 Z", "paper", outline=3)
    return d


def main():
    save(speech_play(), "SpeechPlay")
    save(speech_pause(), "SpeechPause")
    save(follow_videos(), "FollowVideos")
    save(printables(), "RowPrintables")
    save(animated(), "RowAnimated")
    save(shirt(), "ShopShirt")
    save(book(), "ShopBook")
    for kind in ("NoAds", "Offline", "Learn", "Children"):
        save(fact(kind), "QuickFact" + kind)
    for kind in ("Pictures", "Stickers"):
        save(gif_link(kind), "GifLink" + kind)


if __name__ == "__main__":
    main()
