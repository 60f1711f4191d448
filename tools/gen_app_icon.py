#!/usr/bin/env python3
"""Draws the program icon of the workbench: a controller's front face (a grey case, its LCD
screen showing "J9" in the LCD glyphs of tools/lcd_glyphs.txt, its six keys below), on a
transparent ground. It writes the icon file of the program folder (16, 32 and 48 pixels, 32-bit
images with alpha) and PNG pictures of the sizes asked for, which the desktop shows for the
program and for its project files.

Usage: python3 tools/gen_app_icon.py GLYPH_FILE ICO_FILE [SIZE:PNG_FILE]...
"""
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_lcd_fonts  # noqa: E402

UNITS = 32                     # the drawing is laid out on a 32 x 32 grid
CASE = (1.5, 2.5, 30.5, 29.5)  # left, top, right, bottom
CASE_RADIUS = 3.0
SCREEN = (4.5, 5.5, 27.5, 19.5)
KEYS_Y, KEY_RADIUS = 24.5, 1.4
TEXT = 'J9'
CASE_COLOUR, EDGE_COLOUR = (86, 96, 112), (44, 50, 62)
SCREEN_COLOUR, LIT_COLOUR = (150, 190, 120), (20, 40, 30)
KEY_COLOUR = (210, 214, 222)
SAMPLES = 4                    # sub-samples per pixel side (fewer for large pictures)
ICO_SIZES = (16, 32, 48)


def inside_rounded(u, v, box, radius):
    left, top, right, bottom = box
    if not (left <= u <= right and top <= v <= bottom):
        return False
    cu = min(max(u, left + radius), right - radius)
    cv = min(max(v, top + radius), bottom - radius)
    return (u - cu) ** 2 + (v - cv) ** 2 <= radius ** 2


def text_pixels(glyphs):
    """The lit LCD pixels of TEXT as a set of (column, row), one blank column between glyphs."""
    by_code = {code: rows for code, _, rows in glyphs if code is not None}
    lit = set()
    for k, char in enumerate(TEXT):
        for r, row in enumerate(by_code[ord(char)][:7]):
            for c, pixel in enumerate(row):
                if pixel == '#':
                    lit.add((k * (gen_lcd_fonts.COLUMNS + 1) + c, r))
    return lit


def colour_at(u, v, lit):
    """The colour of the drawing at grid point (u, v), None outside the case."""
    if not inside_rounded(u, v, CASE, CASE_RADIUS):
        return None
    inner = (CASE[0] + 1, CASE[1] + 1, CASE[2] - 1, CASE[3] - 1)
    if not inside_rounded(u, v, inner, CASE_RADIUS - 1):
        return EDGE_COLOUR
    left, top, right, bottom = SCREEN
    if left <= u <= right and top <= v <= bottom:
        columns = len(TEXT) * (gen_lcd_fonts.COLUMNS + 1) - 1
        pitch = (right - left - 2) / columns
        c = int((u - left - 1) // pitch)
        r = int((v - (top + bottom - 7 * pitch) / 2) // pitch)
        return LIT_COLOUR if (c, r) in lit else SCREEN_COLOUR
    for k in range(6):
        ku = CASE[0] + (CASE[2] - CASE[0]) * (k + 1) / 7
        if (u - ku) ** 2 + (v - KEYS_Y) ** 2 <= KEY_RADIUS ** 2:
            return KEY_COLOUR
    return CASE_COLOUR


def picture(size, lit):
    """size x size pixels of (r, g, b, a), top row first."""
    image = []
    samples = SAMPLES if size <= 64 else 2
    step = UNITS / size / samples
    for y in range(size):
        row = []
        for x in range(size):
            total, r, g, b = 0, 0, 0, 0
            for sy in range(samples):
                for sx in range(samples):
                    colour = colour_at((x * samples + sx + 0.5) * step,
                                       (y * samples + sy + 0.5) * step, lit)
                    if colour is not None:
                        total += 1
                        r, g, b = r + colour[0], g + colour[1], b + colour[2]
            if total == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append((r // total, g // total, b // total,
                            round(255 * total / samples ** 2)))
        image.append(row)
    return image


def png(image):
    def chunk(kind, data):
        return (struct.pack('>I', len(data)) + kind + data +
                struct.pack('>I', zlib.crc32(kind + data) & 0xFFFFFFFF))
    size = len(image)
    raw = b''.join(b'\0' + b''.join(bytes(p) for p in row) for row in image)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def ico(images):
    """An icon file of 32-bit images (colours with alpha, an empty AND mask) of 48 pixels at most."""
    bodies = []
    for image in images:
        size = len(image)
        mask_row = (size + 31) // 32 * 4
        header = struct.pack('<IiiHHIIiiII', 40, size, 2 * size, 1, 32, 0,
                             size * size * 4 + size * mask_row, 0, 0, 0, 0)
        pixels = b''.join(bytes((b, g, r, a)) for row in reversed(image) for r, g, b, a in row)
        bodies.append(header + pixels + b'\0' * (size * mask_row))
    out = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for image, body in zip(images, bodies):
        out += struct.pack('<BBBBHHII', len(image), len(image), 0, 0, 1, 32, len(body), offset)
        offset += len(body)
    return out + b''.join(bodies)


def write(path, data):
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(data)


def main(argv):
    if len(argv) < 3:
        sys.stderr.write(__doc__)
        return 2
    pngs = []
    for argument in argv[3:]:
        size, _, path = argument.partition(':')
        if not size.isdigit() or not 16 <= int(size) <= 512 or not path:
            sys.stderr.write(f'gen_app_icon: not SIZE:PNG_FILE: {argument}\n')
            return 2
        pngs.append((int(size), path))
    try:
        lit = text_pixels(gen_lcd_fonts.parse_glyphs(argv[1]))
    except gen_lcd_fonts.GlyphError as error:
        sys.stderr.write(f'gen_app_icon: {error}\n')
        return 1
    write(argv[2], ico([picture(size, lit) for size in ICO_SIZES]))
    for size, path in pngs:
        write(path, png(picture(size, lit)))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
