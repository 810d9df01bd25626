#!/usr/bin/env python3
"""Checks that a PNG file holds a real picture: it decodes, it is not empty, and it has more
than one colour. Standard library only. Usage: png_check.py FILE"""
import struct
import sys
import zlib


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def decode(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    if header is None:
        raise ValueError("no header")
    width, height, depth, colour, _, _, interlace = header
    channels = {0: 1, 2: 3, 4: 2, 6: 4}.get(colour)
    if depth != 8 or channels is None or interlace:
        raise ValueError("only 8-bit, non-interlaced grey/RGB/RGBA files are checked")
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b = prev[x]
            c = prev[x - channels] if x >= channels else 0
            line[x] = (line[x] + (0, a, b, (a + b) // 2, paeth(a, b, c))[kind]) & 0xFF
        rows.append(bytes(line))
        prev = line
    return width, height, channels, rows


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    try:
        with open(sys.argv[1], "rb") as f:
            width, height, channels, rows = decode(f.read())
    except (OSError, ValueError, zlib.error, struct.error) as e:
        print(f"png_check: {sys.argv[1]}: {e}")
        return 1
    if width == 0 or height == 0:
        print(f"png_check: {sys.argv[1]} is empty")
        return 1
    colours = set()
    for row in rows[:: max(1, height // 64)]:
        for x in range(0, len(row), channels * max(1, width // 64)):
            colours.add(row[x:x + channels])
    if len(colours) < 2:
        print(f"png_check: {sys.argv[1]} is a single colour")
        return 1
    print(f"png_check: {sys.argv[1]}: {width}x{height}, {len(colours)} colours in a 64x64 sample")
    return 0


if __name__ == "__main__":
    sys.exit(main())
