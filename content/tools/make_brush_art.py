#!/usr/bin/env python3
# Writes the brush tips (data/Art/Brushes/Tips/) and tile textures (data/Art/Brushes/Tiles/) that the brush
# files under data/Brushes/ name. Tips are white shapes whose alpha is the paint's coverage, so the paint
# colour tints them; tiles are near-white grains the paint colour multiplies. Run by hand when they change;
# the output is committed.
#   python3 content/tools/make_brush_art.py
import math
import os
import random

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
TIPS = os.path.join(ROOT, "data", "Art", "Brushes", "Tips")
TILES = os.path.join(ROOT, "data", "Art", "Brushes", "Tiles")
SIZE = 128


def save(folder, name, body, defs=""):
    os.makedirs(folder, exist_ok=True)
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">\n'
            f'<defs>{defs}</defs>\n{body}\n</svg>\n')
    with open(os.path.join(folder, name + ".svg"), "w") as f:
        f.write(text)


def radial(ident, stops):
    inner = "".join(f'<stop offset="{o}" stop-color="#FFFFFF" stop-opacity="{a}"/>' for o, a in stops)
    return f'<radialGradient id="{ident}" cx="50%" cy="50%" r="50%">{inner}</radialGradient>'


def tip_round():
    # A firm disc with a short soft rim: the paint brush and the ink.
    defs = radial("g", [(0, 1), (0.82, 1), (1, 0)])
    save(TIPS, "Round", f'<circle cx="64" cy="64" r="63" fill="url(#g)"/>', defs)


def tip_soft():
    # A water-colour blob: full in the middle, fading over its outer half.
    defs = radial("g", [(0, 0.9), (0.45, 0.75), (1, 0)])
    save(TIPS, "Soft", f'<circle cx="64" cy="64" r="63" fill="url(#g)"/>', defs)


def tip_hard():
    # The eraser: a plain disc (the eraser shader takes coverage of one half or more as covered).
    save(TIPS, "Hard", '<circle cx="64" cy="64" r="62" fill="#FFFFFF"/>')


def tip_crayon():
    # A wax crayon: a disc of grains with small gaps, denser towards the middle.
    rnd = random.Random(7)
    dots = []
    for _ in range(900):
        r = 60 * math.sqrt(rnd.random())
        a = rnd.random() * 2 * math.pi
        x, y = 64 + r * math.cos(a), 64 + r * math.sin(a)
        opacity = 0.55 + 0.45 * rnd.random() * (1 - r / 70)
        dots.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{1.6 + 2.2 * rnd.random():.1f}" fill="#FFFFFF" '
                    f'fill-opacity="{opacity:.2f}"/>')
    save(TIPS, "Crayon", "\n".join(dots))


def star(cx, cy, r, opacity):
    points = []
    for i in range(8):
        rr = r if i % 2 == 0 else r * 0.32
        a = i * math.pi / 4
        points.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(points)}" fill="#FFFFFF" fill-opacity="{opacity:.2f}"/>'


def tip_glitter():
    # Glitter: a soft disc under sparkling four-point stars.
    rnd = random.Random(11)
    defs = radial("g", [(0, 0.7), (0.7, 0.55), (1, 0)])
    body = ['<circle cx="64" cy="64" r="62" fill="url(#g)"/>']
    for _ in range(26):
        r = 52 * math.sqrt(rnd.random())
        a = rnd.random() * 2 * math.pi
        body.append(star(64 + r * math.cos(a), 64 + r * math.sin(a), 4 + 7 * rnd.random(), 0.8 + 0.2 * rnd.random()))
    save(TIPS, "Glitter", "\n".join(body), defs)


def tip_glow():
    # Glow: a bright core with a long falling halo, added onto the dark sheet.
    defs = radial("g", [(0, 1), (0.18, 0.85), (0.5, 0.3), (1, 0)])
    save(TIPS, "Glow", f'<circle cx="64" cy="64" r="63" fill="url(#g)"/>', defs)


def tile_paper():
    # Paper grain for the crayon: white with light flecks, seamless (flecks wrap at the edges).
    rnd = random.Random(3)
    body = [f'<rect width="{SIZE}" height="{SIZE}" fill="#FFFFFF"/>']
    for _ in range(420):
        x, y = rnd.random() * SIZE, rnd.random() * SIZE
        r = 0.8 + 1.6 * rnd.random()
        shade = rnd.choice(["#E9E4DA", "#F1ECE2", "#DCD6CB"])
        for dx in (-SIZE, 0, SIZE):
            for dy in (-SIZE, 0, SIZE):
                if 0 - r <= x + dx <= SIZE + r and 0 - r <= y + dy <= SIZE + r:
                    body.append(f'<circle cx="{x + dx:.1f}" cy="{y + dy:.1f}" r="{r:.1f}" fill="{shade}"/>')
    save(TILES, "Paper", "\n".join(body))


def tile_sparkle():
    # Glitter sparkle: white with pale sparkles and a few darker specks, seamless.
    rnd = random.Random(5)
    body = [f'<rect width="{SIZE}" height="{SIZE}" fill="#F4F1FA"/>']
    for _ in range(60):
        x, y = rnd.random() * SIZE, rnd.random() * SIZE
        r = 2 + 4 * rnd.random()
        for dx in (-SIZE, 0, SIZE):
            for dy in (-SIZE, 0, SIZE):
                if -r <= x + dx <= SIZE + r and -r <= y + dy <= SIZE + r:
                    body.append(star(x + dx, y + dy, r, 1.0))
    for _ in range(120):
        x, y = rnd.random() * (SIZE - 4) + 2, rnd.random() * (SIZE - 4) + 2
        body.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{0.7 + rnd.random():.1f}" fill="#C9C2DA"/>')
    save(TILES, "Sparkle", "\n".join(body))


if __name__ == "__main__":
    tip_round()
    tip_soft()
    tip_hard()
    tip_crayon()
    tip_glitter()
    tip_glow()
    tile_paper()
    tile_sparkle()
