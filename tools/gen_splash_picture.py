#!/usr/bin/env python3
"""Draws the start-up picture of the workbench (picture 357, a 24-bit BMP): the product name on
an LCD screen, written with the LCD glyphs of tools/lcd_glyphs.txt, on a blue ground. The
window that shows it adds the version text in its lower right corner.

Usage: python3 tools/gen_splash_picture.py GLYPH_FILE OUTPUT_FILE
"""
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_lcd_fonts  # noqa: E402

WIDTH, HEIGHT = 420, 240
DOT = 3                        # screen pixels per LCD pixel
LINES = ['FABRIUM', 'WORKBENCH J9']
SCREEN = (30, 40, WIDTH - 60, 2 * 9 * DOT + 2 * 12 + 8 * DOT)
GROUND_TOP, GROUND_BOTTOM = (24, 52, 110), (8, 18, 44)
SCREEN_COLOUR, LIT_COLOUR, DARK_COLOUR = (150, 190, 120), (20, 40, 30), (140, 178, 112)


def picture(glyphs):
    by_code = {code: rows for code, _, rows in glyphs if code is not None}
    image = []
    for y in range(HEIGHT):
        t = y / (HEIGHT - 1)
        colour = tuple(round(a + (b - a) * t) for a, b in zip(GROUND_TOP, GROUND_BOTTOM))
        image.append([colour] * WIDTH)
    left, top, width, height = SCREEN
    for y in range(top, top + height):
        for x in range(left, left + width):
            image[y][x] = SCREEN_COLOUR
    pitch = (gen_lcd_fonts.COLUMNS + 1) * DOT
    for n, text in enumerate(LINES):
        x0 = left + (width - len(text) * pitch) // 2
        y0 = top + 12 + n * (9 * DOT + 8 * DOT // 2)
        for k, char in enumerate(text):
            rows = by_code[ord(char)]
            for r, row in enumerate(rows):
                for c, pixel in enumerate(row):
                    colour = LIT_COLOUR if pixel == '#' else DARK_COLOUR
                    for dy in range(DOT - 1):
                        for dx in range(DOT - 1):
                            image[y0 + r * DOT + dy][x0 + k * pitch + c * DOT + dx] = colour
    return image


def bmp(image):
    row_size = (3 * WIDTH + 3) // 4 * 4
    data = b''
    for row in reversed(image):
        line = b''.join(bytes((b, g, r)) for r, g, b in row)
        data += line + b'\0' * (row_size - len(line))
    header = struct.pack('<IiiHHIIiiII', 40, WIDTH, HEIGHT, 1, 24, 0, len(data), 2835, 2835, 0,
                         0)
    return b'BM' + struct.pack('<IHHI', 14 + len(header) + len(data), 0, 0,
                               14 + len(header)) + header + data


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    try:
        image = picture(gen_lcd_fonts.parse_glyphs(argv[1]))
    except gen_lcd_fonts.GlyphError as error:
        sys.stderr.write(f'gen_splash_picture: {error}\n')
        return 1
    os.makedirs(os.path.dirname(os.path.abspath(argv[2])), exist_ok=True)
    with open(argv[2], 'wb') as f:
        f.write(bmp(image))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
