#!/usr/bin/env python3
# Writes the art of the shop page and the other-apps pages: the shop's tab icons, the T-shirt, book, wooden-toy
# and store-front cards with the lion and the rabbit on them, the video thumbnails (data/Art/Shop/), the icons
# of the maker's apps and the selection frame and offline card of the banner pages (data/Art/Apps/), and one
# banner per app shown on a page (content/moreappsbanner/<key>.svg). Run by hand when the art changes; the output
# is committed.
#   python3 content/tools/make_shop_art.py
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import Drawing, circle, colour, ellipse, grey, poly, rrect, shade, tint  # noqa: E402
import make_characters as chars  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SHOP = os.path.join(ROOT, "data", "Art", "Shop")
APPS = os.path.join(ROOT, "data", "Art", "Apps")
BANNERS = os.path.join(ROOT, "content", "moreappsbanner")
WOOD = "#D9A066"
COLOURS = ["sun", "sky", "berry", "grass", "grape", "tangerine", "sea", "leaf", "cloud"]

# The apps the pages show: the kids' page first, then the parents' page (keys of the app list), each with its
# colour and motif.
KIDS = [("PaintParade", "berry", "brush"), ("StickerSafari", "grass", "star"), ("NumberNest", "sun", "dots"),
        ("LetterLagoon", "sea", "wave"), ("PuzzlePond", "grape", "puzzle"), ("DinoDoodle", "leaf", "leaf"),
        ("BubbleBeats", "sky", "note"), ("ShapeShore", "tangerine", "shapes")]
PARENTS = [("ParentPlanner", "sea", "calendar"), ("BedtimeTales", "grape", "moon"),
           ("FamilyRecipes", "tangerine", "heart"), ("KidsCalm", "grass", "cloud"),
           ("ScreenBalance", "sky", "sun"), ("PhotoKeeper", "berry", "camera")]


def save(d, folder, name):
    d.save(os.path.join(folder, name + ".svg"))


def group(target, part, cx, cy, s):
    target.defs.extend(part.defs)
    target.add(f'<g transform="translate({cx:.1f},{cy:.1f}) scale({s:.3f}) '
               f'translate({-part.width / 2:.1f},{-part.height / 2:.1f})">{"".join(part.body)}</g>')


def lion(target, cx, cy, s):
    """The lion's head, about 240 * s wide, centred on (cx, cy)."""
    body = chars.lion_head_group(target)
    target.add(f'<g transform="translate({cx:.1f},{cy:.1f}) scale({s:.3f})">{body}</g>')


def rabbit(target, cx, cy, s):
    """The rabbit's head with its ears, about 160 * s wide, centred on (cx, cy)."""
    g = Drawing(200, 260)
    g.embed(chars.rabbit_ear(), 70, 70, rotation=-12)
    g.embed(chars.rabbit_ear(), 130, 70, rotation=12)
    g.embed(chars.rabbit_head(), 100, 170)
    g.embed(chars.eyes_open(), 100, 158)
    g.embed(chars.mouth("smile"), 100, 208, sx=0.7, sy=0.7)
    group(target, g, cx, cy - 20 * s, s)


def character(target, which, cx, cy, s):
    (lion if which % 2 == 0 else rabbit)(target, cx, cy, s)


def card(w, h, c="paper"):
    d = Drawing(w, h)
    body = rrect(6, 6, w - 12, h - 16, 24)
    d.drop_shadow(body, dy=6)
    d.shape(body, c, shade_dx=-3, shade_dy=-5, shade_amount=0.06, highlight=(w * 0.3, 22, w * 0.2, 8), outline=4)
    return d


def star(cx, cy, r):
    pts = []
    for i in range(10):
        a = math.radians(-90 + i * 36)
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return poly(pts)


# --- shop cards -------------------------------------------------------------------------------------------------

def tshirt(n):
    w, h = 200, 240
    d = card(w, h)
    c = COLOURS[(n - 1) % len(COLOURS)]
    shirt = ("M60,44 L84,32 Q100,46 116,32 L140,44 L176,76 L154,102 L140,92 L140,206 Q100,214 60,206 "
             "L60,92 L46,102 L24,76 Z")
    d.ground_shadow(100, 214, 64, 9)
    d.shape(shirt, c, highlight=(74, 70, 16, 28))
    d.line("M84,32 Q100,52 116,32", 4)
    character(d, n, 100, 136, 0.26 if n % 2 == 0 else 0.3)
    for i in range(n % 3 + 1):
        d.shape(star(72 + i * 28, 186, 8), "sun" if c != "sun" else "cloud", outline=2.5)
    return d


def book(n):
    w, h = 200, 240
    d = card(w, h)
    c = COLOURS[(n + 3) % len(COLOURS)]
    if c == "cloud":
        c = "sea"
    cover = rrect(40, 26, 124, 180, 12)
    d.ground_shadow(104, 212, 66, 9)
    d.shape(rrect(48, 32, 124, 180, 12), "paper", outline=4)
    d.shape(cover, c, highlight=(74, 50, 18, 10))
    d.fill(rrect(40, 26, 18, 180, 8), shade(c, 0.2))
    d.outline(cover, 4)
    d.shape(rrect(66, 44, 84, 20, 8), "paper", outline=3)
    character(d, n + 1, 108, 134, 0.3 if n % 2 else 0.26)
    for i in range(3):
        d.fill(circle(80 + i * 16, 186, 4), "paper")
    return d


def wheel(d, cx, cy, r=16):
    d.shape(circle(cx, cy, r), shade(WOOD, 0.35), highlight=(cx - 4, cy - 5, 5, 3), outline=4)
    d.fill(circle(cx, cy, r * 0.35), "ink")


def toy(n):
    w, h = 200, 240
    d = card(w, h, tint("sun", 0.75))
    kind = (n - 1) // 2
    who = n - 1
    d.ground_shadow(100, 212, 72, 9)
    if kind == 0:  # pull-along on wheels
        d.shape(rrect(34, 150, 132, 36, 12), WOOD, highlight=(64, 160, 20, 5))
        wheel(d, 60, 194)
        wheel(d, 140, 194)
        d.line("M34,170 Q14,190 22,214", 4)
        character(d, who, 100, 112, 0.32 if who % 2 == 0 else 0.36)
    elif kind == 1:  # stacking rings
        d.shape(rrect(92, 60, 16, 140, 6), shade(WOOD, 0.2), outline=4)
        for i, c in enumerate(["berry", "tangerine", "sun", "grass"]):
            ww = 130 - i * 22
            d.shape(rrect(100 - ww / 2, 178 - i * 26, ww, 26, 13), c, outline=4)
        character(d, who, 100, 70, 0.24 if who % 2 == 0 else 0.27)
    elif kind == 2:  # rocking toy
        d.shape("M26,176 Q100,226 174,176 L168,168 Q100,210 32,168 Z", WOOD, outline=4)
        d.shape(rrect(48, 124, 104, 48, 20), tint(WOOD, 0.2), highlight=(70, 134, 18, 6))
        character(d, who, 100, 96, 0.3 if who % 2 == 0 else 0.34)
    else:  # block tower
        for i, c in enumerate(["sky", "grass", "berry"]):
            d.shape(rrect(44 + (i % 2) * 50, 166 - (i // 2) * 0, 56, 44, 8), c, outline=4)
        d.shape(rrect(68, 120, 64, 46, 8), "sun", outline=4)
        character(d, who, 100, 82, 0.24 if who % 2 == 0 else 0.27)
    return d


def store_front():
    w, h = 200, 240
    d = card(w, h, tint("grass", 0.7))
    d.ground_shadow(100, 212, 76, 9)
    d.shape(rrect(30, 92, 140, 116, 10), "paper", outline=4)
    for i in range(5):
        c = "berry" if i % 2 == 0 else "cloud"
        d.shape(f"M{30 + i * 28},62 h28 v34 q-14,16 -28,0 Z", c, outline=3.5)
    d.shape(rrect(24, 48, 152, 18, 8), "tangerine", outline=4)
    d.shape(rrect(48, 120, 50, 88, 8), WOOD, outline=4)
    d.fill(circle(88, 166, 4), "ink")
    d.shape(rrect(110, 118, 46, 40, 8), "sky", highlight=(122, 128, 8, 5), outline=4)
    lion(d, 134, 182, 0.12)
    return d


def video(n):
    w, h = 320, 180
    d = Drawing(w, h)
    frame = rrect(4, 4, w - 8, h - 12, 22)
    d.drop_shadow(frame, dy=5)
    clip = d.uid("v")
    d.defs.append(f'<clipPath id="{clip}"><path d="{frame}"/></clipPath>')
    skies = ["sky", tint("sea", 0.3), tint("berry", 0.5), tint("grape", 0.45), tint("sun", 0.4)]
    sky = colour(skies[(n - 1) % len(skies)])
    hill_a = ["grass", "leaf", tint("grass", 0.3)][(n - 1) % 3]
    inner = [f'<rect x="0" y="0" width="{w}" height="{h}" fill="{sky}"/>',
             f'<rect x="0" y="{h * 0.45}" width="{w}" height="{h}" fill="{tint(sky, 0.35)}"/>']
    d.add(f'<g clip-path="url(#{clip})">' + "".join(inner))
    d.fill(circle(60 + (n * 37) % 200, 40, 18), "sun" if n % 5 else "cloud")
    for i in range(2):
        cx = (n * 53 + i * 150) % 300
        d.fill(ellipse(cx, 36 + i * 12, 30, 10), "cloud", opacity=0.9)
    d.shape(f"M-10,{h} Q80,{h - 90} 170,{h - 40} T{w + 10},{h - 60} V{h + 10} H-10 Z", hill_a, outline=0)
    d.shape(f"M-10,{h} Q120,{h - 50} 220,{h - 30} T{w + 10},{h - 20} V{h + 10} H-10 Z", shade(hill_a, 0.1),
            outline=0)
    character(d, n, 90 + (n * 29) % 140, 104, 0.3 if n % 2 == 0 else 0.34)
    if n % 3 == 0:
        character(d, n + 1, 250 - (n * 13) % 60, 116, 0.22 if n % 2 else 0.25)
    d.add("</g>")
    d.outline(frame, 4)
    d.shape(circle(w - 46, h - 50, 26), "berry", highlight=(w - 54, h - 60, 8, 5), outline=4)
    d.fill(poly([(w - 54, h - 64), (w - 54, h - 36), (w - 32, h - 50)]), "cloud")
    return d


def tab_icon(kind):
    d = Drawing(100, 100)
    if kind == "Apps":
        for i, c in enumerate(["berry", "sun", "grass", "sea"]):
            x, y = 14 + (i % 2) * 38, 14 + (i // 2) * 38
            d.shape(rrect(x, y, 34, 34, 10), c, outline=4)
    elif kind == "Videos":
        d.shape(rrect(8, 18, 84, 64, 18), "berry", highlight=(30, 30, 14, 6))
        d.fill(poly([(40, 34), (40, 66), (66, 50)]), "cloud")
    elif kind == "Books":
        d.shape("M14,22 Q32,14 50,24 V86 Q32,76 14,84 Z", "sea", outline=4)
        d.shape("M86,22 Q68,14 50,24 V86 Q68,76 86,84 Z", "sky", outline=4)
    else:
        d.shape(rrect(16, 44, 68, 30, 10), WOOD, outline=4)
        wheel(d, 32, 80, 11)
        wheel(d, 68, 80, 11)
        d.shape(rrect(34, 18, 32, 28, 8), "sun", outline=4)
    return d


# --- apps -------------------------------------------------------------------------------------------------------

def motif(d, kind, cx, cy, r, c):
    light = "cloud"
    if kind == "brush":
        d.shape(f"M{cx - r * 0.7},{cy + r * 0.7} L{cx + r * 0.4},{cy - r * 0.4} L{cx + r * 0.6},{cy - r * 0.2} "
                f"L{cx - r * 0.5},{cy + r * 0.9} Z", WOOD, outline=4)
        d.shape(circle(cx + r * 0.6, cy - r * 0.6, r * 0.32), light, outline=4)
    elif kind == "star":
        d.shape(star(cx, cy, r), "sun", outline=4)
    elif kind == "dots":
        for i in range(3):
            d.shape(circle(cx - r * 0.6 + i * r * 0.6, cy + (i % 2) * r * 0.3 - r * 0.15, r * 0.3), light, outline=4)
    elif kind == "wave":
        d.line(f"M{cx - r},{cy} q{r / 4},-{r / 2} {r / 2},0 t{r / 2},0 t{r / 2},0 t{r / 2},0", 8, light)
        d.line(f"M{cx - r},{cy + r * 0.5} q{r / 4},-{r / 2} {r / 2},0 t{r / 2},0 t{r / 2},0 t{r / 2},0", 6, light)
    elif kind == "puzzle":
        d.shape(rrect(cx - r * 0.7, cy - r * 0.5, r * 1.4, r * 1.2, 10), light, outline=4)
        d.shape(circle(cx, cy - r * 0.55, r * 0.25), light, outline=4)
    elif kind == "leaf":
        d.shape(f"M{cx - r * 0.8},{cy + r * 0.8} Q{cx - r},{cy - r} {cx + r * 0.8},{cy - r * 0.8} "
                f"Q{cx + r},{cy + r} {cx - r * 0.8},{cy + r * 0.8} Z", "grass", outline=4)
    elif kind == "note":
        d.shape(circle(cx - r * 0.35, cy + r * 0.5, r * 0.32), light, outline=4)
        d.line(f"M{cx - r * 0.05},{cy + r * 0.5} V{cy - r * 0.8} L{cx + r * 0.6},{cy - r * 0.5}", 7, light)
    elif kind == "shapes":
        d.shape(circle(cx - r * 0.4, cy - r * 0.3, r * 0.4), "sun", outline=4)
        d.shape(rrect(cx, cy - r * 0.1, r * 0.8, r * 0.8, 6), "sky", outline=4)
        d.shape(poly([(cx - r * 0.8, cy + r * 0.8), (cx - r * 0.2, cy + r * 0.8), (cx - r * 0.5, cy + r * 0.2)]),
                "berry", outline=4)
    elif kind == "calendar":
        d.shape(rrect(cx - r * 0.8, cy - r * 0.7, r * 1.6, r * 1.5, 10), light, outline=4)
        d.fill(rrect(cx - r * 0.8, cy - r * 0.7, r * 1.6, r * 0.4, 8), "berry")
        for i in range(3):
            d.fill(circle(cx - r * 0.45 + i * r * 0.45, cy + r * 0.25, r * 0.12), "ink")
    elif kind == "moon":
        d.shape(f"M{cx + r * 0.3},{cy - r} A{r},{r} 0 1 0 {cx + r * 0.9},{cy + r * 0.4} "
                f"A{r * 0.8},{r * 0.8} 0 0 1 {cx + r * 0.3},{cy - r} Z", "sun", outline=4)
    elif kind == "heart":
        d.shape(f"M{cx},{cy + r * 0.8} C{cx - r * 1.4},{cy - r * 0.1} {cx - r * 0.6},{cy - r * 1.1} {cx},{cy - r * 0.4} "
                f"C{cx + r * 0.6},{cy - r * 1.1} {cx + r * 1.4},{cy - r * 0.1} {cx},{cy + r * 0.8} Z", "berry", outline=4)
    elif kind == "cloud":
        d.blob(" ".join([circle(cx - r * 0.45, cy + r * 0.1, r * 0.45), circle(cx + r * 0.1, cy - r * 0.2, r * 0.55),
                         circle(cx + r * 0.55, cy + r * 0.15, r * 0.4)]), light, width=4)
    elif kind == "sun":
        for i in range(8):
            a = math.radians(i * 45)
            d.line(f"M{cx + r * 0.6 * math.cos(a):.1f},{cy + r * 0.6 * math.sin(a):.1f} "
                   f"L{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}", 6, "sun")
        d.shape(circle(cx, cy, r * 0.5), "sun", outline=4)
    elif kind == "camera":
        d.shape(rrect(cx - r * 0.85, cy - r * 0.5, r * 1.7, r * 1.2, 12), light, outline=4)
        d.shape(circle(cx, cy + r * 0.1, r * 0.38), "sea", outline=4)


def app_icon(key, c, kind):
    d = Drawing(120, 120)
    face = rrect(8, 6, 104, 104, 28)
    d.drop_shadow(face, dy=5)
    d.shape(face, c, highlight=(40, 26, 22, 10), outline=4)
    motif(d, kind, 60, 58, 30, c)
    return d


def banner(key, c, kind, index):
    w, h = 640, 300
    d = Drawing(w, h)
    frame = rrect(4, 4, w - 8, h - 12, 30)
    clip = d.uid("b")
    d.defs.append(f'<clipPath id="{clip}"><path d="{frame}"/></clipPath>')
    d.add(f'<g clip-path="url(#{clip})"><rect width="{w}" height="{h}" fill="{tint(c, 0.55)}"/>')
    for i in range(3):
        d.fill(ellipse((index * 90 + i * 230) % w, 50 + i * 14, 50, 16), "cloud", opacity=0.8)
    d.shape(f"M-10,{h} Q160,{h - 130} 330,{h - 70} T{w + 10},{h - 90} V{h + 10} H-10 Z", tint("grass", 0.1),
            outline=0)
    d.shape(f"M-10,{h} Q220,{h - 70} 420,{h - 40} T{w + 10},{h - 30} V{h + 10} H-10 Z", "leaf", outline=0)
    d.add("</g>")
    d.outline(frame, 5)
    icon = app_icon(key, c, kind)
    group(d, icon, 170, 130, 1.5)
    lion(d, 420, 170, 0.42)
    rabbit(d, 540, 180, 0.42)
    return d


def selection_frame():
    d = Drawing(140, 140)
    ring = rrect(6, 6, 128, 128, 36)
    d.add(f'<path d="{ring}" fill="none" stroke="{colour("sun")}" stroke-width="10"/>')
    d.outline(ring, 3)
    return d


def no_internet():
    w, h = 640, 300
    d = Drawing(w, h)
    frame = rrect(4, 4, w - 8, h - 12, 30)
    d.drop_shadow(frame, dy=5)
    d.shape(frame, tint("sky", 0.6), highlight=(160, 40, 120, 14), outline=5)
    d.blob(" ".join([circle(260, 150, 56), circle(330, 118, 72), circle(400, 156, 52), rrect(230, 150, 200, 60, 30)]),
           "cloud")
    for i, r in enumerate((60, 40, 20)):
        d.line(f"M{330 - r},{160 - r * 0.2} A{r},{r} 0 0 1 {330 + r},{160 - r * 0.2}", 8, shade("sky", 0.3))
    d.fill(circle(330, 170, 8), shade("sky", 0.3))
    d.line("M280,96 L380,204", 10, "berry")
    return d


def header_icon(kind, on):
    """The settings panel's header icons of the shop-and-apps and worksheets tabs, lit and unlit."""
    d = Drawing(100, 100)
    c = (lambda name: colour(name)) if on else (lambda name: grey(name))
    if kind == "ParentApps":
        d.shape("M20,40 L80,40 L74,86 L26,86 Z", c("tangerine"), highlight=(38, 52, 10, 6))
        d.line("M36,42 Q36,16 50,16 Q64,16 64,42", 6)
        d.shape(star(50, 63, 14), c("sun"), outline=3.5)
    else:
        d.shape(rrect(22, 12, 56, 76, 8), c("cloud"), outline=4)
        d.line("M32,30 H68 M32,44 H68 M32,58 H56", 4, c("sea"))
        d.shape("M58,88 L86,60 L94,68 L66,96 L56,98 Z", c("sun"), outline=4)
    return d


SETTINGS = os.path.join(ROOT, "data", "Art", "Settings")


def main():
    for kind in ("ParentApps", "Worksheets"):
        save(header_icon(kind, True), SETTINGS, f"Tab{kind}On")
        save(header_icon(kind, False), SETTINGS, f"Tab{kind}Off")
    for n in range(1, 10):
        save(tshirt(n), SHOP, f"Tshirt{n}")
        save(book(n), SHOP, f"Book{n}")
    for n in range(1, 9):
        save(toy(n), SHOP, f"Toy{n}")
    save(store_front(), SHOP, "StoreFront")
    for n in range(1, 16):
        save(video(n), SHOP, f"Video{n}")
    for kind in ("Apps", "Videos", "Books", "Toys"):
        save(tab_icon(kind), SHOP, f"Tab{kind}")
    for i, (key, c, kind) in enumerate(KIDS + PARENTS):
        save(app_icon(key, c, kind), APPS, key)
        save(banner(key, c, kind, i), BANNERS, key.lower())
    save(selection_frame(), APPS, "SelectionFrame")
    save(no_internet(), APPS, "NoInternet")


if __name__ == "__main__":
    main()
