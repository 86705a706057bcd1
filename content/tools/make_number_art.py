#!/usr/bin/env python3
# Writes the colour-by-numbers art: the pictures "ColorByNumber/<id>.svg" (line art, 890 x 592) with their layouts
# "JsonFile/<id>_layout.json", the number labels "Art/Numbers/<n>" drawn on the pictures, and the thirteen number
# pens "Art/Gameplay/NumberPens/Pen<k>". Run from the repository root.
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import artlib  # noqa: E402
from artlib import INK, Drawing, circle, ellipse, poly, rrect  # noqa: E402

DATA = "data"
W, H = 890, 592
STROKE = 5

# Pen k paints colour k; kept equal to game/canvas/panel/NumberPens.h.
PEN_COLOURS = ["#F25C5C", "#FF8A3D", "#FFC93C", "#7BD389", "#2E9E5B", "#8FD3FF", "#3DA5D9",
               "#8E6CDF", "#F25C8A", "#A86B3C", "#FFB3C7", "#9AA5B1", "#4C7BF0"]

# Digits as stroked polylines in a 10 x 16 box (round caps), so labels need no font.
DIGITS = {
    "0": ["M5,1 C9,1 10,5 10,8 C10,11 9,15 5,15 C1,15 0,11 0,8 C0,5 1,1 5,1 Z"],
    "1": ["M2,4 L6,1 L6,15", "M2,15 L10,15"],
    "2": ["M0,4 C1,0 9,0 9,4 C9,8 1,11 0,15 L10,15"],
    "3": ["M0,2 C3,0 9,0 9,4 C9,7 6,8 4,8 C7,8 10,9 10,12 C10,16 3,16 0,14"],
    "4": ["M7,15 L7,1 L0,11 L10,11"],
    "5": ["M9,1 L1,1 L0,7 C3,5 10,5 10,10 C10,16 2,16 0,13"],
    "6": ["M8,1 C3,1 0,5 0,10 C0,14 3,15 5,15 C8,15 10,13 10,10 C10,7 8,6 5,6 C3,6 1,7 0,9"],
    "7": ["M0,1 L10,1 L4,15"],
    "8": ["M5,8 C1,8 1,1 5,1 C9,1 9,8 5,8 C0,8 0,15 5,15 C10,15 10,8 5,8 Z"],
    "9": ["M10,6 C9,8 7,10 5,10 C2,10 0,8 0,5 C0,2 2,1 5,1 C8,1 10,3 10,6 C10,11 7,15 2,15"],
}


def digit_paths(text, cx, cy, height):
    """Path data of `text` centred on (cx, cy), `height` tall."""
    s = height / 16
    gap = 3
    width = len(text) * 10 + (len(text) - 1) * gap
    x0 = cx - width * s / 2
    parts = []
    for i, ch in enumerate(text):
        ox, oy = x0 + i * (10 + gap) * s, cy - 8 * s
        for d in DIGITS[ch]:
            parts.append((d, ox, oy, s))
    return parts


def add_digits(drawing, text, cx, cy, height, colour, width):
    for d, ox, oy, s in digit_paths(text, cx, cy, height):
        drawing.add(f'<path d="{d}" transform="translate({ox:.2f},{oy:.2f}) scale({s:.3f})" fill="none" '
                    f'stroke="{colour}" stroke-width="{width / s:.2f}" stroke-linecap="round" stroke-linejoin="round"/>')


def number_label(text):
    d = Drawing(100, 100)
    d.ground_shadow(52, 56, 44, 44)
    d.shape(circle(50, 50, 42), "#FFFFFF", shade_dx=-3, shade_dy=-4, highlight=(36, 30, 14, 8), outline=5)
    if text:
        add_digits(d, text, 50, 51, 44 if len(text) == 1 else 36, INK, 8)
    return d


def pen(k):
    c = PEN_COLOURS[k - 1]
    d = Drawing(360, 100)
    body = rrect(44, 24, 256, 52, 20)
    tip = poly([(300, 30), (350, 50), (300, 70)])
    d.drop_shadow(body, dy=5)
    d.shape(tip, artlib.shade(c, 0.25), outline=5)
    d.shape(body, c, shade_dx=-3, shade_dy=-5, highlight=(120, 36, 70, 6), outline=5)
    d.fill(rrect(250, 22, 14, 56, 4), artlib.shade(c, 0.3))
    d.outline(rrect(250, 22, 14, 56, 4), 3)
    # The disc behind the pen's number (the label is the template's text).
    d.shape(circle(70, 50, 32), "#FFFFFF", shade_dx=-2, shade_dy=-3, outline=5)
    return d


# --- the pictures: closed line-art areas, each with the seed point its number is shown at ----------------------

def star(cx, cy, r1, r2, n=5, turn=-90):
    pts = []
    for i in range(n * 2):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(turn + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts)


def heart(cx, cy, s):
    return (f"M{cx:.1f},{cy + s * 0.9:.1f} C{cx - s * 1.4:.1f},{cy:.1f} {cx - s * 0.9:.1f},{cy - s * 1.1:.1f} "
            f"{cx:.1f},{cy - s * 0.45:.1f} C{cx + s * 0.9:.1f},{cy - s * 1.1:.1f} {cx + s * 1.4:.1f},{cy:.1f} "
            f"{cx:.1f},{cy + s * 0.9:.1f} Z")


def cloud(cx, cy, s):
    return (f"M{cx - s:.1f},{cy + s * 0.4:.1f} C{cx - s * 1.5:.1f},{cy + s * 0.4:.1f} {cx - s * 1.4:.1f},{cy - s * 0.5:.1f} "
            f"{cx - s * 0.8:.1f},{cy - s * 0.4:.1f} C{cx - s * 0.7:.1f},{cy - s * 1.1:.1f} {cx + s * 0.4:.1f},{cy - s * 1.1:.1f} "
            f"{cx + s * 0.5:.1f},{cy - s * 0.5:.1f} C{cx + s * 1.4:.1f},{cy - s * 0.7:.1f} {cx + s * 1.5:.1f},{cy + s * 0.4:.1f} "
            f"{cx + s:.1f},{cy + s * 0.4:.1f} Z")


# Each picture: (areas, extra strokes). An area is (path, seed x, seed y, pen).
def ball():
    c = circle(445, 300, 200)
    lines = ["M385,110 C300,220 300,380 385,490", "M505,110 C590,220 590,380 505,490"]
    return [(c, 283, 300, 13), (None, 445, 300, 3), (None, 607, 300, 1)], lines


def balloons():
    areas = [(ellipse(300, 220, 90, 110), 300, 220, 1), (ellipse(470, 190, 90, 110), 470, 190, 7),
             (ellipse(640, 230, 90, 110), 640, 230, 3), (cloud(150, 480, 60), 150, 480, 6),
             (heart(760, 480, 50), 760, 485, 9)]
    lines = ["M300,330 C290,390 320,430 380,520", "M470,300 C460,380 430,430 400,520", "M640,340 C620,420 500,450 420,520"]
    return areas, lines


def fish():
    areas = [(ellipse(420, 300, 200, 120), 380, 300, 2), (poly([(620, 300), (760, 190), (760, 410)]), 720, 300, 3),
             (circle(300, 270, 28), 300, 270, 6), (ellipse(440, 175, 70, 22), 440, 175, 9),
             (circle(160, 150, 30), 160, 150, 7), (circle(120, 250, 20), 120, 250, 7), (circle(170, 450, 36), 170, 450, 7)]
    lines = ["M520,240 C540,280 540,320 520,360"]
    return areas, lines


def house():
    areas = [(rrect(280, 270, 330, 240, 10), 350, 470, 1), (poly([(250, 275), (445, 120), (640, 275)]), 445, 220, 10),
             (rrect(405, 380, 80, 130, 8), 445, 450, 2), (rrect(310, 310, 70, 60, 6), 345, 340, 6),
             (rrect(520, 310, 70, 60, 6), 555, 340, 6), (circle(760, 120, 60), 760, 120, 3),
             (cloud(140, 130, 55), 140, 140, 7)]
    return areas, ["M80,520 L810,520"]


def flower():
    areas = [(circle(445, 220, 55), 445, 220, 3)]
    for i in range(6):
        a = math.radians(i * 60 - 90)
        x, y = 445 + 115 * math.cos(a), 220 + 115 * math.sin(a)
        areas.append((circle(x, y, 52), x, y, 9 if i % 2 == 0 else 11))
    areas += [(ellipse(365, 450, 60, 24), 365, 450, 5), (ellipse(525, 470, 60, 24), 525, 470, 5)]
    return areas, ["M445,390 L445,560"]


def sun_and_hills():
    areas = [(circle(200, 170, 90), 200, 170, 3), (cloud(560, 150, 70), 560, 160, 6),
             ("M60,560 C160,360 340,360 440,560 Z", 250, 500, 5), ("M400,560 C500,400 700,380 830,560 Z", 640, 500, 4),
             (star(760, 110, 40, 18), 760, 115, 2)]
    return areas, []


def car():
    areas = [(rrect(200, 260, 500, 150, 40), 300, 340, 1), (rrect(300, 170, 260, 100, 30), 350, 220, 6),
             (circle(320, 420, 55), 320, 420, 12), (circle(580, 420, 55), 580, 420, 12),
             (circle(700, 160, 40), 700, 160, 3)]
    return areas, ["M430,175 L430,265", "M60,480 L830,480"]


def tree():
    areas = [(rrect(410, 330, 70, 200, 10), 445, 450, 10), (cloud(445, 230, 150), 445, 180, 5),
             (circle(380, 270, 24), 380, 270, 1), (circle(520, 250, 24), 520, 250, 1), (circle(450, 300, 24), 450, 300, 1),
             (heart(150, 150, 40), 150, 155, 9)]
    return areas, ["M60,530 L830,530"]


def rocket():
    areas = [(rrect(385, 170, 120, 260, 40), 445, 380, 12), (poly([(385, 200), (445, 70), (505, 200)]), 445, 150, 1),
             (circle(445, 260, 32), 445, 260, 6), (poly([(385, 350), (320, 450), (385, 430)]), 365, 420, 2),
             (poly([(505, 350), (570, 450), (505, 430)]), 525, 420, 2), (star(180, 150, 45, 20), 180, 155, 3),
             (star(700, 360, 40, 18), 700, 365, 3)]
    return areas, []


def butterfly():
    areas = [(ellipse(445, 300, 22, 130), 445, 300, 10), (ellipse(330, 220, 95, 80), 320, 220, 8),
             (ellipse(560, 220, 95, 80), 570, 220, 8), (ellipse(345, 380, 75, 60), 340, 385, 11),
             (ellipse(545, 380, 75, 60), 550, 385, 11)]
    return areas, ["M440,175 C420,120 400,110 380,100", "M450,175 C470,120 490,110 510,100"]


def cupcake():
    areas = [(poly([(330, 330), (560, 330), (520, 520), (370, 520)]), 445, 440, 9),
             (cloud(445, 280, 130), 445, 250, 11), (circle(445, 140, 32), 445, 140, 1),
             (star(160, 160, 45, 20), 160, 165, 3), (heart(730, 420, 45), 730, 425, 9)]
    return areas, []


def boat():
    areas = [("M230,400 L660,400 L590,480 L300,480 Z", 445, 440, 10), (poly([(450, 120), (450, 380), (630, 380)]), 505, 330, 1),
             (poly([(430, 160), (430, 380), (290, 380)]), 390, 330, 3), (circle(160, 130, 55), 160, 130, 2),
             ("M60,560 C200,500 300,540 445,510 C600,480 700,540 830,500 L830,580 L60,580 Z", 445, 555, 7)]
    return areas, ["M440,110 L440,400"]


def icecream():
    areas = [(poly([(370, 330), (520, 330), (445, 540)]), 445, 400, 10), (circle(445, 270, 80), 445, 280, 11),
             (circle(445, 140, 65), 445, 140, 4), (circle(700, 160, 50), 700, 160, 6),
             (circle(180, 400, 50), 180, 400, 3)]
    return areas, []


def snail():
    areas = [(circle(480, 300, 130), 420, 250, 8), ("M200,440 L720,440 C720,470 700,480 680,480 L200,480 C170,480 170,440 200,440 Z", 300, 460, 3),
             (ellipse(240, 370, 50, 70), 240, 370, 3), (circle(700, 140, 45), 700, 140, 2)]
    lines = ["M480,300 C520,300 520,250 480,250 C420,250 420,340 480,340 C560,340 560,220 480,220"]
    return areas, lines


def present():
    areas = [(rrect(290, 280, 310, 230, 10), 350, 440, 1), (rrect(270, 230, 350, 60, 10), 330, 260, 9),
             (rrect(425, 290, 40, 220, 4), 445, 400, 3), (heart(445, 170, 50), 445, 175, 3),
             (star(150, 200, 50, 22), 150, 205, 4), (star(740, 200, 50, 22), 740, 205, 6)]
    return areas, []


PICTURES = {"Ball 1": ball, "31": balloons, "32": fish, "33": house, "34": flower, "35": sun_and_hills, "36": car,
            "37": tree, "38": rocket, "39": butterfly, "40": cupcake, "41": boat, "42": icecream, "43": snail,
            "44": present}


def write_picture(name, build):
    areas, lines = build()
    svg = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">']
    # A frame along the page's edge: the picture import centres the drawing's extent, so the extent must be the
    # page for the layout's points to land where they were drawn.
    svg.append(f'  <path d="{rrect(6, 6, W - 12, H - 12, 28)}" fill="none" stroke="{INK}" stroke-width="{STROKE}" '
               f'stroke-linejoin="round"/>')
    for d, *_ in areas:
        if d:
            svg.append(f'  <path d="{d}" fill="none" stroke="{INK}" stroke-width="{STROKE}" '
                       f'stroke-linecap="round" stroke-linejoin="round"/>')
    for d in lines:
        svg.append(f'  <path d="{d}" fill="none" stroke="{INK}" stroke-width="{STROKE}" '
                   f'stroke-linecap="round" stroke-linejoin="round"/>')
    svg.append("</svg>\n")
    with open(os.path.join(DATA, "ColorByNumber", name + ".svg"), "w", encoding="utf-8") as out:
        out.write("\n".join(svg))
    # Numbers in order of first use; the label's point is the seed (its box centre sits 24 to the right).
    numbers = {}
    layers = [{"name": "bg.png", "rect": [0, 0, W, H], "parentIndex": -1, "color": "#FFFFFF"}]
    for _, x, y, k in areas:
        n = numbers.setdefault(k, len(numbers) + 1)
        cx, cy = round(x) + 24, round(y)
        layers.append({"name": f"{n}_{k}.png", "rect": [cx - 20, cy - 20, cx + 20, cy + 20], "parentIndex": -1,
                       "color": PEN_COLOURS[k - 1]})
    with open(os.path.join(DATA, "JsonFile", name + "_layout.json"), "w", encoding="utf-8") as out:
        json.dump({"documentSize": {"x": W + 48, "y": H}, "layers": layers}, out, indent=1)
        out.write("\n")


def main():
    for name, build in PICTURES.items():
        write_picture(name, build)
    number_label("").save(os.path.join(DATA, "Art", "Numbers", "Label.svg"))
    for n in range(1, 14):
        number_label(str(n)).save(os.path.join(DATA, "Art", "Numbers", f"{n}.svg"))
    for k in range(1, 14):
        pen(k).save(os.path.join(DATA, "Art", "Gameplay", "NumberPens", f"Pen{k}.svg"))
    ids = [n for n in PICTURES if n.isdigit()]
    with open(os.path.join(DATA, "Csv", "ColorByNumber.csv"), "w", encoding="utf-8") as out:
        out.write(",".join(ids))


if __name__ == "__main__":
    main()
