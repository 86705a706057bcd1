#!/usr/bin/env python3
# Writes the tool panel's art: the panel body, tool icons, arrow, highlight, sparkles and size dots
# (data/Art/Gameplay/Panel/), the colour swatches of the crayon, glitter and water rows and the pattern swatches,
# the sticker stamps (data/Art/Gameplay/Stickers/), the glow colours, the touch-particle sheets, and the paint
# textures the rows load by name (data/Texture/Pattern/<row>/, 144 x 144 and seamless). Run by hand when the panel's
# content changes; its output is committed.
#   python3 content/tools/make_tool_panel_art.py
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import Drawing, INK, circle, colour, ellipse, poly, rrect, shade, tint  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
PANEL = os.path.join(ROOT, "data", "Art", "Gameplay", "Panel")
STICKERS = os.path.join(ROOT, "data", "Art", "Gameplay", "Stickers")
TEXTURES = os.path.join(ROOT, "data", "Texture", "Pattern")
GLOW = os.path.join(ROOT, "data", "Texture", "Glow")

# The colour table the panel reads names from (name, colour); the rows below pick from it.
COLOURS = {
    "Aqua": "#79E5CB", "Baby_Pink": "#FEC0CD", "Black": "#080808", "Blue": "#0058F4", "Brown": "#760202",
    "Green": "#109316", "Red": "#F40201", "Yellow": "#E2DE00", "Creame": "#FFDFCA", "Cyan": "#00D9D9",
    "Gold": "#FFB403", "Gray": "#808080", "White": "#FFFFFF", "Lavender": "#B57EDC", "Lime": "#C0FF01",
    "Magenta": "#FF02BF", "Orange": "#E9A400", "Parrot_Green": "#09AD0A", "Pink": "#FF69B3", "Purple": "#CE4CF8",
    "Skyblue": "#00CCFF", "Dark_brown": "#5D3B3B", "dark_orrange": "#DF5200", "indigo": "#3C50A2",
    "light_red": "#FF8585", "Olive": "#807B1E", "Apricot_orange": "#FEA44A", "Baby_blue": "#87C6F1",
    "Cerulean": "#007FB1", "Deep_peach": "#FFB890", "Green_Neon": "#6BFF4A", "Lollipop_violet": "#A66AFF",
    "Mulberry_violet": "#C85179", "Orchid_violet": "#7C1D85", "Persian": "#00B187", "Pine": "#1B511D",
    "Redwood": "#AF584D", "Silver": "#C3C3C3", "Baby_Purple": "#BE95FB", "Blossom": "#E7B2C4",
    "Cavern_Pink": "#E3BFBA", "Columbia_Blue": "#F9CAB0", "Deep_Peach2": "#FFC4A8", "Green_Thumb": "#B3E6B5",
    "Lavender_Rose": "#F69AFF", "Light_Aqua": "#92F6DF", "Light_Pastel_Green": "#B3FAA3",
    "Tropical_Blue": "#BCDCF1", "Dusty_Rose": "#CA6E7C", "Macaw_Blue_Green": "#2BBAD6",
    "Periwinkle_Blue": "#8A9AE4", "Very_Light_Brown": "#DEB08A", "Wisteria": "#B378B8",
}

# Row contents, in row order (button 17 is each colour row's default). Kept in step with
# game/canvas/panel/ToolPanelContent.cpp.
CRAYON = ["Red", "light_red", "Pink", "Magenta", "Baby_Pink", "dark_orrange", "Orange", "Apricot_orange", "Gold",
          "Yellow", "Lime", "Green_Neon", "Parrot_Green", "Green", "Pine", "Persian", "Aqua", "Green_Thumb",
          "Skyblue", "Blue", "indigo", "Purple", "Lavender", "Brown", "Gray", "Black"]
GLITTER = ["Red", "Pink", "Lavender_Rose", "Magenta", "dark_orrange", "Apricot_orange", "Gold", "Yellow", "Lime",
           "Green_Neon", "Green", "Persian", "Light_Aqua", "Cyan", "Skyblue", "Blue", "Periwinkle_Blue",
           "Green_Thumb", "Lollipop_violet", "Purple", "Orchid_violet", "Silver", "Black"]
WATER = ["Red", "Redwood", "Dusty_Rose", "Blossom", "Mulberry_violet", "dark_orrange", "Deep_peach",
         "Apricot_orange", "Very_Light_Brown", "Yellow", "Lime", "Light_Pastel_Green", "Parrot_Green", "Olive",
         "Macaw_Blue_Green", "Cerulean", "Baby_blue", "Green_Thumb", "Tropical_Blue", "Baby_Purple", "Wisteria",
         "Dark_brown", "Cavern_Pink", "Creame", "White"]
PATTERNS = ["Dots", "Stripes", "Hearts", "Stars", "Waves", "Checks", "Flowers", "Zigzag"]
PATTERN_COLOURS = {"Dots": ("berry", "paper"), "Stripes": ("sea", "sky"), "Hearts": ("berry", "#FFD6E2"),
                   "Stars": ("sun", "grape"), "Waves": ("sea", "#D8F1FF"), "Checks": ("grass", "paper"),
                   "Flowers": ("tangerine", "#E6F8E9"), "Zigzag": ("grape", "#F0E9FF")}
GLOW_COLOURS = {"green": "#39FF6A", "blue": "#3DB8FF", "pink": "#FF5CC8", "yellow": "#FFE63C",
                "orange": "#FF9A3D", "purple": "#B46CFF", "red": "#FF4A5A", "cyan": "#3DFFF2",
                "white": "#FFFFFF", "lime": "#C0FF3C"}
STICKERS_SHAPES = ["star", "heart", "sun", "flower", "cloud", "fish", "moon", "apple", "balloon", "butterfly",
                   "rainbow", "cat"]
STICKER_NAMES = [str(100 + i) for i in range(len(STICKERS_SHAPES))]  # "100" is the row's first, "101" its default


def save(drawing, folder, name):
    drawing.save(os.path.join(folder, name + ".svg"))


# --- the seamless paint textures --------------------------------------------------------------------------------

def wrapped(size, x, y, r, draw):
    """Draws a mark at (x, y) and its copies across the tile's edges, so the tile repeats without seams."""
    for dx in (-size, 0, size):
        for dy in (-size, 0, size):
            if -r <= x + dx <= size + r and -r <= y + dy <= size + r:
                draw(x + dx, y + dy)


def crayon_texture(name, hex_colour):
    s = 144
    d = Drawing(s, s)
    d.fill(f"M0,0 H{s} V{s} H0 Z", tint(hex_colour, 0.55))
    rnd = random.Random(name)
    # Waxy strokes along the diagonal; the diagonal period divides the tile, so the strokes meet their copies.
    for i in range(-6, 12):
        off = i * 16 + rnd.uniform(-3, 3)
        width = rnd.uniform(7, 12)
        c = hex_colour if i % 3 else shade(hex_colour, 0.12)
        for k in (-s, 0, s):
            d.line(f"M{off + k:.1f},{s + 2} L{off + k + s + 2:.1f},-2", width=width, c=c, opacity=0.85)
    for _ in range(40):
        x, y = rnd.uniform(0, s), rnd.uniform(0, s)
        wrapped(s, x, y, 3, lambda px, py: d.fill(circle(px, py, 1.6), "cloud", opacity=0.5))
    save(d, os.path.join(TEXTURES, "CrayonColorMode"), name + "-pet")


def glitter_texture(name, hex_colour):
    s = 144
    d = Drawing(s, s)
    d.fill(f"M0,0 H{s} V{s} H0 Z", hex_colour)
    rnd = random.Random("glitter" + name)
    for _ in range(70):
        x, y, r = rnd.uniform(0, s), rnd.uniform(0, s), rnd.uniform(1.5, 4)
        c = tint(hex_colour, 0.7) if rnd.random() < 0.6 else shade(hex_colour, 0.2)
        wrapped(s, x, y, r, lambda px, py: d.fill(circle(px, py, r), c))
    for _ in range(12):
        x, y, r = rnd.uniform(0, s), rnd.uniform(0, s), rnd.uniform(5, 8)
        wrapped(s, x, y, r, lambda px, py: d.fill(star_path(px, py, r, r * 0.3, 4), "cloud", opacity=0.9))
    save(d, os.path.join(TEXTURES, "GlitterColorMode"), name + "-pet")


def star_path(cx, cy, outer, inner, points=5, turn=-90):
    pts = []
    for i in range(points * 2):
        a = math.radians(turn + i * 180 / points)
        r = outer if i % 2 == 0 else inner
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts)


def heart_path(cx, cy, r):
    return (f"M{cx:.1f},{cy + r:.1f} C{cx - 1.6 * r:.1f},{cy - 0.1 * r:.1f} {cx - 0.8 * r:.1f},{cy - 1.3 * r:.1f} "
            f"{cx:.1f},{cy - 0.45 * r:.1f} C{cx + 0.8 * r:.1f},{cy - 1.3 * r:.1f} {cx + 1.6 * r:.1f},"
            f"{cy - 0.1 * r:.1f} {cx:.1f},{cy + r:.1f} Z")


def flower_path(cx, cy, r):
    parts = [circle(cx + r * 0.6 * math.cos(math.radians(a)), cy + r * 0.6 * math.sin(math.radians(a)), r * 0.45)
             for a in range(0, 360, 72)]
    return " ".join(parts)


def pattern_tile(d, name, s):
    fg, bg = (colour(c) for c in PATTERN_COLOURS[name])
    d.fill(f"M0,0 H{s} V{s} H0 Z", bg)
    step = s / 4
    if name == "Dots":
        for i in range(4):
            for j in range(4):
                d.fill(circle(step * (i + 0.5) + (step / 2 if j % 2 else 0) % s, step * (j + 0.5), step * 0.28), fg)
        d.fill(circle(0, step * 1.5, step * 0.28), fg)
        d.fill(circle(0, step * 3.5, step * 0.28), fg)
    elif name == "Stripes":
        for i in range(-4, 8):
            d.line(f"M{i * step:.1f},{s + 4} L{i * step + s + 8:.1f},-4", width=step * 0.4, c=fg)
    elif name == "Hearts":
        for i in range(3):
            for j in range(3):
                d.fill(heart_path(s / 3 * (i + 0.5), s / 3 * (j + 0.5), s / 10), fg)
    elif name == "Stars":
        for i in range(3):
            for j in range(3):
                d.fill(star_path(s / 3 * (i + 0.5), s / 3 * (j + 0.5), s / 9, s / 22), fg)
    elif name == "Waves":
        for j in range(4):
            y = step * (j + 0.5)
            d.line(f"M0,{y:.1f} C{s / 4:.1f},{y - 12:.1f} {s / 4:.1f},{y + 12:.1f} {s / 2:.1f},{y:.1f} "
                   f"C{s * 3 / 4:.1f},{y - 12:.1f} {s * 3 / 4:.1f},{y + 12:.1f} {s:.1f},{y:.1f}", width=8, c=fg)
    elif name == "Checks":
        for i in range(4):
            for j in range(4):
                if (i + j) % 2 == 0:
                    d.fill(rrect(i * step, j * step, step, step, 0), fg, opacity=0.85)
    elif name == "Flowers":
        for i in range(2):
            for j in range(2):
                cx, cy = s / 2 * (i + 0.5), s / 2 * (j + 0.5)
                d.fill(flower_path(cx, cy, s / 7), fg)
                d.fill(circle(cx, cy, s / 22), "sun")
    elif name == "Zigzag":
        for j in range(4):
            y = step * (j + 0.5)
            pts = " L".join(f"{x * s / 6:.1f},{y + (8 if x % 2 else -8):.1f}" for x in range(7))
            d.line("M" + pts, width=7, c=fg)


def pattern_texture(name):
    s = 144
    d = Drawing(s, s)
    pattern_tile(d, name, s)
    save(d, os.path.join(TEXTURES, "PatternColorMode"), name + "-1")


# --- swatches ---------------------------------------------------------------------------------------------------

def crayon_swatch(name, hex_colour):
    """A crayon lying in its row, tip to the left; the panel pulls it out when chosen."""
    w, h = 150, 60
    d = Drawing(w, h)
    body = rrect(34, 12, 110, 36, 10)
    tip = poly([(36, 14), (6, 30), (36, 46)])
    d.drop_shadow(body, dy=4)
    d.shape(tip, hex_colour, shade_dx=0, shade_dy=-4, outline=4)
    d.shape(body, hex_colour, shade_dx=-2, shade_dy=-5, highlight=[(80, 18, 36, 4)], outline=4)
    d.fill(rrect(60, 12, 14, 36, 0), "cloud", opacity=0.35)
    d.fill(rrect(100, 12, 14, 36, 0), "cloud", opacity=0.35)
    d.outline(body, 4)
    save(d, os.path.join(PANEL, "Crayon"), name)


def glitter_swatch(name, hex_colour):
    w, h = 150, 60
    d = Drawing(w, h)
    tube = rrect(30, 12, 112, 36, 16)
    cap = rrect(8, 18, 30, 24, 6)
    d.drop_shadow(tube, dy=4)
    d.shape(cap, "cloud", shade_dx=0, shade_dy=-3, outline=4)
    d.shape(tube, hex_colour, shade_dx=-2, shade_dy=-5, highlight=[(84, 19, 40, 4)], outline=4)
    rnd = random.Random(name)
    for _ in range(9):
        d.fill(star_path(rnd.uniform(44, 134), rnd.uniform(20, 40), 4, 1.3, 4), "cloud", opacity=0.9)
    save(d, os.path.join(PANEL, "Glitter"), name)


def water_swatch(name, hex_colour):
    w, h = 150, 60
    d = Drawing(w, h)
    pan = rrect(30, 8, 90, 46, 20)
    d.drop_shadow(pan, dy=4)
    d.shape(pan, "cloud", shade_dx=-2, shade_dy=-4, outline=4)
    blob = ellipse(75, 30, 36, 15)
    d.shape(blob, hex_colour, shade_dx=-2, shade_dy=-4, highlight=[(64, 24, 12, 4)], outline=3)
    save(d, os.path.join(PANEL, "Water"), name)


def pattern_swatch(name):
    w, h = 150, 140
    d = Drawing(w, h)
    card = rrect(10, 8, 130, 118, 24)
    d.drop_shadow(card, dy=4)
    tile = Drawing(144, 144)
    pattern_tile(tile, name, 144)
    clip = d.uid("p")
    d.defs.append(f'<clipPath id="{clip}"><path d="{card}"/></clipPath>')
    d.defs.extend(tile.defs)
    d.add(f'<g clip-path="url(#{clip})"><g transform="translate(3,-5)">{"".join(tile.body)}</g></g>')
    d.fill(rrect(28, 14, 60, 8, 4), "cloud", opacity=0.4)
    d.outline(card, 4)
    save(d, os.path.join(PANEL, "Pattern"), name)


def glow_swatch(name, hex_colour):
    s = 96
    d = Drawing(s, s)
    d.fill(circle(48, 48, 44), hex_colour, opacity=0.3)
    orb = circle(48, 48, 32)
    d.shape(orb, hex_colour, shade_dx=-3, shade_dy=-4, highlight=[(38, 34, 12, 7)], outline=4)
    save(d, os.path.join(PANEL, "Glow"), name)
    # The glow texture a stroke of this colour is drawn with: a soft round light.
    t = Drawing(128, 128)
    grad = t.uid("g")
    t.defs.append(f'<radialGradient id="{grad}"><stop offset="0" stop-color="#FFFFFF"/>'
                  f'<stop offset="0.3" stop-color="{hex_colour}"/>'
                  f'<stop offset="1" stop-color="{hex_colour}" stop-opacity="0"/></radialGradient>')
    t.add(f'<circle cx="64" cy="64" r="62" fill="url(#{grad})"/>')
    save(t, GLOW, name)


# --- stickers ---------------------------------------------------------------------------------------------------

def sticker(name, kind):
    s = 160
    d = Drawing(s, s)
    d.ground_shadow(80, 146, 50, 8)
    c = 80
    if kind == "star":
        d.shape(star_path(c, 78, 66, 30), "sun", highlight=[(60, 50, 14, 8)])
    elif kind == "heart":
        d.shape(heart_path(c, 72, 56), "berry", highlight=[(56, 52, 12, 8)])
    elif kind == "sun":
        for a in range(0, 360, 30):
            r = math.radians(a)
            d.line(f"M{c + 46 * math.cos(r):.1f},{78 + 46 * math.sin(r):.1f} L{c + 68 * math.cos(r):.1f},"
                   f"{78 + 68 * math.sin(r):.1f}", width=10, c="tangerine")
        d.shape(circle(c, 78, 42), "sun", highlight=[(64, 62, 12, 8)])
    elif kind == "flower":
        d.line("M80,100 L80,150", width=8, c="leaf")
        d.shape(flower_path(c, 70, 64), "berry")
        d.shape(circle(c, 70, 18), "sun")
    elif kind == "cloud":
        d.blob(circle(55, 90, 30) + " " + circle(90, 70, 38) + " " + circle(120, 95, 26) + " " +
               rrect(40, 90, 90, 36, 18), "cloud")
    elif kind == "fish":
        d.shape(poly([(120, 78), (150, 52), (150, 104)]), "tangerine")
        d.shape(ellipse(76, 78, 56, 38), "tangerine", highlight=[(62, 60, 16, 8)])
        d.fill(circle(48, 70, 8), "cloud")
        d.fill(circle(46, 70, 4), INK)
    elif kind == "moon":
        d.shape("M100,18 A62,62 0 1 0 142,110 A50,50 0 1 1 100,18 Z", "sun", highlight=[(60, 60, 10, 16)])
    elif kind == "apple":
        d.line("M80,44 C82,30 88,22 96,18", width=7, c="ink")
        d.shape(ellipse(110, 30, 18, 9), "leaf", outline=4)
        d.shape("M80,48 C40,26 14,70 34,110 C48,140 70,142 80,132 C90,142 112,140 126,110 C146,70 120,26 80,48 Z",
                "berry", highlight=[(56, 66, 12, 10)])
    elif kind == "balloon":
        d.line("M80,118 C70,130 90,138 80,152", width=4, c="ink")
        d.shape(ellipse(c, 66, 46, 54), "sea", highlight=[(64, 44, 12, 14)])
        d.shape(poly([(74, 118), (86, 118), (80, 110)]), "sea", outline=3)
    elif kind == "butterfly":
        d.shape(ellipse(48, 58, 32, 30), "grape")
        d.shape(ellipse(112, 58, 32, 30), "grape")
        d.shape(ellipse(54, 108, 24, 22), "berry")
        d.shape(ellipse(106, 108, 24, 22), "berry")
        d.shape(ellipse(c, 84, 9, 46), "ink", outline=0)
    elif kind == "rainbow":
        for i, col in enumerate(["berry", "tangerine", "sun", "grass", "sea", "grape"]):
            r = 70 - i * 9
            d.line(f"M{c - r},{120} A{r},{r} 0 0 1 {c + r},{120}", width=10, c=col)
        d.blob(circle(22, 124, 16) + " " + circle(40, 128, 12), "cloud", width=3)
        d.blob(circle(138, 124, 16) + " " + circle(120, 128, 12), "cloud", width=3)
    elif kind == "cat":
        d.shape(poly([(38, 64), (46, 20), (74, 46)]), "tangerine", outline=4)
        d.shape(poly([(122, 64), (114, 20), (86, 46)]), "tangerine", outline=4)
        d.shape(ellipse(c, 84, 52, 46), "tangerine", highlight=[(62, 62, 14, 8)])
        for ex in (62, 98):
            d.fill(ellipse(ex, 78, 9, 11), "cloud")
            d.fill(circle(ex + 1, 80, 6), INK)
        d.fill(poly([(74, 96), (86, 96), (80, 104)]), "berry")
        d.fill(circle(50, 100, 8), "berry", opacity=0.4)
        d.fill(circle(110, 100, 8), "berry", opacity=0.4)
    save(d, STICKERS, name)


# --- panel pieces -------------------------------------------------------------------------------------------------

def panel_body():
    w, h = 240, 640
    d = Drawing(w, h)
    body = rrect(6, 6, w - 12, h - 18, 36)
    d.drop_shadow(body, dy=7)
    d.shape(body, "paper", shade_dx=-3, shade_dy=-8, shade_amount=0.07, highlight=[(70, 20, 50, 10)])
    d.outline(body, 5)
    save(d, PANEL, "Body")
    col = Drawing(120, 480)
    strip = rrect(6, 6, 108, 462, 40)
    col.drop_shadow(strip, dy=6)
    col.shape(strip, "sky", shade_dx=-3, shade_dy=-6, shade_amount=0.1, highlight=[(40, 20, 24, 8)])
    col.outline(strip, 5)
    save(col, PANEL, "ToolColumn")


def tool_icon(name, draw):
    d = Drawing(110, 110)
    d.ground_shadow(55, 100, 38, 6)
    disc = circle(55, 52, 44)
    d.shape(disc, "cloud", shade_dx=-3, shade_dy=-5, shade_amount=0.08, outline=4)
    draw(d)
    save(d, PANEL, "Tool" + name)


def icons():
    def crayon(d):
        d.shape(poly([(24, 82), (30, 64), (42, 76)]), "berry", outline=3)
        d.shape(poly([(30, 64), (72, 22), (88, 38), (42, 76)]), "berry", highlight=[(54, 38, 10, 4)], outline=4)
        d.line("M60,34 L76,50", width=5, c="cloud", opacity=0.6)

    def glitter(d):
        d.shape(rrect(30, 40, 50, 44, 14), "grape", highlight=[(46, 48, 10, 4)], outline=4)
        d.shape(rrect(42, 22, 26, 20, 6), "sun", outline=4)
        for x, y, r in ((40, 60, 6), (62, 54, 5), (56, 72, 7), (80, 30, 8)):
            d.fill(star_path(x, y, r, r * 0.35, 4), "cloud")

    def water(d):
        d.line("M32,82 L70,36", width=9, c="Very_Light_Brown" if False else "#B07A4A")
        d.shape(poly([(66, 40), (78, 24), (88, 34), (74, 46)]), "Silver" if False else "#C3C3C3", outline=3)
        d.shape("M84,30 C96,18 98,10 92,6 C86,10 80,18 84,30 Z", "sea", outline=3)
        d.shape(ellipse(36, 78, 14, 9), "sea", outline=3)

    def pattern(d):
        tile = Drawing(144, 144)
        pattern_tile(tile, "Dots", 144)
        clip = d.uid("p")
        d.defs.append(f'<clipPath id="{clip}"><path d="{rrect(26, 26, 58, 52, 12)}"/></clipPath>')
        d.add(f'<g clip-path="url(#{clip})"><g transform="translate(20,20) scale(0.5)">{"".join(tile.body)}</g></g>')
        d.outline(rrect(26, 26, 58, 52, 12), 4)

    def stickers(d):
        d.shape(star_path(55, 52, 32, 14), "sun", highlight=[(46, 38, 8, 5)], outline=4)
        d.fill(circle(48, 52, 3), INK)
        d.fill(circle(62, 52, 3), INK)
        d.line("M48,60 Q55,66 62,60", width=3)

    tool_icon("Crayon", crayon)
    tool_icon("Glitter", glitter)
    tool_icon("Water", water)
    tool_icon("Pattern", pattern)
    tool_icon("Sticker", stickers)


def pointers():
    a = Drawing(60, 70)
    arrow = poly([(50, 8), (50, 62), (8, 35)])
    a.drop_shadow(arrow, dy=4)
    a.shape(arrow, "tangerine", shade_dx=-2, shade_dy=-3, highlight=[(36, 26, 6, 4)], outline=4)
    save(a, PANEL, "Arrow")
    # A glowing ring: it sits on the chosen tool's button, so its middle stays clear.
    h = Drawing(130, 130)
    h.outline(circle(65, 65, 58), 14, c="sun")
    h.outline(circle(65, 65, 58), 6, c=tint("sun", 0.5))
    h.line(f"M{65 - 58 * 0.7:.1f},{65 - 58 * 0.7:.1f} A58,58 0 0 1 65,7", width=5, c="cloud", opacity=0.7)
    save(h, PANEL, "Highlight")
    sp = Drawing(120, 120)
    for x, y, r, c in ((24, 28, 14, "sun"), (96, 22, 10, "cloud"), (104, 92, 14, "sun"), (18, 96, 9, "cloud"),
                       (60, 8, 7, "berry")):
        sp.shape(star_path(x, y, r, r * 0.38, 4), c, shade_dx=0, shade_dy=-1, outline=2)
    save(sp, PANEL, "Sparkle")
    sh = Drawing(160, 160)
    for k in range(8):
        ang = math.radians(k * 45)
        sh.line(f"M{80 + 58 * math.cos(ang):.1f},{80 + 58 * math.sin(ang):.1f} L{80 + 76 * math.cos(ang):.1f},"
                f"{80 + 76 * math.sin(ang):.1f}", width=6, c="sun")
    for x, y, r in ((24, 24, 12), (136, 30, 9), (134, 134, 12), (26, 134, 8)):
        sh.shape(star_path(x, y, r, r * 0.38, 4), "cloud", shade_dx=0, shade_dy=-1, outline=2)
    save(sh, PANEL, "Shine")
    marker = Drawing(100, 100)
    ring = rrect(5, 5, 90, 90, 26)
    marker.outline(ring, 8, c="tangerine")
    save(marker, PANEL, "SizeMarker")
    ring = Drawing(120, 120)
    ring.outline(circle(60, 60, 52), 9, c="cloud")
    ring.outline(circle(60, 60, 52), 5, c="tangerine")
    save(ring, PANEL, "Ring")
    for size in (30, 40, 50, 70, 90):
        dot = Drawing(100, 100)
        r = 10 + size * 0.38
        dot.shape(circle(50, 48, r), "ink", shade_dx=-2, shade_dy=-3, outline=0,
                  highlight=[(50 - r * 0.35, 48 - r * 0.4, r * 0.3, r * 0.2)])
        save(dot, PANEL, f"Size{size}")
    tray = Drawing(120, 480)
    body = rrect(6, 6, 108, 462, 40)
    tray.drop_shadow(body, dy=6)
    tray.shape(body, "cloud", shade_dx=-2, shade_dy=-6, shade_amount=0.08, outline=4)
    save(tray, PANEL, "SizeTray")


def particle_sheets():
    """Touch particles: a crayon crumb, water drops in a sheet of frames, and the glitter and glow sheets."""
    c = Drawing(64, 64)
    c.fill(circle(32, 32, 26), "cloud")
    save(c, PANEL, "crayon_colour")
    names = list(COLOURS)
    cols, rows = 13, 4
    for sheet, mark in (("water_colour_drops", "drop"), ("glitter_sheet", "star"), ("glow_sheet", "glow")):
        d = Drawing(cols * 64, rows * 64)
        for i, name in enumerate(names[: cols * rows]):
            x, y = (i % cols) * 64 + 32, (i // cols) * 64 + 32
            col = COLOURS[name]
            if mark == "drop":
                d.fill(f"M{x},{y - 24} C{x + 18},{y} {x + 16},{y + 22} {x},{y + 22} C{x - 16},{y + 22} "
                       f"{x - 18},{y} {x},{y - 24} Z", col)
            elif mark == "star":
                d.fill(star_path(x, y, 24, 9, 4), col)
            else:
                d.fill(circle(x, y, 26), col, opacity=0.5)
                d.fill(circle(x, y, 14), col)
        save(d, PANEL, sheet)


def main():
    for name in CRAYON:
        crayon_swatch(name, COLOURS[name])
        crayon_texture(name, COLOURS[name])
    for name in GLITTER:
        glitter_swatch(name, COLOURS[name])
        glitter_texture(name, COLOURS[name])
    for name in WATER:
        water_swatch(name, COLOURS[name])
    for name in PATTERNS:
        pattern_swatch(name)
        pattern_texture(name)
    for name, col in GLOW_COLOURS.items():
        glow_swatch(name, col)
    for name, kind in zip(STICKER_NAMES, STICKERS_SHAPES):
        sticker(name, kind)
    panel_body()
    icons()
    pointers()
    particle_sheets()


if __name__ == "__main__":
    main()
