#!/usr/bin/env python3
# The garden's toys and rides (content/zumpogarden/): the car with its tyres, seat and puff and the car's own
# template "GardenCar" (the copy a ride drives), the trampoline with its own skeleton, the slide with its front,
# the tree swing, the bench; the characters' toy animations with their keyed events, added to the garden
# skeletons; the toys' objects in the screen template. make_garden_art.py calls this for the skeletons and the
# template, so running that one script remakes the whole garden.
import copy
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import Drawing, circle, ellipse, rrect, shade, tint  # noqa: E402
from make_room_art import Node, at  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "content", "zumpogarden")
EASE = [0.25, 0, 0.75, 1]


def save(d, name):
    d.save(os.path.join(OUT, "Toys", name + ".svg"))


def obj(name, w, h, draw):
    d = Drawing(w, h)
    draw(d, w, h)
    save(d, name)


# --- the toys' pictures -------------------------------------------------------------------------------------------

def car_body(d, w, h):
    # A round open-top car facing right; the driver sits in the dip behind the bonnet.
    body = (f"M{w * 0.04},{h * 0.78} Q{w * 0.02},{h * 0.42} {w * 0.16},{h * 0.4} L{w * 0.28},{h * 0.4} "
            f"Q{w * 0.34},{h * 0.62} {w * 0.5},{h * 0.62} Q{w * 0.6},{h * 0.62} {w * 0.62},{h * 0.44} "
            f"Q{w * 0.92},{h * 0.4} {w * 0.97},{h * 0.66} L{w * 0.97},{h * 0.8} Q{w * 0.5},{h * 0.9} "
            f"{w * 0.04},{h * 0.78} Z")
    d.shape(body, "berry", highlight=[(w * 0.2, h * 0.5, 26, 8), (w * 0.8, h * 0.5, 30, 8)], outline=6)
    d.shape(rrect(w * 0.66, h * 0.22, w * 0.05, h * 0.24, 4), "sea", outline=4)  # windscreen post
    d.shape(f"M{w * 0.64},{h * 0.2} L{w * 0.78},{h * 0.2} L{w * 0.74},{h * 0.42} L{w * 0.64},{h * 0.42} Z",
            tint("sea", 0.6), outline=4)
    d.shape(circle(w * 0.93, h * 0.6, 9), "sun", outline=4)  # headlight
    d.line(f"M{w * 0.36},{h * 0.74} L{w * 0.58},{h * 0.74}", 5, shade("berry", 0.3))


def tire(d, w, h):
    d.shape(circle(w / 2, h / 2, w / 2 - 4), "ink", outline=0)
    d.shape(circle(w / 2, h / 2, w * 0.3), "paper", outline=4)
    for i in range(4):  # spokes show the turn
        a = math.radians(i * 45)
        d.line(f"M{w / 2 - w * 0.26 * math.cos(a):.1f},{h / 2 - w * 0.26 * math.sin(a):.1f} "
               f"L{w / 2 + w * 0.26 * math.cos(a):.1f},{h / 2 + w * 0.26 * math.sin(a):.1f}", 4, "tangerine")
    d.shape(circle(w / 2, h / 2, 6), "tangerine", outline=3)


def puff(d, w, h):
    blob = " ".join(circle(w / 2 + dx, h / 2 + dy, r) for dx, dy, r in
                    ((-40, 10, 34), (36, 12, 36), (0, -22, 42), (-6, 26, 34), (50, -20, 24), (-54, -18, 22)))
    d.blob(blob, "cloud", dx=-3, dy=-4, width=4)
    for sx, sy in ((0.18, 0.2), (0.84, 0.28), (0.5, 0.92)):
        d.shape(circle(w * sx, h * sy, 7), "sun", outline=3)


def car_shadow(d, w, h):
    d.ground_shadow(w / 2, h / 2, w / 2 - 4, h / 2 - 4)


def trampoline_frame(d, w, h):
    # The legs and the ring; the mat is the skeleton's bouncing part.
    for lx in (0.14, 0.86):
        d.shape(rrect(w * lx - 9, h * 0.3, 18, h * 0.66, 8), "sea", outline=4)
    d.shape(rrect(w * 0.46, h * 0.3, 18, h * 0.6, 8), shade("sea", 0.2), outline=4)
    d.ground_shadow(w / 2, h - 8, w * 0.46, 10)


def trampoline_ring(d, w, h):
    d.shape(ellipse(w / 2, h / 2, w / 2 - 5, h / 2 - 5), "tangerine", outline=5)
    d.shape(ellipse(w / 2, h / 2 - 2, w / 2 - 22, h / 2 - 14), "ink", outline=0)


def trampoline_mat(d, w, h):
    d.shape(ellipse(w / 2, h / 2, w / 2 - 4, h / 2 - 4), tint("grape", 0.2), outline=4)
    d.line(f"M{w * 0.2},{h / 2} Q{w / 2},{h * 0.8} {w * 0.8},{h / 2}", 3, "paper", 0.4)


def slide_back(d, w, h):
    # The ladder up to the top at (195, 290) from the bottom left; the chute is the front part, over the slider.
    top = h - 290
    for lx in (100, 170):
        d.shape(rrect(lx, top - 10, 14, h - top + 6, 6), "sea", outline=4)
    for i in range(6):
        y = top + 30 + i * 45
        d.line(f"M{106},{y} L{176},{y}", 6, shade("sea", 0.2))
    d.shape(rrect(92, top - 6, 150, 18, 8), "sun", outline=4)
    d.ground_shadow(w * 0.55, h - 8, w * 0.44, 9)


def slide_front(d, w, h):
    top = h - 290
    chute = (f"M200,{top + 4} Q250,{top} 290,{top + 60} Q380,{h - 40} 590,{h - 34} L590,{h - 10} "
             f"Q350,{h - 8} 262,{top + 96} Q236,{top + 36} 200,{top + 30} Z")
    d.shape(chute, "tangerine", highlight=(300, top + 120, 12, 50), outline=5)
    d.line(f"M206,{top + 12} Q256,{top + 14} 282,{top + 70} Q376,{h - 30} 586,{h - 24}", 4, tint("tangerine", 0.5))
    d.shape(rrect(560, h - 36, 14, 34, 5), "sea", outline=4)


def swing_tree(d, w, h):
    # The trunk on the right; the branch reaches left over the seat, whose ropes hang at x 141.
    branch = h - 345
    d.ground_shadow(w * 0.72, h - 8, w * 0.2, 10)
    d.shape(rrect(w * 0.66, h * 0.3, w * 0.13, h * 0.7, 12), "#A86B3C", outline=5)
    d.shape(f"M{w * 0.7},{branch + 10} Q{w * 0.4},{branch - 16} {w * 0.16},{branch - 6} L{w * 0.16},{branch + 10} "
            f"Q{w * 0.4},{branch + 4} {w * 0.7},{branch + 34} Z", "#A86B3C", outline=5)
    crown = " ".join(circle(w * cx, h * cy, w * r) for cx, cy, r in
                     ((0.2, 0.2, 0.15), (0.42, 0.13, 0.19), (0.66, 0.12, 0.2), (0.82, 0.24, 0.15),
                      (0.56, 0.24, 0.15)))
    d.blob(crown, "leaf")
    for cx, cy in ((0.3, 0.12), (0.54, 0.06), (0.74, 0.1)):
        d.fill(ellipse(w * cx, h * cy, 14, 7), "cloud", 0.3)


def swing_seat(d, w, h):
    for rx in (0.18, 0.82):
        d.line(f"M{w * rx},0 L{w * rx},{h - 24}", 5, "#A86B3C")
    d.shape(rrect(w * 0.04, h - 30, w * 0.92, 20, 8), "berry", outline=4)


def bench(d, w, h):
    # A low bench: the seat plank 40 units up, the back rest behind the sitter.
    d.ground_shadow(w / 2, h - 8, w * 0.46, 10)
    for lx in (0.12, 0.82):
        d.shape(rrect(w * lx, h - 44, 20, 40, 6), "#A86B3C", outline=4)
    for i, y in enumerate((0.06, 0.26)):
        d.shape(rrect(w * 0.05, h * y, w * 0.9, h * 0.16, 8), "tangerine" if i else tint("tangerine", 0.2),
                outline=4)
    for lx in (0.14, 0.8):
        d.shape(rrect(w * lx, h * 0.06, 16, h * 0.5, 5), "#A86B3C", outline=4)
    d.shape(rrect(w * 0.02, h - 56, w * 0.96, 20, 8), "tangerine", highlight=(w * 0.3, h - 52, 40, 4),
            outline=5)


def football(d, w, h):
    d.ground_shadow(w / 2, h - 6, w * 0.4, 7)
    ball = circle(w / 2, h / 2 - 4, w / 2 - 8)
    d.shape(ball, "cloud", highlight=(w * 0.36, h * 0.3, 8, 5), outline=5)
    d.fill(f"M{w / 2},{h * 0.3} L{w * 0.62},{h * 0.42} L{w * 0.57},{h * 0.58} L{w * 0.43},{h * 0.58} "
           f"L{w * 0.38},{h * 0.42} Z", "ink")
    for a in range(5):
        r = math.radians(a * 72 - 90)
        d.line(f"M{w / 2 + 12 * math.cos(r):.1f},{h / 2 - 4 + 12 * math.sin(r):.1f} "
               f"L{w / 2 + 30 * math.cos(r):.1f},{h / 2 - 4 + 30 * math.sin(r):.1f}", 3)


def carpet(d, w, h):
    rug = f"M{w * 0.04},{h * 0.5} Q{w * 0.1},{h * 0.1} {w * 0.5},{h * 0.12} Q{w * 0.9},{h * 0.1} {w * 0.96},{h * 0.5} " \
          f"Q{w * 0.9},{h * 0.92} {w * 0.5},{h * 0.9} Q{w * 0.1},{h * 0.92} {w * 0.04},{h * 0.5} Z"
    d.shape(rug, "grape", highlight=(w * 0.3, h * 0.3, 30, 6), outline=5)
    d.outline(f"M{w * 0.14},{h * 0.5} Q{w * 0.2},{h * 0.24} {w * 0.5},{h * 0.25} Q{w * 0.8},{h * 0.24} "
              f"{w * 0.86},{h * 0.5} Q{w * 0.8},{h * 0.78} {w * 0.5},{h * 0.76} Q{w * 0.2},{h * 0.78} "
              f"{w * 0.14},{h * 0.5} Z", 3, "sun")


def paper_plane(d, w, h):
    d.shape(f"M{w * 0.04},{h * 0.56} L{w * 0.96},{h * 0.3} L{w * 0.42},{h * 0.86} Z", "cloud", outline=4)
    d.shape(f"M{w * 0.42},{h * 0.86} L{w * 0.96},{h * 0.3} L{w * 0.48},{h * 0.58} Z", tint("sea", 0.7), outline=4)


def table(d, w, h):
    d.ground_shadow(w / 2, h - 6, w * 0.44, 9)
    for lx in (0.14, 0.8):
        d.shape(rrect(w * lx, h * 0.4, 16, h * 0.56, 5), "#A86B3C", outline=4)
    d.shape(rrect(w * 0.04, h * 0.3, w * 0.92, h * 0.14, 7), "tangerine", highlight=(w * 0.3, h * 0.33, 30, 4),
            outline=5)


def radio(d, w, h):
    d.line(f"M{w * 0.7},{h * 0.3} L{w * 0.86},{h * 0.02}", 4)
    d.shape(rrect(w * 0.06, h * 0.28, w * 0.88, h * 0.66, 16), "sea", highlight=(w * 0.3, h * 0.36, 30, 6),
            outline=5)
    d.shape(circle(w * 0.32, h * 0.62, h * 0.22), shade("sea", 0.3), outline=4)
    d.shape(circle(w * 0.32, h * 0.62, h * 0.1), "ink", outline=0)
    d.shape(rrect(w * 0.58, h * 0.44, w * 0.28, h * 0.14, 5), "paper", outline=3)
    for i in range(3):
        d.shape(circle(w * (0.62 + i * 0.1), h * 0.76, 6), ("berry", "sun", "leaf")[i], outline=3)


def skate_ramp(d, w, h):
    ramp = f"M0,{h * 0.1} Q{w * 0.06},{h * 0.84} {w / 2},{h * 0.86} Q{w * 0.94},{h * 0.84} {w},{h * 0.1} " \
           f"L{w},{h} L0,{h} Z"
    d.ground_shadow(w / 2, h - 4, w / 2, 8)
    d.shape(ramp, "sea", highlight=(w * 0.5, h * 0.92, 60, 4), outline=5)
    d.line(f"M4,{h * 0.12} Q{w * 0.07},{h * 0.8} {w / 2},{h * 0.82} Q{w * 0.93},{h * 0.8} {w - 4},{h * 0.12}", 4,
           "sun")


def tub(d, w, h):
    d.ground_shadow(w / 2, h - 8, w * 0.46, 10)
    for lx in (0.16, 0.8):
        d.shape(rrect(w * lx, h - 30, 22, 26, 8), "sun", outline=4)
    d.shape(f"M{w * 0.04},{h * 0.3} L{w * 0.96},{h * 0.3} Q{w * 0.94},{h * 0.86} {w / 2},{h * 0.86} "
            f"Q{w * 0.06},{h * 0.86} {w * 0.04},{h * 0.3} Z", "sea", highlight=(w * 0.26, h * 0.46, 30, 8), outline=6)
    d.shape(rrect(w * 0.01, h * 0.24, w * 0.98, 16, 8), tint("sea", 0.5), outline=5)


def balls(colours):
    def draw(d, w, h):
        for i, c in enumerate(colours * 3):
            x = w * (0.08 + i * 0.105)
            y = h * (0.55 + 0.2 * math.sin(i * 1.7))
            d.shape(circle(x, y, h * 0.3), c, highlight=(x - 5, y - 6, 4, 3), outline=3)
    return draw


def ball_pair(d, w, h):
    for x, y, c in ((0.3, 0.6, "berry"), (0.68, 0.36, "sun"), (0.62, 0.78, "leaf")):
        d.shape(circle(w * x, h * y, w * 0.2), c, highlight=(w * x - 4, h * y - 4, 3, 2), outline=3)


def mask(kind):
    def draw(d, w, h):
        skin = {"cow": "paper", "pig": tint("berry", 0.55), "duck": "sun"}[kind]
        if kind == "cow":
            for ex in (0.16, 0.84):
                d.shape(ellipse(w * ex, h * 0.3, w * 0.14, h * 0.09), skin, outline=4)
            for hx in (0.3, 0.7):
                d.shape(f"M{w * hx - 6},{h * 0.2} Q{w * hx},{h * 0.02} {w * hx + 6},{h * 0.2} Z", "sun", outline=3)
        if kind == "pig":
            for ex in (0.22, 0.78):
                d.shape(f"M{w * ex - 14},{h * 0.3} L{w * ex},{h * 0.06} L{w * ex + 14},{h * 0.3} Z", skin, outline=4)
        face = ellipse(w / 2, h * 0.52, w * 0.36, h * 0.34)
        d.shape(face, skin, highlight=(w * 0.38, h * 0.36, 10, 5), outline=5)
        if kind == "cow":
            d.fill(ellipse(w * 0.34, h * 0.42, w * 0.1, h * 0.08), "ink", 0.85)
            d.shape(ellipse(w / 2, h * 0.72, w * 0.24, h * 0.14), tint("berry", 0.6), outline=4)
        if kind == "pig":
            d.shape(ellipse(w / 2, h * 0.64, w * 0.16, h * 0.1), shade(skin, 0.12), outline=4)
            for nx in (0.45, 0.55):
                d.fill(ellipse(w * nx, h * 0.64, 3, 5), "ink")
        if kind == "duck":
            d.shape(ellipse(w / 2, h * 0.7, w * 0.26, h * 0.1), "tangerine", outline=4)
        for ex in (0.38, 0.62):  # eye holes
            d.fill(ellipse(w * ex, h * 0.46, 7, 8), "ink")
    return draw


def mask_stand(d, w, h):
    d.ground_shadow(w / 2, h - 6, w * 0.3, 8)
    d.shape(rrect(w / 2 - 8, h * 0.12, 16, h * 0.84, 6), "#A86B3C", outline=4)
    d.shape(rrect(w * 0.08, h * 0.1, w * 0.84, 14, 6), "#A86B3C", outline=4)
    d.shape(ellipse(w / 2, h - 12, w * 0.22, 8), shade("#A86B3C", 0.2), outline=4)


def spring_plane(d, w, h):
    # A little plane on a coiled spring, on a round foot.
    d.ground_shadow(w / 2, h - 10, w * 0.3, 9)
    d.shape(ellipse(w / 2, h - 16, w * 0.24, 10), "sea", outline=4)
    for i in range(5):
        y = h - 26 - i * 16
        d.line(f"M{w * 0.42},{y} Q{w / 2},{y - 14} {w * 0.58},{y}", 6, "ink")
    body = f"M{w * 0.12},{h * 0.42} Q{w * 0.1},{h * 0.24} {w * 0.3},{h * 0.24} L{w * 0.8},{h * 0.28} " \
           f"Q{w * 0.96},{h * 0.34} {w * 0.82},{h * 0.48} L{w * 0.3},{h * 0.52} Q{w * 0.14},{h * 0.52} {w * 0.12},{h * 0.42} Z"
    d.shape(f"M{w * 0.08},{h * 0.3} L{w * 0.2},{h * 0.06} L{w * 0.3},{h * 0.3} Z", "berry", outline=4)
    d.shape(body, "tangerine", highlight=(w * 0.4, h * 0.3, 40, 6), outline=5)
    d.shape(f"M{w * 0.36},{h * 0.4} L{w * 0.62},{h * 0.4} L{w * 0.5},{h * 0.62} L{w * 0.42},{h * 0.62} Z", "sun",
            outline=4)
    d.shape(ellipse(w * 0.9, h * 0.38, 6, h * 0.14), "ink", outline=0)


def wobble_toy(d, w, h):
    body = f"M{w / 2},{h * 0.2} Q{w * 0.92},{h * 0.3} {w * 0.9},{h * 0.7} Q{w * 0.86},{h * 0.98} {w / 2},{h * 0.98} " \
           f"Q{w * 0.14},{h * 0.98} {w * 0.1},{h * 0.7} Q{w * 0.08},{h * 0.3} {w / 2},{h * 0.2} Z"
    d.shape(body, "berry", highlight=(w * 0.34, h * 0.42, 12, 20), outline=5)
    d.shape(circle(w / 2, h * 0.2, w * 0.24), "paper", highlight=(w * 0.42, h * 0.12, 8, 5), outline=5)
    for ex in (0.42, 0.58):
        d.fill(circle(w * ex, h * 0.19, 5), "ink")
    d.line(f"M{w * 0.42},{h * 0.26} Q{w / 2},{h * 0.31} {w * 0.58},{h * 0.26}", 4)
    d.shape(circle(w / 2, h * 0.02 + 10, 10), "sun", outline=4)
    for i, c in enumerate(("sun", "sea", "leaf")):
        d.shape(circle(w * (0.34 + i * 0.16), h * 0.66, 9), c, outline=3)


def shadow(d, w, h):
    d.ground_shadow(w / 2, h / 2, w / 2 - 3, h / 2 - 3)


def draw_toys():
    obj("car", 320, 190, car_body)
    obj("tire", 70, 70, tire)
    obj("puff", 220, 180, puff)
    obj("car_shadow", 300, 40, car_shadow)
    obj("trampoline_frame", 320, 150, trampoline_frame)
    obj("slide_back", 600, 400, slide_back)
    obj("slide_front", 600, 400, slide_front)
    obj("swing_tree", 420, 520, swing_tree)
    obj("swing_seat", 140, 260, swing_seat)
    obj("bench", 300, 130, bench)
    obj("football", 90, 90, football)
    obj("carpet", 280, 80, carpet)
    obj("paper_plane", 90, 60, paper_plane)
    obj("table", 220, 120, table)
    obj("radio", 130, 100, radio)
    obj("skate_ramp", 460, 150, skate_ramp)
    obj("tub", 320, 170, tub)
    obj("balls_back", 300, 50, balls(["sun", "berry", "leaf"]))
    obj("balls_mid", 300, 50, balls(["sea", "tangerine", "grape"]))
    obj("balls_front", 300, 50, balls(["berry", "sun", "sea"]))
    obj("ball_pair", 70, 70, ball_pair)
    for kind in ("cow", "pig", "duck"):
        obj(f"mask_{kind}", 90, 90, mask(kind))
    obj("mask_stand", 280, 240, mask_stand)
    obj("spring_plane", 260, 240, spring_plane)
    obj("wobble_toy", 140, 210, wobble_toy)
    obj("shadow", 160, 34, shadow)


# --- the trampoline's own skeleton ------------------------------------------------------------------------------

def trampoline_skeleton():
    dst = os.path.join(OUT, "Skeletons", "Trampoline")
    os.makedirs(dst, exist_ok=True)
    for name, w, h, draw in (("trampoline_ring", 320, 90, trampoline_ring), ("trampoline_mat", 270, 60,
                                                                              trampoline_mat)):
        d = Drawing(w, h)
        draw(d, w, h)
        d.save(os.path.join(dst, name + ".svg"))
    frame = Drawing(320, 150)
    trampoline_frame(frame, 320, 150)
    frame.save(os.path.join(dst, "trampoline_frame.svg"))

    def bounce(duration, jumps, events):
        keys, steps = [], jumps * 4
        for i in range(steps + 1):
            t = duration * i / steps
            phase = i % 4
            keys.append({"time": round(t, 3), "x": 1, "y": (1.0, 0.7, 1.0, 1.08)[phase], "curve": EASE})
        return {"duration": duration, "bones": {"mat": {"scale": keys}},
                "events": [{"time": round(duration * (j + 0.25) / jumps, 3), "name": "Play_Audio"} for j in
                           range(jumps)] if events else []}

    data = {
        "skeleton": {"name": "trampoline", "width": 320, "height": 200},
        "bones": [{"name": "root"}, {"name": "mat", "parent": "root", "y": 128}],
        "slots": [{"name": "frame", "bone": "root", "attachment": "trampoline_frame"},
                  {"name": "ring", "bone": "root", "attachment": "trampoline_ring"},
                  {"name": "mat", "bone": "mat", "attachment": "trampoline_mat"}],
        "skins": {"default": {
            "frame": {"trampoline_frame": {"width": 320, "height": 150, "y": 75}},
            "ring": {"trampoline_ring": {"width": 320, "height": 90, "y": 130}},
            "mat": {"trampoline_mat": {"width": 270, "height": 60, "y": 0}}}},
        "events": {"Play_Audio": {}},
        "animations": {"Zu_Trampoline_3Jump": bounce(1.8, 3, True),
                       "Zu_Trampoline_Idle": {"duration": 1.0, "bones": {"mat": {"scale": [
                           {"time": 0, "x": 1, "y": 1}, {"time": 1.0, "x": 1, "y": 1}]}}}},
    }
    with open(os.path.join(dst, "Trampoline.json"), "w", encoding="utf-8") as f:
        json.dump(data, f, separators=(",", ":"))


# --- the characters' toy animations --------------------------------------------------------------------------------

def keys(kind, points):
    out = []
    for p in points:
        k = {"time": round(p[0], 3)}
        if kind == "rotate":
            k["angle"] = round(p[1], 2)
        else:
            k["x"], k["y"] = round(p[1], 2), round(p[2], 2)
        k["curve"] = EASE
        out.append(k)
    return out


def pose(base, duration, bones=None, slots=None, events=()):
    """The base animation (breathing, blinks) stretched to `duration`, with these bones' keys on top."""
    a = copy.deepcopy(base)
    src = a.get("duration", duration)
    for bone in a.get("bones", {}).values():
        for line in bone.values():
            for k in line:
                k["time"] = round(k["time"] * duration / src, 3)
    for slot in a.get("slots", {}).values():
        for line in slot.values():
            for k in line:
                k["time"] = round(k["time"] * duration / src, 3)
    a["duration"] = duration
    a.pop("events", None)
    for bone, lines in (bones or {}).items():
        target = a.setdefault("bones", {}).setdefault(bone, {})
        for kind, points in lines.items():
            target[kind] = keys(kind, points)
    for slot, line in (slots or {}).items():
        a.setdefault("slots", {})[slot] = {"attachment": [{"time": t, "name": n} for t, n in line]}
    if events:
        a["events"] = [{"time": t, "name": n} for t, n in events]
    return a


def sit(hips_y=-34, legs=0.55):
    # Seated, facing us: the body lower, the legs foreshortened forward.
    return {"hips": {"translate": [(0, 0, hips_y)]},
            "leg_l": {"scale": [(0, 1, legs)], "rotate": [(0, -12)]},
            "leg_r": {"scale": [(0, 1, legs)], "rotate": [(0, 12)]}}


def merge(*parts):
    out = {}
    for p in parts:
        for bone, lines in p.items():
            out.setdefault(bone, {}).update(lines)
    return out


def wave_points(duration, n, amplitude, base=0.0, phase=0.0):
    return [(duration * i / (n * 4), base + amplitude * math.sin(math.pi / 2 * i + phase)) for i in range(n * 4 + 1)]


def toy_animations(base):
    idle = base["Idle"]
    jump = base["Happy_Jumping"]
    A = {}
    # The car: seated at the wheel, bouncing along; arms forward on the wheel.
    hands = {"arm_l": {"rotate": [(0, -70)]}, "arm_r": {"rotate": [(0, 70)]}}
    bob = lambda d, n: {"body": {"translate": [(t, 0, 4 * abs(math.sin(math.pi * t / d * n))) for t in
                                               [d * i / (n * 2) for i in range(n * 2 + 1)]]}}
    A["Toy_Garden/Zu_Car_Drive"] = pose(idle, 1.0, merge(sit(-40, 0.4), hands, bob(1.0, 2)))
    A["Toy_Garden/Zu_Car_Drive_EB"] = pose(idle, 1.0, merge(sit(-40, 0.4), hands, bob(1.0, 2), {
        "head": {"rotate": [(0, 0), (0.5, 8), (1.0, 0)]}}))
    # The trampoline: three bounces, arms up at the top of each; a big last hop down to the ground.
    ups = []
    for j in range(3):
        t0 = 0.6 * j
        ups += [(t0, 0, 0), (t0 + 0.15, 0, -10), (t0 + 0.35, 0, 90), (t0 + 0.6, 0, 0)]
    arms = [(0.6 * j + dt, a) for j in range(3) for dt, a in ((0, 0), (0.35, 120), (0.6, 0))]
    A["Toy_Garden/Zu_Trampoline_3Jump"] = pose(idle, 1.8, {
        "hips": {"translate": ups},
        "arm_l": {"rotate": [(t, -a) for t, a in arms]}, "arm_r": {"rotate": [(t, a) for t, a in arms]}},
        slots={"eyes": [(0, "eyes_happy")]}, events=[(0.35, "Play_Audio")])
    A["Toy_Garden/Zu_Trampoline_3Jump_To_Idle"] = pose(jump, 1.0, {
        "hips": {"translate": [(0, 0, 0), (0.3, 0, 110), (0.8, 0, 0), (1.0, 0, 0)]}})
    # The slide: seated at the top, arms up down the chute, up on the feet at the bottom.
    cheer = {"arm_l": {"rotate": [(0, -150)]}, "arm_r": {"rotate": [(0, 150)]}}
    A["Sliding/Zu_N_Slidding_P"] = pose(idle, 0.6, merge(sit(-30, 0.5), {
        "arm_l": {"rotate": [(0, -20), (0.6, -150)]}, "arm_r": {"rotate": [(0, 20), (0.6, 150)]}}))
    A["Sliding/Zu_N_Slidding"] = pose(idle, 0.53, merge(sit(-30, 0.5), cheer, {"body": {"rotate": [(0, 12)]}}),
                                      slots={"eyes": [(0, "eyes_happy")], "mouth": [(0, "mouth_open")]})
    A["Sliding/Zu_N_Slidding_R"] = pose(idle, 0.6, {
        "hips": {"translate": [(0, 0, -30), (0.6, 0, 0)]},
        "arm_l": {"rotate": [(0, -150), (0.6, -25)]}, "arm_r": {"rotate": [(0, 150), (0.6, 25)]}})
    # The tree swing: the rider and the seat swing together from a pivot high above.
    length = 300

    def swing(duration, amplitude, events=()):
        pts = wave_points(duration, 2, amplitude)
        rot = [(t, -a) for t, a in pts]
        move = [(t, length * math.sin(math.radians(a)), length * (1 - math.cos(math.radians(a)))) for t, a in pts]
        return pose(idle, duration, merge(sit(-28, 0.45), {
            "rocker": {"rotate": rot, "translate": move},
            "arm_l": {"rotate": [(0, -160)]}, "arm_r": {"rotate": [(0, 160)]}}),
            slots={"swing": [(0, "swing_seat")], "eyes": [(0, "eyes_happy")]}, events=events)
    A["swing- plane1/Zu_N_Swing_Front"] = swing(1.6, 18, [(0.4, "Yahoo_2")])
    A["swing- plane1/Zu_N_Swing_Front_2"] = swing(1.6, 14)
    # The bench: seated idle, looking round, dozing (the doze effect's event), a feather, a sneeze, wondering.
    seated = sit(-14, 0.42)
    lids = {"eyelids": [(0, "eyelids")]}
    A["Toy_Garden/Zu_Seat_Idle"] = pose(idle, 1.6, seated)
    A["Toy_Garden/Zu_Seat_Idle_EB"] = pose(idle, 1.6, merge(seated, {"head": {"rotate": [(0, 0), (0.5, 10), (1.1, -10),
                                                                                              (1.6, 0)]}}))
    A["Toy_Garden/Zu_Seat_Sleep"] = pose(idle, 2.4, merge(seated, {
        "head": {"rotate": [(0, 0), (0.6, -14), (2.4, -14)]},
        "body": {"scale": [(0, 1, 1), (1.2, 1.03, 1.03), (2.4, 1, 1)]}}), slots=lids,
        events=[(0.6, "Zumpo_Zzz"), (1.8, "Zumpo_Zzz")])
    A["Toy_Garden/Zu_Seat_Sleep_Feather"] = pose(idle, 1.6, merge(seated, {
        "head": {"rotate": [(t, -14 + 4 * math.sin(t * 20)) for t in (0, 0.2, 0.4, 0.6, 0.8, 1.0, 1.2, 1.4, 1.6)]}}),
        slots=lids)
    A["Toy_Garden/Zu_Seat_Sleep_Feather_Sneez"] = pose(idle, 1.2, merge(seated, {
        "head": {"rotate": [(0, -14), (0.4, 10), (0.55, -20), (1.2, 0)]},
        "body": {"translate": [(0, 0, 0), (0.4, 0, 8), (0.55, 0, -6), (1.2, 0, 0)]}}),
        slots={"mouth": [(0, "mouth_o"), (0.5, "mouth_open"), (0.9, "mouth_smile")]}, events=[(0.5, "Zumpo_sneezing")])
    A["Toy_Garden/Zu_Seat_Wondering"] = pose(idle, 1.6, merge(seated, {
        "arm_r": {"rotate": [(0, 25), (0.5, 150), (1.2, 150), (1.6, 25)]},
        "head": {"rotate": [(0, 0), (0.5, -10), (1.2, 10), (1.6, 0)]}}))
    # The football: a run-up, the kick (the ball is the animation's), bounces, a laugh.
    A["Toy_Garden/Zu_Football_Kick"] = pose(idle, 2.0, {
        "leg_r": {"rotate": [(0, 0), (0.5, -40), (0.7, 70), (1.0, 0)]},
        "arm_l": {"rotate": [(0, -25), (0.7, -80), (1.2, -25)]},
        "ball": {"translate": [(0, 0, 0), (0.65, 0, 0), (1.0, 160, 120), (1.3, 260, 0), (1.6, 330, 60), (2.0, 380, 0)]}},
        slots={"ball": [(0, "football")], "mouth": [(0.8, "mouth_open"), (1.6, "mouth_smile")]},
        events=[(0.35, "Play_Audio"), (0.55, "Play_Audio"), (0.7, "Play_Audio"), (1.2, "Zu_Football_Kick_Laugh")])
    # The paper plane: picked up in the hand, swung back and thrown.
    A["Toy_Garden/Zu_Throw_Plane2"] = pose(idle, 1.8, {
        "arm_r": {"rotate": [(0, 25), (0.5, 160), (0.9, 40), (1.8, 25)]},
        "body": {"rotate": [(0, 0), (0.5, 8), (0.9, -6), (1.8, 0)]}},
        slots={"plane": [(0, "paper_plane"), (0.9, None)], "eyes": [(1.0, "eyes_happy")]},
        events=[(0.2, "Hummmm"), (0.9, "Paper_plain_Release"), (1.1, "Paper_Plane_woohhoooo")])
    # The radio dance: swaying, hands up and rolling over.
    sway = wave_points(4.0, 4, 14)
    A["Toy_Garden/1_Zu_Dance_Put_Your_Hands_To_Roll_Over"] = pose(idle, 4.0, {
        "body": {"rotate": sway},
        "hips": {"translate": [(t, a * 1.5, abs(a) * 0.6) for t, a in sway]},
        "arm_l": {"rotate": [(t, -150 + a * 2) for t, a in sway]}, "arm_r": {"rotate": [(t, 150 + a * 2) for t, a in sway]}},
        slots={"eyes": [(0, "eyes_happy")], "mouth": [(0, "mouth_open"), (2.0, "mouth_smile"), (2.4, "mouth_open")]})
    # The skateboard across the ramp: the rider and the board together, up the far side and back down.
    def ride(points):
        return {"rocker": {"translate": points}, "board": {"translate": [(t, x, y) for t, x, y in points]},
                "deck": {"translate": [(t, x, y) for t, x, y in points]},
                "arm_l": {"rotate": [(0, -70)]}, "arm_r": {"rotate": [(0, 70)]}}
    show = {"skateboard": [(0, "skateboard")]}
    A["Toy_Garden/Zu_Skateboard_Slide_Left_To_Right_Start"] = pose(idle, 0.8, ride(
        [(0, 0, 0), (0.4, -60, 10), (0.8, -150, 60)]), slots=show)
    A["Toy_Garden/Zu_Skateboard_Slide_Left_To_Right"] = pose(idle, 1.4, ride(
        [(0, -150, 60), (0.35, -70, 8), (0.7, 0, 0), (1.05, 70, 8), (1.4, 150, 60)]), slots=show,
        events=[(0.5, "Play_Audio")])
    A["Toy_Garden/Zu_Skateboard_Slide_Left_To_Right_End"] = pose(idle, 0.8, ride(
        [(0, 150, 60), (0.4, 60, 10), (0.8, 0, 0)]), slots=show)
    # The animal masks: the mask on the face, the animal's call acted twice.
    for kind, one, two, first_event, second_event in (
            ("cow", "Animal/Zu_1Mooo I am a cow", "Animal/Zu_2Mooo_Mooo", "Game/Quorbel/Animal/1Mooo I am a cow",
             "Game/Quorbel/Animal/2Mooo_Mooo"),
            ("duck", "Animal/Zu_1Quack Quack here comes", "Animal/Zu_2Quack Quack",
             "Game/Quorbel/Animal/1Quack Quack here comes", "Game/Quorbel/Animal/2Quack Quack"),
            ("pig", "Animal/Zu_1oinky oinky here comes pig", "Animal/Zu_2oinky oinky",
             "Game/Quorbel/Animal/1oinky oinky here comes pig", "Game/Quorbel/Animal/2oinky oinky")):
        on = {"mask": [(0, "mask_" + kind)]}
        A[one] = pose(idle, 1.8, {"arm_l": {"rotate": [(0, -25), (0.6, -120), (1.8, -25)]},
                                  "arm_r": {"rotate": [(0, 25), (0.6, 120), (1.8, 25)]},
                                  "head": {"rotate": [(0, 0), (0.9, 10), (1.8, 0)]}}, slots=on,
                      events=[(0.3, first_event)])
        A[two] = pose(idle, 1.6, {"hips": {"translate": [(0, 0, 0), (0.4, 0, 30), (0.8, 0, 0), (1.2, 0, 30), (1.6, 0, 0)]},
                                  "head": {"rotate": [(0, 0), (0.4, -12), (0.8, 12), (1.6, 0)]}}, slots=on,
                      events=[(0.2, second_event)])
    # The bath tub: in among the balls up to the chest, splashing with both arms.
    splash = {"hips": {"translate": [(0, 0, -70)]},
              "arm_l": {"rotate": [(0, -40), (0.3, -140), (0.6, -40), (0.9, -140), (1.2, -40)]},
              "arm_r": {"rotate": [(0, 40), (0.3, 140), (0.6, 40), (0.9, 140), (1.2, 40)]}}
    A["Toy_Garden/Zu_Bath_Tube"] = pose(idle, 1.2, splash, slots={"eyes": [(0, "eyes_happy")]},
                                        events=[(0.3, "Bath _tub_Ball_Animation2")])
    A["Toy_Garden/Zu_Bath_Tube_Loop"] = pose(idle, 1.2, splash, slots={"mouth": [(0, "mouth_open")]},
                                             events=[(0.6, "Bath _tub_Ball_Animation2")])
    # The swing plane: the plane drawn by the ride, rocking on its spring, fast or slow.
    def plane_ride(duration, n, amplitude, events):
        pts = wave_points(duration, n, amplitude)
        return pose(idle, duration, merge(sit(-30, 0.4), {"hips": {"translate": [(0, 0, 250)]}}, {
            "rocker": {"rotate": pts, "translate": [(t, a * 2, 0) for t, a in pts]},
            "arm_l": {"rotate": [(0, -70)]}, "arm_r": {"rotate": [(0, 70)]}}),
            slots={"plane_ride": [(0, "spring_plane")], "eyes": [(0, "eyes_happy")]}, events=events)
    A["swing- plane1/Zu_N_Plane_Fast"] = plane_ride(2.4, 6, 16, [(0.1, "Plane_Music"), (0.8, "wooohhhh"),
                                                                 (1.8, "Zu_Laugh_3")])
    A["swing- plane1/Zu_N_Plane_Slow"] = plane_ride(3.2, 4, 10, [(0.1, "Plane_Music"), (1.6, "Zu_Laugh_3")])
    # The wobble toy: a kick or a punch at it, the toy hits back, dizzy, a laugh.
    A["Toy_Garden/Woobly_Toy/Zu_Kick_Left"] = pose(idle, 2.0, {
        "leg_l": {"rotate": [(0, 0), (0.4, -20), (0.6, -95), (0.9, 0)]},
        "body": {"rotate": [(0, 0), (0.6, -10), (1.2, 12), (2.0, 0)]},
        "head": {"rotate": [(1.2, 0), (1.4, 14), (1.6, -14), (1.8, 14), (2.0, 0)]}},
        slots={"eyes": [(1.2, "eyes_happy")]},
        events=[(0.3, "Zu_Kick_Left_kung_fu"), (0.6, "Punch"), (0.65, "Wobble toy Toing"),
                (1.2, "Zumpo_Dizzy_Effect")])
    A["Toy_Garden/Woobly_Toy/Zu_punch_Left"] = pose(idle, 1.8, {
        "arm_l": {"rotate": [(0, -25), (0.3, 30), (0.5, -95), (0.8, -25)]},
        "body": {"rotate": [(0, 0), (0.5, -8), (1.0, 12), (1.8, 0)]},
        "head": {"rotate": [(1.0, 0), (1.2, 14), (1.4, -14), (1.6, 14), (1.8, 0)]}},
        events=[(0.2, "Zu_punch_Left_kung_fu"), (0.5, "Punch"), (0.55, "Wobble toy Toing"),
                (1.0, "Zumpo_Dizzy_Effect")])
    A["Toy_Garden/Woobly_Toy/Zu_Laugh_Left"] = pose(idle, 3.3, {
        "body": {"rotate": wave_points(3.3, 6, 6)},
        "arm_r": {"rotate": [(0, 25), (0.4, 100), (3.0, 100), (3.3, 25)]}},
        slots={"eyes": [(0, "eyes_happy")], "mouth": [(0, "mouth_open")]},
        events=[(0.3, "Hehehehehe_Laugh3"), (1.6, "Wobble toy Zumpo Laugh")])
    return A


EVENTS = ("Play_Audio", "Yahoo_2", "Zumpo_Zzz", "Zumpo_sneezing", "Zu_Football_Kick_Laugh", "Hummmm",
          "Paper_plain_Release", "Paper_Plane_woohhoooo", "Bath _tub_Ball_Animation2", "Plane_Music", "wooohhhh",
          "Zu_Laugh_3", "Zu_Kick_Left_kung_fu", "Zu_punch_Left_kung_fu", "Punch", "Wobble toy Toing",
          "Zumpo_Dizzy_Effect", "Hehehehehe_Laugh3", "Wobble toy Zumpo Laugh", "Game/Quorbel/Animal/1Mooo I am a cow",
          "Game/Quorbel/Animal/2Mooo_Mooo", "Game/Quorbel/Animal/1Quack Quack here comes",
          "Game/Quorbel/Animal/2Quack Quack", "Game/Quorbel/Animal/1oinky oinky here comes pig",
          "Game/Quorbel/Animal/2oinky oinky")


BALLOON_EVENTS = ("Blink", "Hehehehehe _Balloon_pop", "Ohh2", "Pin power touch Object", "Pin_Power_Apper", "Yahhhh1")


def balloon_animations(base):
    """At the balloon stand: a look up, the pin out and the first pop, pointing at the balloons and back."""
    idle = base["Idle"]
    pop = "Toy_Garden/Pop balloons/"
    A = {}
    A[pop + "Zu_Look_To_Balloon"] = pose(idle, 1.2, {
        "head": {"rotate": [(0, 0), (0.5, 16), (1.2, 16)]},
        "body": {"rotate": [(0, 0), (0.6, 5), (1.2, 5)]}},
        slots={"mouth": [(0.6, "mouth_o")]}, events=[(0.3, "Blink"), (0.6, "Ohh2")])
    A[pop + "Zu_Pinout_&_Pop_Balloon"] = pose(idle, 1.8, {
        "head": {"rotate": [(0, 16), (1.8, 12)]},
        "arm_r": {"rotate": [(0, 25), (0.4, 110), (1.0, 150), (1.2, 170), (1.4, 140), (1.8, 150)]},
        "body": {"translate": [(0, 0, 0), (1.1, 0, 0), (1.25, 0, 18), (1.5, 0, 0)]}},
        slots={"eyes": [(1.25, "eyes_happy")], "mouth": [(0, "mouth_o"), (1.25, "mouth_open")]},
        events=[(0.3, "Pin_Power_Apper"), (1.1, "Pin power touch Object"), (1.3, "Hehehehehe _Balloon_pop")])
    A[pop + "Zu_Popping_Pointing_Idle"] = pose(idle, 1.4, {
        "head": {"rotate": [(0, 12), (0.7, 18), (1.4, 12)]},
        "arm_r": {"rotate": [(0, 150), (0.35, 160), (0.7, 145), (1.05, 160), (1.4, 150)]}},
        slots={"mouth": [(0, "mouth_smile")]}, events=[(0.5, "Yahhhh1")])
    A[pop + "Zu_Popping_Pointing_To_Idle"] = pose(idle, 0.7, {
        "head": {"rotate": [(0, 12), (0.7, 0)]},
        "arm_r": {"rotate": [(0, 150), (0.7, 25)]}})
    return A


def add_animations(name, prefix):
    path = os.path.join(OUT, "Skeletons", name, name + ".json")
    data = json.load(open(path, encoding="utf-8"))
    # The swing's seat and ropes, drawn by the rider animations behind the body (the seat object hides).
    if not any(s["name"] == "swing" for s in data["slots"]):
        data["slots"].insert(2, {"name": "swing", "bone": "rocker"})
    data["skins"]["default"]["swing"] = {"swing_seat": {"image": "swing_seat", "width": 140, "height": 260,
                                                        "y": 200}}
    seat = Drawing(140, 260)
    swing_seat(seat, 140, 260)
    seat.save(os.path.join(OUT, "Skeletons", name, "swing_seat.svg"))
    # The football the kick draws, on a bone of its own beside the feet; the paper plane in the throwing hand.
    if not any(b["name"] == "ball" for b in data["bones"]):
        data["bones"].insert(1, {"name": "ball", "parent": "root", "x": 150, "y": 0})
        data["slots"].append({"name": "ball", "bone": "ball"})
        data["slots"].append({"name": "plane", "bone": "hand_r"})
    data["skins"]["default"]["ball"] = {"football": {"image": "football", "width": 120, "height": 120, "y": 56}}
    data["skins"]["default"]["plane"] = {"paper_plane": {"image": "paper_plane", "width": 120, "height": 80,
                                                         "y": -10}}
    if not any(sl["name"] == "mask" for sl in data["slots"]):
        data["slots"].append({"name": "mask", "bone": "head"})
        data["slots"].insert(2, {"name": "plane_ride", "bone": "rocker"})
    data["skins"]["default"]["mask"] = {f"mask_{k}": {"image": f"mask_{k}", "width": 150, "height": 150, "y": 60}
                                        for k in ("cow", "pig", "duck")}
    data["skins"]["default"]["plane_ride"] = {"spring_plane": {"image": "spring_plane", "width": 620, "height": 572,
                                                               "y": 286}}
    for part, w, h, draw in (("football", 90, 90, football), ("paper_plane", 90, 60, paper_plane),
                             ("mask_cow", 90, 90, mask("cow")), ("mask_pig", 90, 90, mask("pig")),
                             ("mask_duck", 90, 90, mask("duck")), ("spring_plane", 260, 240, spring_plane)):
        pic = Drawing(w, h)
        draw(pic, w, h)
        pic.save(os.path.join(OUT, "Skeletons", name, part + ".svg"))
    for event in EVENTS + BALLOON_EVENTS:
        data["events"].setdefault(event, {})
    bones = {b["name"] for b in data["bones"]}
    slots = {sl["name"] for sl in data["slots"]}
    for anim, a in dict(toy_animations(data["animations"]), **balloon_animations(data["animations"])).items():
        # One rig's bones and slots only (Zumpo's skateboard hangs on "board", Tiko's on "deck").
        a["bones"] = {k: v for k, v in a.get("bones", {}).items() if k in bones}
        a["slots"] = {k: v for k, v in a.get("slots", {}).items() if k in slots}
        data["animations"][anim.replace("Zu_", prefix)] = a
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, separators=(",", ":"))


def add_skeletons():
    trampoline_skeleton()
    add_animations("Zumpo", "Zu_")
    add_animations("Tiko", "TK_")


# --- the template ------------------------------------------------------------------------------------------------

def toy(name, x, y, w, h, order, component, image=True, scale=None, **fields):
    place = {"scale": f"{scale} {scale}"} if scale else {}
    n = Node(name, anchorMin="0 0.5", anchorMax="0 0.5", pivot="0.5 0", **at(x, y, w, h), **place)
    n.comp("Canvas", overrideSorting="true", sortingOrder=order).comp("GraphicRaycaster")
    n.comp("GardenTag", tag="Target")
    n.comp("BoxCollider2D", size=f"{w} {h}", offset=f"0 {h / 2}", isTrigger="true")
    n.comp(component, **fields)
    if image:
        n.comp("Image", art="Garden/clear", color="#FFFFFF00")
    return n


def picture(name, art, x, y, w, h, active=True, **place):
    place = dict({"anchorMin": "0.5 0", "anchorMax": "0.5 0", "pivot": "0.5 0"}, **place)
    return Node(name, active, **at(x, y, w, h), **place).comp("Image", art="Toys/" + art, preserveAspect="true",
                                                              raycastTarget="false")


def car_node(name):
    car = Node(name, anchorMin="0.5 0", anchorMax="0.5 0", pivot="0.5 0", **at(0, 0, 320, 190))
    car.comp("Canvas", overrideSorting="false", sortingOrder=16)  # the ride's copy draws at its own order
    car.child(picture("Shadow", "car_shadow", 0, -10, 300, 40))
    car.child(Node("CarZumpoPos", anchorMin="0.5 0", anchorMax="0.5 0", **at(-10, 6, 10, 10)))
    car.child(picture("Body", "car", 0, 0, 320, 190))
    for tname, tx in (("Tire", -95), ("Tire1", 100)):
        car.child(Node(tname, anchorMin="0.5 0", anchorMax="0.5 0", **at(tx, 30, 70, 70)).comp(
            "Image", art="Toys/tire", preserveAspect="true", raycastTarget="false"))
    car.child(picture("CarParticle", "puff", 0, 20, 220, 180, active=False))
    return car


def add_toys(content):
    """The toys' objects, appended to the garden's scrolling content."""
    car = content.child(toy("Car", 1420, -270, 320, 190, 16, "CarActivity", car="CarBody",
                            curve="0 0.004, 0.016 0.045", duration=500, rideSeconds=8))
    car.child(car_node("CarBody"))
    tramp = content.child(toy("Trampoline", 560, -150, 320, 200, 16, "TrampolineActivity", image=False,
                              scale=0.85))
    tramp.comp("SkeletonGraphic", skeleton="Skeletons/Trampoline/Trampoline.json", scale=1,
               animation="Zu_Trampoline_Idle", loop="false")
    slide = content.child(toy("Slide", 4650, -60, 600, 400, 14, "SlideActivity", sliderFront="SlideFront"))
    slide.child(picture("SlideBack", "slide_back", 0, 0, 600, 400))
    front = slide.child(picture("SlideFront", "slide_front", 0, 0, 600, 400))
    front.comp("Canvas", overrideSorting="false", sortingOrder=20)
    swing = content.child(toy("Swing", 5350, -40, 420, 520, 12, "SwingActivity", swing="SwingTree/Seat",
                              swingAnimator="SwingTree"))
    tree = swing.child(Node("SwingTree", anchorMin="0 0", anchorMax="0 0", pivot="0 0", **at(0, 0, 420, 520)))
    tree.comp("Animator", controller="GardenSwing")
    tree.child(Node("Picture", anchorMin="0 0", anchorMax="0 0", pivot="0 0", **at(0, 0, 420, 520)).comp(
        "Image", art="Toys/swing_tree", preserveAspect="true", raycastTarget="false"))
    seat = tree.child(Node("Seat", anchorMin="0 0", anchorMax="0 0", pivot="0.5 1", **at(141, 345, 92, 172)))
    seat.child(Node("Picture", anchorMin="0.5 1", anchorMax="0.5 1", pivot="0.5 1", **at(0, 0, 92, 172)).comp(
        "Image", art="Toys/swing_seat", preserveAspect="true", raycastTarget="false"))
    bench_ = content.child(toy("Bench", 6400, -170, 300, 130, 16, "BenchActivity"))
    bench_.child(picture("Picture", "bench", 0, 0, 300, 130))
    ramp = content.child(toy("SkateRamp", 3050, -40, 460, 150, 14, "SkateRampActivity"))
    front = ramp.child(Node("SkateRamp", anchorMin="0 0", anchorMax="0 0", pivot="0 0", **at(0, 0, 460, 150)))
    front.comp("Canvas", overrideSorting="true", sortingOrder=14)
    front.child(Node("Picture", anchorMin="0 0", anchorMax="0 0", pivot="0 0", **at(0, 0, 460, 150)).comp(
        "Image", art="Toys/skate_ramp", preserveAspect="true", raycastTarget="false"))
    ball = content.child(toy("FootBall", 6720, -240, 90, 90, 16, "FootballActivity"))
    ball.child(picture("FootBall", "football", 0, 0, 90, 90))
    rug = content.child(toy("Carpet", 7150, -110, 280, 80, 16, "CarpetActivity", plane="PlaneShadow",
                            planeAnimator="PlaneFlying"))
    rug.child(picture("Picture", "carpet", 0, 0, 280, 80))
    rug.child(Node("CarpetPos", anchorMin="0 0.5", anchorMax="0 0.5", **at(110, -30, 10, 10)))
    rug.child(picture("PlaneShadow", "paper_plane", 60, 20, 90, 60))
    flying = rug.child(picture("PlaneFlying", "paper_plane", 180, 260, 90, 60, active=False))
    flying.comp("Animator", controller="GardenPaperPlane")
    radio_table = content.child(toy("Table", 8730, -150, 220, 120, 16, "RadioActivity"))
    radio_table.child(picture("Picture", "table", 0, 0, 220, 120))
    radio_table.child(picture("Radio", "radio", 0, 80, 130, 100))
    # The bath tub: three layers of balls in it, two pairs of ball containers that throw balls out.
    bath = content.child(toy("Tube", 7550, -230, 320, 170, 16, "BathTubeActivity", layer3="Layer3", layer5="Layer5",
                             layer6="Layer6", left="BallContainerLeft", right="BallContainerRight",
                             left1="BallContainerLeft1", right1="BallContainerRight1"))
    # Each layer and container moves a picture of its own ("Balls"), so the state machines keep its place.
    def holder(name, x, y, w, h, art, order):
        n = bath.child(Node(name, anchorMin="0.5 0", anchorMax="0.5 0", pivot="0.5 0", **at(x, y, w, h)))
        if order:
            n.comp("Canvas", overrideSorting="true", sortingOrder=order)
        n.child(Node("Balls", anchorMin="0.5 0", anchorMax="0.5 0", pivot="0.5 0", **at(0, 0, w, h)).comp(
            "Image", art="Toys/" + art, preserveAspect="true", raycastTarget="false"))
        return n
    holder("Layer3", 0, 110, 300, 50, "balls_back", 0).comp("Animator", controller="GardenBathBalls")
    bath.child(picture("Tub", "tub", 0, 0, 320, 170)).comp("Canvas", overrideSorting="true", sortingOrder=17)
    for name, art, y in (("Layer5", "balls_mid", 104), ("Layer6", "balls_front", 98)):
        holder(name, 0, y, 300, 50, art, 18).comp("Animator", controller="GardenBathBalls")
    for name, x, side in (("BallContainerLeft", -110, "Left"), ("BallContainerRight", 110, "Right"),
                          ("BallContainerLeft1", -70, "Left"), ("BallContainerRight1", 70, "Right")):
        holder(name, x, 120, 70, 70, "ball_pair", 19).comp("Animator", controller=f"GardenBallThrow{side}")
    # The mask stand: the masks on the bar; the character acts under the stand (the cow's grandparent).
    stand = content.child(toy("AnimalMask", 1900, -60, 280, 240, 13, "AnimalMaskActivity", cow="Stand/Masks/_cow",
                              ducky="Stand/Masks/_ducky", pig="Stand/Masks/_pig"))
    holder = stand.child(Node("Stand", anchorMin="0.5 0", anchorMax="0.5 0", pivot="0.5 0", **at(0, 0, 280, 240)))
    holder.child(picture("Picture", "mask_stand", 0, 0, 280, 240))
    masks = holder.child(Node("Masks", anchorMin="0.5 0", anchorMax="0.5 0", pivot="0.5 0", **at(0, 120, 280, 110)))
    for name, art, x in (("_cow", "mask_cow", -90), ("_ducky", "mask_duck", 0), ("_pig", "mask_pig", 90)):
        masks.child(picture(name, art, x, 0, 80, 80))
    # The swing plane, scaled down as a whole; the rider is scaled up under its "Base".
    plane = content.child(toy("Plane", 260, -150, 1300, 1200, 16, "PlaneActivity", scale=0.2,
                              springPlane="Base/SpringPlane", dummyPlane="Base/DummyPlane"))
    # "Base" is as wide as twice the rider's x and as high as twice its depth, so the rider stands at its foot.
    base = plane.child(Node("Base", anchorMin="0 0", anchorMax="0 0", pivot="0 0", **at(374, 0, 552, 560)))
    base.child(picture("SpringPlane", "spring_plane", 0, 0, 1300, 1200, anchorMin="0.5 0", anchorMax="0.5 0"))
    base.child(picture("DummyPlane", "spring_plane", 0, 0, 1300, 1200, active=False, anchorMin="0.5 0",
                       anchorMax="0.5 0"))
    # The wobble toy: the character stands at its left; the toy wobbles on its own state machine.
    wob = content.child(toy("WoobleToy", 7920, -200, 160, 220, 16, "WoobleToyActivity", scale=0.9,
                            pos="_WoobleToypos", shadow="Shadow"))
    wob.comp("Animator", controller="GardenWobbleToy")
    wob.child(picture("Shadow", "shadow", 0, -10, 160, 34)).comp("Animator", controller="GardenWobbleShadow")
    wob.child(Node("Toy", anchorMin="0.5 0", anchorMax="0.5 0", pivot="0.5 0", **at(0, 0, 140, 210))).child(
        picture("Picture", "wobble_toy", 0, 0, 140, 210))
    wob.child(Node("_WoobleToypos", anchorMin="0 0.5", anchorMax="0 0.5", **at(-70, -100, 10, 10)))


def write_car_template():
    out = ["<template>"]
    car_node("GardenCar").write(out, 1)
    out.append("</template>")
    with open(os.path.join(OUT, "GardenCar.template"), "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


def main():
    draw_toys()
    write_car_template()


if __name__ == "__main__":
    main()
