#!/usr/bin/env python3
# Writes the art of the mascot's effects (data/Art/Gameplay/): the dust puff that the lion kicks up when he skids
# to a stop, a soft cloud of three round lumps. Run by hand when it changes; the output is committed.
#   python3 content/tools/make_mascot_effect_art.py
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import Drawing, circle  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "data", "Art", "Gameplay")

DUST = "#E9D9BE"  # warm sand, light enough to read as dust over the paper and the pictures


def dust_puff():
    d = Drawing(128, 128)
    lumps = [(44, 76, 24), (82, 72, 28), (62, 50, 24)]
    d.blob(" ".join(circle(cx, cy, r) for cx, cy, r in lumps), DUST, dx=-3, dy=-4, width=4)
    d.fill(circle(56, 42, 7), "#FFFFFF", 0.45)
    d.save(os.path.join(OUT, "DustPuff.svg"))


def main():
    dust_puff()


if __name__ == "__main__":
    main()
