#!/usr/bin/env python3
# Writes the garden's living parts: the effect sprites (data/Art/Garden/Effects/), the piano, balloon stand,
# decor, egg and drawing board art (content/zumpogarden/GardenLife/), the egg's skeleton, and, through the hooks
# that make_garden_art.py calls, the characters' piano jump and jingles and these objects in "Screen-5".
# Run this script (it runs make_garden_art.py too, so the whole garden bundle comes out consistent).
import copy
import json
import math
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import Drawing, circle, colour, ellipse, poly, rrect, shade, tint  # noqa: E402
from make_room_art import Node, at  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "content", "zumpogarden")
LIFE = os.path.join(OUT, "GardenLife")
EFFECTS = os.path.join(ROOT, "data", "Art", "Garden", "Effects")
CONTENT = "/Scroll View/Viewport/Content"


def save_life(d, name):
    d.save(os.path.join(LIFE, name + ".svg"))


def life(name, w, h, draw):
    d = Drawing(w, h)
    draw(d, w, h)
    save_life(d, name)


# --- effect sprites (white, so each particle's colour tints them) -----------------------------------------------

def star_path(cx, cy, r_out, r_in, points=5, turn=-math.pi / 2):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = turn + i * math.pi / points
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts)


def effect_sprites():
    shutil.rmtree(EFFECTS, ignore_errors=True)

    def sprite(name, draw, size=64):
        d = Drawing(size, size)
        draw(d, size)
        d.save(os.path.join(EFFECTS, name + ".svg"))

    sprite("Star", lambda d, s: d.shape(star_path(s / 2, s / 2 + 2, s * 0.46, s * 0.2), "cloud", outline=3,
                                        shade_amount=0.08))
    sprite("Sparkle", lambda d, s: d.shape(star_path(s / 2, s / 2, s * 0.48, s * 0.12, 4), "cloud", outline=2,
                                           shade_amount=0.05))

    def note(d, s, double=False):
        if double:
            d.shape(f"M{s * 0.3},{s * 0.72} V{s * 0.18} L{s * 0.82},{s * 0.08} V{s * 0.62} L{s * 0.74},{s * 0.62} "
                    f"V{s * 0.26} L{s * 0.38},{s * 0.34} V{s * 0.72} Z", "cloud", outline=3)
            d.shape(ellipse(s * 0.24, s * 0.74, s * 0.14, s * 0.1), "cloud", outline=3)
            d.shape(ellipse(s * 0.68, s * 0.64, s * 0.14, s * 0.1), "cloud", outline=3)
        else:
            d.shape(f"M{s * 0.5},{s * 0.72} V{s * 0.1} Q{s * 0.72},{s * 0.16} {s * 0.8},{s * 0.36} "
                    f"Q{s * 0.66},{s * 0.26} {s * 0.58},{s * 0.28} V{s * 0.72} Z", "cloud", outline=3)
            d.shape(ellipse(s * 0.4, s * 0.74, s * 0.17, s * 0.12), "cloud", outline=3)

    sprite("Note", lambda d, s: note(d, s))
    sprite("NoteDouble", lambda d, s: note(d, s, True))
    sprite("Leaf", lambda d, s: (d.shape(f"M{s * 0.5},{s * 0.06} Q{s * 0.95},{s * 0.45} {s * 0.5},{s * 0.94} "
                                         f"Q{s * 0.05},{s * 0.45} {s * 0.5},{s * 0.06} Z", "cloud", outline=3,
                                         shade_amount=0.12),
                                 d.line(f"M{s * 0.5},{s * 0.16} V{s * 0.86}", 2.5, "ink", 0.5)))

    def flake(d, s):
        arms = ""
        for i in range(6):
            a = i * math.pi / 3
            x, y = s / 2 + s * 0.42 * math.cos(a), s / 2 + s * 0.42 * math.sin(a)
            arms += f"M{s / 2},{s / 2} L{x:.2f},{y:.2f} "
            for side in (-1, 1):
                bx, by = s / 2 + s * 0.26 * math.cos(a), s / 2 + s * 0.26 * math.sin(a)
                ex, ey = bx + s * 0.12 * math.cos(a + side * 0.8), by + s * 0.12 * math.sin(a + side * 0.8)
                arms += f"M{bx:.2f},{by:.2f} L{ex:.2f},{ey:.2f} "
        d.line(arms, 7, "ink")
        d.line(arms, 4, "cloud")

    sprite("Snowflake", flake)
    sprite("Zzz", lambda d, s: (d.line(f"M{s * 0.2},{s * 0.2} H{s * 0.8} L{s * 0.2},{s * 0.8} H{s * 0.8}", 12, "ink"),
                                d.line(f"M{s * 0.2},{s * 0.2} H{s * 0.8} L{s * 0.2},{s * 0.8} H{s * 0.8}", 7,
                                       "cloud")))
    sprite("Puff", lambda d, s: d.blob(" ".join(circle(s / 2 + s * 0.2 * math.cos(a), s / 2 + s * 0.18 * math.sin(a),
                                                       s * 0.2) for a in [i * math.pi / 3 for i in range(6)]),
                                       "cloud", width=3))
    sprite("Confetti", lambda d, s: d.shape(rrect(s * 0.2, s * 0.35, s * 0.6, s * 0.3, 4), "cloud", outline=3))


# --- the garden's living objects ---------------------------------------------------------------------------------

PIANO_W, PIANO_H = 720, 190
KEY_X = [70, 174, 265, 370, 455, 550, 655]


def piano(d, w, h):
    d.ground_shadow(w / 2, h - 8, w * 0.46, 10)
    for lx in (40, w - 60):
        d.shape(rrect(lx, h - 70, 20, 62, 6), "tangerine", outline=4)
    d.shape(rrect(10, 18, w - 20, h - 70, 26), "berry", highlight=(w * 0.25, 40, 120, 12), outline=6)
    d.shape(rrect(24, 60, w - 48, h - 130, 10), "paper", outline=4)
    top = 60
    keys_w = (w - 48) / 7
    for i in range(1, 7):
        x = 24 + keys_w * i
        d.line(f"M{x:.1f},{top} V{h - 70}", 4)
    for i in (0, 1, 3, 4, 5):
        x = 24 + keys_w * (i + 1) - 16
        d.shape(rrect(x, top, 32, (h - 130) * 0.55, 6), "ink", outline=0)
    for i, c in enumerate(("sun", "grass", "sea", "grape", "tangerine", "sky", "berry")):
        d.fill(circle(24 + keys_w * (i + 0.5), h - 86, 7), c)
    d.shape(rrect(w * 0.36, 26, w * 0.28, 24, 10), "sun", outline=4)


def stand(d, w, h):
    d.ground_shadow(w / 2, h - 10, w * 0.3, 10)
    d.shape(rrect(w / 2 - 70, h - 48, 140, 40, 16), "sea", highlight=(w / 2 - 30, h - 40, 30, 6), outline=5)
    d.shape(rrect(w / 2 - 9, h * 0.42, 18, h * 0.58 - 40, 8), "paper", outline=4)
    d.shape(circle(w / 2, h * 0.42, 16), "sun", outline=4)


def rope(d, w, h):
    d.line(f"M{w / 2},{h} Q{w * 0.35},{h * 0.5} {w / 2},0", 4, "ink", 0.8)


def balloon(c):
    def draw(d, w, h):
        d.line(f"M{w / 2},{h * 0.78} q-6,{h * 0.1} 0,{h * 0.22}", 3, "ink", 0.7)
        d.shape(ellipse(w / 2, h * 0.4, w * 0.42, h * 0.38), c, highlight=(w * 0.36, h * 0.24, w * 0.1, h * 0.08),
                outline=4)
        d.shape(poly([(w / 2 - 7, h * 0.8), (w / 2 + 7, h * 0.8), (w / 2, h * 0.76)]), c, outline=3)
    return draw


def tree(leaves, trunk="tangerine"):
    def draw(d, w, h):
        d.ground_shadow(w / 2, h - 8, w * 0.3, 10)
        d.shape(rrect(w / 2 - 20, h * 0.5, 40, h * 0.5 - 8, 12), shade(colour(trunk), 0.35), outline=5)
        crown = " ".join(circle(w / 2 + w * 0.26 * math.cos(a), h * 0.36 + h * 0.16 * math.sin(a), w * 0.24)
                         for a in [i * math.pi / 3.5 for i in range(7)])
        crown += " " + circle(w / 2, h * 0.32, w * 0.28)
        d.blob(crown, leaves, width=5)
        for cx, cy in ((0.34, 0.26), (0.62, 0.2), (0.7, 0.42), (0.4, 0.46)):
            d.fill(circle(w * cx, h * cy, 6), tint(colour(leaves), 0.45))
    return draw


def bushes(d, w, h):
    d.ground_shadow(w / 2, h - 6, w * 0.44, 8)
    blobs = " ".join(circle(w * x, h * y, h * r) for x, y, r in
                     ((0.2, 0.62, 0.34), (0.42, 0.46, 0.42), (0.64, 0.5, 0.38), (0.82, 0.64, 0.3)))
    d.blob(blobs, "grass", width=5)
    for cx, cy, c in ((0.3, 0.5, "berry"), (0.56, 0.36, "sun"), (0.74, 0.56, "berry")):
        d.shape(circle(w * cx, h * cy, 7), c, outline=2)


def pot(d, w, h):
    d.ground_shadow(w / 2, h - 6, w * 0.34, 8)
    for i, a in enumerate((-0.5, 0, 0.5)):
        x = w / 2 + math.sin(a) * 40
        d.line(f"M{w / 2},{h * 0.55} Q{x},{h * 0.35} {x},{h * 0.2}", 6, "leaf")
        d.shape(circle(x, h * 0.17, 16), ("sun", "berry", "grape")[i], outline=4)
        d.fill(circle(x, h * 0.17, 6), "paper")
    d.shape(f"M{w * 0.2},{h * 0.55} H{w * 0.8} L{w * 0.7},{h - 8} H{w * 0.3} Z", "tangerine",
            highlight=(w * 0.36, h * 0.64, 10, 14), outline=5)
    d.shape(rrect(w * 0.16, h * 0.52, w * 0.68, 16, 6), "tangerine", outline=4)


def butterfly_body(d, w, h):
    d.shape(ellipse(w / 2, h / 2, 6, h * 0.32), "ink", outline=0)
    d.line(f"M{w / 2},{h * 0.2} l-8,-10 M{w / 2},{h * 0.2} l8,-10", 3)


def butterfly_wings(d, w, h):
    for side in (-1, 1):
        cx = w / 2 + side * w * 0.24
        d.shape(ellipse(cx, h * 0.38, w * 0.22, h * 0.28), "grape", highlight=(cx - 6, h * 0.3, 6, 4), outline=4)
        d.shape(ellipse(w / 2 + side * w * 0.18, h * 0.72, w * 0.15, h * 0.18), "berry", outline=4)


def bird_house(d, w, h):
    d.shape(rrect(w / 2 - 8, h * 0.55, 16, h * 0.45, 6), shade(colour("tangerine"), 0.35), outline=4)
    d.shape(rrect(w * 0.2, h * 0.24, w * 0.6, h * 0.36, 8), "sun", highlight=(w * 0.34, h * 0.32, 12, 6), outline=5)
    d.shape(poly([(w * 0.1, h * 0.28), (w / 2, h * 0.04), (w * 0.9, h * 0.28)]), "berry", outline=5)
    d.shape(circle(w / 2, h * 0.42, 11), "ink", outline=0)
    d.shape(rrect(w / 2 - 16, h * 0.54, 32, 6, 3), "tangerine", outline=3)


def theme_tree(d, w, h):
    d.ground_shadow(w / 2, h - 8, w * 0.28, 9)
    d.shape(rrect(w / 2 - 14, h * 0.7, 28, h * 0.3 - 8, 8), shade(colour("tangerine"), 0.35), outline=4)
    for i, (y, ww) in enumerate(((0.5, 0.46), (0.32, 0.38), (0.14, 0.28))):
        d.shape(poly([(w / 2 - w * ww, h * (y + 0.24)), (w / 2, h * (y - 0.1)), (w / 2 + w * ww, h * (y + 0.24))]),
                "leaf", outline=5)
    for cx, cy, c in ((0.38, 0.62, "berry"), (0.6, 0.5, "sun"), (0.44, 0.36, "sea"), (0.58, 0.7, "grape")):
        d.shape(circle(w * cx, h * cy, 8), c, outline=3)
    d.shape(star_path(w / 2, h * 0.05, 16, 7), "sun", outline=3)


def board(d, w, h):
    # An easel: two legs, the frame the picture sits in, a shelf for the pencils.
    d.ground_shadow(w / 2, h - 8, w * 0.42, 10)
    for x0, x1 in ((w * 0.2, w * 0.12), (w * 0.8, w * 0.88)):
        d.line(f"M{x0},{h * 0.2} L{x1},{h - 10}", 22, "ink")
        d.line(f"M{x0},{h * 0.2} L{x1},{h - 10}", 14, shade(colour("tangerine"), 0.25))
    d.shape(rrect(w * 0.08, 8, w * 0.84, h * 0.8, 22), "tangerine", highlight=(w * 0.3, 24, 80, 8), outline=6)
    d.shape(rrect(w * 0.04, h * 0.8, w * 0.92, 26, 10), "tangerine", outline=5)


def pencil(c):
    def draw(d, w, h):
        # Lying with its tip to the right, so a pencil pulled out of the row points into the board.
        d.shape(rrect(4, 4, w - h * 0.9 - 4, h - 8, 6), c, highlight=(w * 0.4, h * 0.3, w * 0.3, 3), outline=4)
        d.shape(poly([(w - h * 0.95, 4), (w - h * 0.95, h - 4), (w - 4, h / 2)]), "paper", outline=4)
        d.shape(poly([(w - h * 0.35, h * 0.34), (w - h * 0.35, h * 0.66), (w - 4, h / 2)]), c, outline=3)
        d.shape(rrect(4, 4, 18, h - 8, 5), "berry", outline=3)
    return draw


def duster(d, w, h):
    d.shape(rrect(6, h * 0.42, w - 12, h * 0.54, 14), "sky", highlight=(w * 0.3, h * 0.56, 18, 5), outline=5)
    d.shape(rrect(w * 0.16, 6, w * 0.68, h * 0.42, 12), "grape", highlight=(w * 0.34, h * 0.16, 20, 5), outline=5)
    for x in (0.3, 0.5, 0.7):
        d.line(f"M{w * x},{h * 0.62} v{h * 0.2}", 3, "ink", 0.5)


def egg_stand(d, w, h):
    d.ground_shadow(w / 2, h - 10, w * 0.38, 10)
    d.blob(" ".join(circle(w * x, h - 26, 22) for x in (0.22, 0.4, 0.6, 0.78)), "grass", width=4)


def life_art():
    shutil.rmtree(LIFE, ignore_errors=True)
    life("piano", PIANO_W, PIANO_H, piano)
    life("balloon_stand", 320, 420, stand)
    life("rope", 40, 160, rope)
    for i, c in enumerate(("berry", "sea", "sun", "grape", "grass", "tangerine")):
        life(f"balloon_{i + 1}", 70, 96, balloon(c))
    life("front_tree", 280, 360, tree("grass"))
    life("back_tree", 240, 320, tree("leaf"))
    life("bushes", 230, 120, bushes)
    life("flower_pot", 130, 150, pot)
    life("butterfly_body", 60, 60, butterfly_body)
    life("butterfly_wings", 60, 60, butterfly_wings)
    life("bird_house", 120, 230, bird_house)
    life("theme_tree", 200, 320, theme_tree)
    life("board", 460, 440, board)
    for name, c in (("Red", "#E53935"), ("Skyblue", "#4CCCFF"), ("Green", "#43C943"), ("Yellow", "#FFE600"),
                    ("Purple", "#B233B2")):
        life("pencil_" + name.lower(), 150, 34, pencil(c))
    life("duster", 110, 80, duster)
    life("egg_grass", 240, 80, egg_stand)


# --- the egg's skeleton ------------------------------------------------------------------------------------------

EGG_EVENTS = {
    "Garden/Red_Egg_Dance_2_Hand": ["Game/Pellamo_Egg/Dance_2_Hand_1"],
    "Garden/Red_Egg_Dizziling": ["Game/Pellamo_Egg/Dizziling"],
    "Garden/Red_Egg_Jump_Happy": ["Game/Pellamo_Egg/Jump_Happy", "Game/Pellamo_Egg/Hi_1_Hand"],
    "Garden/Red_Egg_Funny_Face_With_Hand": ["Game/Pellamo_Egg/Funny_Face_With_Hand"],
    "Garden/Red_Egg_Funny_Face_With_Hand_R": ["Game/Pellamo_Egg/Funny_Face_With_Hand_R", "Game/Pellamo_Egg/Hi_2_Hand"],
    "Garden/Red_Egg_I_am_so_happy_01": ["Game/Pellamo_Egg/I_am_so_happy_01"],
    "Garden/Red_Egg_I_am_so_happy_02": ["Game/Pellamo_Egg/I_am_so_happy_02"],
    "Garden/Red_Egg_I_am_so_happy_03": ["Game/Pellamo_Egg/I_am_so_happy_03"],
    "Garden/Red_Egg_I_am_so_happy_04": ["Game/Pellamo_Egg/I_am_so_happy_04"],
    "Garden/Red_Egg_I_am_so_happy_05_06": ["Game/Pellamo_Egg/I_am_so_happy_05", "Game/Pellamo_Egg/I_am_so_happy_06",
                                           "Game/Pellamo_Egg/Jump_HappySmiling_05-6"],
    "Garden/Red_Egg_Wave Wave and say hello": ["Game/Pellamo_Egg/Wave Wave and say hello"],
}


def egg_parts(dst):
    def part(name, w, h, draw):
        d = Drawing(w, h)
        draw(d, w, h)
        d.save(os.path.join(dst, name + ".svg"))

    part("shell", 200, 240, lambda d, w, h: d.shape(
        f"M{w / 2},8 C{w * 0.92},8 {w - 6},{h * 0.62} {w - 6},{h * 0.66} C{w - 6},{h * 0.9} {w * 0.78},{h - 6} "
        f"{w / 2},{h - 6} C{w * 0.22},{h - 6} 6,{h * 0.9} 6,{h * 0.66} C6,{h * 0.62} {w * 0.08},8 {w / 2},8 Z",
        "#E84A4A", highlight=(w * 0.34, h * 0.26, 24, 36), outline=6))

    def face(d, w, h, happy=False):
        for x in (0.32, 0.68):
            if happy:
                d.line(f"M{w * x - 14},{h * 0.36} Q{w * x},{h * 0.16} {w * x + 14},{h * 0.36}", 6)
            else:
                d.shape(ellipse(w * x, h * 0.3, 15, 19), "cloud", outline=4)
                d.shape(circle(w * x + 3, h * 0.32, 8), "ink", outline=0)
                d.fill(circle(w * x + 6, h * 0.28, 3), "cloud")
        d.fill(ellipse(w * 0.18, h * 0.56, 12, 7), "#FF9DB0")
        d.fill(ellipse(w * 0.82, h * 0.56, 12, 7), "#FF9DB0")
        d.shape(f"M{w * 0.36},{h * 0.56} Q{w / 2},{h * 0.86} {w * 0.64},{h * 0.56} Z", "#8C1B2B", outline=4)

    part("face", 160, 100, face)
    part("face_happy", 160, 100, lambda d, w, h: face(d, w, h, True))
    part("face_funny", 160, 100, lambda d, w, h: (
        d.shape(ellipse(w * 0.3, h * 0.3, 17, 20), "cloud", outline=4), d.shape(circle(w * 0.3, h * 0.36, 8), "ink", outline=0),
        d.shape(ellipse(w * 0.7, h * 0.3, 11, 13), "cloud", outline=4), d.shape(circle(w * 0.72, h * 0.34, 5), "ink", outline=0),
        d.shape(f"M{w * 0.34},{h * 0.58} Q{w / 2},{h * 0.7} {w * 0.66},{h * 0.58} Z", "#8C1B2B", outline=4),
        d.shape(rrect(w * 0.44, h * 0.6, w * 0.14, h * 0.3, 9), "#FF7A93", outline=4)))
    part("hand", 50, 50, lambda d, w, h: d.shape(circle(w / 2, h / 2, w * 0.4), "#E84A4A", outline=5))
    part("foot", 60, 30, lambda d, w, h: d.shape(ellipse(w / 2, h / 2, w * 0.44, h * 0.4), "#B8323A", outline=4))


def keys(times_values, kind):
    out = []
    for t, v in times_values:
        k = {"time": round(t, 3), "curve": [0.25, 0, 0.75, 1]}
        if kind == "rotate":
            k["angle"] = v
        elif kind == "translate":
            k["x"], k["y"] = v
        else:
            k["x"], k["y"] = v
        out.append(k)
    return out


def egg_animation(kind, dur):
    n = 8
    bones = {}
    if kind == "idle":
        bones["body"] = {"scale": keys([(0, (1, 1)), (dur / 2, (1.04, 0.97)), (dur, (1, 1))], "scale")}
        bones["hand_l"] = {"translate": keys([(0, (0, 0)), (dur / 2, (0, 6)), (dur, (0, 0))], "translate")}
        bones["hand_r"] = {"translate": keys([(0, (0, 0)), (dur / 2, (0, 6)), (dur, (0, 0))], "translate")}
    elif kind == "dance":
        bones["body"] = {"rotate": keys([(dur * i / n, 10 * math.sin(i * math.pi / 2)) for i in range(n + 1)], "rotate")}
        bones["hand_l"] = {"translate": keys([(dur * i / n, (0, 40 * abs(math.sin(i * math.pi / 4)))) for i in range(n + 1)], "translate")}
        bones["hand_r"] = {"translate": keys([(dur * i / n, (0, 40 * abs(math.cos(i * math.pi / 4)))) for i in range(n + 1)], "translate")}
    elif kind == "dizzy":
        bones["body"] = {"rotate": keys([(dur * i / n, 14 * math.sin(i * math.pi / 2)) for i in range(n + 1)], "rotate"),
                         "translate": keys([(dur * i / n, (12 * math.cos(i * math.pi / 2), 0)) for i in range(n + 1)], "translate")}
    elif kind == "jump":
        # The feet leave the ground with the body; only the body squashes and stretches.
        rise = [(0, (0, 0)), (dur * 0.2, (0, 0)), (dur * 0.45, (0, 90)), (dur * 0.7, (0, 0)), (dur, (0, 0))]
        bones["feet"] = {"translate": keys(rise, "translate")}
        bones["body"] = {"translate": keys([(0, (0, 0)), (dur * 0.2, (0, -10)), (dur * 0.45, (0, 90)), (dur * 0.7, (0, 0)),
                                            (dur * 0.8, (0, -8)), (dur, (0, 0))], "translate"),
                         "scale": keys([(0, (1, 1)), (dur * 0.2, (1.12, 0.86)), (dur * 0.45, (0.94, 1.08)),
                                        (dur * 0.72, (1.1, 0.9)), (dur, (1, 1))], "scale")}
        bones["hand_l"] = {"translate": keys([(0, (0, 0)), (dur * 0.45, (-10, 60)), (dur, (0, 0))], "translate")}
        bones["hand_r"] = {"translate": keys([(0, (0, 0)), (dur * 0.45, (10, 60)), (dur, (0, 0))], "translate")}
    elif kind == "funny":
        bones["body"] = {"scale": keys([(0, (1, 1)), (dur * 0.3, (1.1, 0.92)), (dur * 0.7, (1.1, 0.92)), (dur, (1, 1))], "scale")}
        bones["hand_l"] = {"translate": keys([(0, (0, 0)), (dur * 0.3, (40, 110)), (dur * 0.7, (40, 110)), (dur, (0, 0))], "translate")}
        bones["hand_r"] = {"translate": keys([(0, (0, 0)), (dur * 0.3, (-40, 110)), (dur * 0.7, (-40, 110)), (dur, (0, 0))], "translate")}
    elif kind == "sing":
        bones["body"] = {"rotate": keys([(dur * i / n, 6 * math.sin(i * math.pi / 2)) for i in range(n + 1)], "rotate"),
                         "scale": keys([(dur * i / n, (1, 1 + 0.05 * (i % 2))) for i in range(n + 1)], "scale")}
        bones["hand_l"] = {"translate": keys([(dur * i / n, (0, 30 * (i % 2))) for i in range(n + 1)], "translate")}
        bones["hand_r"] = {"translate": keys([(dur * i / n, (0, 30 * ((i + 1) % 2))) for i in range(n + 1)], "translate")}
    elif kind == "wave":
        bones["hand_r"] = {"translate": keys([(dur * i / n, (10 * math.sin(i * math.pi / 2), 90)) for i in range(n + 1)], "translate")}
        bones["body"] = {"rotate": keys([(0, 0), (dur / 2, -6), (dur, 0)], "rotate")}
    return {"duration": dur, "bones": bones}


def egg_skeleton():
    dst = os.path.join(OUT, "Skeletons", "Egg")
    shutil.rmtree(dst, ignore_errors=True)
    os.makedirs(dst)
    egg_parts(dst)
    faces = {"happy": "face_happy", "funny": "face_funny"}
    data = {
        "skeleton": {"name": "egg", "width": 240, "height": 300},
        "bones": [{"name": "root"}, {"name": "feet", "parent": "root"}, {"name": "body", "parent": "root", "y": 10},
                  {"name": "face", "parent": "body", "y": 130}, {"name": "hand_l", "parent": "body", "x": -108, "y": 100},
                  {"name": "hand_r", "parent": "body", "x": 108, "y": 100}],
        "slots": [{"name": "foot_l", "bone": "feet", "attachment": "foot"},
                  {"name": "foot_r", "bone": "feet", "attachment": "foot"},
                  {"name": "hand_l", "bone": "hand_l", "attachment": "hand"},
                  {"name": "hand_r", "bone": "hand_r", "attachment": "hand"},
                  {"name": "shell", "bone": "body", "attachment": "shell"},
                  {"name": "face", "bone": "face", "attachment": "face"}],
        "skins": {"default": {
            "foot_l": {"foot": {"image": "foot", "width": 60, "height": 30, "x": -44, "y": 12}},
            "foot_r": {"foot": {"image": "foot", "width": 60, "height": 30, "x": 44, "y": 12}},
            "hand_l": {"hand": {"image": "hand", "width": 50, "height": 50}},
            "hand_r": {"hand": {"image": "hand", "width": 50, "height": 50}},
            "shell": {"shell": {"image": "shell", "width": 200, "height": 240, "y": 120}},
            "face": {"face": {"image": "face", "width": 160, "height": 100},
                     "face_happy": {"image": "face_happy", "width": 160, "height": 100},
                     "face_funny": {"image": "face_funny", "width": 160, "height": 100}}}},
        "events": {},
        "animations": {},
    }
    table = {
        "Garden/Red_Egg_Idle": ("idle", 1.4, None), "Garden/Red_Egg_Idle_EB": ("idle", 1.0, "happy"),
        "Garden/Red_Egg_Dance_2_Hand_P": ("dance", 0.5, "happy"), "Garden/Red_Egg_Dance_2_Hand": ("dance", 0.8, "happy"),
        "Garden/Red_Egg_Dance_2_Hand_R": ("dance", 0.5, None),
        "Garden/Red_Egg_Dizziling_P": ("dizzy", 0.5, "funny"), "Garden/Red_Egg_Dizziling": ("dizzy", 0.8, "funny"),
        "Garden/Red_Egg_Dizziling_R": ("dizzy", 0.5, None),
        "Garden/Red_Egg_Jump_Happy": ("jump", 1.2, "happy"),
        "Garden/Red_Egg_Funny_Face_With_Hand": ("funny", 1.0, "funny"),
        "Garden/Red_Egg_Funny_Face_With_Hand_R": ("funny", 0.8, "happy"),
        "Garden/Red_Egg_Wave Wave and say hello": ("wave", 2.4, "happy"),
    }
    for i in range(1, 5):
        table[f"Garden/Red_Egg_I_am_so_happy_0{i}"] = ("sing", 1.6, "happy")
    table["Garden/Red_Egg_I_am_so_happy_05_06"] = ("jump", 2.0, "happy")
    for name, (kind, dur, face) in table.items():
        a = egg_animation(kind, dur)
        if face:
            a["slots"] = {"face": {"attachment": [{"time": 0, "name": faces[face]}, {"time": dur, "name": faces[face]}]}}
        else:
            a["slots"] = {"face": {"attachment": [{"time": 0, "name": "face"}]}}
        events = EGG_EVENTS.get(name, [])
        if events:
            a["events"] = [{"time": round(0.15 + j * (dur * 0.8 / len(events)), 3), "name": e} for j, e in enumerate(events)]
            data["events"].update({e: {} for e in events})
        data["animations"][name] = a
    with open(os.path.join(dst, "Egg.json"), "w", encoding="utf-8") as f:
        json.dump(data, f, separators=(",", ":"))


# --- hooks called by make_garden_art.py ----------------------------------------------------------------------------

PIANO_BEATS = 9
BEAT = 0.5


def piano_jump(base):
    """Nine hops, one a beat, each beat keyed with the "Play_Audio" event (the key sound and the note)."""
    dur = PIANO_BEATS * BEAT
    a = copy.deepcopy(base)
    a["duration"] = dur
    hips = []
    for i in range(PIANO_BEATS):
        t = i * BEAT
        hips += [{"time": round(t, 3), "x": 0, "y": 0, "curve": [0.25, 0, 0.75, 1]},
                 {"time": round(t + BEAT * 0.45, 3), "x": 0, "y": 34, "curve": [0.25, 0, 0.75, 1]}]
    hips.append({"time": dur, "x": 0, "y": 0})
    a.setdefault("bones", {}).setdefault("hips", {})["translate"] = hips
    a["events"] = [{"time": round(0.02 + i * BEAT, 3), "name": "Play_Audio"} for i in range(PIANO_BEATS)]
    return a


JINGLES = ["I_am_so_happy_Jingle/Zu_N_I_am_so_happy_0%d" % i for i in range(1, 5)] + [
    "I_am_so_happy_Jingle/Zu_N_I_am_so_happy_05_06", "Wave_Jingle/Zu_N_Wave Wave and say hello"]


def add_character_animations(out, base, prefix, data):
    """The piano jump and the two jingles, on both characters (Tiko's jingle keys her laugh)."""
    out["Toy_Garden/Zu_Piano_Jump".replace("Zu_", prefix)] = piano_jump(base["Happy_Jumping"])
    data["events"]["Play_Audio"] = {}
    sources = ["Dance_Step", "Talk", "Dance_Step", "Talk", "Happy_Jumping", "Talk"]
    for name, src in zip(JINGLES, sources):
        if src not in base:
            src = "Idle"
        a = copy.deepcopy(base[src])
        a["duration"] = max(a.get("duration", 1.6), 1.6)
        out[name.replace("Zu_", prefix)] = a
    if prefix == "TK_":
        laugh = "V00117/Jingle_F/Hehe_Laugh4"
        data["events"][laugh] = {}
        out["I_am_so_happy_Jingle/TK_N_I_am_so_happy_05_06"].setdefault("events", []).append(
            {"time": 0.4, "name": laugh})


def comp_button(node, handler):
    return node.comp("Button", handler)


def decor(name, art, x, y, w, h, order, handler, extra_children=()):
    # Tapped, not dragged: only the mushroom and the flower move about, so the trees and the pot keep their places.
    node = Node(name, anchorMin="0 0.5", anchorMax="0 0.5", pivot="0.5 0", **at(x, y, w, h))
    node.comp("Image", art="GardenLife/" + art, preserveAspect="true")
    node.comp("Canvas", overrideSorting="true", sortingOrder=order).comp("GraphicRaycaster")
    node.comp("Animator", controller="GardenDecorShake")
    comp_button(node, handler)
    for c in extra_children:
        node.child(c)
    return node


def piano_node():
    # Set back from the front band: the jump down at the end of play lands in front of it, where the character
    # draws over it rather than behind it.
    node = Node("Piano", anchorMin="0 0.5", anchorMax="0 0.5", pivot="0.5 0", **at(3900, -200, PIANO_W, PIANO_H))
    node.comp("Canvas", overrideSorting="true", sortingOrder=16).comp("GraphicRaycaster")
    node.comp("GardenTag", tag="Target")
    node.comp("BoxCollider2D", size=f"{PIANO_W} {PIANO_H}", offset=f"0 {PIANO_H / 2}", isTrigger="true")
    node.comp("Image", art="GardenLife/piano", preserveAspect="true")
    node.comp("PianoActivity")
    for name, key in (("PianoPosLeft", 0), ("PianoPosMiddle", 3), ("PianoPosRight", 5)):
        node.child(Node(name, anchorMin="0 0.5", anchorMax="0 0.5", pivot="0.5 0",
                        **at(KEY_X[key], PIANO_H / 2 - 22, 40, 20)))
    stream = node.child(Node("Music_note_infinite", False, anchorMin="0.5 1", anchorMax="0.5 1", **at(0, 10, 0, 0)))
    stream.comp("Canvas", overrideSorting="true", sortingOrder=18)
    stream.comp("GardenParticles", effect="Music_note_infinite")
    return node


ROPES = [(-44, 70), (-26, 100), (-9, 122), (9, 122), (26, 100), (44, 70)]  # lean (degrees), length
FIRST_POP = "Rope3/Balloon1"
POLE_TOP = 244  # the stand's pole top, up from the stand's bottom


def balloon_stand_node():
    parent = Node("BalloonStandParent", anchorMin="0 0.5", anchorMax="0 0.5", pivot="0.5 0", **at(2450, -170, 320, 420))
    stand = parent.child(Node("BallonStand", anchorMin="0 0", anchorMax="1 1", pivot="0.5 0", sizeDelta="0 0"))
    stand.comp("Canvas", overrideSorting="true", sortingOrder=12).comp("GraphicRaycaster")
    stand.comp("GardenTag", tag="Target")
    stand.comp("BoxCollider2D", size="200 200", offset="0 100", isTrigger="true")
    stand.comp("Image", art="GardenLife/balloon_stand", preserveAspect="true", raycastTarget="false")
    balloons = []
    colour_index = 0
    for r, (lean, length) in enumerate(ROPES):
        rope = stand.child(Node(f"Rope{r + 1}", anchorMin="0.5 0", anchorMax="0.5 0", pivot="0.5 0",
                                rotation=-lean, **at(0, POLE_TOP, 40, length)))
        rope.comp("Image", art="GardenLife/rope", raycastTarget="false")
        for b in range(2):
            name = f"Balloon{b + 1}"
            node = rope.child(Node(name, anchorMin="0.5 1", anchorMax="0.5 1", rotation=lean * 0.6,
                                   **at(-16 + 32 * b, 30 + 26 * b, 60, 82)))
            node.comp("Image", art="GardenLife/clear", color="#FFFFFF00", raycastTarget="false")
            node.comp("Button", "OnBallonButtonClicked")
            colour_index += 1
            node.child(Node("RelaseImage", **at(0, 0, 60, 82))).comp(
                "Image", art=f"GardenLife/balloon_{(colour_index % 6) + 1}", preserveAspect="true",
                raycastTarget="false")
            path = f"Rope{r + 1}/{name}"
            if path != FIRST_POP:
                balloons.append(path)
    return parent, balloons


def egg_node():
    node = Node("Egg", anchorMin="0 0.5", anchorMax="0 0.5", pivot="0.5 0", **at(5900, -260, 200, 250))
    node.comp("Canvas", overrideSorting="true", sortingOrder=16).comp("GraphicRaycaster")
    node.comp("GardenTag", tag="Target")
    node.comp("BoxCollider2D", size="200 250", offset="0 125", isTrigger="true")
    node.comp("Image", art="GardenLife/clear", color="#FFFFFF00")
    node.comp("AudioSource")
    node.comp("GardenEggControl", spine="EggSpine")
    node.comp("GardenEggActivity")
    grass = node.child(Node("Grass", anchorMin="0.5 0", anchorMax="0.5 0", pivot="0.5 0", **at(0, -18, 240, 80)))
    grass.comp("Image", art="GardenLife/egg_grass", preserveAspect="true", raycastTarget="false")
    spine = node.child(Node("EggSpine", anchorMin="0.5 0", anchorMax="0.5 0", pivot="0.5 0", **at(0, 0, 200, 250)))
    spine.comp("SkeletonGraphic", skeleton="Skeletons/Egg/Egg.json", scale=0.8, animation="Garden/Red_Egg_Idle",
               loop="false")
    return node


PENCILS = ["Red", "Skyblue", "Green", "Yellow", "Purple"]


def board_node():
    node = Node("DrawingBoard", anchorMin="0 0.5", anchorMax="0 0.5", pivot="0.5 0", **at(8360, -250, 460, 440))
    node.comp("Canvas", overrideSorting="true", sortingOrder=14).comp("GraphicRaycaster")
    node.comp("Image", art="GardenLife/board", preserveAspect="true")
    area = node.child(Node("DusterArea", anchorMin="0.5 0.5", anchorMax="0.5 0.5", **at(0, 30, 420, 400)))
    area.comp("Image", art="GardenLife/clear", color="#FFFFFF00", raycastTarget="false")
    surface = node.child(Node("_texturePainter", anchorMin="0.5 0.5", anchorMax="0.5 0.5", **at(0, 36, 300, 300)))
    surface.comp("RawImage", color="#FFFFFF")
    surface.comp("TexturePainter", duster="Holder/Duster", dusterMoving="Holder/DusterMoving", dusterHolder="Holder",
                 dusterArea=CONTENT + "/DrawingBoard/DusterArea", activePencil=CONTENT + "/DrawingBoard/Pencils/Red")
    row = node.child(Node("Pencils", anchorMin="0 0.5", anchorMax="0 0.5", pivot="0 0.5", **at(-30, 36, 120, 280)))
    for i, name in enumerate(PENCILS):
        x = 130 if name == "Red" else 100
        p = row.child(Node(name, anchorMin="0 0.5", anchorMax="0 0.5", pivot="1 0.5", **at(x, 104 - i * 52, 150, 34)))
        p.comp("Image", art="GardenLife/pencil_" + name.lower(), preserveAspect="true")
        p.comp("Button", "CycleToNextColor")
    holder = surface.child(Node("Holder", anchorMin="0.5 0.5", anchorMax="0.5 0.5", **at(100, -185, 110, 80)))
    holder.comp("Image", art="GardenLife/clear", color="#FFFFFF00")
    holder.comp("DusterHandle")
    rest = holder.child(Node("Duster", **at(0, 0, 110, 80)))
    rest.comp("Image", art="GardenLife/duster", preserveAspect="true", raycastTarget="false")
    rest.comp("Animator", controller="DusterHint")
    moving = holder.child(Node("DusterMoving", False, **at(0, 0, 110, 80)))
    moving.comp("Image", art="GardenLife/duster", preserveAspect="true", raycastTarget="false")
    return node


PLACED = {"board", "piano", "egg"}  # the toys whose components the game has


def add_to_template(root, content):
    """Appends the garden's living objects to "Screen-5": content children, then the effects controller."""
    content.child(decor("BackTree", "back_tree", 3900, -20, 240, 320, 4, "BackTreeAnimation"))
    content.child(decor("FrontTree", "front_tree", 2160, -330, 220, 290, 27, "OnFrontTreeAnimation"))
    content.child(decor("Bushes", "bushes", 5350, -330, 230, 120, 27, "OnBushesScaleAnimation"))
    theme = decor("ThemeTree", "theme_tree", 6400, -20, 200, 320, 4, "OnThemsTreeAnimation")
    shake = theme.child(Node("ThemeShake", anchorMin="0.5 0", anchorMax="0.5 0", **at(0, 200, 0, 0)))
    shake.comp("GardenParticles", effect="Snow falling Tree", playOnAwake="false")
    content.child(theme)
    pot = Node("FlowerPot", anchorMin="0 0.5", anchorMax="0 0.5", pivot="0.5 0", **at(6120, -300, 130, 150))
    pot.comp("Image", art="GardenLife/flower_pot", preserveAspect="true")
    pot.comp("Canvas", overrideSorting="true", sortingOrder=26).comp("GraphicRaycaster")
    pot.comp("Button", "OnFlowerPotClicked")
    fly = pot.child(Node("ButterFly", anchorMin="0.5 1", anchorMax="0.5 1", **at(40, 10, 60, 60)))
    fly.comp("Animator", controller="GardenButterFly")
    fly.child(Node("Wings", **at(0, 0, 60, 60))).comp("Image", art="GardenLife/butterfly_wings", raycastTarget="false")
    fly.child(Node("Body", **at(0, 0, 60, 60))).comp("Image", art="GardenLife/butterfly_body", raycastTarget="false")
    content.child(pot)
    house = Node("BirdHouse", anchorMin="0 0.5", anchorMax="0 0.5", pivot="0.5 0", **at(8910, -40, 120, 230))
    house.comp("Image", art="GardenLife/bird_house", preserveAspect="true")
    house.comp("Canvas", overrideSorting="true", sortingOrder=6).comp("GraphicRaycaster")
    house.comp("Animator", controller="GardenBirdHouse")
    house.comp("Button", "OnHouseShoesButtonClick")
    content.child(house)
    stand, balloons = balloon_stand_node()
    content.child(stand)
    for name, node in (("piano", piano_node), ("egg", egg_node), ("board", board_node)):
        if name in PLACED:
            content.child(node())
    fx = root.child(Node("Effects", **at(0, 0, 10, 10)))
    base = CONTENT + "/BalloonStandParent/BallonStand/"
    fx.comp("SpawnPartilcleControl", ballons=",".join(base + b for b in balloons), firstPopBallon=base + FIRST_POP,
            balloonStand=CONTENT + "/BalloonStandParent/BallonStand", balloonStandParent=CONTENT + "/BalloonStandParent",
            balloonSDelay=0.8, treeShakeParticleTheme=CONTENT + "/ThemeTree/ThemeShake",
            butterFlyAnimator=CONTENT + "/FlowerPot/ButterFly")


def add_balloon_toy(root, content):
    """The balloon stand's toy: its component and the place the character hangs at, beside the pole; the stand
    hides only once the character's jump off it (1.2 s) is over."""
    for fx in root.children:
        for kind, _, fields in fx.components:
            if kind == "SpawnPartilcleControl":
                fields["balloonSDelay"] = 1.5
    for parent in content.children:
        if parent.name != "BalloonStandParent":
            continue
        for stand in parent.children:
            if stand.name == "BallonStand":
                stand.comp("BallonActivity")
                stand.child(Node("BalloonStandPos", anchorMin="0 0.5", anchorMax="0 0.5", pivot="0.5 0",
                                 **at(95, -170, 10, 10)))


def add_mushroom_tap(content):
    """The mushroom already in the garden shakes and sounds when tapped."""
    for node in content.children:
        if node.name == "MushRoom":
            node.comp("Animator", controller="GardenDecorShake")
            node.comp("Button", "OnMushRoomButtonClick")


def main():
    # The shared garden first, so its drawings keep their ids whatever this script adds.
    import make_garden_art
    make_garden_art.main()
    effect_sprites()
    life_art()
    d = Drawing(64, 64)
    d.fill(rrect(0, 0, 64, 64, 0), "cloud", 0.01)
    save_life(d, "clear")
    egg_skeleton()


if __name__ == "__main__":
    main()
