#!/usr/bin/env python3
# Writes the pixel-art pictures of the "PixelColor" mode: each picture is a text grid, one palette letter a pixel
# ("." is transparent), turned into a small RGBA PNG under data/PixelImages/, and the list of picture names
# data/PixelImages/Pictures.txt that the screen template reads. A pixel picture is data, not drawn art: every
# opaque pixel becomes one numbered cell, so the grids stay small (8 to 16 a side) and use 3 to 12 colours.
#   content/tools/make_pixel_pictures.py
import os
import struct
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "data", "PixelImages")

# Letter -> RGBA. Alpha 255 is inside the picture; "~" is a sparkle at alpha 252 (0.99), which a child sees but
# which lies outside the picture.
PALETTE = {
    "R": (0xE6, 0x39, 0x46, 255), "r": (0xC8, 0x30, 0x3E, 255), "P": (0xF2, 0x8C, 0xB1, 255),
    "O": (0xFF, 0x8A, 0x3D, 255), "Y": (0xFF, 0xC9, 0x3C, 255), "y": (0xFF, 0xF1, 0xA8, 255),
    "G": (0x7B, 0xD3, 0x89, 255), "g": (0x2E, 0x9E, 0x5B, 255), "B": (0x3D, 0xA5, 0xD9, 255),
    "b": (0x8F, 0xD3, 0xFF, 255), "V": (0x8E, 0x6C, 0xDF, 255), "N": (0x8A, 0x5A, 0x2B, 255),
    "W": (0xFF, 0xFF, 0xFF, 255), "K": (0x00, 0x00, 0x00, 255), "E": (0xC8, 0xCC, 0xD8, 255),
    "T": (0x2A, 0xB7, 0xA9, 255), "I": (0x6A, 0x6F, 0xE0, 255), "L": (0xB8, 0xE0, 0x4A, 255),
    "C": (0xF5, 0xD6, 0xA8, 255),
    # The bear's browns are all dark colours: their numbers are white on the preview.
    "1": (0x99, 0x43, 0x00, 255), "2": (0x33, 0x20, 0x20, 255), "3": (0x00, 0x00, 0x00, 255),
    "4": (0xAA, 0x57, 0x36, 255),
    "~": (0xFF, 0xF1, 0xA8, 252),
}

PICTURES = {
    # A heart.
    "72": """
.RR..RR.
RPRRRRRR
RPRRRRRR
RRRRRRRr
.RRRRRr.
..RRRr..
...Rr...
........""",
    # An apple with its leaf.
    "73": """
.....N.g..
.....Ngg..
..RRRNRR..
.RPRRRRRR.
RPPRRRRRRr
RPRRRRRRRr
RRRRRRRRRr
RRRRRRRRrr
.RRRRRRrr.
..RRrRrr..""",
    # A star.
    "74": """
....YY....
....YY....
...YYYY...
YYYYyYYYYY
.YYyyYYYO.
..YYYYYO..
..YYYYYO..
.YYYOOYYO.
.YYO..OYO.
.OO....OO.""",
    # A fish.
    "75": """
............
....OOOO....
..OOOOOOO..Y
.OOWKOOYOOYY
OOOKKOOYOOYY
.OOOOOOYOOYY
..OOOOOOO..Y
....OOOO....""",
    # A mushroom.
    "76": """
...RRRR...
.RRWWRRRR.
RRWWRRRWWR
RRRRRRRWWR
RWWRRRRRRR
.RRRRRRRR.
...CCCC...
...CCCC...
...CCNC...
..CCCCCC..""",
    # A flower.
    "77": """
...PP.PP...
..PPPPPPP..
.PPPPPPPPP.
..PPYYYPP..
.PPPYYYPPP.
..PPYYYPP..
.PPPPPPPPP.
..PP.g.PP..
.....g.....
.GG..g.....
..GGgg..GG.""",
    # A house.
    "78": """
.....RR.....
....RRRR....
...RRRRRR...
..RRRRRRRR..
.RRRRRRRRRR.
RRRRRRRRRRRR
.YYYYYYYYYY.
.YBBYYYYBBY.
.YBBYYYYBBY.
.YYYYNNYYYY.
.YYYYNNYYYY.
.YYYYNNYYYY.""",
    # A cat's face.
    "79": """
.O........O.
.OO......OO.
.OOO....OOO.
.OOOOOOOOOO.
OOKKOOOOKKOO
OOKWOOOOKWOO
OOOOOPPOOOOO
.OOOWWWWOOO.
..OOOOOOOO..
....OOOO....""",
    # The sun.
    "80": """
.....YY.....
.Y...YY...Y.
..Y......Y..
....OOOO....
...OYYYYO...
YY.OYYYYO.YY
YY.OYYYYO.YY
...OYYYYO...
....OOOO....
..Y......Y..
.Y...YY...Y.
.....YY.....""",
    # A tree.
    "81": """
...GGGG...
..GGGGGG..
.GGGgGGGG.
GGGGGGgGGG
GgGGGGGGGG
GGGGGgGGGg
.GGGGGGGg.
..gGGGgg..
....NN....
....NN....
....NN....
..NNNNNN..""",
    # A rainbow with the sun and two clouds: twelve colours.
    "82": """
................
.....RRRRRR.....
...RROOOOOORR...
..ROOYYYYYYOOR..
.ROYYLLLLLLYYOR.
.ROYLGGGGGGLYOR.
ROYLGTTTTTTGLYOR
ROYLGTBBBBTGLYOR
ROYLGTBIIBTGLYOR
ROYLGTBIVBTGLYOR
WWEWGTBIVBTGWWEW
WWWWWTBIVBWWWWWW
.WWWP......PWWW.""",
    # A bear in dark browns (its numbers show in white on the preview).
    "83": """
.22......22.
2112....2112
21111111112.
.1111111111.
.1131111311.
.1111111111.
.11144441111
.1114334411.
.1114444111.
..11111111..
...111111...
............""",
    # A ghost with a sparkle beside it that is not part of the picture.
    "84": """
..........
...WWWW..~
..WWWWWW..
.WWWWWWWW.
.WKKWWKKW.
.WKKWWKKW.
.WWWWWWWW.
.WWWPPWWW.
.WWWWWWWW.
.WWWWWWWW.
.W.WW.WW.W""",
    # A boat on the sea.
    "85": """
......R.......
......RR......
......RRR.....
......RRRR....
......N.......
..NNNNNNNNNN..
...NNNNNNNN...
BBBBBBBBBBBBBB
bBBbBBBbBBBbBB""",
}


def png(width, height, rows):
    """An RGBA PNG; rows top first."""
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in rows)

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, grid in PICTURES.items():
        lines = [line for line in grid.strip("\n").split("\n")]
        width = len(lines[0])
        assert all(len(line) == width for line in lines), f"picture {name}: rows of different lengths"
        assert 8 <= width <= 16 and 8 <= len(lines) <= 16, f"picture {name}: {width} x {len(lines)}"
        rows = [[PALETTE.get(ch, (0, 0, 0, 0)) for ch in line] for line in lines]
        with open(os.path.join(OUT, f"{name}.png"), "wb") as out:
            out.write(png(width, len(lines), rows))
    with open(os.path.join(OUT, "Pictures.txt"), "w", encoding="utf-8") as out:
        out.write("\n".join(PICTURES) + "\n")
    print(f"make_pixel_pictures: {len(PICTURES)} pictures")


if __name__ == "__main__":
    main()
