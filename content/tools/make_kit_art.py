#!/usr/bin/env python3
# Writes the interface art kit (data/Art/Kit/), the screen backgrounds (data/Art/Backgrounds/) and the app icon
# (data/Art/AppIcon.svg). Run by hand when the kit changes; its output is committed.
#   python3 content/tools/make_kit_art.py
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import Drawing, INK, circle, colour, ellipse, grey, poly, rrect, shade, tint  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
KIT = os.path.join(ROOT, "data", "Art", "Kit")
BACKGROUNDS = os.path.join(ROOT, "data", "Art", "Backgrounds")


def kit(name):
    return os.path.join(KIT, name + ".svg")


# --- panels, cards, toast -------------------------------------------------------------------------------------

def panel(name, w, h, r, fill="paper", header=None):
    d = Drawing(w, h)
    body = rrect(6, 6, w - 12, h - 20, r)
    d.drop_shadow(body, dy=7)
    d.shape(body, fill, shade_dx=-3, shade_dy=-8, shade_amount=0.07,
            highlight=[(w * 0.3, 14, w * 0.28, 10)])
    if header:
        # Inside the top 36 units, so that a nine-sliced panel keeps the whole band in its top edge.
        band = rrect(22, 14, w - 44, 20, 10)
        d.fill(band, header, opacity=0.9)
        d.fill(rrect(34, 17, w * 0.35, 6, 3), "cloud", opacity=0.45)
    d.outline(body, 5)
    d.save(kit(name))


def toast():
    w, h = 300, 76
    d = Drawing(w, h)
    body = rrect(6, 6, w - 12, h - 20, (h - 20) / 2)
    d.drop_shadow(body, dy=6)
    d.shape(body, "ink", shade_dx=-2, shade_dy=-6, base=tint("ink", 0.12),
            highlight=[(w * 0.35, 16, w * 0.3, 9)])
    d.outline(body, 4, shade("ink", 0.3))
    d.save(kit("Toast"))


# --- buttons ---------------------------------------------------------------------------------------------------

def button_states(stem, w, h, r, c):
    # Drawn to be nine-sliced: the round corners and the lip stay inside a border of about 30 units.
    for state in ("", "Pressed", "Disabled"):
        d = Drawing(w, h + 12)
        down = 5 if state == "Pressed" else 0
        base = c if state != "Disabled" else grey(c)
        if state == "Pressed":
            base = shade(c, 0.06)
        body = rrect(5, 5 + down, w - 10, h - 10, r)
        lip = rrect(5, 5, w - 10, h - 10, r)
        # The raised lip under the button; a pressed button sits lower on it.
        d.add(f'<path d="{lip}" fill="{shade(base, 0.3)}" transform="translate(0,8)"/>')
        d.outline(rrect(5, 13, w - 10, h - 10, r), 5)
        d.shape(body, base, shade_dx=-3, shade_dy=-7,
                highlight=[(w * 0.32, 14 + down, w * 0.26, h * 0.13), (w * 0.12, h * 0.42 + down, 6, 6)])
        d.save(kit(stem + state))


def round_button(stem, c, w=120):
    for state in ("", "Pressed", "Disabled"):
        d = Drawing(w, w + 10)
        down = 5 if state == "Pressed" else 0
        base = c if state != "Disabled" else grey(c)
        if state == "Pressed":
            base = shade(c, 0.06)
        r = w / 2 - 6
        d.add(f'<path d="{circle(w / 2, w / 2, r)}" fill="{shade(base, 0.3)}" transform="translate(0,8)"/>')
        d.outline(circle(w / 2, w / 2 + 8, r), 5)
        d.shape(circle(w / 2, w / 2 + down, r), base, shade_dx=-3, shade_dy=-7,
                highlight=[(w * 0.36, w * 0.24 + down, w * 0.2, w * 0.1)])
        d.save(kit(stem + state))


# --- icons (100 x 100) ------------------------------------------------------------------------------------------

def icon(name, draw):
    d = Drawing(100, 100)
    draw(d)
    d.save(kit(name))


def arrow_points(direction):
    # A fat arrow pointing right, turned as asked.
    pts = [(14, 40), (50, 40), (50, 18), (88, 50), (50, 82), (50, 60), (14, 60)]
    angle = {"Right": 0, "Down": 90, "Left": 180, "Up": 270}[direction]
    a = math.radians(angle)
    return [(50 + (x - 50) * math.cos(a) - (y - 50) * math.sin(a),
             50 + (x - 50) * math.sin(a) + (y - 50) * math.cos(a)) for x, y in pts]


def draw_arrow(direction, c):
    def draw(d):
        p = poly(arrow_points(direction))
        d.drop_shadow(p, dy=4)
        d.shape(p, c, highlight=(35, 38, 20, 8))
    return draw


def cross_points(cx, cy, arm, half, angle=45):
    # A plus sign of two bars `half` thick either side of the centre, arms `arm` long, turned by `angle`.
    pts = [(-half, -arm), (half, -arm), (half, -half), (arm, -half), (arm, half), (half, half), (half, arm),
           (-half, arm), (-half, half), (-arm, half), (-arm, -half), (-half, -half)]
    a = math.radians(angle)
    return [(cx + x * math.cos(a) - y * math.sin(a), cy + x * math.sin(a) + y * math.cos(a)) for x, y in pts]


def draw_cross(c, arm=38, half=10):
    def draw(d):
        p = poly(cross_points(50, 50, arm, half))
        d.drop_shadow(p, dy=4)
        d.shape(p, c, shade_dx=-3, shade_dy=-4, highlight=(34, 30, 10, 5))
    return draw


def draw_tick(d):
    p = poly([(14, 52), (28, 38), (42, 52), (74, 18), (88, 32), (42, 80)])
    d.drop_shadow(p, dy=4)
    d.shape(p, "grass", highlight=(60, 30, 16, 6))


def draw_plus(d):
    p = poly(cross_points(50, 50, 38, 11, 0))
    d.drop_shadow(p, dy=4)
    d.shape(p, "grass", shade_dx=-3, shade_dy=-4, highlight=[(46, 24, 4, 9), (24, 46, 9, 4)])


def star_points(cx, cy, ro, ri, n=5):
    pts = []
    for i in range(n * 2):
        r = ro if i % 2 == 0 else ri
        a = math.radians(-90 + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def draw_star(d):
    p = poly(star_points(50, 54, 42, 19))
    d.drop_shadow(p, dy=4)
    d.shape(p, "sun", highlight=[(38, 38, 12, 7)])
    d.fill(ellipse(42, 44, 4, 6), "cloud", opacity=0.6)


def draw_badge(d):
    for x, c in ((36, "berry"), (64, "sea")):
        ribbon = poly([(x - 11, 52), (x + 11, 52), (x + 11, 94), (x, 84), (x - 11, 94)])
        d.shape(ribbon, c, shade_dx=-3, shade_dy=-2, outline=4)
    medal = circle(50, 42, 32)
    d.drop_shadow(medal, dy=4)
    d.shape(medal, "sun", highlight=(40, 26, 14, 7))
    star = poly(star_points(50, 44, 18, 8))
    d.shape(star, tint("sun", 0.55), shade_dx=-1, shade_dy=-2, outline=3)


def draw_lock(body_colour, shackle_colour="sea"):
    def draw(d):
        shackle = ("M30,48 V34 A20,20 0 0 1 70,34 V48 H58 V34 A8,8 0 0 0 42,34 V48 Z")
        d.shape(shackle, shackle_colour, shade_dx=-2, shade_dy=-3, highlight=(36, 22, 5, 8), outline=4)
        body = rrect(18, 44, 64, 48, 14)
        d.drop_shadow(body, dy=4)
        d.shape(body, body_colour, highlight=(36, 54, 14, 6))
        d.fill(circle(50, 63, 7), "ink")
        d.fill(rrect(46.5, 64, 7, 16, 3.5), "ink")
    return draw


def draw_home(d):
    walls = rrect(22, 44, 56, 46, 8)
    roof = poly([(10, 50), (50, 12), (90, 50), (80, 58), (50, 30), (20, 58)])
    d.drop_shadow(walls, dy=4)
    d.shape(walls, "paper", shade_amount=0.1, highlight=(34, 54, 8, 5))
    door = rrect(42, 62, 18, 28, 8)
    d.shape(door, "sun", shade_dx=-2, shade_dy=-3, outline=4)
    d.shape(roof, "berry", shade_dx=-2, shade_dy=-4, highlight=(34, 34, 10, 4))


def draw_speaker(on, c="sea"):
    def draw(d):
        body = poly([(14, 38), (32, 38), (54, 18), (54, 82), (32, 62), (14, 62)])
        d.drop_shadow(body, dy=4)
        d.shape(body, c, highlight=(28, 42, 8, 5))
        if on:
            d.line("M64,38 Q72,50 64,62", 7, "ink")
            d.line("M74,28 Q88,50 74,72", 7, "ink")
            d.line("M64,38 Q72,50 64,62", 3, "cloud")
            d.line("M74,28 Q88,50 74,72", 3, "cloud")
        else:
            off_mark(d, 76, 50)
    return draw


def off_mark(d, cx, cy, s=11):
    for a, b in (((cx - s, cy - s), (cx + s, cy + s)), ((cx + s, cy - s), (cx - s, cy + s))):
        d.line(f"M{a[0]},{a[1]} L{b[0]},{b[1]}", 11, "ink")
    for a, b in (((cx - s, cy - s), (cx + s, cy + s)), ((cx + s, cy - s), (cx - s, cy + s))):
        d.line(f"M{a[0]},{a[1]} L{b[0]},{b[1]}", 5, "tangerine")


def draw_music(on):
    def draw(d):
        beam = poly([(36, 26), (80, 14), (80, 28), (36, 40)])
        for x, y in ((30, 74), (72, 64)):
            head = ellipse(x, y, 12, 9)
            d.drop_shadow(head, dy=3)
        d.shape(rrect(36, 26, 7, 50, 3), "grape", shade_dx=-1, shade_dy=0, outline=4)
        d.shape(rrect(73, 14, 7, 52, 3), "grape", shade_dx=-1, shade_dy=0, outline=4)
        d.shape(beam, "grape", shade_dx=-2, shade_dy=-3, outline=4)
        for x, y in ((30, 74), (72, 64)):
            d.shape(ellipse(x, y, 12, 9), "grape", shade_dx=-2, shade_dy=-3, highlight=(x - 4, y - 4, 4, 2.5))
        if not on:
            off_mark(d, 52, 50, 16)
    return draw


def gear_path(cx, cy, ro, ri, teeth=8):
    pts = []
    for i in range(teeth * 4):
        a = math.radians(i * 360 / (teeth * 4))
        r = ro if (i % 4) in (1, 2) else ri
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts)


def draw_gear(d):
    g = gear_path(50, 50, 42, 32)
    d.drop_shadow(g, dy=4)
    d.shape(g, "grape", highlight=(36, 30, 14, 8))
    d.shape(circle(50, 50, 13), "paper", shade_dx=2, shade_dy=3, outline=4)


def draw_trash(d):
    can = poly([(24, 34), (76, 34), (70, 90), (30, 90)])
    d.drop_shadow(can, dy=4)
    d.shape(can, "sea", highlight=(36, 44, 6, 12))
    for x in (40, 50, 60):
        d.line(f"M{x},46 L{x},80", 4, shade("sea", 0.35))
    d.shape(rrect(40, 12, 20, 12, 5), "sea", shade_dx=-1, shade_dy=-2, outline=4)
    d.shape(rrect(16, 20, 68, 14, 7), "sea", shade_dx=-2, shade_dy=-3, highlight=(32, 24, 12, 3))


def draw_share(d):
    nodes = ((72, 24), (28, 50), (72, 76))
    d.line("M72,24 L28,50 L72,76", 12, "ink")
    d.line("M72,24 L28,50 L72,76", 5, "cloud")
    for x, y in nodes:
        d.drop_shadow(circle(x, y, 15), dy=4)
        d.shape(circle(x, y, 15), "grass", shade_dx=-2, shade_dy=-4, highlight=(x - 5, y - 6, 5, 3))


def draw_print(d):
    d.shape(rrect(28, 10, 44, 30, 4), "cloud", shade_amount=0.08, outline=4)
    body = rrect(12, 34, 76, 38, 12)
    d.drop_shadow(body, dy=4)
    d.shape(body, "sea", highlight=(30, 42, 12, 4))
    d.fill(circle(76, 46, 4), "sun")
    sheet = rrect(26, 58, 48, 34, 4)
    d.shape(sheet, "cloud", shade_amount=0.08, outline=4)
    d.line("M34,70 H66 M34,80 H58", 4, tint("ink", 0.45))


def draw_gallery(d):
    frame = rrect(10, 16, 80, 68, 12)
    d.drop_shadow(frame, dy=4)
    d.shape(frame, "tangerine", highlight=(28, 22, 14, 4))
    inner = rrect(20, 26, 60, 48, 6)
    clip = d.uid("g")
    d.defs.append(f'<clipPath id="{clip}"><path d="{inner}"/></clipPath>')
    d.fill(inner, "sky")
    d.add(f'<g clip-path="url(#{clip})">'
          f'<path d="M14,78 Q36,46 56,66 Q70,54 90,70 V90 H14 Z" fill="{colour("grass")}"/>'
          f'<path d="M14,80 Q36,60 56,74 Q70,66 90,78 V90 H14 Z" fill="{shade("grass")}"/>'
          f'<circle cx="64" cy="40" r="8" fill="{colour("sun")}"/></g>')
    d.outline(inner, 4)


def draw_pencil(d):
    # A fat crayon-pencil lying from the bottom left to the top right: a sun body, a wooden tip, an ink point.
    d.add('<g transform="rotate(-45 50 50)">')
    body = rrect(16, 38, 56, 24, 6)
    d.drop_shadow(body, dy=4)
    d.shape(body, "sun", shade_dx=0, shade_dy=-5, highlight=(40, 42, 18, 3), outline=4.5)
    d.shape(rrect(10, 38, 12, 24, 4), "berry", shade_dx=0, shade_dy=-4, outline=4.5)
    tip = poly([(72, 38), (92, 50), (72, 62)])
    d.shape(tip, "#FFD7A8", shade_dx=0, shade_dy=-4, outline=4.5)
    d.fill(poly([(85, 46), (92, 50), (85, 54)]), "ink")
    d.add("</g>")


def draw_pointing_hand(d):
    # A round hand with the first finger up, the other fingers curled into the palm, the thumb over them and
    # a light cuff at the wrist.
    skin = "#FFD7A8"
    finger = rrect(24, 4, 19, 54, 9.5)
    palm = rrect(20, 40, 58, 44, 20)
    cuff = rrect(26, 80, 46, 16, 6)
    d.drop_shadow(palm, dy=4)
    d.shape(finger, skin, shade_dx=-2, shade_dy=-3, highlight=(30, 14, 3.5, 7), outline=4)
    d.shape(palm, skin, shade_dx=-3, shade_dy=-5, highlight=(34, 52, 8, 4), outline=4)
    for x in (50, 62, 72):
        knuckle = ellipse(x, 46, 7, 8)
        d.shape(knuckle, skin, shade_dx=-1, shade_dy=-2, outline=3.5)
    thumb = "M30,64 Q40,56 56,60 Q62,64 56,70 Q44,74 32,72 Z"
    d.shape(thumb, skin, shade_dx=-1, shade_dy=-2, outline=3.5)
    d.shape(cuff, "sea", shade_dx=-2, shade_dy=-3, highlight=(40, 84, 10, 2), outline=4)


def check_boxes():
    for name, ticked in (("CheckBox", False), ("CheckBoxTicked", True)):
        d = Drawing(52, 56)
        box = rrect(5, 5, 42, 42, 12)
        d.drop_shadow(box, dy=5)
        d.shape(box, "grass" if ticked else "cloud", shade_dx=-2, shade_dy=-4,
                shade_amount=0.15 if ticked else 0.1, highlight=(18, 12, 8, 4), outline=4)
        if ticked:
            tick = "M15,27 L23,35 L38,17"
            d.line(tick, 10, "ink")
            d.line(tick, 5, "cloud")
        d.save(kit(name))


def page_dots():
    for name, c, r in (("PageDot", "cloud", 13), ("PageDotActive", "sun", 16)):
        d = Drawing(40, 44)
        dot = circle(20, 20, r)
        d.drop_shadow(dot, dy=4)
        d.shape(dot, c, shade_dx=-2, shade_dy=-3, shade_amount=0.12 if c == "cloud" else 0.15,
                highlight=(16, 14, r * 0.45, r * 0.28), outline=4)
        d.save(kit(name))


def progress_bar():
    w, h = 400, 56
    d = Drawing(w, h)
    track = rrect(5, 5, w - 10, h - 16, (h - 16) / 2)
    d.drop_shadow(track, dy=5)
    d.fill(track, shade("paper", 0.12))
    d.fill(rrect(5, 5, w - 10, 14, 7), shade("paper", 0.22))
    d.outline(track, 5)
    d.save(kit("ProgressTrack"))
    d = Drawing(w, h)
    fill = rrect(5, 5, w - 10, h - 16, (h - 16) / 2)
    d.shape(fill, "grass", shade_dx=-2, shade_dy=-6, highlight=[(w * 0.4, 13, w * 0.38, 5)])
    d.save(kit("ProgressFill"))


def close_button():
    # The close control is one piece: a tangerine round button with a white cross, in all three states.
    for state in ("", "Pressed", "Disabled"):
        d = Drawing(120, 130)
        down = 5 if state == "Pressed" else 0
        base = "tangerine" if state != "Disabled" else grey("tangerine")
        if state == "Pressed":
            base = shade("tangerine", 0.06)
        d.add(f'<path d="{circle(60, 60, 54)}" fill="{shade(base, 0.3)}" transform="translate(0,8)"/>')
        d.outline(circle(60, 68, 54), 5)
        d.shape(circle(60, 60 + down, 54), base, shade_dx=-3, shade_dy=-7, highlight=(44, 30 + down, 22, 11))
        cross = poly(cross_points(60, 60 + down, 32, 10))
        d.shape(cross, "cloud", shade_dx=-2, shade_dy=-3, shade_amount=0.1, outline=5)
        d.save(kit("Close" + state))


# --- backgrounds ----------------------------------------------------------------------------------------------

def cloud_shape(cx, cy, s):
    return [circle(cx - 26 * s, cy + 6 * s, 20 * s), circle(cx, cy - 6 * s, 28 * s), circle(cx + 28 * s, cy + 4 * s, 22 * s),
            rrect(cx - 46 * s, cy + 2 * s, 96 * s, 26 * s, 13 * s)]


def draw_cloud(d, cx, cy, s, opacity=1.0):
    # Each puff is its own path: the rounded base runs the other way round from the circles, and one path of
    # both would leave holes where they overlap.
    parts = cloud_shape(cx, cy, s)
    group = "".join(f'<path d="{p}"/>' for p in parts)
    d.add(f'<g fill="{shade("sky", 0.1)}" fill-opacity="{0.5 * opacity:.2f}" transform="translate(0,{6 * s:.1f})">'
          f'{group}</g>')
    d.add(f'<g fill="#FFFFFF" opacity="{opacity:.2f}">{group}</g>')
    d.add(f'<ellipse cx="{cx - 6 * s:.1f}" cy="{cy - 16 * s:.1f}" rx="{16 * s:.1f}" ry="{6 * s:.1f}" '
          f'fill="{tint("sky", 0.85)}" fill-opacity="0.8"/>')


def sky_gradient(d, w, h, top, bottom):
    gid = d.uid("sky")
    d.defs.append(f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">'
                  f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')
    d.add(f'<rect width="{w}" height="{h}" fill="url(#{gid})"/>')


def hill(d, w, h, y, amp, phase, c, outline=True):
    path = f"M0,{h} V{y:.1f} "
    steps = 4
    for i in range(steps):
        x0, x1 = w * i / steps, w * (i + 1) / steps
        ym = y - amp * (1.2 + math.sin(phase + i * 1.9))
        path += f"Q{(x0 + x1) / 2:.1f},{ym:.1f} {x1:.1f},{y + amp * 0.3 * math.sin(phase + i):.1f} "
    path += f"V{h} Z"
    d.fill(path, c)
    if outline:
        d.add(f'<path d="{path}" fill="none" stroke="{shade(c, 0.25)}" stroke-width="4" '
              f'stroke-linejoin="round" stroke-opacity="0.5"/>')
    return path


def screen_background(name, top, bottom, hills, sun=True, clouds=True):
    w, h = 2400, 1200
    d = Drawing(w, h)
    sky_gradient(d, w, h, top, bottom)
    if sun:
        d.add(f'<circle cx="{w * 0.86:.0f}" cy="170" r="150" fill="{tint("sun", 0.6)}" fill-opacity="0.45"/>')
        d.add(f'<circle cx="{w * 0.86:.0f}" cy="170" r="100" fill="{colour("sun")}"/>')
        d.add(f'<circle cx="{w * 0.86 - 30:.0f}" cy="140" r="40" fill="#FFFFFF" fill-opacity="0.35"/>')
    if clouds:
        for cx, cy, s in ((330, 190, 2.6), (1000, 120, 1.8), (1560, 260, 2.3), (2080, 470, 1.6), (640, 480, 1.4)):
            draw_cloud(d, cx, cy, s, 0.95)
    for y, amp, phase, c in hills:
        hill(d, w, h, y, amp, phase, c)
    d.save(os.path.join(BACKGROUNDS, name + ".svg"))


def popup_background():
    # The backdrop of a popup: the panel's own calm paper with a soft sky frame and a few confetti dots.
    w, h = 1200, 800
    d = Drawing(w, h)
    outer = rrect(10, 10, w - 20, h - 30, 48)
    d.drop_shadow(outer, dy=10)
    d.shape(outer, "sky", shade_dx=-4, shade_dy=-10, highlight=[(w * 0.3, 30, w * 0.25, 14)])
    d.outline(outer, 6)
    inner = rrect(44, 44, w - 88, h - 110, 30)
    d.fill(inner, shade("sky", 0.2))
    d.add(f'<path d="{inner}" fill="{colour("paper")}" transform="translate(0,-5)"/>')
    for x, y, c, r in ((80, 30, "sun", 9), (240, 24, "berry", 7), (w - 90, 28, "grass", 9), (w - 260, 22, "sun", 6),
                       (28, 220, "berry", 8), (w - 26, 300, "sun", 8), (30, h - 160, "grass", 7),
                       (w - 28, h - 200, "berry", 7), (160, h - 26, "sun", 8), (w - 180, h - 28, "grape", 7)):
        d.add(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{colour(c)}" stroke="{INK}" stroke-width="3"/>')
    d.save(os.path.join(BACKGROUNDS, "Popup.svg"))


# --- the app icon -----------------------------------------------------------------------------------------------

def app_icon():
    sys.path.insert(0, os.path.dirname(__file__))
    from make_characters import lion_head_group  # the lion's own face drawing
    w = 512
    d = Drawing(w, w)
    tile = rrect(8, 8, w - 16, w - 24, 110)
    clip = d.uid("tile")
    d.defs.append(f'<clipPath id="{clip}"><path d="{tile}"/></clipPath>')
    d.drop_shadow(tile, dy=10)
    gid = d.uid("g")
    d.defs.append(f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{colour("sky")}"/>'
                  f'<stop offset="1" stop-color="{tint("sky", 0.6)}"/></linearGradient>')
    d.add(f'<g clip-path="url(#{clip})"><rect width="{w}" height="{w}" fill="url(#{gid})"/>')
    d.add(f'<path d="M0,400 Q130,330 260,390 Q390,330 512,380 V512 H0 Z" fill="{colour("grass")}"/>')
    d.add(f'<path d="M0,440 Q160,400 300,440 Q420,410 512,430 V512 H0 Z" fill="{colour("leaf")}"/>')
    for x, y, c in ((70, 90, "sun"), (440, 120, "berry"), (420, 60, "grape"), (100, 180, "tangerine")):
        d.add(f'<path d="{poly(star_points(x, y, 20, 9))}" fill="{colour(c)}" stroke="{INK}" stroke-width="4" '
              f'stroke-linejoin="round"/>')
    d.add("</g>")
    d.add('<g transform="translate(246,262) scale(1.5)">' + lion_head_group(d) + "</g>")
    # A crayon in front, tilted, so the icon says colouring.
    d.add('<g transform="translate(420,440) rotate(-35) scale(0.62)">')
    body = rrect(-24, -110, 48, 150, 12)
    d.shape(body, "berry", shade_dx=-4, shade_dy=0, highlight=(-10, -40, 6, 40), outline=6)
    d.shape(poly([(-24, -108), (24, -108), (0, -160)]), "#FFD7A8", shade_dx=-3, shade_dy=0, outline=6)
    d.fill(poly([(-8, -145), (8, -145), (0, -160)]), "berry")
    d.line("M-24,-70 H24 M-24,0 H24", 5, shade("berry", 0.35))
    d.add("</g>")
    d.outline(tile, 8)
    d.save(os.path.join(ROOT, "data", "Art", "AppIcon.svg"))


def main():
    panel("Panel", 600, 420, 24)
    panel("PanelHeader", 600, 420, 24, header="sky")
    panel("Card", 240, 240, 24)
    panel("Tile", 160, 84, 18)
    panel("CardSelected", 240, 240, 24, fill=tint("sun", 0.55))
    toast()
    button_states("ButtonPrimary", 240, 76, 24, "sun")
    button_states("ButtonSecondary", 240, 76, 24, "sky")
    button_states("ButtonGo", 240, 76, 24, "grass")
    button_states("ButtonDanger", 240, 76, 24, "berry")
    round_button("ButtonRound", "sun")
    round_button("ButtonRoundBlue", "sky")
    close_button()
    icons = {
        "IconBack": draw_arrow("Left", "sea"), "IconNext": draw_arrow("Right", "grass"),
        "IconArrowLeft": draw_arrow("Left", "sun"), "IconArrowRight": draw_arrow("Right", "sun"),
        "IconArrowUp": draw_arrow("Up", "sun"), "IconArrowDown": draw_arrow("Down", "sun"),
        "IconHome": draw_home, "IconTick": draw_tick, "IconCross": draw_cross("tangerine"), "IconPlus": draw_plus,
        "IconLock": draw_lock("sun", "sea"), "IconGrownUpsLock": draw_lock("berry", "grape"), "IconStar": draw_star,
        "IconBadge": draw_badge, "IconSpeakerOn": draw_speaker(True), "IconSpeakerOff": draw_speaker(False),
        "IconMusicOn": draw_music(True), "IconMusicOff": draw_music(False), "IconGear": draw_gear,
        "IconTrash": draw_trash, "IconShare": draw_share, "IconPrint": draw_print, "IconGallery": draw_gallery,
        "PointingHand": draw_pointing_hand, "IconPencil": draw_pencil,
    }
    for name, draw in icons.items():
        icon(name, draw)
    page_dots()
    check_boxes()
    progress_bar()
    screen_background("Meadow", "#6EC6FF", tint("sky", 0.7),
                      [(760, 90, 0.3, tint("grass", 0.35)), (880, 70, 1.7, "grass"), (1030, 50, 0.9, "leaf")])
    screen_background("Hills", "#7FCBFF", tint("sky", 0.75),
                      [(800, 90, 2.1, tint("leaf", 0.45)), (960, 60, 0.4, tint("grass", 0.15))], sun=False)
    popup_background()
    app_icon()


if __name__ == "__main__":
    main()
