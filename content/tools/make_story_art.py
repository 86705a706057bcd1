#!/usr/bin/env python3
# Writes the art of the story pages (data/Art/Story/): the about page's tab highlight and section marker, the six
# section drawings and their small side-button icons, the video frame, the poster of the lion and the rabbit, the
# play, pause and replay icons, the download ring and its track, the our-story panel drawing, its tab marker and
# the speech box. Run by hand when the art changes; the output is committed.
#   python3 content/tools/make_story_art.py
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import Drawing, circle, ellipse, poly, rrect, shade, tint  # noqa: E402
import make_characters as chars  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "data", "Art", "Story")


def save(d, name):
    d.save(os.path.join(OUT, name + ".svg"))


def tab_active():
    # A sun-coloured pill the tab caption sits on.
    w, h = 284, 80
    d = Drawing(w, h)
    body = rrect(6, 6, w - 12, h - 14, 32)
    d.drop_shadow(body, dy=4)
    d.shape(body, "sea", shade_dx=-3, shade_dy=-5, highlight=(w * 0.3, 18, w * 0.2, 7), outline=4)
    return d


def tab_marker():
    w, h = 272, 84
    d = Drawing(w, h)
    body = rrect(4, 4, w - 8, h - 8, 30)
    d.shape(body, "sun", shade_dx=-3, shade_dy=-4, highlight=(w * 0.3, 16, w * 0.2, 6), outline=4)
    return d


def marker():
    # An upright pill; the about page stretches it while it travels.
    w, h = 20, 40
    d = Drawing(w, h)
    d.shape(rrect(3, 3, 14, 34, 7), "tangerine", shade_dx=-2, shade_dy=-3, highlight=(8, 10, 3, 5), outline=3)
    return d


def eyes(d, cx, cy, gap, r=7):
    for ex in (cx - gap, cx + gap):
        d.fill(ellipse(ex, cy, r * 0.8, r), "ink")
        d.fill(circle(ex - 2, cy - 3, r * 0.3), "cloud")


def lion(d, cx, cy, s):
    d.embed(chars.lion_mane(), cx, cy, sx=s, sy=s)
    d.embed(chars.lion_face(), cx, cy + 12 * s, sx=s, sy=s)
    eyes(d, cx, cy - 2 * s, 26 * s, 8 * s)


def rabbit(d, cx, cy, s):
    for ex, rot in ((cx - 30 * s, -12), (cx + 30 * s, 12)):
        d.embed(chars.rabbit_ear(), ex, cy - 90 * s, rotation=rot, sx=s, sy=s)
    d.embed(chars.rabbit_head(), cx, cy, sx=s, sy=s)
    eyes(d, cx, cy - 4 * s, 24 * s, 7 * s)


def hills(d, w, h, top):
    d.fill(f"M0,{top} Q{w * 0.25},{top - 40} {w * 0.5},{top} T{w},{top - 10} V{h} H0 Z", "grass")
    d.fill(f"M0,{top + 30} Q{w * 0.35},{top} {w * 0.7},{top + 30} T{w},{top + 20} V{h} H0 Z", shade("grass", 0.1))


def poster():
    # The lion and the rabbit on a hill under the sky, waiting for the story to start.
    w, h = 912, 513
    d = Drawing(w, h)
    d.fill(f"M0,0 H{w} V{h} H0 Z", "sky")
    d.shape(circle(760, 110, 60), "sun", outline=0, highlight=(740, 90, 20, 12))
    for cx, cy in ((170, 90), (420, 60)):
        d.blob(" ".join([circle(cx, cy, 34), circle(cx + 40, cy - 10, 42), circle(cx + 84, cy, 32)]), "cloud")
    hills(d, w, h, 360)
    lion(d, 300, 330, 1.0)
    rabbit(d, 620, 350, 1.0)
    return d


def video_frame():
    w, h = 1000, 586
    d = Drawing(w, h)
    outer = rrect(8, 8, w - 16, h - 20, 36)
    d.drop_shadow(outer, dy=8)
    d.shape(outer, "tangerine", shade_dx=-4, shade_dy=-7, highlight=(w * 0.25, 26, w * 0.18, 9), outline=6)
    d.fill(rrect(40, 30, w - 80, h - 64, 14), "ink")
    return d


def icon(kind):
    w = h = 100
    d = Drawing(w, h)
    if kind == "play":
        d.shape(poly([(36, 24), (78, 50), (36, 76)]), "cloud", shade_dx=-2, shade_dy=-3, outline=5)
    elif kind == "pause":
        for x in (30, 56):
            d.shape(rrect(x, 24, 16, 52, 5), "cloud", shade_dx=-2, shade_dy=-3, outline=5)
    else:
        arc = "M70,34 A26,26 0 1 0 76,56"
        d.line(arc, 16, "ink")
        d.line(arc, 8, "cloud")
        d.shape(poly([(60, 20), (84, 28), (70, 46)]), "cloud", shade_dx=-1, shade_dy=-2, outline=4)
    return d


def download(track):
    w = h = 190
    d = Drawing(w, h)
    ring = circle(95, 95, 86) + " " + circle(95, 95, 62)
    if track:
        d.add(f'<path d="{ring}" fill="#FFFFFF" fill-opacity="0.85" fill-rule="evenodd"/>')
        d.fill(circle(95, 95, 62), "paper", opacity=0.9)
    else:
        d.add(f'<path d="{ring}" fill="#7BD389" fill-rule="evenodd" stroke="#2B2D42" stroke-width="4"/>')
    return d


# --- The six section drawings and their icons --------------------------------------------------------------------

def crayons(d, cx, cy, s):
    for i, c in enumerate(("berry", "sun", "sea", "grass")):
        x = cx - 54 * s + i * 36 * s
        d.shape(rrect(x, cy - 40 * s, 26 * s, 86 * s, 6 * s), c, shade_dx=-2, shade_dy=-3, outline=4)
        d.shape(poly([(x, cy - 40 * s), (x + 13 * s, cy - 66 * s), (x + 26 * s, cy - 40 * s)]), c, outline=4)


def heart(d, cx, cy, s, c="berry"):
    p = (f"M{cx},{cy + 34 * s} C{cx - 60 * s},{cy - 6 * s} {cx - 30 * s},{cy - 52 * s} {cx},{cy - 20 * s} "
         f"C{cx + 30 * s},{cy - 52 * s} {cx + 60 * s},{cy - 6 * s} {cx},{cy + 34 * s} Z")
    d.shape(p, c, highlight=(cx - 20 * s, cy - 22 * s, 10 * s, 6 * s))


def hand(d, cx, cy, s):
    d.shape(rrect(cx - 34 * s, cy - 10 * s, 68 * s, 58 * s, 24 * s), chars.SKIN if hasattr(chars, "SKIN") else "#F4C7A1")
    for i in range(4):
        d.shape(rrect(cx - 32 * s + i * 17 * s, cy - 46 * s, 14 * s, 44 * s, 7 * s), "#F4C7A1", outline=4)
    d.shape(rrect(cx - 58 * s, cy - 2 * s, 30 * s, 14 * s, 7 * s), "#F4C7A1", outline=4)


def shield(d, cx, cy, s):
    p = (f"M{cx},{cy - 50 * s} L{cx + 44 * s},{cy - 34 * s} Q{cx + 44 * s},{cy + 30 * s} {cx},{cy + 54 * s} "
         f"Q{cx - 44 * s},{cy + 30 * s} {cx - 44 * s},{cy - 34 * s} Z")
    d.shape(p, "sea", highlight=(cx - 16 * s, cy - 26 * s, 10 * s, 8 * s))
    d.line(f"M{cx - 18 * s},{cy} L{cx - 4 * s},{cy + 16 * s} L{cx + 22 * s},{cy - 14 * s}", 7 * s, "cloud")


def bubbles(d, cx, cy, s):
    d.shape(ellipse(cx - 20 * s, cy - 12 * s, 40 * s, 28 * s), "grape", highlight=(cx - 36 * s, cy - 26 * s, 10 * s, 5 * s))
    d.shape(ellipse(cx + 26 * s, cy + 20 * s, 36 * s, 24 * s), "sun", highlight=(cx + 12 * s, cy + 8 * s, 9 * s, 4 * s))
    for i in range(3):
        d.fill(circle(cx - 34 * s + i * 14 * s, cy - 12 * s, 4 * s), "cloud")


def star(d, cx, cy, s, c="sun"):
    pts = []
    for i in range(10):
        a = math.radians(-90 + i * 36)
        r = (46 if i % 2 == 0 else 20) * s
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d.shape(poly(pts), c, highlight=(cx - 10 * s, cy - 14 * s, 8 * s, 5 * s))


SECTIONS = [crayons, heart, hand, shield, bubbles, star]


def section(i):
    # A wide strip: a soft hill with the section's thing in the middle and small dots of colour around it.
    w, h = 600, 150
    d = Drawing(w, h)
    d.fill(rrect(0, 0, w, h, 30), tint("sky", 0.55))
    d.fill(f"M0,{h - 30} Q{w * 0.3},{h - 60} {w * 0.6},{h - 34} T{w},{h - 40} V{h} H0 Z", tint("grass", 0.3))
    for k, c in enumerate(("berry", "sun", "sea", "grape", "tangerine", "grass")):
        x = 60 + k * 98
        if abs(x - w / 2) > 90:
            d.fill(circle(x, 40 + (k % 2) * 50, 9), c, opacity=0.8)
    SECTIONS[i](d, w / 2, h / 2 + 6, 1.0)
    return d


def section_icon(i):
    d = Drawing(100, 100)
    SECTIONS[i](d, 50, 52, 0.62)
    return d


def story_panel():
    w, h = 360, 300
    d = Drawing(w, h)
    d.fill(rrect(0, 0, w, h, 40), tint("sky", 0.5))
    hills(d, w, h, 230)
    d.shape(rrect(110, 170, 140, 90, 10), "berry", highlight=(150, 184, 30, 8))  # an open book between them
    d.line("M180,172 V258", 5)
    lion(d, 100, 150, 0.62)
    rabbit(d, 262, 160, 0.62)
    return d


def speech_box():
    w, h = 400, 300
    d = Drawing(w, h)
    body = rrect(30, 8, w - 40, h - 20, 34)
    d.drop_shadow(body, dy=5)
    d.shape(poly([(34, 120), (4, 150), (40, 160)]), "cloud", outline=5)
    d.shape(body, "cloud", shade_dx=-3, shade_dy=-5, shade_amount=0.06, outline=5)
    return d


# --- The videos tab's thumbnails: one simple picture per video topic --------------------------------------------

def thumb_counting(d):
    for i, c in enumerate(("berry", "sun", "sea")):
        for k in range(i + 1):
            d.shape(circle(70 + i * 70, 150 - k * 34, 15), c, shade_dx=-2, shade_dy=-3, outline=4)


def thumb_star(d):
    star(d, 140, 95, 1.2)
    for x, y in ((60, 50), (225, 60), (80, 150)):
        star(d, x, y, 0.3, "cloud")


def thumb_blocks(d):
    for i, c in enumerate(("berry", "sun", "grass")):
        d.shape(rrect(50 + i * 65, 95, 56, 56, 10), c, highlight=(70 + i * 65, 108, 10, 5))


def thumb_spider(d):
    for k in range(4):
        for side in (-1, 1):
            d.line(f"M140,110 Q{140 + side * 50},{70 + k * 20} {140 + side * 80},{100 + k * 22}", 5)
    d.line("M140,20 V80", 3)
    d.shape(circle(140, 112, 34), "grape", highlight=(128, 98, 10, 6))
    eyes(d, 140, 108, 12, 6)


def thumb_bus(d):
    d.shape(rrect(40, 60, 200, 86, 18), "sun", highlight=(90, 72, 40, 8))
    for i in range(4):
        d.shape(rrect(56 + i * 44, 74, 32, 30, 6), tint("sky", 0.4), outline=4)
    for x in (84, 196):
        d.shape(circle(x, 150, 18), "ink", outline=0)
        d.fill(circle(x, 150, 7), "cloud")


def thumb_alphabet(d):
    for i, c in enumerate(("sea", "tangerine", "berry", "grass", "grape", "sun")):
        x, y = 50 + (i % 3) * 62, 60 + (i // 3) * 56
        d.shape(rrect(x, y, 52, 48, 8), c, shade_dx=-2, shade_dy=-3, outline=4)


def thumb_letters(d):
    crayons(d, 140, 110, 1.0)


def thumb_dog(d):
    for ex, rot in ((92, -20), (188, 20)):
        d.add(f'<g transform="rotate({rot} {ex} 80)">')
        d.shape(ellipse(ex, 96, 22, 40), shade("tangerine", 0.2), outline=4)
        d.add("</g>")
    d.shape(ellipse(140, 104, 56, 50), tint("tangerine", 0.4), highlight=(120, 78, 16, 8))
    eyes(d, 140, 96, 20, 7)
    d.fill(ellipse(140, 122, 12, 8), "ink")


THUMBS = [("Counting", thumb_counting, "sky"), ("Star", thumb_star, "grape"), ("Colours", thumb_blocks, "sky"),
          ("Spider", thumb_spider, "grass"), ("Bus", thumb_bus, "sky"), ("Alphabet", thumb_alphabet, "sun"),
          ("Letters", thumb_letters, "grass"), ("Bingo", thumb_dog, "sky")]


def thumbnail(draw, ground):
    w, h = 280, 190
    d = Drawing(w, h)
    d.fill(rrect(0, 0, w, h, 26), tint(ground, 0.45))
    draw(d)
    d.shape(circle(246, 160, 20), "berry", shade_dx=-1, shade_dy=-2, outline=3)
    d.fill(poly([(240, 150), (256, 160), (240, 170)]), "cloud")
    return d


def main():
    os.makedirs(OUT, exist_ok=True)
    save(tab_active(), "TabActive")
    save(tab_marker(), "TabMarker")
    save(marker(), "Marker")
    for i in range(6):
        save(section(i), f"Section{i + 1}")
        save(section_icon(i), f"SectionIcon{i + 1}")
    save(video_frame(), "VideoFrame")
    save(poster(), "Poster")
    for kind, name in (("play", "IconPlay"), ("pause", "IconPause"), ("replay", "IconReplay")):
        save(icon(kind), name)
    save(download(True), "DownloadTrack")
    save(download(False), "DownloadRing")
    save(story_panel(), "StoryPanel")
    save(speech_box(), "SpeechBox")
    for name, draw, ground in THUMBS:
        save(thumbnail(draw, ground), "Video" + name)


if __name__ == "__main__":
    main()
