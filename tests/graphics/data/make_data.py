#!/usr/bin/env python3
# Writes the images that test.rc puts into the graphics tests' resources:
# the 16 x 16 glyph (grey background at pixel (0, 0), a red square, a row of
# black pixels, a yellow top-right and a blue bottom-right pixel), a
# 16 x 16 32-bpp icon and a 32 x 32 32-bpp cursor with its hot spot at (5, 7).
import struct

GREY, RED, BLACK, BLUE, YELLOW = (128, 128, 128), (255, 0, 0), (0, 0, 0), (0, 0, 255), (255, 255, 0)


def glyph(x, y):
    if 4 <= x < 12 and 4 <= y < 12:
        return RED
    if y == 13 and 2 <= x < 14:
        return BLACK
    if x == 15 and y == 15:
        return BLUE
    if x == 15 and y == 0:
        return YELLOW
    return GREY


def info_header(width, height, bits, image_size, colors=0):
    return struct.pack('<IiiHHIIiiII', 40, width, height, 1, bits, 0, image_size, 0, 0, colors, 0)


def bmp24(width, height, color):
    rows = b''
    for y in range(height - 1, -1, -1):
        row = b''.join(bytes((b, g, r)) for r, g, b in (color(x, y) for x in range(width)))
        rows += row + bytes(-len(row) % 4)
    return struct.pack('<HIHHI', 0x4D42, 54 + len(rows), 0, 0, 54) + \
        info_header(width, height, 24, len(rows)) + rows


def icon_file(kind, size, hot_x=0, hot_y=0):
    and_row = (size + 31) // 32 * 4
    image = info_header(size, size * 2, 32, (size * 4 + and_row) * size)
    image += bytes((0x40, 0x80, 0xC0, 0xFF)) * (size * size)
    image += bytes(and_row * size)
    planes, bits = (hot_x, hot_y) if kind == 2 else (1, 32)
    return struct.pack('<HHH', 0, kind, 1) + \
        struct.pack('<BBBBHHII', size, size, 0, 0, planes, bits, len(image), 22) + image


if __name__ == '__main__':
    with open('glyph.bmp', 'wb') as f:
        f.write(bmp24(16, 16, glyph))
    with open('icon.ico', 'wb') as f:
        f.write(icon_file(1, 16))
    with open('cursor.cur', 'wb') as f:
        f.write(icon_file(2, 32, 5, 7))
