#!/usr/bin/env python3
"""Draws the demo's pictures and writes them as BMP files beside this script.

form.bmp    FORM resource, 16 x 16, 24 bits per pixel: a small window with a
            blue caption bar, a close box, a white client area with lines
            of text and a button.
paste32.bmp PASTE resource, 16 x 16, 32 bits per pixel: a clipboard with a
            sheet of paper on it.
paste.bmp   the same clipboard at 24 bits per pixel; `make demo` copies it
            into the demo's working directory as "paste.bmp".

The corner pixel (0, 0) of each picture is magenta, the colour the bitmap
button draws transparently. Run it again after changing a picture:

    python3 resources/make_bitmaps.py
"""
import os
import struct

PALETTE = {
    '.': (255, 0, 255),    # transparent (the corner colour)
    'K': (0, 0, 0),
    'B': (0, 0, 128),      # caption bar, dark end
    'b': (16, 132, 208),   # caption bar, light end
    'W': (255, 255, 255),
    'G': (192, 192, 192),
    'D': (128, 128, 128),
    'T': (64, 64, 64),     # text lines
    'N': (150, 90, 40),    # clipboard board
    'n': (100, 55, 20),    # board edge
    'S': (210, 210, 220),  # metal clip
    'R': (200, 0, 0),
}

FORM = [
    "................",
    "KKKKKKKKKKKKKKKK",
    "KBBBBBBbbbbbGGGK",
    "KBWWWBBbbbbbGRGK",
    "KBBBBBBbbbbbGGGK",
    "KKKKKKKKKKKKKKKK",
    "KWWWWWWWWWWWWWWK",
    "KWTTTTTTTTWWWWWK",
    "KWWWWWWWWWWWWWWK",
    "KWTTTTTTWWWWWWWK",
    "KWWWWWWWWWWWWWWK",
    "KWWWWWWGGGGGGDWK",
    "KWWWWWWGWWWWGDWK",
    "KWWWWWWDDDDDDDWK",
    "KWWWWWWWWWWWWWWK",
    "KKKKKKKKKKKKKKKK",
]

PASTE = [
    "................",
    "......KKKK......",
    "..nnnKSSSSKnnn..",
    ".nNNNKKKKKKNNNn.",
    ".nNWWWWWWWWWWNn.",
    ".nNWTTTTTTTWWNn.",
    ".nNWWWWWWWWWWNn.",
    ".nNWTTTTTWWWWNn.",
    ".nNWWWWWWWWWWNn.",
    ".nNWTTTTTTTWWNn.",
    ".nNWWWWWWWWWWNn.",
    ".nNWTTTTWWWWWNn.",
    ".nNWWWWWWWWWWNn.",
    ".nNNNNNNNNNNNNn.",
    ".nnnnnnnnnnnnnn.",
    "................",
]


def write_bmp(path, rows, bits):
    height, width = len(rows), len(rows[0])
    stride = (width * bits // 8 + 3) & ~3
    pixels = bytearray()
    for row in reversed(rows):  # bottom-up
        line = bytearray()
        for ch in row:
            r, g, b = PALETTE[ch]
            line += bytes((b, g, r))
            if bits == 32:
                line.append(0 if ch == '.' else 255)
        line += bytes(stride - len(line))
        pixels += line
    header_size = 14 + 40
    file_header = struct.pack('<2sIHHI', b'BM', header_size + len(pixels), 0, 0, header_size)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, bits, 0, len(pixels), 2835, 2835, 0, 0)
    with open(path, 'wb') as out:
        out.write(file_header + info + pixels)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for rows in (FORM, PASTE):
        assert len(rows) == 16 and all(len(r) == 16 for r in rows)
    write_bmp(os.path.join(here, 'form.bmp'), FORM, 24)
    write_bmp(os.path.join(here, 'paste32.bmp'), PASTE, 32)
    write_bmp(os.path.join(here, 'paste.bmp'), PASTE, 24)


if __name__ == '__main__':
    main()
