#!/usr/bin/env python3
"""Runs two builds of `colouring --outline` over every picture given (default: every .svg under content/) and
says whether their outline and region PNG files hold the same pixels, whatever the files' compression.
  bench/compare-outline-pixels.py REFERENCE_PROGRAM CANDIDATE_PROGRAM [PICTURE_OR_FOLDER ...]
Exit status 0 when every picture matches."""
import concurrent.futures
import pathlib
import struct
import subprocess
import sys
import tempfile
import zlib


def png_pixels(path):
    """(width, height, colour type, raw unfiltered rows) of an 8-bit non-interlaced PNG file."""
    data = pathlib.Path(path).read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG file")
    at, idat, header = 8, bytearray(), None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if zlib.crc32(kind + body) != struct.unpack(">I", data[at + 8 + length:at + 12 + length])[0]:
            raise ValueError(f"{path}: bad CRC in {kind!r}")
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or interlace:
        raise ValueError(f"{path}: only 8-bit non-interlaced files are compared")
    channels = {2: 3, 6: 4, 0: 1, 4: 2}[colour]
    raw = zlib.decompress(bytes(idat))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride if kind else 0):
            left = line[i - channels] if i >= channels else 0
            up, upleft = previous[i], previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - upleft
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - upleft)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else upleft)) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, channels, b"".join(rows)


def run(program, picture, folder):
    out, regions = folder / "outline.png", folder / "regions.png"
    done = subprocess.run([program, "--outline", str(picture), "--out", str(out), "--regions", str(regions),
                           "--data-dir", str(folder / "data")], capture_output=True, timeout=120)
    if done.returncode != 0 or not out.exists():
        return ("failed", done.returncode)
    return (png_pixels(out), png_pixels(regions) if regions.exists() else None)


def compare(reference, candidate, picture):
    with tempfile.TemporaryDirectory() as work:
        a, b = pathlib.Path(work) / "a", pathlib.Path(work) / "b"
        a.mkdir()
        b.mkdir()
        first = run(reference, picture, a)
        return picture, first == run(candidate, picture, b), first[0] == "failed"


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    reference, candidate = sys.argv[1], sys.argv[2]
    roots = [pathlib.Path(p) for p in sys.argv[3:]] or [pathlib.Path(__file__).resolve().parent.parent / "content"]
    pictures = sorted(p for root in roots for p in ([root] if root.is_file() else root.rglob("*.svg")))
    differing, refused = [], 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=3) as pool:
        for picture, same, failed in pool.map(lambda p: compare(reference, candidate, p), pictures):
            refused += failed
            if not same:
                differing.append(picture)
                print(f"differs: {picture}")
    print(f"{len(pictures) - len(differing)} of {len(pictures)} pictures give the same pixels"
          f" ({refused} refused by the reference program)")
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())
