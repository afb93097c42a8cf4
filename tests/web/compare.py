#!/usr/bin/env python3
"""Compares two pictures of the game (8-bit RGB or RGBA PNG files of one size) within a
tolerance: the mean difference per channel (0-255) and the share of pixels whose largest
channel difference passes 64. Prints both; exits 1 when either passes its limit.

  compare.py A.png B.png --mean M --share S
Standard library only (zlib); the pictures are the game's own and Chromium's screenshots.
"""
import argparse, struct, sys, zlib


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"compare.py: {path} is not a PNG file")
    pos, idat, width = 8, b"", None
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        pos += 12 + n
        if kind == b"IHDR":
            width, height, depth, color, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or color not in (2, 6) or interlace:
                sys.exit(f"compare.py: {path}: only 8-bit RGB or RGBA without interlacing")
            channels = 3 if color == 2 else 4
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        if f == 1:
            for i in range(channels, stride):
                line[i] = (line[i] + line[i - channels]) & 255
        elif f == 2:
            for i in range(stride):
                line[i] = (line[i] + prev[i]) & 255
        elif f == 3:
            for i in range(stride):
                left = line[i - channels] if i >= channels else 0
                line[i] = (line[i] + ((left + prev[i]) >> 1)) & 255
        elif f == 4:
            for i in range(stride):
                a = line[i - channels] if i >= channels else 0
                b, c = prev[i], prev[i - channels] if i >= channels else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line[i] for i in range(stride) if i % channels < 3) if channels == 4 else bytes(line))
        prev = line
    return width, height, b"".join(rows)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("a")
    ap.add_argument("b")
    ap.add_argument("--mean", type=float, required=True)
    ap.add_argument("--share", type=float, required=True)
    a = ap.parse_args()
    wa, ha, pa = read_png(a.a)
    wb, hb, pb = read_png(a.b)
    if (wa, ha) != (wb, hb):
        sys.exit(f"compare.py: {a.a} is {wa}x{ha}, {a.b} is {wb}x{hb}")
    total = sum(abs(x - y) for x, y in zip(pa, pb))
    far = sum(1 for i in range(0, len(pa), 3)
              if max(abs(pa[i] - pb[i]), abs(pa[i + 1] - pb[i + 1]), abs(pa[i + 2] - pb[i + 2])) > 64)
    mean, share = total / len(pa), far / (wa * ha)
    print(f"mean difference {mean:.1f} (limit {a.mean}), far pixels {share:.1%} (limit {a.share:.0%})")
    sys.exit(0 if mean <= a.mean and share <= a.share else 1)


if __name__ == "__main__":
    main()
