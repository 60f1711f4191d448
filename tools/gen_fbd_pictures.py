#!/usr/bin/env python3
"""Draws the faces of the built-in FBD blocks as 24-bit BMP files into a picture folder: the
picture each block shows inside its frame on the sheet, which is also its entry on the block
palette. The frame draws its own outline and each pin is a graphic of its own, so a face holds
neither: a small drawing and the block's short name written with the LCD glyphs, within the
smallest frame (36 x 36) less its outline, so that it sits centred in every frame (white is
see-through). The timers' faces are the timer wizard's (gen_wizard_pictures.py).

Usage: python3 tools/gen_fbd_pictures.py GLYPH_FILE OUTPUT_FOLDER
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_lcd_fonts  # noqa: E402
import gen_panel_pictures as panel  # noqa: E402
from gen_wizard_pictures import SYMBOL_SIDE  # noqa: E402

WHITE, BLACK, GREY = (255, 255, 255), (0, 0, 0), (160, 160, 160)
ACCENT = (192, 32, 32)


def centred_text(image, by_code, y, string):
    panel.text(image, by_code, (SYMBOL_SIDE - (6 * len(string) - 1)) // 2, y, string, BLACK)


def clock(image, left, top):
    """A clock face 14 pixels across showing three o'clock."""
    panel.fill_ellipse(image, (left, top, 14, 14), BLACK)
    panel.fill_ellipse(image, (left + 1, top + 1, 12, 12), WHITE)
    panel.fill_rect(image, (left + 6, top + 3, left + 8, top + 8), BLACK)
    panel.fill_rect(image, (left + 6, top + 6, left + 11, top + 8), ACCENT)


def week(image, top):
    """Seven day boxes, Monday to Friday marked."""
    for day in range(7):
        left = 3 + 4 * day
        panel.fill_rect(image, (left, top, left + 4, top + 5), BLACK)
        panel.fill_rect(image, (left + 1, top + 1, left + 3, top + 4),
                        ACCENT if day < 5 else WHITE)


def pulses(image, top):
    """A square wave over 24 pixels, 8 pixels high."""
    level = [top + 7 if (x // 6) % 2 == 0 else top for x in range(24)]
    for x in range(24):
        image[level[x]][5 + x] = BLACK
        if x > 0 and level[x] != level[x - 1]:
            for y in range(top, top + 8):
                image[y][5 + x] = BLACK


def negation(image):
    """The negation circle of a gate, against the right of the face."""
    panel.fill_ellipse(image, (25, 13, 8, 8), BLACK)
    panel.fill_ellipse(image, (26, 14, 6, 6), WHITE)


def text_face(*lines):
    """One line centred, or two lines one above the other."""
    def draw(image, by_code):
        tops = [13] if len(lines) == 1 else [6, 20]
        for top, line in zip(tops, lines):
            centred_text(image, by_code, top, line)
    return draw


def with_drawing(drawing, name):
    def draw(image, by_code):
        drawing(image)
        centred_text(image, by_code, 21, name)
    return draw


def negated(name):
    def draw(image, by_code):
        panel.text(image, by_code, (24 - (6 * len(name) - 1)) // 2, 13, name, BLACK)
        negation(image)
    return draw


def time_switch(image, by_code):
    clock(image, 10, 2)
    week(image, 22)


# Picture number, face. Numbers of a block that shows one face in several icon modes appear once
# each.
FACES = [
    (130, text_face('BOOL')),
    (166, text_face('A>B')),
    (169, with_drawing(lambda image: clock(image, 10, 3), 'H')),
    (171, text_face('TRIG')),
    (172, text_face('S', 'R')),
    (179, text_face('CNT')),
    (181, text_face('DISP')),
    (182, text_face('GAIN')),
    (184, time_switch),
    (185, text_face('+/-', 'CNT')),
    (186, text_face('ZONE')),
    (191, text_face('>=1')),
    (192, negated('&')),
    (193, negated('>=1')),
    (194, text_face('=1')),
    (195, negated('1')),
    (196, text_face('&')),
    (207, with_drawing(lambda image: pulses(image, 5), 'ALT')),
    (502, text_face('B>W')),
    (503, text_face('W>B')),
    (881, text_face('CAM')),
    (885, text_face('MUL', 'DIV')),
    (886, text_face('ARCH')),
    (887, text_face('ADD', 'SUB')),
    (4043, text_face('MUX')),
    (4062, text_face('STAT')),
    (4134, text_face('TEXT')),
    (4135, text_face('MIN', 'MAX')),
] + [(n, text_face('SUP', 'IN')) for n in (4100, 4101, 4102, 4107)] + [
    (n, text_face('SUP', 'OUT')) for n in (4104, 4105, 4106, 4108)]


def face(by_code, draw):
    image = panel.canvas(SYMBOL_SIDE, SYMBOL_SIDE, WHITE)
    draw(image, by_code)
    return image


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    try:
        glyphs = gen_lcd_fonts.parse_glyphs(argv[1])
    except gen_lcd_fonts.GlyphError as error:
        sys.stderr.write(f'gen_fbd_pictures: {error}\n')
        return 1
    by_code = {code: rows for code, _, rows in glyphs if code is not None}
    os.makedirs(argv[2], exist_ok=True)
    for number, draw in FACES:
        with open(os.path.join(argv[2], f'{number:04d}.bmp'), 'wb') as f:
            f.write(panel.bmp(face(by_code, draw)))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
