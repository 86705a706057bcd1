#!/usr/bin/env python3
# Writes the printable worksheets as line art to colour (890 x 592, ink strokes, nothing filled): the lion and the
# rabbit at play. Worksheet 1 is built in (data/Art/Worksheets/worksheet_1.svg); worksheets 2 to 5 go into the
# bundle content/worksheet_all/, with a faded preview of each built in for the worksheets page
# (data/Art/Worksheets/Preview_N.svg). Also the slot, progress and zoom-frame art of the worksheets page. Run by
# hand when the art changes; the output is committed.
#   python3 content/tools/make_worksheet_art.py
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import INK, Drawing, circle, ellipse, poly, rrect, tint  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
BUILT_IN = os.path.join(ROOT, "data", "Art", "Worksheets")
BUNDLE = os.path.join(ROOT, "content", "worksheet_all")
W, H = 890, 592


class Sheet:
    def __init__(self):
        self.parts = []

    def stroke(self, d, width=4.5):
        self.parts.append(f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{width}" '
                          f'stroke-linejoin="round" stroke-linecap="round"/>')

    def dot(self, cx, cy, r):
        self.parts.append(f'<path d="{circle(cx, cy, r)}" fill="{INK}"/>')

    def svg(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">'
                + "".join(self.parts) + "</svg>\n")


def frame(s):
    s.stroke(rrect(18, 18, W - 36, H - 36, 30), 5)


def lion(s, cx, cy, r):
    pts = []
    for i in range(12):
        a0 = math.radians(i * 30)
        a1 = math.radians((i + 1) * 30)
        pts.append((a0, a1))
    d = f"M{cx + r * math.cos(0):.1f},{cy + r * math.sin(0):.1f} "
    for a0, a1 in pts:
        x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
        d += f"A{r * 0.3:.1f},{r * 0.3:.1f} 0 0 1 {x1:.1f},{y1:.1f} "
    s.stroke(d + "Z")
    s.stroke(ellipse(cx, cy + r * 0.05, r * 0.7, r * 0.62))
    for ex in (-1, 1):
        s.stroke(circle(cx + ex * r * 0.62, cy - r * 0.72, r * 0.2))
        s.stroke(ellipse(cx + ex * r * 0.26, cy - r * 0.12, r * 0.12, r * 0.15))
        s.dot(cx + ex * r * 0.26, cy - r * 0.08, r * 0.06)
    s.stroke(f"M{cx - r * 0.14},{cy + r * 0.12} Q{cx},{cy + r * 0.06} {cx + r * 0.14},{cy + r * 0.12} "
             f"Q{cx},{cy + r * 0.3} {cx - r * 0.14},{cy + r * 0.12} Z")
    s.stroke(f"M{cx - r * 0.24},{cy + r * 0.34} Q{cx - r * 0.12},{cy + r * 0.48} {cx},{cy + r * 0.36} "
             f"Q{cx + r * 0.12},{cy + r * 0.48} {cx + r * 0.24},{cy + r * 0.34}")


def rabbit(s, cx, cy, r):
    for ex in (-1, 1):
        s.stroke(ellipse(cx + ex * r * 0.4, cy - r * 1.25, r * 0.24, r * 0.62))
        s.stroke(ellipse(cx + ex * r * 0.4, cy - r * 1.2, r * 0.11, r * 0.42))
    s.stroke(ellipse(cx, cy, r * 0.9, r * 0.78))
    for ex in (-1, 1):
        s.stroke(ellipse(cx + ex * r * 0.32, cy - r * 0.12, r * 0.13, r * 0.16))
        s.dot(cx + ex * r * 0.32, cy - r * 0.08, r * 0.065)
    s.stroke(ellipse(cx, cy + r * 0.16, r * 0.12, r * 0.09))
    s.stroke(f"M{cx - r * 0.26},{cy + r * 0.36} Q{cx - r * 0.13},{cy + r * 0.5} {cx},{cy + r * 0.3} "
             f"Q{cx + r * 0.13},{cy + r * 0.5} {cx + r * 0.26},{cy + r * 0.36}")


def body(s, cx, top, w, h):
    s.stroke(rrect(cx - w / 2, top, w, h, w * 0.4))
    s.stroke(ellipse(cx, top + h * 0.55, w * 0.28, h * 0.3))


def sun(s, cx, cy, r):
    s.stroke(circle(cx, cy, r))
    for i in range(8):
        a = math.radians(i * 45 + 22)
        s.stroke(f"M{cx + (r + 12) * math.cos(a):.1f},{cy + (r + 12) * math.sin(a):.1f} "
                 f"L{cx + (r + 34) * math.cos(a):.1f},{cy + (r + 34) * math.sin(a):.1f}")


def cloud(s, cx, cy, k=1.0):
    s.stroke(f"M{cx - 70 * k},{cy + 20 * k} Q{cx - 80 * k},{cy - 14 * k} {cx - 40 * k},{cy - 12 * k} "
             f"Q{cx - 30 * k},{cy - 46 * k} {cx + 6 * k},{cy - 34 * k} Q{cx + 40 * k},{cy - 50 * k} {cx + 50 * k},{cy - 12 * k} "
             f"Q{cx + 84 * k},{cy - 4 * k} {cx + 70 * k},{cy + 20 * k} Z")


def flower(s, cx, cy, r):
    for i in range(6):
        a = math.radians(i * 60)
        s.stroke(circle(cx + r * math.cos(a), cy + r * math.sin(a), r * 0.62))
    s.stroke(circle(cx, cy, r * 0.6))
    s.stroke(f"M{cx},{cy + r * 1.6} L{cx},{H - 60}")
    s.stroke(f"M{cx},{cy + r * 3} Q{cx + r * 1.6},{cy + r * 2.2} {cx + r * 2},{cy + r * 3.2} "
             f"Q{cx + r},{cy + r * 3.6} {cx},{cy + r * 3}")


def ground(s, y):
    s.stroke(f"M40,{y} Q240,{y - 30} 445,{y} T850,{y}")


def sheet_ball():
    s = Sheet()
    frame(s)
    sun(s, 130, 120, 46)
    cloud(s, 640, 110)
    ground(s, 500)
    body(s, 300, 350, 130, 140)
    lion(s, 300, 270, 100)
    body(s, 600, 360, 110, 130)
    rabbit(s, 600, 300, 82)
    s.stroke(circle(450, 450, 50))
    s.stroke("M400,450 Q450,420 500,450 M450,400 Q430,450 450,500")
    return s


def sheet_kite():
    s = Sheet()
    frame(s)
    cloud(s, 200, 110)
    cloud(s, 520, 80, 0.8)
    s.stroke(poly([(690, 70), (780, 160), (690, 260), (600, 160)]))
    s.stroke("M690,70 L690,260 M600,160 L780,160")
    s.stroke("M690,260 Q640,340 560,360 Q520,370 470,380")
    for x, y in ((660, 300), (610, 345)):
        s.stroke(poly([(x - 16, y - 14), (x + 16, y + 14), (x + 16, y - 14), (x - 16, y + 14)]))
    ground(s, 520)
    body(s, 430, 390, 110, 120)
    rabbit(s, 430, 330, 80)
    body(s, 220, 380, 130, 130)
    lion(s, 220, 300, 92)
    return s


def sheet_castle():
    s = Sheet()
    frame(s)
    sun(s, 760, 110, 40)
    s.stroke("M40,420 Q120,400 200,420 T360,420 T520,420 T680,420 T850,420")
    s.stroke("M40,470 Q120,450 200,470 T360,470 T520,470 T680,470 T850,470")
    s.stroke(rrect(480, 250, 220, 150, 8))
    for x in (480, 560, 640):
        s.stroke(f"M{x},250 v-28 h30 v28")
    s.stroke(rrect(565, 320, 50, 80, 22))
    s.stroke("M600,222 V160 L640,178 L600,196")
    body(s, 280, 330, 130, 130)
    lion(s, 280, 250, 96)
    s.stroke("M70,400 L85,340 H145 L160,400 Z")
    s.stroke("M90,340 Q115,300 140,340")
    return s


def sheet_boat():
    s = Sheet()
    frame(s)
    cloud(s, 180, 100)
    sun(s, 720, 120, 44)
    s.stroke("M40,470 Q120,440 200,470 T360,470 T520,470 T680,470 T850,470")
    s.stroke("M40,520 Q120,490 200,520 T360,520 T520,520 T680,520 T850,520")
    s.stroke("M200,400 H690 L630,470 H260 Z")
    s.stroke("M450,400 V150 L620,370 H450")
    lion(s, 270, 330, 70)
    rabbit(s, 392, 352, 50)
    s.stroke(ellipse(120, 420, 40, 18))
    s.stroke("M160,420 L190,400 L190,440 Z")
    return s


def sheet_garden():
    s = Sheet()
    frame(s)
    cloud(s, 640, 100)
    for x, r in ((110, 26), (800, 24), (700, 30)):
        flower(s, x, 330 if x != 700 else 360, r)
    ground(s, 532)
    body(s, 260, 390, 120, 130)
    rabbit(s, 260, 330, 82)
    s.stroke("M330,420 H420 L440,470 H350 Z")
    s.stroke("M420,430 L480,400")
    s.stroke("M350,420 Q385,380 420,420")
    body(s, 540, 380, 130, 140)
    lion(s, 540, 300, 92)
    s.stroke(ellipse(680, 120, 44, 56))
    s.stroke("M680,176 Q668,220 650,260 Q630,320 606,400")
    return s


def preview(svg_text):
    return svg_text.replace(f'viewBox="0 0 {W} {H}">', f'viewBox="0 0 {W} {H}"><g opacity="0.45">', 1).replace(
        "</svg>", "</g></svg>")


def page_art():
    d = Drawing(224, 276)
    body_shape = rrect(6, 6, 212, 258, 26)
    d.drop_shadow(body_shape, dy=6)
    d.shape(body_shape, "paper", shade_dx=-3, shade_dy=-5, shade_amount=0.06, highlight=(70, 24, 50, 8), outline=4)
    d.save(os.path.join(BUILT_IN, "Slot.svg"))
    z = Drawing(780, 530)
    zb = rrect(6, 6, 768, 512, 26)
    z.drop_shadow(zb, dy=6)
    z.shape(zb, "cloud", shade_dx=-3, shade_dy=-5, shade_amount=0.05, outline=5)
    z.add(f'<path d="{rrect(14, 14, 752, 496, 20)}" fill="none" stroke="{tint("sea", 0.3)}" stroke-width="4" '
          f'stroke-dasharray="14 10"/>')
    z.save(os.path.join(BUILT_IN, "ZoomFrame.svg"))


def main():
    os.makedirs(BUILT_IN, exist_ok=True)
    os.makedirs(BUNDLE, exist_ok=True)
    sheets = [sheet_ball(), sheet_kite(), sheet_castle(), sheet_boat(), sheet_garden()]
    for n, s in enumerate(sheets, start=1):
        text = s.svg()
        if n == 1:
            with open(os.path.join(BUILT_IN, "worksheet_1.svg"), "w", encoding="utf-8") as out:
                out.write(text)
            with open(os.path.join(BUILT_IN, "Preview_1.svg"), "w", encoding="utf-8") as out:
                out.write(text)
            continue
        with open(os.path.join(BUNDLE, f"worksheet_{n}.svg"), "w", encoding="utf-8") as out:
            out.write(text)
        with open(os.path.join(BUILT_IN, f"Preview_{n}.svg"), "w", encoding="utf-8") as out:
            out.write(preview(text))
    page_art()


if __name__ == "__main__":
    main()
