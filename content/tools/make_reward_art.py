#!/usr/bin/env python3
# Writes the art of the rewards: the 71 stickers (data/Texture/Stickers/), the 45 toys (data/Texture/Toys/), the
# 33 stamps as the rubber top and as the print they leave (data/Texture/StampTop/, data/Texture/StampPicture/),
# and the boards and pieces of the level-complete screen, the reward screens and the collection viewer
# (data/Art/Rewards/). Each collection item is one of a set of motifs in one of the palette's colours, so every
# number has a look of its own. Run by hand when the art changes; the output is committed.
#   python3 content/tools/make_reward_art.py
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import Drawing, circle, colour, ellipse, poly, rrect, shade, tint  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
TEXTURE = os.path.join(ROOT, "data", "Texture")
ART = os.path.join(ROOT, "data", "Art", "Rewards")
COLOURS = ["berry", "sun", "sea", "grass", "grape", "tangerine", "sky", "leaf"]


def star_points(cx, cy, r1, r2, n=5, turn=0.0):
    pts = []
    for i in range(n * 2):
        r = r1 if i % 2 == 0 else r2
        a = math.pi / 2 + turn + i * math.pi / n
        pts.append((cx + r * math.cos(a), cy - r * math.sin(a)))
    return pts


def heart(cx, cy, s):
    return (f"M{cx},{cy + s * 0.9} C{cx - s * 1.5},{cy - s * 0.1} {cx - s * 0.9},{cy - s * 1.2} {cx},{cy - s * 0.45} "
            f"C{cx + s * 0.9},{cy - s * 1.2} {cx + s * 1.5},{cy - s * 0.1} {cx},{cy + s * 0.9} Z")


def face(d, cx, cy, s):
    for ex in (-0.32, 0.32):
        d.fill(ellipse(cx + ex * s, cy, 0.14 * s, 0.17 * s), "cloud")
        d.fill(circle(cx + ex * s + 0.02 * s, cy + 0.03 * s, 0.09 * s), "ink")
        d.fill(circle(cx + ex * s - 0.02 * s, cy - 0.04 * s, 0.035 * s), "cloud")
    d.fill(ellipse(cx - 0.55 * s, cy + 0.3 * s, 0.12 * s, 0.07 * s), "berry", 0.4)
    d.fill(ellipse(cx + 0.55 * s, cy + 0.3 * s, 0.12 * s, 0.07 * s), "berry", 0.4)
    d.line(f"M{cx - 0.2 * s},{cy + 0.3 * s} Q{cx},{cy + 0.48 * s} {cx + 0.2 * s},{cy + 0.3 * s}", width=max(3, s * 0.06))


# --- Sticker motifs (a 200 x 200 drawing, a white die-cut edge around the shape) --------------------------------

def die_cut(d, path):
    d.add(f'<path d="{path}" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="22" stroke-linejoin="round"/>')
    d.drop_shadow(path, dy=6, opacity=0.12)


def s_star(d, c):
    p = poly(star_points(100, 104, 78, 36))
    die_cut(d, p)
    d.shape(p, c, highlight=(78, 66, 18, 10))
    face(d, 100, 106, 40)


def s_heart(d, c):
    p = heart(100, 100, 62)
    die_cut(d, p)
    d.shape(p, c, highlight=(68, 66, 16, 10))
    face(d, 100, 96, 38)


def s_flower(d, c):
    petals = " ".join(circle(100 + 46 * math.cos(a), 100 + 46 * math.sin(a), 32)
                      for a in [i * math.pi * 2 / 6 for i in range(6)])
    die_cut(d, petals + " " + circle(100, 100, 40))
    d.blob(petals, c)
    d.shape(circle(100, 100, 36), "sun", highlight=(88, 86, 10, 7))
    face(d, 100, 100, 30)


def s_fish(d, c):
    body = ellipse(92, 100, 62, 44) + " " + poly([(140, 100), (184, 62), (184, 138)])
    die_cut(d, body)
    d.blob(body, c)
    d.fill(circle(70, 92, 12), "cloud")
    d.fill(circle(72, 94, 6), "ink")
    d.line("M96,70 Q110,100 96,130", width=4, c=shade(colour(c), 0.3))


def s_balloon(d, c):
    p = ellipse(100, 84, 54, 64)
    die_cut(d, p + " M100,148 L100,190")
    d.line("M100,148 Q88,170 104,190", width=4)
    d.shape(p, c, highlight=(80, 56, 14, 20))
    d.fill(poly([(92, 150), (108, 150), (100, 140)]), shade(colour(c)))


def s_sun(d, c):
    rays = poly(star_points(100, 100, 88, 58, n=10))
    die_cut(d, rays)
    d.shape(rays, "sun" if c != "sun" else "tangerine", highlight=(70, 60, 14, 8))
    d.shape(circle(100, 100, 52), c, highlight=(82, 80, 14, 9))
    face(d, 100, 100, 40)


def s_cloud(d, c):
    p = " ".join([circle(66, 112, 36), circle(104, 88, 46), circle(142, 114, 34), rrect(40, 108, 124, 42, 21)])
    die_cut(d, p)
    d.blob(p, "cloud" if c in ("sky", "sea") else "sky")
    face(d, 102, 112, 34)
    d.fill(circle(160, 60, 16), c)


def s_apple(d, c):
    p = (f"M100,62 C60,40 26,80 40,128 C52,170 86,178 100,164 C114,178 148,170 160,128 C174,80 140,40 100,62 Z")
    die_cut(d, p)
    d.shape(p, c, highlight=(66, 84, 14, 18))
    d.shape("M100,62 C112,36 132,30 146,36 C136,56 118,62 100,62 Z", "leaf", outline=4)
    d.line("M100,64 L96,38", width=6)


def s_ball(d, c):
    p = circle(100, 100, 74)
    die_cut(d, p)
    d.shape(p, c, highlight=(74, 68, 18, 12))
    d.line("M30,100 Q100,60 170,100", width=10, c="cloud")
    d.line("M40,130 Q100,96 160,130", width=10, c="sun")


def s_butterfly(d, c):
    wings = " ".join([ellipse(62, 76, 40, 44), ellipse(138, 76, 40, 44), ellipse(70, 134, 30, 30),
                      ellipse(130, 134, 30, 30)])
    die_cut(d, wings)
    d.blob(wings, c)
    for x, y in ((62, 76), (138, 76)):
        d.fill(circle(x, y, 16), "cloud", 0.7)
    d.shape(rrect(90, 56, 20, 110, 10), "ink", outline=0)
    d.line("M96,58 Q84,30 74,28 M104,58 Q116,30 126,28", width=4)


def s_rainbow(d, c):
    die_cut(d, "M20,150 A80,80 0 0 1 180,150 Z")
    for i, col in enumerate(["berry", "tangerine", "sun", "grass", "sea"]):
        r = 80 - i * 12
        d.line(f"M{100 - r},150 A{r},{r} 0 0 1 {100 + r},150", width=13, c=col)
    d.blob(" ".join([circle(40, 150, 22), circle(62, 156, 18)]), "cloud")
    d.blob(" ".join([circle(160, 150, 22), circle(138, 156, 18)]), "cloud")
    d.fill(circle(100, 64, 10), c)


def s_moon(d, c):
    p = "M120,30 A74,74 0 1 0 170,140 A58,58 0 1 1 120,30 Z"
    die_cut(d, p)
    d.shape(p, "sun", highlight=(62, 70, 12, 18))
    d.fill(poly(star_points(150, 62, 18, 8)), c)
    face(d, 78, 110, 28)


STICKER_MOTIFS = [s_star, s_heart, s_flower, s_fish, s_balloon, s_sun, s_cloud, s_apple, s_ball, s_butterfly,
                  s_rainbow, s_moon]


def sticker(n):
    d = Drawing(200, 200)
    motif = STICKER_MOTIFS[(n - 1) % len(STICKER_MOTIFS)]
    motif(d, COLOURS[((n - 1) // len(STICKER_MOTIFS) + (n - 1)) % len(COLOURS)])
    return d


# --- Toys (240 x 240) -------------------------------------------------------------------------------------------

def t_teddy(d, c):
    d.ground_shadow(120, 214, 70, 12)
    d.shape(ellipse(120, 160, 60, 56), c, highlight=(96, 130, 14, 10))
    for x in (70, 170):
        d.shape(circle(x, 60, 22), c)
    d.shape(circle(120, 88, 54), c, highlight=(98, 62, 14, 10))
    d.fill(ellipse(120, 108, 24, 18), tint(colour(c), 0.5))
    d.fill(ellipse(120, 100, 8, 6), "ink")
    face(d, 120, 80, 40)


def t_car(d, c):
    d.ground_shadow(120, 200, 96, 12)
    d.shape("M30,170 L30,130 Q34,112 60,108 L80,76 Q90,64 110,64 L150,64 Q168,64 178,80 L196,108 Q214,112 214,134 "
            "L214,170 Z", c, highlight=(88, 84, 26, 8))
    d.shape("M92,104 L104,80 L138,80 L138,104 Z", "sky", outline=4)
    d.shape("M150,104 L150,80 L166,80 L180,104 Z", "sky", outline=4)
    for x in (74, 170):
        d.shape(circle(x, 172, 24), "ink", outline=0)
        d.fill(circle(x, 172, 10), "cloud")


def t_rocket(d, c):
    d.ground_shadow(120, 222, 50, 8)
    d.shape(poly([(76, 170), (50, 210), (96, 196)]), "tangerine")
    d.shape(poly([(164, 170), (190, 210), (144, 196)]), "tangerine")
    d.shape("M120,18 C170,60 172,150 152,200 L88,200 C68,150 70,60 120,18 Z", c, highlight=(100, 70, 12, 30))
    d.shape(circle(120, 100, 24), "sky", highlight=(112, 92, 7, 5))
    d.shape(poly([(100, 200), (140, 200), (120, 232)]), "sun", outline=4)


def t_duck(d, c):
    d.ground_shadow(120, 210, 80, 12)
    d.shape("M40,140 Q40,200 120,200 Q200,200 200,140 Q160,150 140,130 L60,130 Q48,130 40,140 Z", c)
    d.shape(circle(96, 90, 44), c, highlight=(80, 70, 12, 8))
    d.shape("M130,92 Q170,88 174,102 Q160,116 130,110 Z", "tangerine", outline=4)
    d.fill(circle(102, 80, 8), "ink")
    d.fill(circle(99, 77, 3), "cloud")


def t_drum(d, c):
    d.ground_shadow(120, 206, 84, 12)
    d.shape(rrect(40, 80, 160, 110, 20), c, highlight=(70, 100, 20, 10))
    d.line("M44,90 L90,180 L136,90 L182,180", width=6, c="sun")
    d.shape(ellipse(120, 84, 80, 22), "paper")
    d.line("M150,20 L112,76 M186,30 L132,80", width=8, c="tangerine")
    d.fill(circle(150, 20, 10), "berry")
    d.fill(circle(186, 30, 10), "berry")


def t_blocks(d, c):
    d.ground_shadow(120, 212, 96, 12)
    for x, y, col, letter in ((30, 120, c, "A"), (124, 120, "sun", "B"), (78, 30, "grass", "C")):
        d.shape(rrect(x, y, 86, 86, 16), col, highlight=(x + 22, y + 18, 14, 8))
        d.add(f'<text x="{x + 43}" y="{y + 62}" text-anchor="middle" font-family="Noto Sans" font-weight="bold" '
              f'font-size="54" fill="#FFFFFF" stroke="#2B2D42" stroke-width="3">{letter}</text>')


def t_kite(d, c):
    p = poly([(120, 20), (196, 100), (120, 190), (44, 100)])
    d.shape(p, c, highlight=(100, 70, 16, 16))
    d.line("M120,20 L120,190 M44,100 L196,100", width=4, c="cloud")
    d.line("M120,190 Q100,210 126,222 Q150,230 132,240", width=4)
    for x, y in ((110, 206), (130, 226)):
        d.fill(poly([(x - 10, y - 6), (x + 10, y + 6), (x - 10, y + 6), (x + 10, y - 6)]), "berry")


def t_train(d, c):
    d.ground_shadow(120, 206, 100, 10)
    d.shape(rrect(26, 110, 130, 70, 14), c, highlight=(60, 124, 20, 6))
    d.shape(rrect(110, 60, 80, 120, 14), c)
    d.shape(rrect(124, 74, 52, 40, 10), "sky", outline=4)
    d.shape(rrect(40, 70, 26, 44, 6), "ink", outline=0)
    d.blob(" ".join([circle(56, 48, 14), circle(76, 36, 12)]), "cloud")
    for x in (60, 110, 160):
        d.shape(circle(x, 186, 20), "ink", outline=0)
        d.fill(circle(x, 186, 8), "sun")


def t_robot(d, c):
    d.ground_shadow(120, 216, 70, 10)
    d.shape(rrect(70, 120, 100, 84, 18), c, highlight=(94, 134, 14, 6))
    d.shape(rrect(60, 40, 120, 86, 24), c, highlight=(86, 56, 16, 8))
    d.line("M120,40 L120,16", width=6)
    d.fill(circle(120, 14, 10), "berry")
    for x in (94, 146):
        d.fill(circle(x, 80, 15), "cloud")
        d.fill(circle(x, 82, 8), "ink")
    d.line("M100,106 L140,106", width=6)
    d.fill(circle(120, 160, 14), "sun")


TOY_MOTIFS = [t_teddy, t_car, t_rocket, t_duck, t_drum, t_blocks, t_kite, t_train, t_robot]


def toy(n):
    d = Drawing(240, 240)
    TOY_MOTIFS[(n - 1) % len(TOY_MOTIFS)](d, COLOURS[((n - 1) // len(TOY_MOTIFS) * 3 + n) % len(COLOURS)])
    return d


# --- Stamps: a rubber stamp seen from above with its handle, and the print it leaves --------------------------

STAMP_SHAPES = [lambda cx, cy, r: poly(star_points(cx, cy, r, r * 0.5)),
                lambda cx, cy, r: heart(cx, cy, r * 0.8),
                lambda cx, cy, r: circle(cx, cy, r * 0.85),
                lambda cx, cy, r: poly([(cx, cy - r), (cx + r, cy), (cx, cy + r), (cx - r, cy)]),
                lambda cx, cy, r: " ".join(circle(cx + r * 0.5 * math.cos(a), cy + r * 0.5 * math.sin(a), r * 0.42)
                                           for a in [i * math.pi * 2 / 5 for i in range(5)]),
                lambda cx, cy, r: poly(star_points(cx, cy, r, r * 0.72, n=8)),
                lambda cx, cy, r: (f"M{cx - r},{cy + r * 0.6} L{cx - r * 0.5},{cy - r * 0.8} L{cx},{cy} "
                                   f"L{cx + r * 0.5},{cy - r * 0.8} L{cx + r},{cy + r * 0.6} Z"),
                lambda cx, cy, r: "M{0},{1} A{2},{2} 0 1 0 {3},{4} A{5},{5} 0 1 1 {0},{1} Z".format(
                    cx + r * 0.2, cy - r, r, cx + r * 0.9, cy + r * 0.5, r * 0.8),
                lambda cx, cy, r: poly([(cx - r, cy + r * 0.8), (cx, cy - r), (cx + r, cy + r * 0.8)]),
                lambda cx, cy, r: ellipse(cx, cy, r, r * 0.6) + " " + poly([(cx + r * 0.8, cy), (cx + r * 1.3, cy - r * 0.5),
                                                                              (cx + r * 1.3, cy + r * 0.5)]),
                lambda cx, cy, r: rrect(cx - r, cy - r * 0.8, r * 2, r * 1.6, r * 0.4)]


def stamp_colour(n):
    return COLOURS[(n * 5) % len(COLOURS)]


def stamp_print(n):
    d = Drawing(160, 160)
    c = stamp_colour(n)
    shape = STAMP_SHAPES[(n - 1) % len(STAMP_SHAPES)](80, 80, 56)
    d.add(f'<circle cx="80" cy="80" r="74" fill="none" stroke="{colour(c)}" stroke-width="7" stroke-dasharray="14 8"/>')
    d.fill(shape, c, 0.9)
    d.add(f'<path d="{shape}" fill="none" stroke="{shade(colour(c), 0.25)}" stroke-width="4" '
          f'stroke-linejoin="round"/>')
    d.fill(circle(62, 62, 9), "cloud", 0.5)
    d.add(f'<text x="80" y="150" text-anchor="middle" font-family="Noto Sans" font-weight="bold" font-size="18" '
          f'fill="{colour(c)}">{n}</text>')
    return d


def stamp_top(n):
    d = Drawing(180, 200)
    c = stamp_colour(n)
    d.ground_shadow(90, 188, 72, 10)
    d.shape(rrect(18, 112, 144, 64, 18), "paper", highlight=(50, 124, 20, 6))
    d.shape(rrect(30, 160, 120, 20, 8), c, outline=4)
    d.shape("M64,112 Q56,64 70,44 Q90,24 110,44 Q124,64 116,112 Z", "tangerine", highlight=(80, 60, 8, 14))
    d.shape(circle(90, 36, 28), c, highlight=(80, 26, 9, 6))
    d.embed(stamp_print(n), 90, 143, sx=0.32, sy=0.2)
    return d


# --- Boards and pieces ------------------------------------------------------------------------------------------

def wooden_board(w, h):
    d = Drawing(w, h)
    d.drop_shadow(rrect(8, 8, w - 16, h - 16, 40), dy=8)
    d.shape(rrect(8, 8, w - 16, h - 16, 40), "#C98B52", highlight=(w * 0.2, 40, w * 0.12, 10))
    d.shape(rrect(34, 34, w - 68, h - 68, 26), "#E6B07A", outline=4, shade_amount=0.08)
    for i in range(1, 5):
        y = 34 + (h - 68) * i / 5
        d.line(f"M50,{y:.1f} Q{w / 2},{y + 10:.1f} {w - 50},{y:.1f}", width=3, c="#C98B52", opacity=0.5)
    for x, y in ((24, 24), (w - 24, 24), (24, h - 24), (w - 24, h - 24)):
        d.fill(circle(x, y, 7), "#8A5A32")
    return d


def slot():
    d = Drawing(120, 120)
    d.add('<rect x="10" y="10" width="100" height="100" rx="26" fill="#FFFFFF" fill-opacity="0.35" '
          'stroke="#FFFFFF" stroke-opacity="0.8" stroke-width="5" stroke-dasharray="12 9"/>')
    return d


def picture_frame():
    d = Drawing(520, 360)
    d.drop_shadow(rrect(26, 26, 468, 308, 30), dy=8)
    d.shape(rrect(26, 26, 468, 308, 30), "sun", highlight=(120, 44, 60, 8))
    d.shape(rrect(48, 48, 424, 264, 14), "cloud", outline=4, shade_amount=0.05)
    for x, y in ((30, 30), (490, 30), (30, 330), (490, 330)):
        d.shape(poly(star_points(x, y, 26, 12)), "berry", outline=4)
    return d


def flash():
    d = Drawing(400, 400)
    rays = poly(star_points(200, 200, 196, 70, n=12))
    d.add(f'<defs><radialGradient id="fl"><stop offset="0" stop-color="#FFFFFF" stop-opacity="0.95"/>'
          f'<stop offset="0.6" stop-color="#FFC93C" stop-opacity="0.5"/><stop offset="1" stop-color="#FFC93C" '
          f'stop-opacity="0"/></radialGradient></defs><path d="{rays}" fill="url(#fl)"/>')
    return d


def gallery_board():
    d = Drawing(240, 200)
    d.drop_shadow(rrect(20, 30, 200, 150, 24))
    d.shape(rrect(20, 30, 200, 150, 24), "grape", highlight=(70, 44, 30, 8))
    d.shape(rrect(40, 50, 160, 110, 12), "paper", outline=4, shade_amount=0.05)
    d.shape("M52,148 L92,96 L118,128 L140,108 L188,148 Z", "grass", outline=4)
    d.shape(circle(160, 78, 14), "sun", outline=4)
    d.line("M92,30 L120,8 L148,30", width=6)
    return d


def gift_box(opened):
    d = Drawing(300, 300)
    d.ground_shadow(150, 282, 110, 14)
    d.shape(rrect(50, 140, 200, 136, 16), "berry", highlight=(90, 160, 26, 10))
    d.shape(rrect(132, 140, 36, 136, 4), "sun", outline=4)
    if opened:
        d.shape("M30,120 L140,60 L160,100 L50,160 Z", "berry", outline=5)
        d.blob(poly(star_points(150, 100, 60, 26, n=8)), "sun")
    else:
        d.shape(rrect(36, 100, 228, 50, 14), "berry", highlight=(80, 112, 30, 6), shade_amount=0.22)
        d.shape(rrect(130, 100, 40, 50, 4), "sun", outline=4)
        d.blob(" ".join([ellipse(118, 80, 34, 22), ellipse(182, 80, 34, 22)]), "sun")
        d.shape(circle(150, 88, 16), "tangerine", outline=4)
    return d


def balloon(c):
    d = Drawing(120, 220)
    d.line("M60,140 Q44,180 64,218", width=4)
    d.shape(ellipse(60, 72, 50, 64), c, highlight=(40, 44, 12, 20))
    d.fill(poly([(52, 138), (68, 138), (60, 128)]), shade(colour(c)))
    return d


def rope():
    d = Drawing(80, 220)
    path = "M40,24 C28,70 52,110 38,150 C30,176 44,196 40,214"
    d.line(path, width=12, c="ink")
    d.line(path, width=6, c="sun")
    d.shape(ellipse(26, 22, 16, 10), "sun", outline=4)
    d.shape(ellipse(54, 22, 16, 10), "sun", outline=4)
    d.shape(circle(40, 24, 9), "tangerine", outline=4)
    return d


def good_job_sign(english):
    d = Drawing(640, 260)
    d.drop_shadow(rrect(20, 40, 600, 190, 60), dy=8)
    d.shape(rrect(20, 40, 600, 190, 60), "sun", highlight=(150, 70, 90, 14))
    d.line("M120,40 L200,4 M520,40 L440,4", width=6)
    for x in (60, 580):
        d.shape(poly(star_points(x, 40, 34, 15)), "berry", outline=4)
    if english:
        d.add('<text x="320" y="170" text-anchor="middle" font-family="Noto Sans" font-weight="bold" font-size="104" '
              'fill="#FFFFFF" stroke="#2B2D42" stroke-width="10" paint-order="stroke" stroke-linejoin="round">'
              'Good Job!</text>')
    return d


def confetti():
    d = Drawing(400, 300)
    import random
    rnd = random.Random(7)
    for i in range(46):
        x, y = rnd.uniform(10, 390), rnd.uniform(10, 290)
        c = COLOURS[i % len(COLOURS)]
        if i % 3 == 0:
            d.fill(circle(x, y, rnd.uniform(5, 9)), c)
        else:
            a = rnd.uniform(0, 180)
            d.add(f'<rect x="{x:.1f}" y="{y:.1f}" width="18" height="8" rx="3" fill="{colour(c)}" '
                  f'transform="rotate({a:.0f} {x:.1f} {y:.1f})"/>')
    return d


def shine():
    d = Drawing(200, 200)
    for i, (x, y, r) in enumerate(((100, 100, 60), (40, 50, 22), (160, 60, 18), (150, 160, 24))):
        d.fill(poly(star_points(x, y, r, r * 0.22, n=4)), "cloud" if i % 2 else "sun", 0.9)
    return d


def page_button(kind):
    d = Drawing(160, 120)
    d.drop_shadow(rrect(8, 8, 144, 104, 30))
    d.shape(rrect(8, 8, 144, 104, 30), {"Toy": "tangerine", "Stamp": "sea", "Sticker": "berry"}[kind],
            highlight=(44, 24, 20, 8))
    if kind == "Toy":
        d.embed(toy(1), 80, 60, sx=0.36, sy=0.36)
    elif kind == "Stamp":
        d.embed(stamp_top(20), 80, 60, sx=0.42, sy=0.42)
    else:
        d.embed(sticker(1), 80, 60, sx=0.42, sy=0.42)
    return d


def main():
    for n in range(1, 72):
        sticker(n).save(os.path.join(TEXTURE, "Stickers", f"{n}.svg"))
    for n in range(1, 46):
        toy(n).save(os.path.join(TEXTURE, "Toys", f"{n}.svg"))
    for n in range(1, 34):
        stamp_print(n).save(os.path.join(TEXTURE, "StampPicture", f"{n}.svg"))
        stamp_top(n).save(os.path.join(TEXTURE, "StampTop", f"{n}.svg"))
    wooden_board(1000, 560).save(os.path.join(ART, "WoodenBoard.svg"))
    slot().save(os.path.join(ART, "Slot.svg"))
    picture_frame().save(os.path.join(ART, "PictureFrame.svg"))
    flash().save(os.path.join(ART, "Flash.svg"))
    gallery_board().save(os.path.join(ART, "GalleryBoard.svg"))
    gift_box(False).save(os.path.join(ART, "GiftBox.svg"))
    gift_box(True).save(os.path.join(ART, "GiftBoxOpen.svg"))
    for c in ("berry", "sun", "sea", "grass", "grape"):
        balloon(c).save(os.path.join(ART, f"Balloon-{c}.svg"))
    rope().save(os.path.join(ART, "Rope.svg"))
    good_job_sign(True).save(os.path.join(ART, "GoodJobSignEN.svg"))
    good_job_sign(False).save(os.path.join(ART, "GoodJobSign.svg"))
    confetti().save(os.path.join(ART, "Confetti.svg"))
    shine().save(os.path.join(ART, "Shine.svg"))
    for kind in ("Toy", "Stamp", "Sticker"):
        page_button(kind).save(os.path.join(ART, f"Page{kind}.svg"))


if __name__ == "__main__":
    main()
