#!/usr/bin/env python3
# Writes the stylus hint's art "Art/Gameplay/Stylus/": the panel frame and three pictures of a pen painting (with
# paint, with water colour, inside the lines). Run from the repository root.
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import Drawing, circle, poly, rrect  # noqa: E402

OUT = os.path.join("data", "Art", "Gameplay", "Stylus")


def frame():
    d = Drawing(260, 292)
    d.drop_shadow(rrect(8, 8, 244, 276, 26), dy=5)
    d.shape(rrect(8, 8, 244, 276, 26), "#FFFFFF", shade_dx=-2, shade_dy=-3, outline=5)
    return d


def pen(d, tip_x, tip_y, body="#8E6CDF"):
    # A stylus lying from the top right down to its tip.
    d.drop_shadow(poly([(tip_x + 26, tip_y - 40), (tip_x + 150, tip_y - 170), (tip_x + 176, tip_y - 146),
                        (tip_x + 52, tip_y - 16)]), dy=6)
    d.shape(poly([(tip_x + 26, tip_y - 40), (tip_x + 150, tip_y - 170), (tip_x + 176, tip_y - 146),
                  (tip_x + 52, tip_y - 16)]), body, outline=5, highlight=(tip_x + 90, tip_y - 110, 40, 6))
    d.shape(poly([(tip_x, tip_y), (tip_x + 26, tip_y - 40), (tip_x + 52, tip_y - 16)]), "#2B2D42", outline=4)
    d.shape(circle(tip_x + 163, tip_y - 158, 12), "#F25C8A", outline=4)


def paint_picture(stroke_colour, blobs):
    d = Drawing(240, 260)
    d.line("M30,200 C70,150 110,230 150,170 C170,140 190,150 200,130", 18, stroke_colour)
    for x, y, r, c in blobs:
        d.shape(circle(x, y, r), c, outline=3)
    pen(d, 60, 190)
    return d


def lines_picture():
    d = Drawing(240, 260)
    star = poly([(120, 40), (140, 100), (205, 100), (152, 138), (172, 200), (120, 162), (68, 200), (88, 138),
                 (35, 100), (100, 100)])
    d.shape(star, "#FFC93C", outline=5, highlight=(105, 95, 18, 8))
    pen(d, 118, 150, "#3DA5D9")
    return d


def main():
    frame().save(os.path.join(OUT, "Frame.svg"))
    paint_picture("#F25C5C", [(200, 60, 14, "#FFC93C")]).save(os.path.join(OUT, "PenPaint.svg"))
    paint_picture("#8FD3FF", [(190, 70, 12, "#3DA5D9"), (210, 100, 8, "#8FD3FF")]).save(
        os.path.join(OUT, "PenWater.svg"))
    lines_picture().save(os.path.join(OUT, "PenLines.svg"))


if __name__ == "__main__":
    main()
