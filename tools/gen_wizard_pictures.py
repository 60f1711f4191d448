#!/usr/bin/env python3
"""Draws the timer wizard's pictures as 24-bit BMP files into a picture folder: its entry on the
block palette (52 x 36: a clock face), and for each kind of timer its symbol (34 x 34: the face
its block shows inside its frame, a clock and the kind's name) and its timing diagram (268 x 88:
the input and the output the block makes of it).

Usage: python3 tools/gen_wizard_pictures.py GLYPH_FILE OUTPUT_FOLDER
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_lcd_fonts  # noqa: E402
import gen_panel_pictures as panel  # noqa: E402

WHITE, BLACK, GREY = (255, 255, 255), (0, 0, 0), (160, 160, 160)
INPUT, OUTPUT = (0, 64, 192), (192, 32, 32)
# symbol picture, diagram picture, name, input's high spans, output's high spans (x in pixels)
TIMERS = [
    (180, 4122, 'A-C', [(40, 160)], [(80, 200)]),
    (183, 4125, 'BW', [(40, 160)], [(40, 56), (160, 176)]),
    (168, 4123, 'Li/L', [(30, 230)], [(30 + 40 * k, 50 + 40 * k) for k in range(5)]),
    (4037, 4124, 'B/H', [(40, 100)], [(40, 160)]),
    (4089, 4126, 'TOT', [(30, 80), (120, 170)], [(170, 250)]),
]


# The wizard's entry on the block palette, of the palette's tile size.
PALETTE_ENTRY = 4128


def palette_entry():
    """A clock face showing three o'clock on a framed tile (white is see-through)."""
    image = panel.canvas(52, 36, WHITE)
    panel.fill_rect(image, (0, 0, 52, 1), GREY)
    panel.fill_rect(image, (0, 35, 52, 36), GREY)
    panel.fill_rect(image, (0, 0, 1, 36), GREY)
    panel.fill_rect(image, (51, 0, 52, 36), GREY)
    panel.fill_ellipse(image, (11, 3, 30, 30), BLACK)
    panel.fill_ellipse(image, (13, 5, 26, 26), WHITE)
    for x, y in ((25, 6), (25, 28), (14, 17), (36, 17)):
        panel.fill_rect(image, (x, y, x + 2, y + 2), BLACK)
    panel.fill_rect(image, (25, 9, 27, 19), BLACK)
    panel.fill_rect(image, (25, 17, 34, 19), OUTPUT)
    return image


# A symbol is the face a timer block shows inside its frame on the FBD sheet, and the wizard's
# picture of the kind. The frame draws its own outline and each pin is a graphic of its own, so
# the face holds neither: a clock and the kind's name, within the smallest frame (36 x 36) less
# its outline, so that it sits centred in the frame of every timer.
SYMBOL_SIDE = 34


def symbol(by_code, name):
    image = panel.canvas(SYMBOL_SIDE, SYMBOL_SIDE, WHITE)
    panel.fill_ellipse(image, (10, 3, 14, 14), BLACK)
    panel.fill_ellipse(image, (11, 4, 12, 12), WHITE)
    panel.fill_rect(image, (16, 6, 18, 11), BLACK)
    panel.fill_rect(image, (16, 9, 21, 11), OUTPUT)
    panel.text(image, by_code, (SYMBOL_SIDE - (6 * len(name) - 1)) // 2, 21, name, BLACK)
    return image


def trace(image, top, spans, colour):
    """A logic signal between rows top (high) and top + 20 (low), from x 10 to 258."""
    low, high = top + 20, top
    level = [low] * 268
    for start, end in spans:
        for x in range(start, end):
            level[x] = high
    for x in range(10, 258):
        image[level[x]][x] = colour
        if x > 10 and level[x] != level[x - 1]:
            for y in range(high, low + 1):
                image[y][x] = colour


def diagram(spans_in, spans_out):
    image = panel.canvas(268, 88, WHITE)
    for x in range(10, 258, 4):
        image[44][x] = GREY
    trace(image, 10, spans_in, INPUT)
    trace(image, 54, spans_out, OUTPUT)
    return image


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    try:
        glyphs = gen_lcd_fonts.parse_glyphs(argv[1])
    except gen_lcd_fonts.GlyphError as error:
        sys.stderr.write(f'gen_wizard_pictures: {error}\n')
        return 1
    by_code = {code: rows for code, _, rows in glyphs if code is not None}
    os.makedirs(argv[2], exist_ok=True)
    with open(os.path.join(argv[2], f'{PALETTE_ENTRY:04d}.bmp'), 'wb') as f:
        f.write(panel.bmp(palette_entry()))
    for symbol_number, diagram_number, name, spans_in, spans_out in TIMERS:
        for number, image in ((symbol_number, symbol(by_code, name)),
                              (diagram_number, diagram(spans_in, spans_out))):
            with open(os.path.join(argv[2], f'{number:04d}.bmp'), 'wb') as f:
                f.write(panel.bmp(image))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
