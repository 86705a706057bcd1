#!/usr/bin/env python3
"""Writes the colour pages: for each page a colour-coded picture "page_N_1.svg" (every part a flat colour of its
own; matching parts share one) and its ink outline "page_N.svg", both on the 890 x 592 frame, plus the list
data/Csv/ColorPages.csv. Run by hand: python3 content/tools/make_colour_pages.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import INK, circle, ellipse, poly, rrect  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "data")
W, H = 890, 592


def code(i):
    """The i-th code colour: whole 8-bit channels far enough apart that no two parts are ever confused."""
    r = 40 + (i * 67) % 200
    g = 40 + (i * 131) % 200
    b = 40 + (i * 29 + 90) % 200
    return f"#{r:02X}{g:02X}{b:02X}"


# Each page: a list of parts bottom to top as (path, group); parts with the same group share a code colour.
def house():
    return [
        (rrect(40, 470, 810, 90, 30), "ground"),  # the wide one
        (rrect(250, 250, 390, 230, 10), "wall"),
        (poly([(220, 260), (445, 90), (670, 260)]), "roof"),
        (rrect(300, 300, 90, 80, 8), "window"),
        (rrect(500, 300, 90, 80, 8), "window"),
        (rrect(405, 350, 80, 130, 10), "door"),
        (circle(760, 110, 60), "sun"),
        (ellipse(130, 120, 80, 40), "cloud"),
    ]


def fish():
    return [
        (rrect(40, 500, 810, 70, 30), "sand"),
        (ellipse(420, 280, 220, 140), "body"),
        (poly([(630, 280), (800, 160), (800, 400)]), "tail"),
        (poly([(380, 150), (470, 60), (520, 160)]), "fin"),
        (circle(300, 250, 36), "eye"),
        (ellipse(430, 320, 70, 40), "belly"),
        (circle(120, 120, 30), "bubble"),
        (circle(180, 60, 20), "bubble"),
    ]


def flower():
    parts = [(rrect(40, 500, 810, 70, 30), "grass"), (rrect(430, 300, 30, 210, 12), "stem"),
             (ellipse(520, 420, 70, 28), "leaf"), (ellipse(370, 440, 70, 28), "leaf2")]
    for k, (dx, dy) in enumerate([(0, -110), (105, -34), (65, 90), (-65, 90), (-105, -34)]):
        parts.append((circle(445 + dx, 200 + dy, 62), f"petal{k % 2}"))
    parts.append((circle(445, 200, 60), "middle"))
    parts.append((circle(760, 100, 55), "sun"))
    return parts


def car():
    return [
        (rrect(40, 500, 810, 70, 30), "road"),
        (rrect(150, 270, 590, 170, 50), "body"),
        (rrect(280, 160, 320, 140, 40), "cabin"),
        (rrect(310, 185, 120, 90, 16), "glass"),
        (rrect(450, 185, 120, 90, 16), "glass"),
        (circle(280, 450, 64), "wheel"),
        (circle(610, 450, 64), "wheel"),
        (circle(700, 320, 22), "light"),
    ]


def rocket():
    return [
        (rrect(40, 510, 810, 60, 28), "moon"),
        (rrect(370, 180, 150, 280, 50), "body"),
        (poly([(370, 200), (445, 50), (520, 200)]), "nose"),
        (poly([(370, 380), (290, 470), (370, 460)]), "wing"),
        (poly([(520, 380), (600, 470), (520, 460)]), "wing2"),
        (circle(445, 270, 45), "window"),
        (poly([(400, 460), (445, 540), (490, 460)]), "flame"),
        (poly([(150, 120), (170, 170), (220, 175), (180, 205), (195, 255), (150, 228), (105, 255), (120, 205),
               (80, 175), (130, 170)]), "star"),
        (circle(720, 150, 70), "planet"),
    ]


def cat():
    return [
        (rrect(40, 500, 810, 70, 30), "rug"),
        (ellipse(445, 400, 200, 110), "body"),
        (circle(445, 230, 140), "head"),
        (poly([(330, 150), (320, 40), (410, 110)]), "ear"),
        (poly([(560, 150), (570, 40), (480, 110)]), "ear2"),
        (ellipse(390, 220, 30, 38), "eye"),
        (ellipse(500, 220, 30, 38), "eye"),
        (poly([(425, 280), (465, 280), (445, 305)]), "nose"),
        (ellipse(700, 440, 90, 40), "tail"),
    ]


def boat():
    return [
        (rrect(40, 440, 810, 130, 40), "sea"),
        (poly([(220, 380), (670, 380), (600, 470), (290, 470)]), "hull"),
        (rrect(435, 100, 20, 290, 8), "mast"),
        (poly([(455, 110), (640, 350), (455, 350)]), "sail"),
        (poly([(435, 140), (290, 350), (435, 350)]), "sail2"),
        (circle(150, 110, 60), "sun"),
        (ellipse(700, 110, 90, 40), "cloud"),
    ]


def tree():
    return [
        (rrect(40, 490, 810, 80, 30), "grass"),
        (rrect(405, 300, 80, 200, 16), "trunk"),
        (circle(445, 210, 150), "leaves"),
        (circle(380, 180, 28), "apple"),
        (circle(510, 240, 28), "apple"),
        (circle(450, 120, 28), "apple2"),
        (ellipse(720, 440, 60, 40), "bush"),
        (ellipse(150, 100, 90, 45), "cloud"),
    ]


PAGES = [house, fish, flower, car, rocket, cat, boat, tree]


def write(path, body):
    with open(path, "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n')
        f.write(body)
        f.write("</svg>\n")


def main():
    out = os.path.join(ROOT, "ZumpoWorksheetSVG")
    os.makedirs(out, exist_ok=True)
    names = []
    for n, page in enumerate(PAGES, start=1):
        parts = page()
        groups = []
        coded, outline = [], []
        for d, group in parts:
            if group not in groups:
                groups.append(group)
            coded.append(f'  <path d="{d}" fill="{code(groups.index(group) + n)}"/>\n')
            outline.append(f'  <path d="{d}" fill="none" stroke="{INK}" stroke-width="6" '
                           'stroke-linejoin="round" stroke-linecap="round"/>\n')
        name = f"page_{n}"
        names.append(name)
        write(os.path.join(out, f"{name}_1.svg"), "".join(coded))
        write(os.path.join(out, f"{name}.svg"), "".join(outline))
    with open(os.path.join(ROOT, "Csv", "ColorPages.csv"), "w", encoding="utf-8") as f:
        f.write(",".join(names))


if __name__ == "__main__":
    main()
