#!/usr/bin/env python3
# Writes the art of the start-up scene and the onboarding pages: the splash, the stage behind the intro, the logo
# emblem, the loading bar and spinner, the three pictures of the second intro, the onboarding pictures, ground and
# confetti (data/Art/Startup/, data/Art/Onboarding/); the model sheets of Wombo and Mirri; and the intro and
# celebration animations the lion and the rabbit play (added to their sheets through make_characters.py).
# Run by hand when the art changes; the output is committed.
#   python3 content/tools/make_startup_art.py
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import make_characters as mc  # noqa: E402
from artlib import INK, Drawing, circle, colour, ellipse, poly, rrect, shade, tint  # noqa: E402

ROOT = mc.ROOT
STARTUP = os.path.join(ROOT, "data", "Art", "Startup")
ONBOARDING = os.path.join(ROOT, "data", "Art", "Onboarding")
RAINBOW = ("berry", "tangerine", "sun", "grass", "sea", "grape")

WOMBO = "sea"
WOMBO_BELLY = tint("sea", 0.7)
MIRRI = "berry"
MIRRI_BELLY = tint("berry", 0.75)


# --- scenery ---------------------------------------------------------------------------------------------------

def sky_and_hills(d, w, h, horizon=0.62):
    d.add(f'<rect width="{w}" height="{h}" fill="{colour("sky")}"/>')
    d.add(f'<rect y="{h * 0.35:.1f}" width="{w}" height="{h * 0.65:.1f}" fill="{tint("sky", 0.3)}"/>')
    d.add(f'<rect y="{h * 0.5:.1f}" width="{w}" height="{h * 0.5:.1f}" fill="{tint("sky", 0.5)}"/>')
    for cx, cy, s in ((w * 0.16, h * 0.18, 1.0), (w * 0.8, h * 0.12, 0.8), (w * 0.55, h * 0.26, 0.6)):
        puff = " ".join([ellipse(cx, cy, 60 * s, 26 * s), circle(cx - 28 * s, cy - 14 * s, 26 * s),
                         circle(cx + 16 * s, cy - 22 * s, 32 * s)])
        d.blob(puff, "cloud", dx=-3, dy=-3, width=4)
    y = h * horizon
    back = f"M0,{y:.1f} Q{w * 0.25:.1f},{y - 90:.1f} {w * 0.5:.1f},{y - 20:.1f} T{w:.1f},{y - 50:.1f} V{h} H0 Z"
    d.shape(back, tint("grass", 0.25), shade_dx=-3, shade_dy=-6, outline=4)
    front = f"M0,{y + 60:.1f} Q{w * 0.35:.1f},{y - 10:.1f} {w * 0.7:.1f},{y + 50:.1f} T{w:.1f},{y + 30:.1f} V{h} H0 Z"
    d.shape(front, "grass", shade_dx=-3, shade_dy=-6, outline=4)


def sun(d, cx, cy, r):
    for i in range(12):
        a = math.radians(i * 30)
        ray = poly([(cx + math.cos(a - 0.12) * r * 1.15, cy + math.sin(a - 0.12) * r * 1.15),
                    (cx + math.cos(a) * r * 1.55, cy + math.sin(a) * r * 1.55),
                    (cx + math.cos(a + 0.12) * r * 1.15, cy + math.sin(a + 0.12) * r * 1.15)])
        d.shape(ray, "sun", shade_dx=0, shade_dy=-2, outline=3)
    d.shape(circle(cx, cy, r), "sun", highlight=(cx - r * 0.35, cy - r * 0.4, r * 0.3, r * 0.18))


def emblem(d, cx, cy, s=1.0):
    """The game's emblem: a rainbow arc over three crayons and a star; it says 'colouring' without words."""
    for i, c in enumerate(RAINBOW):
        r = (150 - i * 16) * s
        arc = f"M{cx - r:.1f},{cy:.1f} A{r:.1f},{r:.1f} 0 0 1 {cx + r:.1f},{cy:.1f}"
        d.line(arc, 20 * s, "ink")
        d.line(arc, 13 * s, c)
    for i, c in enumerate(("berry", "sun", "sea")):
        x = cx + (i - 1) * 52 * s
        top = cy - 40 * s - (16 * s if i == 1 else 0)
        body = rrect(x - 18 * s, top, 36 * s, 110 * s, 8 * s)
        tip = poly([(x - 18 * s, top + 2), (x, top - 36 * s), (x + 18 * s, top + 2)])
        d.drop_shadow(body, dy=5)
        d.shape(tip, tint("paper", 0.2), shade_dx=-2, shade_dy=-2, outline=4)
        d.shape(poly([(x - 7 * s, top - 22 * s), (x, top - 36 * s), (x + 7 * s, top - 22 * s)]), c,
                shade_dx=0, shade_dy=0, outline=3)
        d.shape(body, c, shade_dx=-4, shade_dy=0, highlight=(x - 8 * s, top + 40 * s, 4 * s, 30 * s), outline=4)
        d.fill(rrect(x - 18 * s, top + 24 * s, 36 * s, 10 * s, 2), shade(c, 0.3))
    star(d, cx + 118 * s, cy - 110 * s, 26 * s, "sun")
    star(d, cx - 126 * s, cy - 96 * s, 16 * s, "cloud")


def star(d, cx, cy, r, c):
    pts = []
    for i in range(10):
        a = math.radians(-90 + i * 36)
        rr = r if i % 2 == 0 else r * 0.48
        pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    d.shape(poly(pts), c, shade_dx=-2, shade_dy=-2, highlight=(cx - r * 0.2, cy - r * 0.3, r * 0.2, r * 0.12),
            outline=4)


def splash():
    w, h = 1136, 640
    d = Drawing(w, h)
    sky_and_hills(d, w, h, 0.7)
    sun(d, 150, 130, 56)
    emblem(d, w / 2, h * 0.58, 1.3)
    return d


def stage():
    w, h = 1136, 640
    d = Drawing(w, h)
    sky_and_hills(d, w, h, 0.6)
    sun(d, 980, 110, 46)
    # Bunting across the top: a string of pennants in the rainbow colours.
    d.line(f"M0,40 Q{w / 2},110 {w},40", 4, "ink")
    for i in range(13):
        t = (i + 0.5) / 13
        x = w * t
        y = 40 + 70 * 4 * t * (1 - t) * 1.0
        flag = poly([(x - 22, y - 2), (x + 22, y - 2), (x, y + 40)])
        d.shape(flag, RABBIT_OR(i), shade_dx=-2, shade_dy=-3, outline=3.5)
    return d


def RABBIT_OR(i):
    return RAINBOW[i % len(RAINBOW)]


def logo():
    d = Drawing(360, 260)
    d.ground_shadow(180, 236, 150, 14)
    emblem(d, 180, 190, 1.0)
    return d


BAR_WIDTH = 560


def bar_track():
    d = Drawing(BAR_WIDTH, 52)
    body = rrect(4, 4, BAR_WIDTH - 8, 40, 20)
    d.drop_shadow(body, dy=5)
    d.fill(body, shade("paper", 0.12))
    d.add(f'<path d="{body}" fill="{colour("paper")}" transform="translate(0,-3)"/>')
    d.outline(body, 4)
    return d


def bar_fill():
    d = Drawing(BAR_WIDTH, 52)
    body = rrect(10, 10, BAR_WIDTH - 20, 28, 14)
    d.shape(body, "grass", shade_dx=0, shade_dy=-5, highlight=(BAR_WIDTH * 0.3, 16, BAR_WIDTH * 0.25, 4), outline=3)
    return d


def spinner():
    d = Drawing(96, 96)
    for i, c in enumerate(RAINBOW):
        a = math.radians(i * 60 - 90)
        r = 8 + i * 1.2
        dot = circle(48 + math.cos(a) * 32, 48 + math.sin(a) * 32, r)
        d.shape(dot, c, shade_dx=-1, shade_dy=-2, outline=3)
    return d


def balloons():
    d = Drawing(200, 260)
    for (x, y, c) in ((60, 80, "berry"), (110, 60, "sun"), (150, 96, "sea")):
        d.line(f"M{x},{y + 52} Q{x + 10},{y + 110} 100,250", 3, "ink")
        b = ellipse(x, y, 36, 46)
        d.shape(b, c, highlight=(x - 12, y - 18, 8, 12))
        d.shape(poly([(x - 7, y + 52), (x, y + 44), (x + 7, y + 52)]), c, outline=3)
    return d


def kite():
    d = Drawing(200, 260)
    d.line("M100,150 Q70,200 110,230 T90,258", 3, "ink")
    for i, y in enumerate((190, 215, 240)):
        d.shape(poly([(86 + i * 6, y), (100 + i * 6, y - 8), (100 + i * 6, y + 8)]), RAINBOW[i], outline=3)
    body = poly([(100, 10), (170, 80), (100, 150), (30, 80)])
    d.shape(body, "grape", highlight=(80, 60, 18, 12))
    d.line("M100,10 L100,150 M30,80 L170,80", 4, "ink")
    return d


def flowers():
    d = Drawing(240, 160)
    d.ground_shadow(120, 150, 100, 10)
    for x, c, hgt in ((50, "berry", 90), (120, "sun", 120), (190, "grape", 80)):
        d.line(f"M{x},150 L{x},{150 - hgt}", 6, "leaf")
        d.shape(ellipse(x - 16, 150 - hgt * 0.45, 16, 7), "grass", shade_dx=-1, shade_dy=-2, outline=3)
        cy = 150 - hgt
        petals = " ".join(circle(x + math.cos(math.radians(a)) * 15, cy + math.sin(math.radians(a)) * 15, 12)
                          for a in range(0, 360, 60))
        d.blob(petals, c, dx=-2, dy=-2, width=3.5)
        d.shape(circle(x, cy, 9), "sun" if c != "sun" else "tangerine", shade_dx=-1, shade_dy=-1, outline=3)
    return d


# --- onboarding pictures ---------------------------------------------------------------------------------------

def impact():
    """Children's hands around a round world with hearts: what the app gives."""
    d = Drawing(420, 320)
    d.ground_shadow(210, 300, 150, 14)
    world = circle(210, 160, 120)
    d.shape(world, "sea", highlight=(160, 90, 36, 20))
    land = " ".join([ellipse(170, 130, 50, 34), ellipse(250, 200, 56, 30), ellipse(250, 100, 26, 18)])
    d.blob(land, "grass", dx=-2, dy=-3, width=3)
    d.outline(world, 5)
    for x, y, r in ((80, 70, 26), (350, 80, 22), (360, 240, 18), (60, 230, 20)):
        heart(d, x, y, r)
    return d


def heart(d, cx, cy, r, c="berry"):
    p = (f"M{cx:.1f},{cy + r:.1f} C{cx - r * 1.6:.1f},{cy:.1f} {cx - r * 0.8:.1f},{cy - r * 1.1:.1f} "
         f"{cx:.1f},{cy - r * 0.35:.1f} C{cx + r * 0.8:.1f},{cy - r * 1.1:.1f} {cx + r * 1.6:.1f},{cy:.1f} "
         f"{cx:.1f},{cy + r:.1f} Z")
    d.shape(p, c, shade_dx=-2, shade_dy=-3, highlight=(cx - r * 0.45, cy - r * 0.3, r * 0.2, r * 0.14), outline=4)


def story_book():
    """An open picture book with stars rising out of it: the story of the game."""
    d = Drawing(420, 320)
    d.ground_shadow(210, 296, 170, 14)
    left = "M40,100 Q120,70 205,110 L205,280 Q120,245 40,270 Z"
    right = "M215,110 Q300,70 380,100 L380,270 Q300,245 215,280 Z"
    d.shape(left, "paper", shade_dx=-3, shade_dy=-4, outline=5)
    d.shape(right, "paper", shade_dx=-3, shade_dy=-4, outline=5)
    d.shape(rrect(200, 104, 20, 180, 8), "tangerine", shade_dx=-2, shade_dy=0, outline=4)
    for i in range(4):
        y = 140 + i * 30
        d.line(f"M70,{y} Q120,{y - 12} 180,{y + 4}", 5, tint("ink", 0.6))
    d.shape(circle(300, 190, 46), "sun", highlight=(284, 170, 12, 8))
    for x, y, r, c in ((120, 50, 22, "sun"), (210, 28, 16, "berry"), (300, 56, 20, "grape")):
        star(d, x, y, r, c)
    return d


def parents():
    """A grown-up's big hand and a child's small hand under a heart: the page for parents."""
    d = Drawing(420, 320)
    d.ground_shadow(210, 300, 150, 14)
    shield = "M210,40 L340,80 Q340,220 210,290 Q80,220 80,80 Z"
    d.shape(shield, "grass", highlight=(150, 90, 30, 18))
    heart(d, 210, 160, 62, "berry")
    star(d, 340, 60, 20, "sun")
    star(d, 80, 260, 16, "sun")
    return d


def ground_strip():
    d = Drawing(1136, 180)
    top = "M0,40 Q160,10 320,34 T640,30 T960,26 T1136,36 V180 H0 Z"
    d.shape(top, "grass", shade_dx=0, shade_dy=-8, outline=4)
    for i in range(18):
        x = 30 + i * 64
        d.line(f"M{x},{70 + (i % 3) * 20} q6,-14 12,0", 4, shade("grass", 0.25))
    for x, c in ((90, "berry"), (380, "sun"), (700, "grape"), (1010, "cloud")):
        d.shape(circle(x, 60, 10), c, shade_dx=-1, shade_dy=-1, outline=3)
    return d


def confetti():
    d = Drawing(600, 400)
    k = 0
    for row in range(6):
        for col in range(9):
            k += 1
            x = 30 + col * 66 + (row % 2) * 30
            y = 30 + row * 64 + (col * 17 % 23)
            c = RAINBOW[(row + col) % len(RAINBOW)]
            angle = (k * 37) % 180
            if k % 3 == 0:
                d.shape(circle(x, y, 8), c, shade_dx=-1, shade_dy=-1, outline=2.5)
            else:
                piece = rrect(x - 5, y - 12, 10, 24, 3)
                d.add(f'<g transform="rotate({angle},{x},{y})">')
                d.shape(piece, c, shade_dx=-1, shade_dy=-1, outline=2.5)
                d.add("</g>")
    return d


# --- Wombo and Mirri -------------------------------------------------------------------------------------------

def round_head(body_colour, belly, ears, w=170, h=150):
    d = Drawing(w, h)
    cx = w / 2
    for ex, ey, er in ears:
        ear = circle(cx + ex, ey, er)
        d.shape(ear, body_colour, shade_dx=-2, shade_dy=-3, outline=4.5)
        d.fill(circle(cx + ex, ey + 2, er * 0.55), mc.BLUSH, opacity=0.5)
    face = ellipse(cx, 82, 76, 62)
    d.shape(face, body_colour, shade_dx=-4, shade_dy=-7, highlight=[(cx - 34, 44, 24, 11)])
    for bx in (cx - 48, cx + 48):
        d.fill(ellipse(bx, 102, 14, 9), mc.BLUSH, opacity=0.4)
    d.fill(ellipse(cx, 108, 34, 22), belly)
    nose = ellipse(cx, 96, 12, 8)
    d.fill(nose, INK)
    d.fill(ellipse(cx - 4, 94, 4, 2), "cloud", opacity=0.6)
    d.outline(face, 5)
    return d


def pointed_ears_head(body_colour, belly, w=170, h=160):
    d = Drawing(w, h)
    cx = w / 2
    for side in (-1, 1):
        ear = poly([(cx + side * 30, 46), (cx + side * 66, 4), (cx + side * 74, 62)])
        d.shape(ear, body_colour, shade_dx=-2, shade_dy=-2, outline=4.5)
        d.fill(poly([(cx + side * 40, 46), (cx + side * 62, 20), (cx + side * 66, 54)]), mc.BLUSH, opacity=0.55)
    face = ellipse(cx, 92, 74, 62)
    d.shape(face, body_colour, shade_dx=-4, shade_dy=-7, highlight=[(cx - 34, 54, 24, 11)])
    for bx in (cx - 46, cx + 46):
        d.fill(ellipse(bx, 112, 14, 9), mc.BLUSH, opacity=0.45)
    d.fill(" ".join([ellipse(cx - 14, 118, 18, 14), ellipse(cx + 14, 118, 18, 14)]), belly)
    nose = poly([(cx - 9, 104), (cx + 9, 104), (cx, 113)])
    d.fill(nose, shade("berry", 0.35))
    d.outline(nose, 3)
    for side in (-1, 1):
        for k in (-1, 1):
            d.line(f"M{cx + side * 24},{116 + k * 4} L{cx + side * 58},{110 + k * 10}", 3, "ink")
    d.outline(face, 5)
    return d


def plain_body(body_colour, belly, w=130, h=130):
    d = Drawing(w, h)
    body = rrect(8, 8, w - 16, h - 16, 52)
    d.shape(body, body_colour, shade_dx=-5, shade_dy=-6, highlight=[(40, 28, 18, 11)])
    d.fill(ellipse(w / 2, 76, 32, 36), belly)
    d.outline(body, 5)
    return d


def friend_rig(name, body_colour, belly, head, head_y, tail):
    r = mc.Rig(name.lower(), 280, 380)
    parts = {
        "ground": mc.ground(), "tail": tail, "leg": mc.limb(body_colour, 46, 64, foot=True, pad=belly),
        "body": plain_body(body_colour, belly), "head": head, "eyes_open": mc.eyes_open(),
        "eyelids": mc.eyelids(body_colour), "eyes_happy": mc.eyes_happy(body_colour),
        "mouth_smile": mc.mouth("smile"), "mouth_open": mc.mouth("open"), "mouth_o": mc.mouth("o"),
        "arm": mc.limb(body_colour, 38, 70), "paw": mc.paw(belly, "paw", 46),
    }
    for image, drawing in parts.items():
        r.part(image, drawing)
    P = parts
    r.bone("root")
    r.bone("hips", "root", y=62)
    r.bone("body", "hips")
    r.bone("tail", "hips", x=-50, y=18)
    r.bone("leg_l", "hips", x=-26, y=6)
    r.bone("leg_r", "hips", x=26, y=6)
    r.bone("head", "body", y=104)
    r.bone("arm_l", "body", x=-48, y=80, rotation=-25)
    r.bone("hand_l", "arm_l", y=-60)
    r.bone("arm_r", "body", x=48, y=80, rotation=25)
    r.bone("hand_r", "arm_r", y=-60)
    r.slot("ground", "root", "ground", ground=mc.att("ground", P["ground"], y=4))
    r.slot("tail", "tail", "tail", tail=mc.att("tail", P["tail"]))
    r.slot("leg_l", "leg_l", "leg", leg=mc.att("leg", P["leg"], y=-30))
    r.slot("leg_r", "leg_r", "leg", leg=mc.att("leg", P["leg"], y=-30))
    r.slot("body", "body", "body", body=mc.att("body", P["body"], y=50))
    r.slot("head", "head", "head", head=mc.att("head", P["head"], y=head_y))
    r.slot("eyes", "head", "eyes", eyes=mc.att("eyes_open", P["eyes_open"], y=head_y + 8),
           eyes_happy=mc.att("eyes_happy", P["eyes_happy"], y=head_y + 8))
    r.slot("eyelids", "head", None, eyelids=mc.att("eyelids", P["eyelids"], y=head_y + 8))
    r.slot("mouth", "head", "mouth_smile", **{k: mc.att(k, P[k], y=head_y - 46) for k in
                                              ("mouth_smile", "mouth_open", "mouth_o")})
    for side in ("l", "r"):
        r.slot(f"arm_{side}", f"arm_{side}", "arm", arm=mc.att("arm", P["arm"], y=-28))
        r.slot(f"hand_{side}", f"hand_{side}", "paw", paw=mc.att("paw", P["paw"]))
    r.animations["Idle"] = idle(2.4).json()
    return r


def wombo_tail():
    d = Drawing(40, 40)
    d.shape(circle(20, 20, 13), WOMBO, shade_dx=-2, shade_dy=-2, outline=4)
    return d


def mirri_tail():
    d = Drawing(110, 60)
    d.line("M8,46 Q50,56 90,18", 18, "ink")
    d.line("M8,46 Q50,56 90,18", 11, MIRRI)
    d.shape(circle(92, 16, 10), MIRRI_BELLY, shade_dx=-1, shade_dy=-2, outline=4)
    return d


# --- the animations every character of the intro shares ---------------------------------------------------------

def idle(duration):
    a = mc.Anim(duration)
    a.rotate("head", *mc.wave(duration, duration, 4))
    a.rotate("arm_l", *mc.wave(duration, duration / 2, 3))
    a.rotate("arm_r", *mc.wave(duration, duration / 2, -3))
    return mc.alive(a, [1.4])


INTRO_SECONDS = 6.0


def intro(variant, side, delay, lead=False):
    """One character's part in an intro: it hops in from its side, waves, dances with the others and takes a bow.
    Variant 1 waves first, variant 2 cheers with both arms; `delay` staggers the four characters."""
    T = INTRO_SECONDS
    a = mc.Anim(T)
    d = delay
    hop = [(0, -side * 260, 0), (d, -side * 260, 0)]
    for i in range(4):
        t = d + 0.2 + i * 0.25
        hop += [(t - 0.12, -side * 260 * (1 - (i + 0.5) / 4), 40), (t, -side * 260 * (1 - (i + 1) / 4), 0)]
    hop += [(3.2, 0, 0), (3.5, 0, 30), (3.8, 0, 0), (4.1, 0, 30), (4.4, 0, 0), (T, 0, 0)]
    a.move("hips", *hop)
    wave_at = d + 1.3
    if variant == 1:
        a.rotate("arm_r", (0, 0), (wave_at, 0), (wave_at + 0.3, 140), (wave_at + 0.6, 110), (wave_at + 0.9, 140),
                 (wave_at + 1.2, 110), (3.2, 40), (3.5, 120), (3.8, 40), (4.1, 120), (4.6, 0), (T, 0))
        a.rotate("arm_l", (0, 0), (3.2, 0), (3.5, -120), (3.8, -40), (4.1, -120), (4.6, 0), (T, 0))
    else:
        a.rotate("arm_r", (0, 0), (wave_at, 0), (wave_at + 0.3, 150), (wave_at + 0.9, 150), (3.2, 60),
                 (3.5, 150), (3.8, 60), (4.1, 150), (4.6, 0), (T, 0))
        a.rotate("arm_l", (0, 0), (wave_at, 0), (wave_at + 0.3, -150), (wave_at + 0.9, -150), (3.2, -60),
                 (3.5, -150), (3.8, -60), (4.1, -150), (4.6, 0), (T, 0))
    a.rotate("leg_l", (0, 0), (d, 0), (d + 0.3, 20), (d + 0.6, -20), (d + 0.9, 20), (d + 1.2, 0), (T, 0))
    a.rotate("leg_r", (0, 0), (d, 0), (d + 0.3, -20), (d + 0.6, 20), (d + 0.9, -20), (d + 1.2, 0), (T, 0))
    # The bow at the end, and the head swinging to the music while dancing.
    a.rotate("body", (0, 0), (3.2, 0), (3.5, 6 * side), (3.8, -6 * side), (4.1, 6 * side), (4.6, 0), (5.0, 0),
             (5.3, -18 * side), (5.7, -18 * side), (T, 0))
    a.rotate("head", (0, 0), (3.2, 0), (3.5, -8), (3.8, 8), (4.1, -8), (4.6, 0), (T, 0))
    a.rotate("tail", *mc.wave(T, 0.75, 18))
    talk_from = wave_at if lead else wave_at + 0.2
    a.show("mouth", (0, "mouth_smile"), (d + 0.2, "mouth_open"), (d + 1.2, "mouth_smile"),
           *[(round(t, 3), "mouth_open" if i % 2 == 0 else "mouth_smile") for i, t in
             enumerate([talk_from + k * 0.18 for k in range(6)])], (3.2, "mouth_open"), (5.0, "mouth_smile"))
    a.show("eyes", (0, "eyes"), (3.2, "eyes_happy"), (4.6, "eyes"), (5.3, "eyes_happy"), (5.8, "eyes"))
    return mc.alive(a, [d + 2.4, 5.6])


INTRO_PARTS = {  # prefix: (side it enters from, stagger in each variant)
    "Zu": (-1, (0.0, 0.3)), "TK": (1, (0.15, 0.0)), "W1": (-1, (0.35, 0.45)), "Mi": (1, (0.5, 0.15)),
}


def add_intros(rig, prefix):
    side, delays = INTRO_PARTS[prefix]
    for variant in (1, 2):
        rig.animations[f"New_Intro/{prefix}_Intro_N{variant}"] = intro(variant, side, delays[variant - 1],
                                                                      lead=prefix == "Zu").json()


# --- the onboarding celebration (lion and rabbit) ----------------------------------------------------------------

def celebration(rig, lion):
    A = rig.animations
    flip = "" if lion else "_Flip"
    pre = "Zu" if lion else "TK"
    arm = "arm_r" if lion else "arm_l"
    reach = 110 if lion else -110
    a = mc.Anim(0.6)
    a.rotate(arm, (0, 0), (0.4, reach), (0.6, reach * 0.9))
    a.show("mouth", (0, "mouth_smile"), (0.3, "mouth_open"))
    a.event(0.3, "Scale")
    A[f"500minllion/{pre}_N_500M_Point{flip}"] = mc.alive(a, []).json()
    a = mc.Anim(1.2)
    a.rotate(arm, (0, reach * 0.9), (0.6, reach), (1.2, reach * 0.9))
    a.show("mouth", *mc.talk_keys(0.1, 1.0))
    A[f"500minllion/{pre}_N_500M_Point_Loop{flip}"] = mc.alive(a, [0.8]).json()
    a = mc.Anim(0.5)
    a.rotate(arm, (0, reach * 0.9), (0.5, 0))
    A[f"500minllion/{pre}_N_500M_Point_R{flip}"] = mc.alive(a, []).json()
    a = mc.Anim(0.8)
    a.rotate("arm_l", (0, 0), (0.3, -150), (0.8, -140))
    a.rotate("arm_r", (0, 0), (0.3, 150), (0.8, 140))
    a.move("hips", (0, 0, 0), (0.2, 0, 36), (0.45, 0, 0), (0.8, 0, 0))
    a.show("mouth", (0, "mouth_open"))
    a.show("eyes", (0, "eyes_happy"))
    A[f"500minllion/{pre}_N_Yeah{flip}"] = mc.alive(a, []).json()
    a = mc.Anim(0.5)
    a.rotate("arm_l", (0, -140), (0.5, 0))
    a.rotate("arm_r", (0, 140), (0.5, 0))
    A[f"500minllion/{pre}_N_Yeah_R{flip}"] = mc.alive(a, []).json()
    if not lion:
        A["500minllion/TK_N_500M_Idle"] = idle(2.4).json()
    rig.events = dict(rig.events or {})
    rig.events["Scale"] = {}


def add_character_animations(lion, rabbit):
    """Called by make_characters.py before it writes the lion and the rabbit."""
    add_intros(lion, "Zu")
    add_intros(rabbit, "TK")
    celebration(lion, True)
    celebration(rabbit, False)


def stretch(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    with open(path, "w", encoding="utf-8") as f:
        f.write(text.replace("<svg ", '<svg preserveAspectRatio="none" ', 1))


def main():
    mc.Drawing._ids = 0
    for name, drawing in (("Splash", splash()), ("Stage", stage()), ("Logo", logo()), ("BarTrack", bar_track()),
                          ("BarFill", bar_fill()), ("Spinner", spinner()), ("Intro2_Balloons", balloons()),
                          ("Intro2_Kite", kite()), ("Intro2_Flowers", flowers())):
        drawing.save(os.path.join(STARTUP, name + ".svg"))
    for name, drawing in (("Impact", impact()), ("Story", story_book()), ("Parents", parents()),
                          ("Ground", ground_strip()), ("Confetti", confetti())):
        drawing.save(os.path.join(ONBOARDING, name + ".svg"))
    # The ground strip runs the whole width of any screen: it may stretch sideways.
    stretch(os.path.join(ONBOARDING, "Ground.svg"))
    wombo = friend_rig("Wombo", WOMBO, WOMBO_BELLY, round_head(WOMBO, WOMBO_BELLY, [(-58, 34, 24), (58, 34, 24)]),
                       60, wombo_tail())
    wombo.name_file = "Wombo"
    add_intros(wombo, "W1")
    mirri = friend_rig("Mirri", MIRRI, MIRRI_BELLY, pointed_ears_head(MIRRI, MIRRI_BELLY), 56, mirri_tail())
    mirri.name_file = "Mirri"
    add_intros(mirri, "Mi")
    mc.write(wombo, os.path.join(mc.CHARACTERS, "Wombo"))
    mc.write(mirri, os.path.join(mc.CHARACTERS, "Mirri"))
    # The lion and the rabbit: their sheets are written by make_characters.py, which adds these animations.
    mc.main()


if __name__ == "__main__":
    main()
