#!/usr/bin/env python3
# Writes the built-in colouring pictures of the tap and brush modes: line art in ink on the 890 x 592 outline frame,
# every shape unfilled so that each closed area is a region a child fills. Also the help pictures (the apple of the
# tap mode, the air balloon of the brush mode) and the two plain sheets of the blank and glow modes.
#
#   python3 content/tools/make_pictures.py        (from the repository root)
#
# Check a picture with: colouring --outline data/SVGOtherMode/194.svg --out O.png --regions R.png
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import INK, circle, ellipse, poly, rrect  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
W, H = 890, 592
STROKE = 5


def path_bounds(d):
    """The box of a path of absolute M, L, H, V, C, Q, A and Z commands, as the paths here are written. An arc between
    the ends of a horizontal diameter (a half ellipse) counts its whole ellipse; other arcs (rounded corners) lie
    within their ends' box."""
    tokens = re.findall(r"[MLHVCQAZ]|-?\d+(?:\.\d+)?", d)
    xs, ys = [], []
    x = y = 0.0
    i, command = 0, None
    while i < len(tokens):
        if tokens[i].isalpha():
            command = tokens[i]
            i += 1
            if command == "Z":
                continue
        values = lambda n: [float(v) for v in tokens[i:i + n]]  # noqa: E731
        if command in "ML":
            x, y = values(2)
            i += 2
        elif command == "H":
            x = values(1)[0]
            i += 1
        elif command == "V":
            y = values(1)[0]
            i += 1
        elif command == "Q":
            cx, cy, ex, ey = values(4)
            i += 4
            for a, c, b, out in ((x, cx, ex, xs), (y, cy, ey, ys)):
                denominator = a - 2 * c + b
                if denominator:
                    t = (a - c) / denominator
                    if 0 < t < 1:
                        out.append((1 - t) ** 2 * a + 2 * (1 - t) * t * c + t * t * b)
            x, y = ex, ey
        elif command == "C":
            c1x, c1y, c2x, c2y, ex, ey = values(6)
            i += 6
            for step in range(1, 400):  # sampled finely enough for a box to a tenth of a pixel
                t = step / 400
                u = 1 - t
                xs.append(u ** 3 * x + 3 * u * u * t * c1x + 3 * u * t * t * c2x + t ** 3 * ex)
                ys.append(u ** 3 * y + 3 * u * u * t * c1y + 3 * u * t * t * c2y + t ** 3 * ey)
            x, y = ex, ey
        elif command == "A":
            rx, ry, _, _, _, ex, ey = values(7)
            i += 7
            if abs(ey - y) < 0.01 and abs(abs(ex - x) - 2 * rx) < 0.01:
                mx = (x + ex) / 2
                xs += [mx - rx, mx + rx]
                ys += [y - ry, y + ry]
            x, y = ex, ey
        xs.append(x)
        ys.append(y)
    return min(xs), min(ys), max(xs), max(ys)


def line_art(*paths, width=STROKE):
    pairs = [p if isinstance(p, tuple) else (p, width) for p in paths]
    body = "\n".join(
        f'  <path d="{d}" fill="none" stroke="{INK}" stroke-width="{w}" stroke-linecap="round" '
        f'stroke-linejoin="round"/>'
        for d, w in pairs)
    # The canvas centres a picture by its drawing's bounds; the cards and the outline over a saved painting show the
    # frame as drawn. Centring the drawing in the frame makes all three agree.
    boxes = [path_bounds(d) for d, _ in pairs]
    dx = W / 2 - (min(b[0] for b in boxes) + max(b[2] for b in boxes)) / 2
    dy = H / 2 - (min(b[1] for b in boxes) + max(b[3] for b in boxes)) / 2
    if abs(dx) >= 0.05 or abs(dy) >= 0.05:
        body = f'  <g transform="translate({dx:.1f},{dy:.1f})">\n{body}\n  </g>'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
            f'{body}\n</svg>\n')


def sheet(colour):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
            f'  <rect x="0" y="0" width="{W}" height="{H}" fill="{colour}"/>\n</svg>\n')


def seg(x1, y1, x2, y2):
    return f"M{x1:.1f},{y1:.1f} L{x2:.1f},{y2:.1f}"


def arc_path(cx, cy, r, a0, a1, steps=24):
    pts = [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
            cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]
    return "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in pts)


def ground(y=530):
    return seg(40, y, 850, y)


# --- the pictures ----------------------------------------------------------------------------------------------

def on_circle(cx, cy, r, degrees):
    return (cx + r * math.cos(math.radians(degrees)), cy + r * math.sin(math.radians(degrees)))


def cat():
    hx, hy, hr = 445, 205, 95
    ear_left = [on_circle(hx, hy, hr, -150), (360, 60), on_circle(hx, hy, hr, -112)]
    ear_right = [on_circle(hx, hy, hr, -68), (530, 60), on_circle(hx, hy, hr, -30)]
    return line_art(
        ellipse(445, 390, 150, 120),                       # body
        circle(hx, hy, hr),                                # head
        "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in ear_left),
        "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in ear_right),
        circle(410, 190, 16), circle(480, 190, 16),        # eyes
        poly([(433, 222), (457, 222), (445, 237)]),        # nose
        "M445,237 Q430,258 412,250 M445,237 Q460,258 478,250",
        "M593,410 Q700,380 690,280 Q685,250 710,245",       # tail
        ellipse(385, 500, 40, 22), ellipse(505, 500, 40, 22),  # paws
        ground())


def house():
    return line_art(
        poly([(265, 260), (625, 260), (625, 530), (265, 530)]),  # walls
        poly([(235, 260), (445, 95), (655, 260)]),         # roof
        rrect(405, 390, 80, 140, 8),                       # door
        rrect(300, 300, 80, 70, 4), seg(340, 300, 340, 370), seg(300, 335, 380, 335),
        rrect(510, 300, 80, 70, 4), seg(550, 300, 550, 370), seg(510, 335, 590, 335),
        "M540,169.6 L540,120 L585,120 L585,205",           # chimney, standing on the roof
        circle(120, 110, 50),                              # sun
        ground())


def fish():
    return line_art(
        ellipse(400, 300, 210, 130),                       # body
        poly([(600, 300), (760, 190), (760, 410)]),        # tail
        circle(290, 270, 24),                              # eye
        "M390,175 Q430,300 390,425",                       # gill line
        "M470,180 Q520,110 580,200",                       # top fin
        circle(150, 150, 26), circle(110, 95, 18), circle(170, 70, 14),  # bubbles
        "M60,540 Q150,500 240,540 Q330,580 420,540 Q510,500 600,540 Q690,580 780,540")


def car():
    return line_art(
        rrect(150, 260, 600, 150, 40),                     # body
        "M280,260 L350,150 L560,150 L640,260",             # cabin
        seg(455, 150, 455, 260),
        circle(290, 440, 60), circle(290, 440, 22),        # wheels
        circle(610, 440, 60), circle(610, 440, 22),
        ellipse(715, 310, 20, 26),                         # lamp
        ground(520))


def flower():
    cx, cy, r = 445, 200, 50
    petals = []
    for a in range(0, 360, 60):
        x0, y0 = on_circle(cx, cy, r, a - 30)
        x1, y1 = on_circle(cx, cy, r, a + 30)
        c0x, c0y = on_circle(cx, cy, 175, a - 38)
        c1x, c1y = on_circle(cx, cy, 175, a + 38)
        petals.append(f"M{x0:.1f},{y0:.1f} C{c0x:.1f},{c0y:.1f} {c1x:.1f},{c1y:.1f} {x1:.1f},{y1:.1f}")
    return line_art(
        *petals,
        circle(cx, cy, r),                                 # centre
        f"M{cx},{cy + r} L{cx},500",                       # stem
        "M445,430 Q360,380 330,440 Q380,480 445,450",       # leaves
        "M445,390 Q530,340 560,400 Q510,440 445,410",
        rrect(335, 500, 220, 60, 10))                      # pot


def butterfly():
    return line_art(
        ellipse(445, 310, 26, 130),                        # body
        circle(445, 140, 30),                              # head
        "M432,113 Q400,60 370,70 M458,113 Q490,60 520,70",  # feelers
        "M420,260 Q260,90 180,200 Q130,300 420,320 Z",      # wings
        "M470,260 Q630,90 710,200 Q760,300 470,320 Z",
        "M420,340 Q230,340 250,450 Q290,520 425,390 Z",
        "M470,340 Q660,340 640,450 Q600,520 465,390 Z",
        circle(260, 210, 30), circle(630, 210, 30))


def rocket():
    return line_art(
        "M445,60 Q540,160 530,400 L360,400 Q350,160 445,60 Z",  # hull
        circle(445, 220, 48),                                   # window
        "M360,310 L280,420 L360,400 M530,310 L610,420 L530,400",  # fins
        "M390,400 Q445,520 500,400",                            # flame
        poly([(130, 100), (145, 135), (180, 140), (152, 162), (160, 198), (130, 178), (100, 198), (108, 162),
              (80, 140), (115, 135)]),                          # stars
        poly([(730, 330), (745, 365), (780, 370), (752, 392), (760, 428), (730, 408), (700, 428), (708, 392),
              (680, 370), (715, 365)]),
        circle(720, 120, 55))                                   # planet


def boat():
    return line_art(
        "M170,360 L720,360 L630,470 L260,470 Z",            # hull
        seg(445, 360, 445, 90),                             # mast
        poly([(455, 100), (455, 330), (660, 330)]),          # sails
        poly([(435, 130), (435, 330), (270, 330)]),
        circle(330, 410, 22), circle(445, 410, 22), circle(560, 410, 22),  # port holes
        "M40,520 Q130,480 220,520 Q310,560 400,520 Q490,480 580,520 Q670,560 760,520 Q810,500 850,515",
        circle(760, 110, 50))


def tree():
    return line_art(
        "M400,530 L415,330 L475,330 L490,530",              # trunk
        "M300,340 Q200,300 250,220 Q230,120 340,120 Q380,50 460,80 Q550,40 590,120 Q690,130 650,230 "
        "Q700,320 590,340 Z",                               # crown
        circle(380, 200, 24), circle(520, 170, 24), circle(560, 270, 24),  # apples
        "M410,430 Q380,410 370,430",
        ground())


def snail():
    # The shell stands on the body's back: its arc ends on the body's top line, so no sliver lies between them.
    a = math.degrees(math.asin(110 / 150))
    return line_art(
        "M250,470 Q240,440 300,440 L660,440 Q680,330 730,320 Q780,320 775,380 L770,440 Q770,470 730,470 Z",  # body
        arc_path(470, 330, 150, 180 - a, 360 + a, steps=48),  # shell
        circle(470, 330, 80), circle(470, 330, 35),
        seg(722, 322, 705, 240), seg(748, 322, 775, 245),   # feelers
        circle(705, 228, 12), circle(777, 233, 12),
        circle(748, 360, 10),                               # eye
        ground(530))


def ice_cream():
    return line_art(
        poly([(350, 335), (540, 335), (445, 555)]),         # cone
        seg(378, 400, 512, 400), seg(408, 470, 482, 470),   # its bands
        "M340,335 Q315,290 365,265 Q360,195 445,190 Q530,195 525,265 Q575,290 550,335 Z",  # scoop
        circle(445, 140, 26),                               # cherry
        "M445,114 Q450,80 480,70")


def on_ellipse(cx, cy, rx, ry, degrees):
    return (cx + rx * math.cos(math.radians(degrees)), cy + ry * math.sin(math.radians(degrees)))


def owl():
    cx, cy, rx, ry = 445, 320, 170, 200
    def ear(a0, tip, a1):
        (x0, y0), (x1, y1) = on_ellipse(cx, cy, rx, ry, a0), on_ellipse(cx, cy, rx, ry, a1)
        return f"M{x0:.1f},{y0:.1f} L{tip[0]},{tip[1]} L{x1:.1f},{y1:.1f}"
    def wing(a0, a1, bulge):
        (x0, y0), (x1, y1) = on_ellipse(cx, cy, rx, ry, a0), on_ellipse(cx, cy, rx, ry, a1)
        return f"M{x0:.1f},{y0:.1f} Q{bulge[0]},{bulge[1]} {x1:.1f},{y1:.1f}"
    return line_art(
        ellipse(cx, cy, rx, ry),                            # body
        ear(-145, (315, 60), -115), ear(-65, (575, 60), -35),
        circle(380, 250, 55), circle(510, 250, 55),         # eyes
        circle(380, 250, 22), circle(510, 250, 22),
        poly([(425, 300), (465, 300), (445, 340)]),         # beak
        "M340,390 Q445,470 550,390",                        # belly line
        wing(170, 120, (190, 420)), wing(10, 60, (700, 420)),
        seg(80, 560, 810, 560))


def apple():
    return line_art(
        "M445,180 Q340,110 270,190 Q200,290 270,420 Q340,530 445,480 Q550,530 620,420 Q690,290 620,190 "
        "Q550,110 445,180 Z",
        "M445,180 Q440,120 470,80",                         # stalk
        "M460,120 Q540,60 600,110 Q530,160 460,120 Z")      # leaf


def air_balloon():
    return line_art(
        "M445,60 Q620,60 620,240 Q620,340 500,420 L390,420 Q270,340 270,240 Q270,60 445,60 Z",  # envelope
        "M445,60 Q370,200 390,420 M445,60 Q520,200 500,420",   # gores
        seg(395, 420, 405, 480), seg(495, 420, 485, 480),      # ropes
        rrect(395, 480, 100, 70, 10),                          # basket
        "M80,200 Q110,160 150,180 Q190,150 220,190 Q250,200 230,230 L90,230 Q60,220 80,200 Z",  # clouds
        "M660,380 Q690,340 730,360 Q770,330 800,370 Q830,380 810,410 L670,410 Q640,400 660,380 Z")


PICTURES = [cat, house, fish, car, flower, butterfly, rocket, boat, tree, snail, ice_cream, owl]
FIRST_ID = 194  # ids 1 to 193 are the picture packs'


def write(relative, text):
    path = os.path.join(ROOT, "data", relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    ids = []
    for offset, draw in enumerate(PICTURES):
        ids.append(str(FIRST_ID + offset))
        write(f"SVGOtherMode/{ids[-1]}.svg", draw())
    write("SVGOtherMode/Apple.svg", apple())
    write("ColorByNumber/Airballoon 1.svg", air_balloon())
    write("SVGOtherMode/White.svg", sheet("#FFFFFF"))
    write("SVGOtherMode/black.svg", sheet("#000000"))
    # The list also names the picture packs' pictures, which this script does not draw: keep them after its own.
    listed = os.path.join(ROOT, "data", "Csv", "OtherMode.csv")
    kept = []
    if os.path.exists(listed):
        with open(listed, encoding="utf-8") as f:
            kept = [i for i in f.read().strip().split(",") if i and i not in ids]
    write("Csv/OtherMode.csv", ",".join(ids + kept) + "\n")


if __name__ == "__main__":
    main()
