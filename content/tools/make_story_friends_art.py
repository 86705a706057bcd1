#!/usr/bin/env python3
# Draws the art of the story popup (its two picture pages, the page frame, the voice rows' pill, play and pause
# icons and the sound mark) into data/Art/Story/, and of the characters' friends screen (its banner, the six app
# cards' icons and the two shop pages) into data/Art/Friends/. Run by hand; the output is committed.
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import INK, Drawing, circle, colour, ellipse, poly, rrect, shade, tint  # noqa: E402
import make_characters as chars  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
STORY = os.path.join(ROOT, "data", "Art", "Story")
FRIENDS = os.path.join(ROOT, "data", "Art", "Friends")


def save(d, folder, name):
    os.makedirs(folder, exist_ok=True)
    d.save(os.path.join(folder, name + ".svg"))


def cloud(cx, cy, s):
    return " ".join([circle(cx - 26 * s, cy + 4 * s, 18 * s), circle(cx, cy - 8 * s, 24 * s),
                     circle(cx + 26 * s, cy + 2 * s, 19 * s), ellipse(cx, cy + 11 * s, 40 * s, 12 * s)])


def star(cx, cy, ro, ri, n=5):
    pts = []
    for i in range(n * 2):
        r = ro if i % 2 == 0 else ri
        a = math.radians(-90 + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts)


# --- characters, whole, from their model sheets' parts --------------------------------------------------------------

def lion(happy=False):
    d = Drawing(260, 330)
    d.ground_shadow(130, 316, 90, 12)
    body = chars.lion_body()
    for x in (92, 168):
        d.shape(rrect(x - 20, 250, 40, 62, 18), chars.LION, shade_dx=-3, shade_dy=-4)
    d.embed(body, 130, 230, sx=1.05, sy=1.0)
    d.embed(chars.lion_mane(), 130, 120, sx=0.95, sy=0.95)
    face = chars.lion_face()
    d.embed(face, 130, 136, sx=0.9, sy=0.9)
    eyes = chars.eyes_happy(chars.LION_FACE) if happy else chars.eyes_open()
    d.embed(eyes, 130, 114, sx=0.78, sy=0.78)
    d.embed(chars.mouth("open" if happy else "smile"), 130, 190, sx=0.6, sy=0.6)
    return d


def rabbit():
    d = Drawing(200, 300)
    d.ground_shadow(100, 288, 70, 10)
    ear = chars.rabbit_ear()
    d.embed(ear, 74, 70, rotation=-12, sx=0.9, sy=0.9)
    d.embed(ear, 126, 70, rotation=12, sx=0.9, sy=0.9)
    for x in (74, 126):
        d.shape(rrect(x - 16, 232, 32, 52, 14), chars.RABBIT, shade_dx=-3, shade_dy=-4)
    d.embed(chars.rabbit_body(), 100, 214, sx=0.95, sy=0.95)
    d.embed(chars.rabbit_head(), 100, 150, sx=0.85, sy=0.85)
    d.embed(chars.eyes_open(), 100, 126, sx=0.62, sy=0.62)
    return d


def crayon(d, x, y, c, angle):
    body = rrect(-10, -46, 20, 80, 6)
    tip = poly([(-10, -46), (10, -46), (0, -70)])
    part = Drawing(20, 140)
    part.add(f'<g transform="translate(10,80)">')
    part.shape(body, c, shade_dx=-3, shade_dy=0, outline=3.5)
    part.shape(tip, tint(c, 0.1), shade_dx=-2, shade_dy=0, outline=3.5)
    part.fill(rrect(-10, -20, 20, 10, 2), shade(c, 0.3))
    part.add("</g>")
    d.embed(part, x, y, rotation=angle)


def meadow(d, w, h, horizon):
    for i, c in enumerate(["#8FD3FF", "#A3DBFF", "#B7E3FF", "#CBEBFF"]):
        d.fill(f"M0,{i * horizon / 4:.1f} H{w} V{h} H0 Z", c)
    d.blob(cloud(70, 60, 0.8), "cloud", dx=-2, dy=-3, width=0.01)
    d.blob(cloud(220, 44, 0.6), "cloud", dx=-2, dy=-3, width=0.01)
    back = f"M0,{horizon} Q{w * 0.3},{horizon - 44} {w * 0.6},{horizon - 6} T{w},{horizon - 20} V{h} H0 Z"
    d.shape(back, tint("grass", 0.25), shade_dx=0, shade_dy=-6, outline=0)
    front = f"M0,{horizon + 30} Q{w * 0.5},{horizon + 6} {w},{horizon + 36} V{h} H0 Z"
    d.shape(front, "grass", shade_dx=0, shade_dy=-8, outline=0)
    d.line(front.split(" V")[0], 4, shade("grass", 0.3))


def story_page_one():
    w, h = 284, 266
    d = Drawing(w, h)
    clip = d.uid("page")
    d.defs.append(f'<clipPath id="{clip}"><path d="{rrect(0, 0, w, h, 22)}"/></clipPath>')
    d.add(f'<g clip-path="url(#{clip})">')
    meadow(d, w, h, 170)
    # The sun with its rays, up in the corner.
    d.fill(circle(236, 50, 40), "sun", opacity=0.25)
    d.shape(circle(236, 50, 26), "sun", highlight=(228, 40, 9, 6), outline=4)
    for flower_x, c in ((36, "berry"), (250, "grape"), (60, "sun")):
        y = 238 if flower_x != 60 else 222
        d.line(f"M{flower_x},{y} V{y + 26}", 4, "leaf")
        for k in range(5):
            a = math.radians(k * 72)
            d.shape(circle(flower_x + 9 * math.cos(a), y + 9 * math.sin(a), 7), c, shade_dx=-1, shade_dy=-2, outline=2.5)
        d.fill(circle(flower_x, y, 5), "sun")
    d.embed(lion(), 132, 164, sx=0.58, sy=0.58)
    # The box of crayons at his feet.
    box = rrect(168, 214, 70, 40, 8)
    for i, c in enumerate(("berry", "sea", "sun", "grass")):
        crayon(d, 180 + i * 15, 214, c, -8 + i * 6)
    d.shape(box, "tangerine", shade_dx=-3, shade_dy=-4, highlight=(184, 222, 10, 4), outline=4)
    d.add(f'<path d="{star(203, 234, 10, 4.5)}" fill="#FFFFFF" fill-opacity="0.8"/>')
    d.add("</g>")
    d.outline(rrect(2, 2, w - 4, h - 4, 21), 5)
    return d


def story_page_two():
    w, h = 284, 266
    d = Drawing(w, h)
    clip = d.uid("page")
    d.defs.append(f'<clipPath id="{clip}"><path d="{rrect(0, 0, w, h, 22)}"/></clipPath>')
    d.add(f'<g clip-path="url(#{clip})">')
    meadow(d, w, h, 176)
    # The rainbow the two friends painted across the sky.
    for i, c in enumerate(("berry", "tangerine", "sun", "grass", "sea", "grape")):
        r = 118 - i * 13
        d.add(f'<path d="M{142 - r},{186} A{r},{r * 0.86} 0 0 1 {142 + r},{186}" fill="none" '
              f'stroke="{colour(c)}" stroke-width="13"/>')
    d.add(f'<path d="M24,186 A118,101.5 0 0 1 260,186" fill="none" stroke="{INK}" stroke-width="4"/>')
    d.add(f'<path d="M75,186 A67,57.6 0 0 1 209,186" fill="none" stroke="{INK}" stroke-width="4"/>')
    for sx, sy, c in ((40, 40, "sun"), (244, 34, "berry"), (142, 24, "grape")):
        d.shape(star(sx, sy, 13, 6), c, shade_dx=-2, shade_dy=-2, outline=3)
    d.embed(lion(happy=True), 84, 176, sx=0.5, sy=0.5)
    d.embed(rabbit(), 204, 186, sx=0.5, sy=0.5)
    # The brush in the rabbit's paw, still dripping with blue.
    d.line("M226,170 L250,128", 7, "#B07A4A")
    d.shape(ellipse(252, 122, 8, 12), "sea", shade_dx=-2, shade_dy=-2, outline=3)
    d.add("</g>")
    d.outline(rrect(2, 2, w - 4, h - 4, 21), 5)
    return d


def page_frame():
    w, h = 308, 354
    d = Drawing(w, h)
    outer = rrect(6, 6, w - 12, h - 16, 30)
    d.drop_shadow(outer, dy=6)
    d.shape(outer, "tangerine", shade_dx=-4, shade_dy=-5, highlight=(60, 24, 40, 8))
    d.fill(rrect(16, 16, w - 32, h - 36, 22), "paper")
    for x, y in ((22, 22), (w - 22, 22), (22, h - 30), (w - 22, h - 30)):
        d.fill(circle(x, y, 5), "sun")
    return d


def row():
    w, h = 260, 84
    d = Drawing(w, h)
    body = rrect(4, 4, w - 8, h - 12, 26)
    d.drop_shadow(body, dy=5)
    d.shape(body, "cloud", shade_dx=-2, shade_dy=-4, shade_amount=0.06, outline=4)
    return d


def round_icon(c, inner):
    d = Drawing(100, 100)
    disc = circle(50, 50, 42)
    d.drop_shadow(disc, dy=5)
    d.shape(disc, c, highlight=(36, 32, 14, 9))
    inner(d)
    return d


def sound_wave():
    w, h = 150, 26
    d = Drawing(w, h)
    heights = [8, 16, 22, 12, 18, 24, 14, 20, 10, 16, 22, 12]
    colours = ["berry", "tangerine", "sun", "grass", "sea", "grape"]
    for i, bh in enumerate(heights):
        x = 4 + i * 12
        bar = rrect(x, (h - bh) / 2, 8, bh, 4)
        d.shape(bar, colours[i % len(colours)], shade_dx=-1, shade_dy=-1, outline=2.5)
    return d


# --- the friends screen -------------------------------------------------------------------------------------------

def banner():
    w, h = 620, 104
    d = Drawing(w, h)
    ribbon = f"M40,18 H{w - 40} L{w - 8},52 L{w - 40},86 H40 L8,52 Z"
    d.drop_shadow(ribbon, dy=6)
    d.shape(ribbon, "berry", highlight=(120, 30, 80, 8))
    d.fill(rrect(56, 26, w - 112, 52, 18), tint("berry", 0.85))
    for x in (28, w - 28):
        d.shape(star(x, 52, 11, 5), "sun", shade_dx=-1, shade_dy=-2, outline=3)
    return d


def app_icon(c, draw):
    d = Drawing(160, 160)
    tile = rrect(8, 8, 144, 144, 36)
    d.drop_shadow(tile, dy=6)
    d.shape(tile, c, highlight=(44, 30, 26, 10))
    draw(d)
    return d


def draw_piano(d):
    d.shape(rrect(30, 56, 100, 62, 10), "cloud", shade_amount=0.06, outline=4)
    for x in (42, 62, 86, 106):
        d.fill(rrect(x, 56, 12, 34, 3), INK)
    for x in (50, 70, 90, 110):
        d.line(f"M{x},90 V118", 3)
    d.shape(circle(112, 40, 12), "sun", outline=3)
    d.line("M124,40 V16 L138,22", 4)


def draw_puzzle(d):
    piece = ("M40,50 H70 A12,12 0 1 1 90,50 H120 V80 A12,12 0 1 0 120,100 V130 H40 V100 "
             "A12,12 0 1 1 40,80 Z")
    d.shape(piece, "sun", highlight=(60, 66, 14, 7))
    d.fill(circle(70, 92, 8), INK)
    d.fill(circle(98, 92, 8), INK)
    d.line("M66,112 Q84,124 102,112", 4)


def draw_train(d):
    d.shape(rrect(24, 60, 66, 50, 10), "berry", outline=4)
    d.shape(rrect(90, 44, 46, 66, 10), "sun", outline=4)
    d.shape(rrect(98, 52, 30, 22, 6), "sky", outline=3)
    for x in (42, 72, 112):
        d.shape(circle(x, 116, 12), "ink", shade_amount=0, outline=3)
        d.fill(circle(x, 116, 4), "cloud")
    d.add(f'<text x="57" y="96" font-family="Noto Sans" font-weight="bold" font-size="30" fill="{colour("cloud")}" '
          f'text-anchor="middle">A</text>')


def draw_cars(d):
    car = "M26,100 V84 Q30,70 46,70 L60,50 H100 L118,70 Q134,72 134,86 V100 Z"
    d.shape(car, "sea", highlight=(62, 60, 16, 6))
    d.shape(poly([(66, 56), (96, 56), (106, 70), (62, 70)]), "sky", outline=3)
    for x in (52, 110):
        d.shape(circle(x, 104, 13), "ink", shade_amount=0, outline=3)
        d.fill(circle(x, 104, 5), "cloud")
    for i, x in enumerate((40, 64, 88)):
        d.shape(circle(x, 30, 9), ("berry", "sun", "grass")[i], outline=3)


def draw_stories(d):
    d.shape(f"M30,50 Q56,40 80,54 V124 Q56,112 30,120 Z", "cloud", shade_amount=0.06, outline=4)
    d.shape(f"M80,54 Q104,40 130,50 V120 Q104,112 80,124 Z", "cloud", shade_amount=0.06, outline=4)
    d.shape("M118,22 A22,22 0 1 0 138,50 A16,16 0 1 1 118,22 Z", "sun", outline=3.5)
    for x, y in ((44, 70), (44, 86), (94, 70), (94, 86)):
        d.line(f"M{x},{y} h24", 3.5, "#AAABB3")


def draw_shapes(d):
    d.shape(circle(56, 60, 22), "berry", outline=4)
    d.shape(poly([(104, 36), (130, 80), (78, 80)]), "sun", outline=4)
    d.shape(rrect(40, 92, 40, 40, 8), "sea", outline=4)
    d.shape(star(108, 112, 24, 11), "grass", outline=4)


def shop_toys():
    w, h = 520, 230
    d = Drawing(w, h)
    d.fill(rrect(0, 0, w, h, 24), tint("sky", 0.5))
    d.fill(f"M0,170 H{w} V{h} H0 Z", tint("sun", 0.5))
    d.line(f"M0,170 H{w}", 4, shade("sun", 0.2))
    # Stacking rings, a wooden train and blocks.
    for i, (c, rw) in enumerate((("berry", 56), ("tangerine", 46), ("sun", 38), ("grass", 30))):
        d.shape(ellipse(90, 156 - i * 22, rw, 12), c, shade_dx=-2, shade_dy=-3, outline=3.5)
    d.shape(rrect(84, 50, 12, 40, 5), "#C98B55", outline=3)
    d.shape(circle(90, 46, 12), "sea", outline=3.5)
    d.shape(rrect(170, 110, 110, 56, 10), "sea", highlight=(196, 120, 18, 6), outline=4)
    d.shape(rrect(250, 80, 50, 86, 10), "berry", outline=4)
    d.shape(rrect(256, 88, 36, 26, 6), "sky", outline=3)
    for x in (194, 240, 282):
        d.shape(circle(x, 170, 15), "#C98B55", outline=3.5)
        d.fill(circle(x, 170, 5), INK)
    for i, (x, y, c, letter) in enumerate(((350, 118, "grass", "A"), (412, 118, "sun", "B"), (381, 62, "grape", "C"))):
        d.shape(rrect(x, y, 52, 52, 8), c, highlight=(x + 14, y + 10, 10, 5), outline=4)
        d.add(f'<text x="{x + 26}" y="{y + 38}" font-family="Noto Sans" font-weight="bold" font-size="32" '
              f'fill="{INK}" text-anchor="middle">{letter}</text>')
    d.outline(rrect(2, 2, w - 4, h - 4, 22), 4)
    return d


def shop_books():
    w, h = 520, 230
    d = Drawing(w, h)
    d.fill(rrect(0, 0, w, h, 24), tint("grape", 0.7))
    d.fill(f"M0,180 H{w} V{h} H0 Z", tint("tangerine", 0.5))
    for i, (x, c, tilt) in enumerate(((80, "berry", -8), (190, "sea", 0), (300, "grass", 6))):
        book = Drawing(110, 150)
        book.shape(rrect(8, 8, 94, 134, 12), c, highlight=(30, 24, 14, 7), outline=4)
        book.fill(rrect(20, 26, 70, 60, 8), "cloud")
        book.shape(star(55, 56, 20, 9), ("sun", "tangerine", "berry")[i], shade_dx=-1, shade_dy=-2, outline=3)
        book.line("M22,104 h66 M22,118 h44", 4, "cloud", 0.8)
        d.embed(book, x + 55, 110, rotation=tilt)
    for i, c in enumerate(("berry", "sea", "sun", "grass")):
        crayon(d, 420 + i * 18, 150, c, -14 + i * 9)
    d.outline(rrect(2, 2, w - 4, h - 4, 22), 4)
    return d


def main():
    save(story_page_one(), STORY, "Page1")
    save(story_page_two(), STORY, "Page2")
    save(page_frame(), STORY, "PageFrame")
    save(row(), STORY, "Row")
    # The play and pause icons are the story pages' own (make_story_art.py).
    save(sound_wave(), STORY, "SoundWave")
    save(banner(), FRIENDS, "Banner")
    for name, c, draw in (("AppPiano", "grape", draw_piano), ("AppPuzzle", "sea", draw_puzzle),
                          ("AppTrain", "sky", draw_train), ("AppCars", "sun", draw_cars),
                          ("AppStories", "ink", draw_stories), ("AppShapes", "paper", draw_shapes)):
        save(app_icon(c, draw), FRIENDS, name)
    save(shop_toys(), FRIENDS, "ShopToys")
    save(shop_books(), FRIENDS, "ShopBooks")


if __name__ == "__main__":
    main()
