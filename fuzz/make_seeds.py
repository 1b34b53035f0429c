#!/usr/bin/env python3
"""Writes the seed corpora of image_loader_fuzz and load_image_fuzz: small
valid BMP files of every depth and layout, and ICO and CUR files with
several images."""
import os
import struct

CORPUS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")
TARGETS = ("image_loader_fuzz", "load_image_fuzz")


def dib(width, height, bpp, compression=0, core=False, icon=False):
    rows = abs(height)
    stride = (width * bpp + 31) // 32 * 4
    pixels = bytes((i * 37 + 11) & 0xFF for i in range(stride * rows))
    colours = b""
    if bpp <= 8:
        n = 1 << bpp
        colours = b"".join(bytes([i * 255 // max(n - 1, 1), 255 - i * 255 // max(n - 1, 1), (i * 97) & 0xFF] + ([] if core else [0])) for i in range(n))
    masks = b""
    if compression == 3:
        masks = struct.pack("<3I", 0xF800, 0x07E0, 0x001F) if bpp == 16 else struct.pack("<3I", 0xFF0000, 0xFF00, 0xFF)
    if core:
        header = struct.pack("<IHHHH", 12, width, height, 1, bpp)
    else:
        header = struct.pack("<IiiHHIIiiII", 40, width, height * 2 if icon else height, 1, bpp, compression, 0, 0, 0, 0, 0)
    mask = bytes(((width + 31) // 32 * 4) * rows) if icon else b""
    return header + masks + colours + pixels + mask, len(header) + len(masks) + len(colours)


def bmp(width, height, bpp, compression=0, core=False):
    body, offset = dib(width, height, bpp, compression, core)
    return b"BM" + struct.pack("<IHHI", 14 + len(body), 0, 0, 14 + offset) + body


def icon_file(sizes, cursor=False):
    images = [dib(s, s, bpp, icon=True)[0] for s, bpp in sizes]
    out = struct.pack("<HHH", 0, 2 if cursor else 1, len(images))
    offset = 6 + 16 * len(images)
    for (s, bpp), data in zip(sizes, images):
        hot = (s // 4, s // 3) if cursor else (1, bpp)
        out += struct.pack("<BBBBHHII", s & 0xFF, s & 0xFF, 0, 0, hot[0], hot[1], len(data), offset)
        offset += len(data)
    return out + b"".join(images)


def main():
    files = {}
    for bpp in (1, 4, 8, 16, 24, 32):
        files["bmp_%d.bmp" % bpp] = bmp(5, 3, bpp)
        files["bmp_%d_topdown.bmp" % bpp] = bmp(5, -3, bpp)
    files["bmp_16_fields.bmp"] = bmp(4, 2, 16, 3)
    files["bmp_32_fields.bmp"] = bmp(4, 2, 32, 3)
    for bpp in (1, 4, 8, 24):
        files["bmp_core_%d.bmp" % bpp] = bmp(3, 2, bpp, core=True)
    files["icon.ico"] = icon_file([(16, 4), (32, 8), (48, 32)])
    files["icon_mono.ico"] = icon_file([(16, 1)])
    files["cursor.cur"] = icon_file([(32, 1), (32, 24)], cursor=True)
    for target in TARGETS:
        out = os.path.join(CORPUS, target)
        os.makedirs(out, exist_ok=True)
        for name, data in files.items():
            with open(os.path.join(out, name), "wb") as f:
                f.write(data)


if __name__ == "__main__":
    main()
