#!/usr/bin/env python3
"""Draws the faces of the built-in FBD blocks as 24-bit BMP files into a picture folder: the
picture each block shows inside its frame on the sheet, which is also its entry on the block
palette. The frame draws its own outline and each pin is a graphic of its own, so a face holds
neither: a small drawing and the block's short name written with the LCD glyphs, within the
smallest frame (36 x 36) less its outline, so that it sits centred in every frame (white is
see-through). The timers' faces are the timer wizard's (gen_wizard_pictures.py). The chart
blocks (steps, branches) are drawn as the chart's lines, their frames sized on their pictures.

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


# The chart blocks: the frame takes the size of the picture and a pixel on every side, and the
# pins sit at fixed offsets from the frame's edges, so a picture coordinate is the pin's offset
# less 1. A step is a square, an initial step a double one; a transition is a short bar across
# the line that leaves the step; an OR branch is a single line across, an AND branch a double
# one.
def vline(image, x, top, bottom):
    panel.fill_rect(image, (x, top, x + 1, bottom), BLACK)


def hline(image, y, left, right):
    panel.fill_rect(image, (left, y, right, y + 1), BLACK)


def step_box(image, left, top, initial):
    """A step 14 pixels square, with an inner square for an initial step."""
    panel.fill_rect(image, (left, top, left + 14, top + 14), BLACK)
    panel.fill_rect(image, (left + 1, top + 1, left + 13, top + 13), WHITE)
    if initial:
        panel.fill_rect(image, (left + 3, top + 3, left + 11, top + 11), BLACK)
        panel.fill_rect(image, (left + 4, top + 4, left + 10, top + 10), WHITE)


def transition(image, x, y):
    hline(image, y, x - 4, x + 5)


def single_step(initial, reset):
    def draw(image):
        # Entries at 12 and 24 above, the step's output at 12 on the right, its transition at
        # 24 on the left and the chain's output at 24 below.
        for x in (11, 23):
            vline(image, x, 0, 4)
        hline(image, 4, 11, 24)
        step_box(image, 16, 5, initial)
        hline(image, 11, 30, 34)
        vline(image, 23, 19, 34)
        hline(image, 23, 0, 19)
        transition(image, 23, 23)
        if reset:
            hline(image, 11, 0, 16)
    return draw


def step_or_divergence(image):
    vline(image, 23, 0, 4)
    vline(image, 35, 0, 4)
    hline(image, 4, 23, 36)
    step_box(image, 22, 5, False)
    hline(image, 11, 36, 70)
    vline(image, 29, 19, 22)
    hline(image, 22, 23, 60)
    for x, y in ((23, 23), (59, 35)):
        vline(image, x, 22, 46)
        transition(image, x, y)
    hline(image, 23, 0, 19)
    hline(image, 35, 0, 55)


def or_convergence(image):
    for x in (11, 23, 47, 59):
        vline(image, x, 0, 11)
    hline(image, 11, 11, 60)
    vline(image, 35, 11, 22)


def and_divergence(image):
    vline(image, 23, 0, 9)
    vline(image, 35, 0, 9)
    hline(image, 9, 23, 60)
    hline(image, 12, 23, 60)
    for x in (23, 59):
        vline(image, x, 12, 22)


def step_and_convergence(image):
    for x in (11, 23, 47, 59):
        vline(image, x, 0, 8)
    hline(image, 8, 11, 60)
    hline(image, 11, 11, 60)
    step_box(image, 40, 14, False)
    vline(image, 47, 11, 14)
    hline(image, 11, 60, 70)
    hline(image, 23, 54, 70)
    vline(image, 47, 28, 46)
    hline(image, 35, 0, 43)
    transition(image, 47, 35)


# Face picture, palette picture, width, height, drawing.
CHARTS = [
    (257, 247, 34, 34, single_step(True, True)),
    (255, 248, 34, 34, single_step(True, False)),
    (258, 249, 34, 34, single_step(False, False)),
    (259, 250, 70, 46, step_or_divergence),
    (260, 251, 70, 22, or_convergence),
    (261, 252, 70, 22, and_divergence),
    (262, 253, 70, 46, step_and_convergence),
]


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
    for face_number, palette_number, width, height, draw in CHARTS:
        image = panel.canvas(width, height, WHITE)
        draw(image)
        for number in (face_number, palette_number):
            with open(os.path.join(argv[2], f'{number:04d}.bmp'), 'wb') as f:
                f.write(panel.bmp(image))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
