#!/usr/bin/env python3
# Writes the art of the colour-rain bundle content/colorrainmodebundle/: the ten pictures "1" .. "10" (838 x 616
# board units, white areas inside opaque black outlines 3 to 6 units wide, the outside left transparent, since
# the drops aim at unpainted opaque pixels), the drop kinds, the splat shapes, the hand, the next button and the
# board frame. Run by hand when the art changes; the region maps "<n>.bytes" are made from the pictures with the
# game's own picture tool.
#   content/tools/make_colorrain_bundle.py
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import Drawing, INK, circle, colour, ellipse, poly, rrect, shade, tint  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "content", "colorrainmodebundle")
W, H = 838, 616
BLACK = "#000000"

# The drop kinds: name (also the name of its splash effect), paint colour.
DROPS = [("Red", "#E63946"), ("Blue", "#3DA5D9"), ("Yellow", "#FFC93C"), ("Green", "#7BD389"),
         ("Purple", "#8E6CDF"), ("Orange", "#FF8A3D")]


def picture(shapes, stroke=5):
    """Line art: every shape white inside a black outline; nothing drawn outside the shapes."""
    body = "".join(f'<path d="{d}" fill="#FFFFFF" stroke="{BLACK}" stroke-width="{w or stroke}" '
                   f'stroke-linejoin="round" stroke-linecap="round"/>' for d, w in shapes)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">'
            f'{body}</svg>\n')


def s(d, w=None):
    return (d, w)


def star(cx, cy, r1, r2, n=5, turn=-90):
    pts = []
    for i in range(n * 2):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(turn + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts)


def petals(cx, cy, r, pr, n):
    return [s(circle(cx + r * math.cos(2 * math.pi * i / n), cy + r * math.sin(2 * math.pi * i / n), pr))
            for i in range(n)]


PICTURES = {
    # A house with a door, two windows and a roof.
    "1": [s(poly([(219, 300), (419, 120), (619, 300)])), s(rrect(259, 300, 320, 230, 12)),
          s(rrect(389, 400, 70, 130, 10)), s(rrect(289, 340, 70, 60, 8)), s(rrect(479, 340, 70, 60, 8)),
          s(circle(680, 130, 55))],
    # A flower with six petals, a centre, a stem and two leaves.
    "2": [s("M419,330 C415,420 425,480 419,560", 6), s(ellipse(360, 470, 55, 25)), s(ellipse(478, 440, 55, 25))]
         + petals(419, 230, 95, 62, 6) + [s(circle(419, 230, 58))],
    # A fish with a tail, a fin and an eye.
    "3": [s(poly([(560, 308), (700, 200), (700, 420)])), s(ellipse(400, 308, 210, 140)),
          s("M360,175 Q420,110 480,180 Z"), s(circle(290, 280, 30)), s("M420,300 Q470,340 420,390 Z")],
    # A car with two wheels and two windows.
    "4": [s(rrect(150, 300, 540, 150, 40)), s("M260,300 L330,190 H520 L600,300 Z"),
          s("M345,290 L380,215 H425 V290 Z"), s("M445,290 V215 H505 L555,290 Z"),
          s(circle(280, 460, 62)), s(circle(560, 460, 62))],
    # A rocket with a window and two fins, and a star.
    "5": [s("M419,80 C510,160 520,330 490,470 H348 C318,330 328,160 419,80 Z"), s(circle(419, 250, 50)),
          s(poly([(348, 380), (270, 500), (348, 470)])), s(poly([(490, 380), (568, 500), (490, 470)])),
          s(poly([(380, 470), (458, 470), (419, 560)])), s(star(660, 150, 70, 32))],
    # A tree with a round top, a trunk and three apples.
    "6": [s(rrect(384, 360, 70, 210, 14)), s(circle(419, 250, 170)), s(circle(340, 200, 30)),
          s(circle(480, 180, 30)), s(circle(450, 300, 30))],
    # A cat's face with ears, eyes and a nose.
    "7": [s(poly([(240, 230), (280, 80), (380, 170)])), s(poly([(598, 230), (558, 80), (458, 170)])),
          s(ellipse(419, 330, 220, 190)), s(ellipse(340, 300, 40, 48)), s(ellipse(498, 300, 40, 48)),
          s(poly([(395, 380), (443, 380), (419, 410)]))],
    # A sailing boat on one wave.
    "8": [s("M180,400 H660 L580,500 H260 Z"), s(poly([(430, 120), (430, 380), (620, 380)])),
          s(poly([(410, 160), (410, 380), (260, 380)])), s("M80,540 Q240,480 419,540 Q600,600 760,540 V590 H80 Z")],
    # A sun with a face-free centre and eight rays.
    "9": [s(star(419, 308, 270, 180, 8, -90))] + [s(circle(419, 308, 140))],
    # A butterfly: many small wing spots, so it finishes a little earlier.
    "10": [s(ellipse(290, 230, 170, 140)), s(ellipse(548, 230, 170, 140)), s(ellipse(300, 440, 130, 110)),
           s(ellipse(538, 440, 130, 110)), s(rrect(399, 150, 40, 380, 20)),
           s(circle(260, 220, 50)), s(circle(578, 220, 50)), s(circle(290, 450, 40)), s(circle(548, 450, 40)),
           s(circle(340, 160, 22)), s(circle(498, 160, 22))],
}


def drop(c):
    """A rounded raindrop in its paint colour: shade, highlight and ink outline."""
    d = Drawing(96, 128)
    shape = "M48,10 C62,38 86,62 86,86 A38,38 0 0 1 10,86 C10,62 34,38 48,10 Z"
    d.drop_shadow(shape, dy=5)
    d.fill(shape, shade(c))
    d.fill("M48,14 C60,40 80,62 80,84 A32,32 0 0 1 18,88 C16,62 36,40 48,14 Z", c)
    d.fill(ellipse(34, 76, 9, 15), "#FFFFFF", 0.5)
    d.fill(circle(40, 56, 4), "#FFFFFF", 0.5)
    d.outline(shape, 4)
    return d


def splat(seed, n):
    """A white splat: a round centre with n blobs; only its shape counts (it is tinted by the drop's colour)."""
    d = Drawing(128, 128)
    pts = []
    for i in range(n * 2):
        a = 2 * math.pi * i / (n * 2) + seed
        r = 58 if i % 2 == 0 else 38 + 6 * math.sin(seed * 3 + i)
        pts.append((64 + r * math.cos(a), 64 + r * math.sin(a)))
    path = "M" + " ".join(
        f"Q{pts[i][0]:.1f},{pts[i][1]:.1f} {(pts[i][0] + pts[(i + 1) % len(pts)][0]) / 2:.1f},"
        f"{(pts[i][1] + pts[(i + 1) % len(pts)][1]) / 2:.1f}" for i in range(len(pts)))
    start = ((pts[-1][0] + pts[0][0]) / 2, (pts[-1][1] + pts[0][1]) / 2)
    d.fill(f"M{start[0]:.1f},{start[1]:.1f} " + path[1:] + " Z", "#FFFFFF")
    return d


def hand():
    d = Drawing(120, 140)
    palm = rrect(30, 60, 64, 66, 24)
    finger = rrect(38, 8, 24, 76, 12)
    for part in (finger, palm):
        d.drop_shadow(part, dy=5)
    d.fill(palm, shade("#FFD9B8"))
    d.fill(finger, shade("#FFD9B8"))
    d.fill(rrect(34, 60, 56, 60, 22), "#FFD9B8")
    d.fill(rrect(41, 10, 18, 70, 9), "#FFD9B8")
    d.fill(ellipse(50, 22, 5, 9), "#FFFFFF", 0.45)
    d.outline(palm, 4)
    d.outline(finger, 4)
    return d


def next_button():
    d = Drawing(200, 120)
    body = rrect(8, 8, 184, 100, 30)
    d.drop_shadow(body, dy=6)
    d.fill(body, shade("grass"))
    d.fill(rrect(8, 8, 184, 92, 30), "grass")
    d.fill(rrect(24, 16, 120, 18, 9), "#FFFFFF", 0.4)
    d.outline(body, 5)
    arrow = poly([(70, 40), (120, 40), (120, 24), (152, 58), (120, 92), (120, 76), (70, 76)])
    d.fill(arrow, "#FFFFFF")
    d.outline(arrow, 4)
    return d


def board():
    """The frame round the picture: a paper card with a sky edge."""
    d = Drawing(898, 676)
    outer = rrect(6, 6, 886, 660, 34)
    d.drop_shadow(outer, dy=6)
    d.fill(outer, "sky")
    d.fill(rrect(22, 22, 854, 632, 24), "paper")
    d.fill(rrect(30, 14, 500, 8, 4), "#FFFFFF", 0.4)
    d.outline(outer, 5)
    return d


def template():
    """The screen "ColorRainMode": the board in the middle (one unit a picture pixel), the next button at the
    right, and the game's components on the root."""
    drops = "; ".join(f"{name} drops/{name} {c}" for name, c in DROPS)
    effects = "".join(f'<object name="{name}_Color_Particle" ui="true" sizeDelta="10 10"/>' for name, _ in DROPS)
    return f"""<template>
  <object name="ColorRainMode" ui="true" anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0">
    <component type="Image" color="#8FD3FF" raycastTarget="false"/>
    <component type="ShapeColorManager" board="SafeArea/CenterPart/Board" image="SafeArea/CenterPart/Board/Image"
      nextButton="SafeArea/NextButton" particles="SafeArea/CenterPart/Board/Particles"
      splats="art/Splat1, art/Splat2, art/Splat3"/>
    <component type="ColorRainSpawner" board="SafeArea/CenterPart/Board" drops="{drops}"
      spawnYOffset="120" fallDistanceExtra="80"/>
    <component type="ColorRainHandHelp" hand="art/Hand" idleTimeout="15"/>
    <component type="PlayerInput"/>
    <component type="AudioPlayer" splash="Splash1, Splash2, Splash3"/>
    <object name="Hills" ui="true" anchorMin="0 0" anchorMax="1 0" pivot="0.5 0" sizeDelta="0 260">
      <component type="Image" art="art/Hills" raycastTarget="false"/>
    </object>
    <object name="SafeArea" ui="true" anchorMin="0 0" anchorMax="1 1" sizeDelta="0 0">
      <object name="CenterPart" ui="true" anchorMin="0.5 0.5" anchorMax="0.5 0.5" sizeDelta="838 616"
        anchoredPosition="-70 0" scale="0.8 0.8">
        <object name="Board" ui="true" anchorMin="0.5 0.5" anchorMax="0.5 0.5" sizeDelta="838 616">
          <object name="Board" ui="true" sizeDelta="898 676" anchorMin="0.5 0.5" anchorMax="0.5 0.5">
            <component type="Image" art="art/Board" raycastTarget="false"/>
          </object>
          <object name="ImageSecondary" ui="true" sizeDelta="838 616" active="false">
            <component type="RawImage" raycastTarget="false"/>
          </object>
          <object name="Image" ui="true" sizeDelta="838 616">
            <component type="RawImage" raycastTarget="false"/>
          </object>
          <object name="Particles" ui="true" anchorMin="0 0" anchorMax="0 0" pivot="0 0" sizeDelta="838 616">
            {effects}
          </object>
        </object>
      </object>
      <object name="NextButton" ui="true" active="false" anchorMin="1 0.5" anchorMax="1 0.5"
        anchoredPosition="-120 0" sizeDelta="170 102">
        <component type="Image" art="art/NextButton"/>
        <component type="Button"><handler event="onClick" name="OnNextButtonPress"/></component>
      </object>
    </object>
  </object>
</template>
"""


def hills():
    d = Drawing(1136, 260)
    back = "M0,120 C200,60 380,70 560,120 C760,170 940,80 1136,100 V260 H0 Z"
    front = "M0,180 C240,130 460,150 640,190 C840,230 1000,160 1136,170 V260 H0 Z"
    d.fill(back, tint("grass", 0.3))
    d.fill(front, "grass")
    d.fill("M0,200 C240,150 460,170 640,210 C840,250 1000,180 1136,190 V260 H0 Z", shade("grass"))
    return d


def main():
    os.makedirs(os.path.join(OUT, "drops"), exist_ok=True)
    os.makedirs(os.path.join(OUT, "art"), exist_ok=True)
    for name, shapes in PICTURES.items():
        with open(os.path.join(OUT, f"{name}.svg.txt"), "w") as f:
            f.write(picture(shapes))
    for name, c in DROPS:
        drop(c).save(os.path.join(OUT, "drops", f"{name}.svg"))
    for i, (seed, n) in enumerate([(0.3, 6), (1.1, 8), (2.0, 7)], start=1):
        splat(seed, n).save(os.path.join(OUT, "art", f"Splat{i}.svg"))
    hand().save(os.path.join(OUT, "art", "Hand.svg"))
    next_button().save(os.path.join(OUT, "art", "NextButton.svg"))
    board().save(os.path.join(OUT, "art", "Board.svg"))
    hills_path = os.path.join(OUT, "art", "Hills.svg")
    hills().save(hills_path)
    # The hills stretch across any screen width.
    with open(hills_path) as f:
        text = f.read()
    with open(hills_path, "w") as f:
        f.write(text.replace('viewBox="0 0 1136 260"', 'viewBox="0 0 1136 260" preserveAspectRatio="none"', 1))
    with open(os.path.join(OUT, "ColorRainMode.template"), "w") as f:
        f.write(template())


if __name__ == "__main__":
    main()
