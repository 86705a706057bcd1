#!/usr/bin/env python3
# Writes the sample picture packs content/imagesbundle_1 .. _4: line art in ink on the 890 x 592 outline frame in
# the style of the built-in pictures (every shape unfilled, so each closed area is a region a child fills).
# Pack 1 carries the winter pictures of the seasonal mode ("assets/assetbundle/imagesbundle_1/common/<n>.svg.txt"),
# packs 2 to 4 three pictures each ("<n>.svg"). Also lists the built-in and pack ids in data/Csv/OtherMode.csv.
#
#   python3 content/tools/make_picture_packs.py        (from the repository root)
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import circle, ellipse, poly, rrect  # noqa: E402
from make_pictures import FIRST_ID, PICTURES, arc_path, ground, line_art, seg  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


def star_points(cx, cy, r1, r2, n=5, turn=-90):
    pts = []
    for i in range(n * 2):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(turn + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star(cx, cy, r1, r2, n=5):
    return poly(star_points(cx, cy, r1, r2, n))


def snowflake_lines(cx, cy, r):
    parts = []
    for k in range(6):
        a = math.radians(k * 60)
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        parts.append(seg(cx, cy, x, y))
    return parts


# --- pack 1: the winter pictures of the seasonal mode ------------------------------------------------------------

def snowman():
    return line_art(circle(445, 420, 120), circle(445, 235, 85), rrect(385, 95, 120, 80, 6), rrect(360, 170, 170, 18, 6),
                    circle(415, 220, 10), circle(475, 220, 10), poly([(445, 240), (505, 255), (445, 262)]),
                    circle(445, 380, 12), circle(445, 440, 12), "M330,400 L230,330 M560,400 L660,330", ground())


def fir_tree():
    return line_art(poly([(445, 70), (560, 220), (330, 220)]), poly([(445, 160), (600, 340), (290, 340)]),
                    poly([(445, 260), (650, 470), (240, 470)]), rrect(410, 470, 80, 60, 6), star(445, 70, 40, 18),
                    circle(400, 300, 16), circle(500, 400, 16), circle(380, 420, 16), circle(470, 210, 14))


def present():
    return line_art(rrect(250, 250, 390, 280, 12), rrect(225, 190, 440, 70, 12), rrect(420, 190, 50, 340, 4),
                    "M445,190 Q360,80 320,150 Q330,200 445,190 Z", "M445,190 Q530,80 570,150 Q560,200 445,190 Z",
                    ground())


def bell():
    return line_art("M445,110 Q330,120 320,300 Q310,400 250,440 L640,440 Q580,400 570,300 Q560,120 445,110 Z",
                    circle(445, 475, 36), circle(445, 95, 22), "M300,120 Q445,20 590,120", seg(260, 420, 630, 420))


def candle():
    return line_art(rrect(370, 250, 150, 280, 14), "M445,240 Q390,170 445,90 Q500,170 445,240 Z",
                    seg(445, 240, 445, 250), ellipse(445, 540, 200, 30), "M390,300 Q445,330 500,300", ground(540))


def stocking():
    return line_art("M360,150 L560,150 L560,380 Q560,500 430,510 L300,510 Q230,500 240,440 Q250,390 330,390 "
                    "L360,390 Z", rrect(335, 90, 250, 70, 16), circle(300, 460, 26), star(470, 300, 50, 22))


def mitten():
    return line_art("M350,490 L350,230 Q350,110 450,110 Q540,110 540,230 L540,280 Q610,230 630,290 "
                    "Q640,340 560,400 L540,490 Z", rrect(330, 480, 230, 60, 14), circle(440, 260, 20),
                    circle(480, 360, 20), circle(410, 400, 20))


def reindeer():
    return line_art(ellipse(445, 300, 130, 150), "M360,190 L300,90 L260,110 M300,90 L310,50",
                    "M530,190 L590,90 L630,110 M590,90 L580,50", ellipse(330, 230, 45, 24), ellipse(560, 230, 45, 24),
                    circle(400, 270, 16), circle(490, 270, 16), circle(445, 400, 40), "M415,455 Q445,480 475,455")


def gingerbread():
    return line_art(circle(445, 150, 75), "M400,225 L300,260 Q260,290 300,320 L390,300 L340,470 Q330,520 380,520 "
                    "L445,420 L510,520 Q560,520 550,470 L500,300 L590,320 Q630,290 590,260 L490,225 Z",
                    circle(420, 140, 10), circle(470, 140, 10), "M420,175 Q445,195 470,175",
                    circle(445, 290, 12), circle(445, 350, 12))


def snowflake():
    return line_art(*snowflake_lines(445, 296, 220), circle(445, 296, 60), star(445, 296, 120, 80, 6),
                    circle(120, 100, 30), circle(780, 480, 30))


def sledge():
    return line_art(rrect(220, 270, 440, 120, 20), "M180,460 L700,460 Q760,460 760,400", seg(280, 390, 280, 460),
                    seg(600, 390, 600, 460), rrect(300, 170, 280, 100, 14), ground(540))


def winter_house():
    return line_art(poly([(265, 280), (625, 280), (625, 530), (265, 530)]), poly([(225, 285), (445, 110), (665, 285)]),
                    "M225,285 Q300,320 340,280 Q400,330 445,285 Q500,330 550,285 Q600,320 665,285",
                    rrect(405, 400, 80, 130, 8), rrect(300, 320, 80, 70, 4), rrect(510, 320, 80, 70, 4),
                    star(120, 110, 40, 18), star(770, 90, 30, 14), ground())


# --- packs 2 to 4 -------------------------------------------------------------------------------------------------

def turtle():
    return line_art(arc_path(445, 380, 200, 180, 360, steps=48) + " Z", circle(700, 340, 55),
                    ellipse(300, 420, 45, 25), ellipse(590, 420, 45, 25), circle(715, 325, 10),
                    star(445, 300, 60, 36, 6), ground(440))


def whale():
    return line_art("M150,330 Q160,170 420,170 Q640,170 680,300 L780,220 L760,360 L800,470 L680,380 "
                    "Q600,470 400,470 Q150,470 150,330 Z", circle(280, 290, 18), "M160,360 Q300,420 480,380",
                    "M330,160 Q300,90 260,100 M330,160 Q360,90 400,100")


def duck():
    return line_art(ellipse(470, 380, 220, 120), circle(330, 210, 80), poly([(250, 210), (170, 240), (250, 250)]),
                    circle(320, 190, 12), "M450,350 Q540,300 620,360 Q560,420 450,380",
                    "M60,520 Q150,480 240,520 Q330,560 420,520 Q510,480 600,520 Q690,560 780,520")


def cottage():
    return line_art(poly([(300, 300), (590, 300), (590, 520), (300, 520)]), poly([(270, 305), (445, 150), (620, 305)]),
                    rrect(410, 410, 70, 110, 8), circle(445, 240, 30), rrect(330, 340, 60, 55, 4),
                    rrect(500, 340, 60, 55, 4), *[rrect(x, 450, 24, 70, 4) for x in (120, 170, 220, 650, 700, 750)],
                    seg(110, 480, 254, 480), seg(640, 480, 784, 480), ground())


def lighthouse():
    return line_art("M380,520 L410,180 L480,180 L510,520 Z", rrect(395, 110, 100, 70, 8),
                    poly([(385, 110), (445, 50), (505, 110)]), seg(397, 300, 493, 300), seg(388, 410, 502, 410),
                    rrect(430, 450, 30, 70, 6), "M60,540 Q150,500 240,540 Q330,580 420,540 Q510,500 600,540 "
                    "Q690,580 780,540", circle(720, 120, 50))


def treehouse():
    return line_art("M410,530 L420,200 L470,200 L480,530", "M250,220 Q200,120 320,90 Q400,30 500,70 Q620,50 650,150 "
                    "Q720,230 620,260 L270,260 Q200,250 250,220 Z", rrect(340, 300, 210, 130, 8),
                    poly([(320, 305), (445, 240), (570, 305)]), rrect(420, 350, 50, 80, 6),
                    seg(560, 430, 560, 530), seg(600, 430, 600, 530), seg(560, 470, 600, 470), ground())


def planet():
    return line_art(circle(445, 296, 150), ellipse(445, 296, 280, 60), circle(400, 240, 30), circle(500, 350, 20),
                    star(120, 110, 40, 18), star(760, 480, 36, 16), star(780, 100, 26, 12), star(130, 470, 26, 12))


def astronaut():
    return line_art(circle(445, 200, 130), rrect(355, 150, 180, 110, 50), rrect(330, 330, 230, 200, 40),
                    rrect(400, 370, 90, 60, 10), rrect(250, 350, 80, 150, 30), rrect(560, 350, 80, 150, 30),
                    star(140, 120, 34, 15), star(760, 140, 30, 13))


def saucer():
    return line_art(ellipse(445, 300, 300, 80), "M295,280 Q300,140 445,140 Q590,140 595,280",
                    circle(330, 310, 20), circle(445, 330, 20), circle(560, 310, 20),
                    "M360,375 L300,470 M530,375 L590,470", star(140, 110, 36, 16), circle(760, 480, 40))


PACKS = {
    1: {"26": snowman, "27": fir_tree, "28": present, "29": bell, "30": candle, "31": stocking, "32": mitten,
        "33": reindeer, "34": gingerbread, "35": snowflake, "37": sledge, "38": winter_house},
    2: {"52": turtle, "53": whale, "54": duck},
    3: {"77": cottage, "78": lighthouse, "79": treehouse},
    4: {"98": planet, "99": astronaut, "100": saucer},
}


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    for pack, pictures in PACKS.items():
        bundle = os.path.join(ROOT, "content", f"imagesbundle_{pack}")
        for name, draw in pictures.items():
            inner = f"assets/assetbundle/imagesbundle_1/common/{name}.svg.txt" if pack == 1 else f"{name}.svg"
            write(os.path.join(bundle, inner), draw())
    built_in = [str(FIRST_ID + offset) for offset in range(len(PICTURES))]
    packed = [name for pictures in PACKS.values() for name in pictures]
    write(os.path.join(ROOT, "data", "Csv", "OtherMode.csv"), ",".join(built_in + packed) + "\n")


if __name__ == "__main__":
    main()
