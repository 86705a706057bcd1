#!/usr/bin/env python3
# Writes the main menu's art (data/Art/Menu/): the background, the mode cards and one picture per mode that a child
# reads without words, the entry icons, badges and download icons, the logo, the press sparkle, the small popups'
# pictures and the theme decorations. Run by hand when the menu's look changes; its output is committed.
#   python3 content/tools/make_menu_art.py
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import Drawing, INK, circle, colour, ellipse, poly, rrect, shade, tint  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
MENU = os.path.join(ROOT, "data", "Art", "Menu")


def save(d, name):
    d.save(os.path.join(MENU, name + ".svg"))


def star_points(cx, cy, ro, ri, n=5, turn=-90):
    pts = []
    for i in range(n * 2):
        r = ro if i % 2 == 0 else ri
        a = math.radians(turn + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def drop(cx, cy, r):
    """A raindrop: a circle drawn up into a point."""
    return (f"M{cx:.2f},{cy - r * 2.1:.2f} C{cx + r * 0.4:.2f},{cy - r * 1.2:.2f} {cx + r:.2f},{cy - r * 0.6:.2f} "
            f"{cx + r:.2f},{cy:.2f} A{r:.2f},{r:.2f} 0 0 1 {cx - r:.2f},{cy:.2f} "
            f"C{cx - r:.2f},{cy - r * 0.6:.2f} {cx - r * 0.4:.2f},{cy - r * 1.2:.2f} {cx:.2f},{cy - r * 2.1:.2f} Z")


def cloud(cx, cy, s):
    # All pieces wind the same way, so where they overlap the union stays filled.
    parts = [circle(cx - 26 * s, cy + 4 * s, 18 * s), circle(cx, cy - 8 * s, 24 * s), circle(cx + 26 * s, cy + 2 * s, 19 * s),
             ellipse(cx, cy + 11 * s, 40 * s, 12 * s), circle(cx - 36 * s, cy + 12 * s, 11 * s),
             circle(cx + 36 * s, cy + 12 * s, 11 * s)]
    return " ".join(parts)


# --- background -------------------------------------------------------------------------------------------------

def background():
    w, h = 2400, 1080
    d = Drawing(w, h)
    bands = ["#8FD3FF", "#A3DBFF", "#B7E3FF", "#CBEBFF", "#DDF3FF"]
    for i, c in enumerate(bands):
        d.fill(f"M0,{i * 130} H{w} V{h} H0 Z", c)
    # The sun, up in the left corner, with soft rays.
    for r, op in ((190, 0.18), (140, 0.25)):
        d.fill(circle(330, 200, r), "sun", opacity=op)
    d.shape(circle(330, 200, 96), "sun", highlight=(300, 160, 36, 22))
    for cx, cy, s in ((820, 170, 1.7), (1500, 120, 1.3), (2050, 230, 1.9), (1180, 330, 1.0)):
        c = cloud(cx, cy, s)
        d.drop_shadow(c, dy=8, opacity=0.06)
        d.blob(c, "cloud", dx=-3, dy=-5, width=0.01)
    # Three hills from back to front.
    d.shape(f"M0,760 C400,600 800,640 1200,720 C1600,800 2000,610 2400,660 V1080 H0 Z", tint("grass", 0.35),
            outline=0, shade_amount=0.06)
    d.shape(f"M0,860 C500,720 900,760 1300,840 C1700,920 2100,760 2400,800 V1080 H0 Z", tint("grass", 0.15),
            outline=0, shade_amount=0.08)
    d.shape(f"M0,960 C600,860 1200,900 1700,950 C2000,980 2200,930 2400,940 V1080 H0 Z", "grass",
            outline=0, shade_amount=0.1)
    # Small flowers on the front hill.
    for i, (x, y) in enumerate(((160, 1000), (520, 960), (940, 1010), (1480, 990), (1880, 1000), (2260, 985))):
        petal = ("berry", "sun", "cloud", "grape", "tangerine", "sea")[i]
        for a in range(5):
            ang = math.radians(a * 72)
            d.fill(circle(x + 11 * math.cos(ang), y + 11 * math.sin(ang), 8), petal)
        d.fill(circle(x, y, 6), "sun" if petal != "sun" else "tangerine")
    save(d, "Background")


# --- the mode cards and pictures ----------------------------------------------------------------------------------

def mode_card():
    d = Drawing(192, 180)
    body = rrect(8, 6, 176, 160, 34)
    d.drop_shadow(body, dy=7)
    d.shape(body, "paper", shade_dx=-3, shade_dy=-8, shade_amount=0.08, highlight=[(60, 22, 44, 10)], outline=4)
    save(d, "ModeCard")


def mode(name, draw):
    d = Drawing(152, 116)
    d.ground_shadow(76, 106, 54, 7)
    draw(d)
    save(d, "Mode" + name)


def draw_tap_to_fill(d):
    star = poly(star_points(92, 64, 40, 18))
    d.drop_shadow(star, dy=4)
    d.shape(star, "sun", highlight=(80, 46, 12, 6))
    # A finger's tap: rings spreading from the middle of the star.
    d.line(ellipse(92, 64, 10, 10), 3, "cloud")
    d.line(ellipse(92, 64, 18, 18), 3, "cloud", 0.6)
    bucket = poly([(18, 34), (56, 24), (64, 62), (30, 72)])
    d.drop_shadow(bucket, dy=3)
    d.shape(bucket, "sea", shade_dx=-2, shade_dy=-3, highlight=(30, 40, 6, 4))
    d.shape(drop(64, 78, 7), "berry", shade_dx=-1, shade_dy=-2, outline=3)


def draw_fill_colors(d):
    stroke = "M14,88 C40,52 70,92 98,60 C112,44 128,50 138,40"
    for w, c in ((26, INK), (20, "berry")):
        d.line(stroke, w, c)
    d.line("M20,84 C44,58 70,88 96,62", 6, "sun")
    handle = poly([(90, 16), (104, 8), (128, 46), (114, 54)])
    d.shape(handle, "tangerine", shade_dx=-2, shade_dy=-2, outline=4)
    d.shape(rrect(108, 46, 22, 14, 4), "cloud", shade_dx=-1, shade_dy=-1, outline=4)
    tip = "M110,58 Q120,80 136,84 Q134,66 128,58 Z"
    d.shape(tip, "berry", shade_dx=-1, shade_dy=-2, outline=4)


def draw_blank_sheet(d):
    sheet = rrect(22, 10, 84, 96, 12)
    d.drop_shadow(sheet, dy=4)
    d.shape(sheet, "cloud", shade_amount=0.06, highlight=(40, 20, 14, 5))
    d.line("M36,72 C46,40 60,84 74,52 C80,40 88,58 92,48", 5, "sea")
    d.line("M36,88 H70", 5, "grass")
    crayon = poly([(96, 96), (136, 34), (148, 42), (108, 104)])
    d.shape(crayon, "berry", shade_dx=-2, shade_dy=-2, outline=4)
    d.shape(poly([(96, 96), (108, 104), (96, 112)]), "paper", shade_dx=-1, shade_dy=-1, outline=3)
    d.line("M120,58 L132,66", 4, "cloud", 0.7)


def draw_glow(d):
    board = rrect(18, 8, 116, 98, 22)
    d.drop_shadow(board, dy=4)
    d.shape(board, "#3B3F6B", shade_amount=0.2, highlight=(44, 20, 20, 6))
    star = poly(star_points(76, 58, 34, 15))
    for w, op in ((18, 0.15), (10, 0.3)):
        d.line(star, w, "sun", op)
    d.line(star, 5, "sun")
    d.line(circle(40, 30, 4), 4, "berry")
    d.line(circle(114, 86, 5), 4, "sea")
    d.line("M110,26 l6,6 M116,26 l-6,6", 3, "grass")


def draw_by_numbers(d):
    palette = "M20,60 C16,26 60,8 96,16 C130,24 142,52 126,70 C116,80 100,70 94,82 C88,96 104,104 84,108 C44,114 24,90 20,60 Z"
    d.drop_shadow(palette, dy=4)
    d.shape(palette, "paper", shade_amount=0.1, highlight=(50, 26, 18, 6))
    # Each colour carries its count in dots: one, two, three.
    for (cx, cy, c, n) in ((46, 50, "berry", 1), (80, 34, "sun", 2), (110, 48, "sea", 3)):
        d.shape(circle(cx, cy, 15), c, shade_dx=-2, shade_dy=-2, outline=3)
        for k in range(n):
            ox = (k - (n - 1) / 2) * 8
            d.fill(circle(cx + ox, cy, 2.6), "cloud")
    d.shape(circle(52, 84, 12), "grass", shade_dx=-2, shade_dy=-2, outline=3)


def draw_water_wow(d):
    water = drop(56, 80, 30)
    d.drop_shadow(water, dy=4)
    d.shape(water, "sea", highlight=(46, 60, 8, 12))
    # Colour appears where the water goes: a rainbow trail from the pen.
    for i, c in enumerate(("berry", "sun", "grass")):
        d.line(f"M88,{96 - i * 9} C104,{90 - i * 9} 118,{96 - i * 9} 140,{84 - i * 9}", 6, c)
    pen = poly([(100, 44), (132, 12), (142, 22), (110, 54)])
    d.shape(pen, "sea", shade_dx=-2, shade_dy=-2, outline=4)
    d.shape(poly([(100, 44), (110, 54), (96, 60)]), "cloud", shade_dx=-1, shade_dy=-1, outline=3)


def draw_pixel(d):
    heart = ["0110110", "1111111", "1111111", "0111110", "0011100", "0001000"]
    size, x0, y0 = 13, 76 - 3.5 * 13, 14
    cells = []
    for r, row in enumerate(heart):
        for c, on in enumerate(row):
            if on == "1":
                cells.append((x0 + c * size, y0 + r * size))
    for x, y in cells:
        d.fill(rrect(x, y + 4, size, size, 2), "#000000", opacity=0.12)
    for i, (x, y) in enumerate(cells):
        c = "berry" if (i + int(y)) % 5 else tint("berry", 0.35)
        d.fill(rrect(x, y, size, size, 2), c)
        d.add(f'<path d="{rrect(x, y, size, size, 2)}" fill="none" stroke="{INK}" stroke-width="2.4"/>')
    d.fill(rrect(x0 + size + 2, y0 + size + 2, 9, 9, 2), "cloud", opacity=0.7)


def draw_color_pages(d):
    left = "M76,22 C60,14 34,14 14,20 V98 C34,92 60,92 76,100 Z"
    right = "M76,22 C92,14 118,14 138,20 V98 C118,92 92,92 76,100 Z"
    d.drop_shadow(left + " " + right, dy=4)
    d.shape(left, "cloud", shade_amount=0.06, outline=4)
    d.shape(right, "cloud", shade_amount=0.06, outline=4)
    # A flower coloured in on the right page, waiting on the left.
    for a in range(5):
        ang = math.radians(a * 72 - 90)
        d.shape(circle(108 + 12 * math.cos(ang), 52 + 12 * math.sin(ang), 9), "berry", shade_dx=-1, shade_dy=-1,
                outline=3)
    d.shape(circle(108, 52, 7), "sun", shade_dx=-1, shade_dy=-1, outline=3)
    d.line("M108,64 V88", 4, "leaf")
    for a in range(5):
        ang = math.radians(a * 72 - 90)
        d.line(circle(44 + 12 * math.cos(ang), 52 + 12 * math.sin(ang), 9), 3)
    d.line("M44,64 V88", 3)


def draw_color_rain(d):
    c = cloud(76, 34, 1.05)
    d.drop_shadow(c, dy=4)
    d.blob(c, "cloud", dx=-2, dy=-4, width=4)
    for (x, y, col) in ((42, 86, "berry"), (70, 100, "sun"), (98, 88, "grass"), (124, 100, "grape")):
        d.shape(drop(x, y, 8), col, shade_dx=-1, shade_dy=-2, outline=3)


def draw_event(d):
    box = rrect(34, 46, 84, 58, 10)
    d.drop_shadow(box, dy=4)
    d.shape(box, "berry", highlight=(52, 56, 12, 5))
    lid = rrect(28, 34, 96, 20, 8)
    d.shape(lid, "berry", shade_dx=-2, shade_dy=-2, highlight=(50, 40, 12, 4))
    d.shape(rrect(68, 34, 16, 70, 4), "sun", shade_dx=-1, shade_dy=-2, outline=3)
    for sx in (-1, 1):
        loop = f"M76,32 C{76 + sx * 10},12 {76 + sx * 30},14 {76 + sx * 24},30 Z"
        d.shape(loop, "sun", shade_dx=-1, shade_dy=-1, outline=4)
    # A snowflake beside it.
    for a in range(3):
        ang = math.radians(a * 60)
        dx, dy = 12 * math.cos(ang), 12 * math.sin(ang)
        d.line(f"M{132 - dx:.1f},{22 - dy:.1f} L{132 + dx:.1f},{22 + dy:.1f}", 6)
        d.line(f"M{132 - dx:.1f},{22 - dy:.1f} L{132 + dx:.1f},{22 + dy:.1f}", 3, "cloud")


# --- entries, badges and icons (100 x 100) ---------------------------------------------------------------------------

def icon(name, draw, w=100, h=100):
    d = Drawing(w, h)
    draw(d)
    save(d, name)


def draw_shop(d):
    bag = "M18,38 H82 L76,90 H24 Z"
    d.line("M36,40 V30 A14,14 0 0 1 64,30 V40", 6)
    d.drop_shadow(bag, dy=4)
    d.shape(bag, "berry", highlight=(34, 48, 10, 5))
    heart = "M50,78 C30,64 36,50 46,54 Q50,56 50,60 Q50,56 54,54 C64,50 70,64 50,78 Z"
    d.shape(heart, "cloud", shade_dx=-1, shade_dy=-1, outline=3)


def draw_for_parents(d):
    d.shape(circle(36, 30, 13), "tangerine", shade_dx=-2, shade_dy=-2, outline=4)
    d.shape("M14,80 C14,56 58,56 58,80 Z", "tangerine", shade_dx=-2, shade_dy=-3, outline=4)
    d.shape(circle(70, 48, 10), "sun", shade_dx=-1, shade_dy=-2, outline=4)
    d.shape("M54,84 C54,66 86,66 86,84 Z", "sun", shade_dx=-1, shade_dy=-2, outline=4)
    heart = "M62,28 C52,20 56,10 62,14 Q64,16 64,18 Q64,16 66,14 C72,10 76,20 66,28 Z"
    d.shape(heart, "berry", shade_dx=-1, shade_dy=-1, outline=3)


def draw_language(d):
    globe = circle(44, 54, 32)
    d.drop_shadow(globe, dy=4)
    d.shape(globe, "sea", highlight=(32, 38, 10, 6))
    d.fill("M26,40 C34,34 42,44 36,52 C30,58 40,66 32,72 C24,66 20,52 26,40 Z", "grass")
    d.fill("M52,30 C60,28 70,36 66,44 C58,44 54,52 48,46 C46,40 48,34 52,30 Z", "grass")
    d.outline(globe, 4)
    bubble = "M58,10 H90 A6,6 0 0 1 96,16 V36 A6,6 0 0 1 90,42 H74 L64,50 L66,42 H58 A6,6 0 0 1 52,36 V16 A6,6 0 0 1 58,10 Z"
    d.shape(bubble, "cloud", shade_dx=-1, shade_dy=-2, outline=4)
    for x in (64, 74, 84):
        d.fill(circle(x, 26, 3.2), "ink")


def draw_stickers(d):
    star = poly(star_points(50, 54, 40, 18))
    d.drop_shadow(star, dy=4)
    d.shape(star, "sun", highlight=(38, 40, 10, 6))
    d.shape("M70,62 L84,56 L78,74 Z", "cloud", shade_dx=-1, shade_dy=-1, outline=3)
    d.fill(circle(40, 50, 3.5), "ink")
    d.fill(circle(58, 50, 3.5), "ink")
    d.line("M42,62 Q49,68 56,62", 3.5)


def draw_room(d):
    mane = " ".join(circle(50 + 34 * math.cos(math.radians(a)), 54 + 34 * math.sin(math.radians(a)), 14)
                    for a in range(0, 360, 36))
    d.blob(mane, "tangerine", width=4)
    face = circle(50, 54, 28)
    d.shape(face, "sun", highlight=(40, 42, 9, 5))
    for x in (40, 60):
        d.fill(ellipse(x, 50, 4, 5), "ink")
        d.fill(circle(x + 1.5, 48.5, 1.4), "cloud")
    d.fill(ellipse(50, 60, 6, 4), "ink")
    d.line("M42,66 Q50,72 58,66", 3.5)
    d.fill(ellipse(34, 62, 5, 3), "berry", opacity=0.4)
    d.fill(ellipse(66, 62, 5, 3), "berry", opacity=0.4)


def draw_videos(d):
    tv = rrect(10, 22, 80, 60, 14)
    d.line("M36,8 L50,22 L64,8", 5)
    d.drop_shadow(tv, dy=4)
    d.shape(tv, "grape", highlight=(26, 30, 10, 5))
    d.shape(rrect(20, 32, 60, 40, 8), "sky", shade_dx=-1, shade_dy=-2, outline=3)
    d.shape(poly([(42, 40), (62, 52), (42, 64)]), "cloud", shade_dx=-1, shade_dy=-1, outline=3)


def draw_badge_new(d):
    burst = poly(star_points(50, 50, 46, 34, n=12))
    d.drop_shadow(burst, dy=3)
    d.shape(burst, "berry", highlight=(38, 34, 12, 6))
    d.shape(poly(star_points(50, 52, 22, 10)), "cloud", shade_dx=-1, shade_dy=-2, outline=3)


def draw_badge_dot(d):
    dot = circle(50, 50, 36)
    d.drop_shadow(dot, dy=3)
    d.shape(dot, "berry", highlight=(40, 36, 12, 7))


def draw_download(d):
    c = cloud(50, 44, 0.95)
    d.drop_shadow(c, dy=4)
    d.blob(c, "sea", dx=-2, dy=-3, width=4)
    arrow = poly([(42, 44), (58, 44), (58, 62), (68, 62), (50, 82), (32, 62), (42, 62)])
    d.shape(arrow, "cloud", shade_dx=-1, shade_dy=-2, outline=4)


def draw_progress(d):
    ring = circle(50, 50, 38)
    d.drop_shadow(ring, dy=3)
    d.shape(ring, "cloud", shade_amount=0.08)
    d.line("M50,22 A28,28 0 1 1 22,50", 10, "sun")
    d.line("M50,22 A28,28 0 1 1 22,50", 3, tint("sun", 0.5))
    d.fill(circle(50, 50, 6), "sea")


def draw_tag_pixel(d):
    tag = rrect(10, 10, 80, 80, 20)
    d.drop_shadow(tag, dy=3)
    d.shape(tag, "grape", highlight=(30, 24, 12, 5))
    for r in range(3):
        for c in range(3):
            col = ("sun", "berry", "grass")[(r + c) % 3]
            d.fill(rrect(26 + c * 17, 26 + r * 17, 15, 15, 3), col)


def draw_stylus(d):
    dot = circle(50, 50, 40)
    d.shape(dot, "sky", shade_amount=0.1)
    pen = poly([(30, 70), (64, 24), (76, 34), (42, 80)])
    d.shape(pen, "ink", shade_amount=0.0, outline=3)
    d.shape(poly([(30, 70), (42, 80), (26, 84)]), "cloud", shade_dx=-1, shade_dy=-1, outline=3)


# --- logo, sparkle, popups, theme -----------------------------------------------------------------------------

def logo():
    d = Drawing(380, 150)
    d.ground_shadow(190, 138, 150, 9)
    for i, c in enumerate(("berry", "tangerine", "sun", "grass", "sea", "grape")):
        r = 120 - i * 13
        d.line(f"M{190 - r},128 A{r},{r} 0 0 1 {190 + r},128", 15, INK)
        d.line(f"M{190 - r},128 A{r},{r} 0 0 1 {190 + r},128", 9, c)
    for cx, s in ((70, 0.7), (310, 0.75)):
        c = cloud(cx, 116, s)
        d.blob(c, "cloud", dx=-2, dy=-3, width=4)
    # Three crayons standing in the middle of the rainbow.
    for x, c, tilt in ((160, "berry", -12), (190, "sun", 0), (220, "sea", 12)):
        body = rrect(-11, -30, 22, 60, 5)
        tip = poly([(-11, -30), (11, -30), (0, -52)])
        part = Drawing(40, 120)
        part.add(f'<g transform="translate(20,70)">')
        part.shape(body, c, shade_dx=-2, shade_dy=-2, outline=4)
        part.shape(tip, "paper", shade_dx=-1, shade_dy=-1, outline=4)
        part.fill(poly([(-4, -44), (4, -44), (0, -52)]), c)
        part.add("</g>")
        d.embed(part, x, 90, rotation=tilt)
    for (x, y, c) in ((110, 40, "sun"), (270, 34, "berry"), (330, 64, "grass")):
        d.shape(poly(star_points(x, y, 12, 5, n=4)), c, shade_dx=-1, shade_dy=-1, outline=3)
    save(d, "Logo")


def sparkle():
    d = Drawing(44, 44)
    d.shape(poly(star_points(22, 22, 20, 6, n=4)), "sun", shade_dx=-1, shade_dy=-1, outline=2.5,
            highlight=(18, 16, 4, 3))
    save(d, "Sparkle")


def popup_quit():
    d = Drawing(200, 150)
    d.ground_shadow(100, 140, 80, 7)
    frame = rrect(56, 10, 88, 128, 16)
    d.shape(frame, "paper", shade_amount=0.1)
    d.fill(rrect(66, 20, 68, 118, 10), "#3B3F6B")
    door = "M66,30 A10,10 0 0 1 76,20 H112 L130,32 V130 L112,138 H66 Z"
    d.shape(door, "tangerine", shade_dx=-2, shade_dy=-3, highlight=(84, 36, 10, 6), outline=4)
    d.shape(circle(118, 82, 6), "sun", shade_dx=-1, shade_dy=-1, outline=3)
    # A waving hand beside the door.
    hand = "M20,96 C14,80 16,64 26,60 C30,58 32,64 32,70 L34,52 C34,46 42,46 42,52 L42,68 L44,48 C44,42 52,42 52,48 L50,70 L54,58 C56,52 63,54 62,60 L56,96 C52,110 26,112 20,96 Z"
    d.shape(hand, "sun", shade_dx=-2, shade_dy=-2, outline=4)
    for y in (44, 56):
        d.line(f"M8,{y} Q4,{y + 8} 8,{y + 16}", 4)
    save(d, "PopupQuit")


def popup_videos():
    d = Drawing(240, 180)
    d.ground_shadow(120, 170, 90, 8)
    tv = rrect(24, 36, 192, 128, 26)
    d.line("M90,10 L120,36 L150,10", 7)
    d.drop_shadow(tv, dy=6)
    d.shape(tv, "grape", highlight=(60, 48, 24, 8))
    screen = rrect(40, 52, 160, 96, 16)
    d.shape(screen, "sky", shade_dx=-2, shade_dy=-3, outline=4)
    d.fill("M40,120 C80,100 120,130 200,108 V132 A16,16 0 0 1 184,148 H56 A16,16 0 0 1 40,132 Z", "grass")
    d.shape(poly([(104, 74), (142, 98), (104, 122)]), "cloud", shade_dx=-2, shade_dy=-2, outline=4)
    for (x, y, c) in ((18, 30, "sun"), (222, 50, "berry")):
        d.shape(poly(star_points(x, y, 12, 5, n=4)), c, shade_dx=-1, shade_dy=-1, outline=3)
    save(d, "PopupVideos")


def popup_no_internet():
    d = Drawing(220, 170)
    d.ground_shadow(110, 160, 80, 7)
    c = cloud(100, 84, 2.0)
    d.drop_shadow(c, dy=6)
    d.blob(c, "sky", dx=-3, dy=-5, width=5)
    # Signal bars, the last ones missing.
    for i, hgt in enumerate((16, 28, 40)):
        x = 70 + i * 22
        bar = rrect(x, 104 - hgt, 14, hgt, 4)
        if i == 0:
            d.shape(bar, "sea", shade_dx=-1, shade_dy=-1, outline=3)
        else:
            d.line(bar, 3, INK, 0.45)
    badge = circle(168, 110, 26)
    d.drop_shadow(badge, dy=4)
    d.shape(badge, "berry", highlight=(160, 98, 8, 5))
    d.line("M158,100 L178,120 M178,100 L158,120", 7, "cloud")
    save(d, "PopupNoInternet")


def popup_no_space():
    d = Drawing(220, 170)
    d.ground_shadow(110, 160, 84, 7)
    # Toys tumbling out of a full box.
    d.shape(circle(76, 46, 20), "berry", shade_dx=-2, shade_dy=-2, highlight=(70, 38, 6, 4), outline=4)
    d.shape(rrect(110, 28, 36, 36, 8), "sun", shade_dx=-2, shade_dy=-2, outline=4)
    d.shape(poly(star_points(150, 74, 18, 8)), "grape", shade_dx=-1, shade_dy=-2, outline=4)
    box = rrect(40, 70, 140, 82, 14)
    d.drop_shadow(box, dy=5)
    d.shape(box, "tangerine", highlight=(70, 82, 18, 6))
    d.shape(rrect(30, 62, 160, 24, 10), "tangerine", shade_dx=-2, shade_dy=-3, outline=4)
    d.line("M80,112 H140", 6, shade("tangerine", 0.3))
    save(d, "PopupNoSpace")


def bunting():
    w, h = 1600, 70
    d = Drawing(w, h)
    d.line(f"M0,12 Q{w / 2},34 {w},12", 4)
    cols = ("berry", "sun", "sea", "grass", "grape", "tangerine")
    n = 22
    for i in range(n):
        x = (i + 0.5) * w / n
        t = x / w
        y = 12 + 22 * (1 - (2 * t - 1) ** 2) * 1.0
        flag = poly([(x - 22, y), (x + 22, y), (x, y + 36)])
        d.shape(flag, cols[i % len(cols)], shade_dx=-1, shade_dy=-2, outline=3)
    save(d, "ThemeBunting")


def lamp():
    d = Drawing(90, 150)
    d.line("M45,0 V40", 4)
    shade_path = "M20,90 C20,56 70,56 70,90 Z"
    d.shape(circle(45, 62, 10), "paper", shade_dx=-1, shade_dy=-1, outline=3)
    d.shape(shade_path, "tangerine", highlight=(34, 74, 8, 4))
    d.shape(rrect(40, 40, 10, 16, 3), "ink", shade_amount=0.0, outline=0)
    save(d, "Lamp")
    glow = Drawing(160, 160)
    for r, op in ((78, 0.12), (56, 0.2), (36, 0.3)):
        glow.fill(circle(80, 80, r), "sun", opacity=op)
    save(glow, "LampLight")


def main():
    background()
    mode_card()
    for name, draw in (("TapToFill", draw_tap_to_fill), ("FillColors", draw_fill_colors),
                       ("BlankSheet", draw_blank_sheet), ("GlowMode", draw_glow),
                       ("ColorsByNumbers", draw_by_numbers), ("WaterWow", draw_water_wow),
                       ("PixelColor", draw_pixel), ("ColorPages", draw_color_pages),
                       ("ColorRain", draw_color_rain), ("EventBased", draw_event)):
        mode(name, draw)
    for name, draw in (("IconShop", draw_shop), ("IconForParents", draw_for_parents),
                       ("IconLanguage", draw_language), ("IconStickers", draw_stickers), ("IconRoom", draw_room),
                       ("IconVideos", draw_videos), ("BadgeNew", draw_badge_new), ("BadgeDot", draw_badge_dot),
                       ("IconDownload", draw_download), ("IconProgress", draw_progress),
                       ("TagPixel", draw_tag_pixel), ("BadgeStylus", draw_stylus)):
        icon(name, draw)
    logo()
    sparkle()
    popup_quit()
    popup_videos()
    popup_no_internet()
    popup_no_space()
    bunting()
    lamp()


if __name__ == "__main__":
    main()
