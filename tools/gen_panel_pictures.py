#!/usr/bin/env python3
"""Draws the pictures of the virtual front panel as 24-bit BMP files into a picture folder:
  - 0137.bmp, the controller's face (350 x 215): the housing, the white window of the LCD
    (29, 31, 235 x 90) with the lamp row under it, and the six keys A, B, ESC, -, + and OK
    where the panel's hit zones lie, their labels written with the LCD glyphs;
  - 1022.bmp .. 1049.bmp, the lamps shown over the window: marks drawn from the LCD's own
    symbol glyphs, and the six phases of the run indicator (1026 .. 1031) as a turning bar;
  - 0305.bmp and 0306.bmp, the pointer over a key and on a pressed key (32 x 32, white is
    transparent).

Usage: python3 tools/gen_panel_pictures.py GLYPH_FILE OUTPUT_FOLDER
"""
import math
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_lcd_fonts  # noqa: E402

WHITE, BLACK = (255, 255, 255), (0, 0, 0)
HOUSING, HOUSING_EDGE, HOUSING_DARK = (206, 208, 200), (120, 124, 118), (92, 96, 92)
WINDOW_EDGE = (60, 64, 60)
KEY, KEY_EDGE, KEY_LABEL = (70, 74, 80), (30, 32, 36), (240, 240, 240)
OK_KEY = (40, 110, 60)
LAMP = (20, 20, 20)

FACE_W, FACE_H = 350, 215
WINDOW = (25, 27, 268, 135)  # left, top, right, bottom: the LCD and the lamp row
# Keys: label and ellipse (left, top, width, height), as the panel's zones lie.
KEYS = [('A', (30, 172, 30, 30)), ('B', (80, 172, 30, 30)), ('ESC', (133, 172, 30, 30)),
        ('-', (181, 165, 40, 30)), ('+', (232, 169, 40, 30)), ('OK', (295, 169, 40, 30))]
# Lamp pictures drawn from a symbol glyph of the LCD set; the run-indicator phases apart.
LAMP_GLYPHS = {1022: 0x00, 1023: 0x01, 1024: 0x02, 1025: 0x03, 1032: 0x04, 1033: 0x05,
               1034: 0x06, 1035: 0x07, 1036: 0x08, 1037: 0x09, 1038: 0x0B, 1039: 0x0C,
               1040: 0x0D, 1041: 0x0E, 1042: 0x0F, 1043: 0x2B, 1044: 0x2D, 1045: 0x41,
               1046: 0x42, 1047: 0x43, 1048: 0x44, 1049: 0x45}
PHASES = range(1026, 1032)


def canvas(width, height, colour):
    return [[colour] * width for _ in range(height)]


def fill_ellipse(image, box, colour):
    left, top, width, height = box
    cx, cy, rx, ry = left + width / 2, top + height / 2, width / 2, height / 2
    for y in range(top, top + height):
        for x in range(left, left + width):
            if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1.0:
                image[y][x] = colour


def fill_rect(image, rect, colour):
    left, top, right, bottom = rect
    for y in range(top, bottom):
        for x in range(left, right):
            image[y][x] = colour


def text(image, by_code, x, y, string, colour):
    """Writes the string with the LCD glyphs, one pixel a dot, 6 pixels a character."""
    for k, char in enumerate(string):
        for r, row in enumerate(by_code[ord(char)]):
            for c, dot in enumerate(row):
                if dot == '#':
                    image[y + r][x + 6 * k + c] = colour


def face(by_code):
    image = canvas(FACE_W, FACE_H, HOUSING)
    for x in range(FACE_W):
        image[0][x] = image[FACE_H - 1][x] = HOUSING_EDGE
    for y in range(FACE_H):
        image[y][0] = image[y][FACE_W - 1] = HOUSING_EDGE
    left, top, right, bottom = WINDOW
    fill_rect(image, (left - 3, top - 3, right + 3, bottom + 3), HOUSING_DARK)
    fill_rect(image, (left - 1, top - 1, right + 1, bottom + 1), WINDOW_EDGE)
    fill_rect(image, WINDOW, WHITE)
    text(image, by_code, 284, 40, 'J9', HOUSING_DARK)
    for label, box in KEYS:
        x, y, w, h = box
        fill_ellipse(image, (x - 1, y - 1, w + 2, h + 2), KEY_EDGE)
        fill_ellipse(image, box, OK_KEY if label == 'OK' else KEY)
        width = 6 * len(label) - 1
        text(image, by_code, x + (w - width) // 2, y + (h - 8) // 2 + 1, label, KEY_LABEL)
    return image


def glyph_lamp(rows):
    """The glyph on white, one pixel a dot, with a pixel of white around it."""
    image = canvas(7, 10, WHITE)
    for r, row in enumerate(rows):
        for c, dot in enumerate(row):
            if dot == '#':
                image[r + 1][c + 1] = LAMP
    return image


def phase_lamp(phase):
    """A bar through the centre of a 9 x 9 ring, turned by 30 degrees a phase."""
    image = canvas(9, 9, WHITE)
    angle = math.pi * phase / 6
    for y in range(9):
        for x in range(9):
            dx, dy = x - 4, y - 4
            ring = 3.5 <= math.hypot(dx, dy) <= 4.5
            across = abs(dx * math.sin(angle) - dy * math.cos(angle))
            bar = across < 0.7 and math.hypot(dx, dy) < 3.6
            if ring or bar:
                image[y][x] = LAMP
    return image


def pointer(pressed):
    """A ring (over a key) or a filled disc (pressing it) on white, centred."""
    image = canvas(32, 32, WHITE)
    for y in range(32):
        for x in range(32):
            d = math.hypot(x - 15.5, y - 15.5)
            if (pressed and d <= 9) or (not pressed and 7 <= d <= 9):
                image[y][x] = BLACK
    return image


def bmp(image):
    height, width = len(image), len(image[0])
    row_size = (3 * width + 3) // 4 * 4
    data = b''
    for row in reversed(image):
        line = b''.join(bytes((b, g, r)) for r, g, b in row)
        data += line + b'\0' * (row_size - len(line))
    header = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0,
                         0)
    return b'BM' + struct.pack('<IHHI', 14 + len(header) + len(data), 0, 0,
                               14 + len(header)) + header + data


def pictures(by_code):
    result = {137: face(by_code), 305: pointer(False), 306: pointer(True)}
    for number, code in LAMP_GLYPHS.items():
        result[number] = glyph_lamp(by_code[code])
    for phase, number in enumerate(PHASES):
        result[number] = phase_lamp(phase)
    return result


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    try:
        glyphs = gen_lcd_fonts.parse_glyphs(argv[1])
    except gen_lcd_fonts.GlyphError as error:
        sys.stderr.write(f'gen_panel_pictures: {error}\n')
        return 1
    by_code = {code: rows for code, _, rows in glyphs if code is not None}
    os.makedirs(argv[2], exist_ok=True)
    for number, image in pictures(by_code).items():
        with open(os.path.join(argv[2], f'{number:04d}.bmp'), 'wb') as f:
            f.write(bmp(image))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
