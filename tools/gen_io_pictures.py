#!/usr/bin/env python3
"""Draws the faces of the FBD input and output blocks as 24-bit BMP files into a picture folder:
the picture each block shows inside its frame on the sheet (and on its terminal), which is also
its entry on the block palette, drawn as the FBD faces are (gen_fbd_pictures.py): a small drawing
over the block's short name, white being see-through.

A block that the user may show in several ways (the picture choices of the text catalogue: a
digital input as a contact, a switch, a push button, ...) has one face per choice; a block whose
state is drawn has a second face for its "on" state, the same drawing with the contact closed,
the lamp lit, the key pressed, in colour.

Usage: python3 tools/gen_io_pictures.py GLYPH_FILE OUTPUT_FOLDER
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_fbd_pictures as fbd  # noqa: E402
import gen_lcd_fonts  # noqa: E402
import gen_panel_pictures as panel  # noqa: E402

WHITE, BLACK, ACCENT = fbd.WHITE, fbd.BLACK, fbd.ACCENT
GREEN, RED, AMBER = (32, 160, 48), (208, 32, 32), (240, 160, 0)
BLUE, PALE = (40, 80, 220), (255, 240, 170)
# The drawing stays above the name, written from this row down.
NAME_TOP = 22


def line(image, x0, y0, x1, y1, colour=BLACK):
    """A line from one point to the other, both ends drawn."""
    steps = max(abs(x1 - x0), abs(y1 - y0), 1)
    for k in range(steps + 1):
        x = x0 + (x1 - x0) * k / steps
        y = y0 + (y1 - y0) * k / steps
        image[int(round(y))][int(round(x))] = colour


def frame(image, rect, colour=BLACK):
    """The outline of a rectangle (left, top, right, bottom, right and bottom outside)."""
    left, top, right, bottom = rect
    panel.fill_rect(image, (left, top, right, top + 1), colour)
    panel.fill_rect(image, (left, bottom - 1, right, bottom), colour)
    panel.fill_rect(image, (left, top, left + 1, bottom), colour)
    panel.fill_rect(image, (right - 1, top, right, bottom), colour)


def ring(image, box, inside=WHITE, colour=BLACK):
    """An ellipse outlined one pixel wide, its inside filled."""
    left, top, width, height = box
    panel.fill_ellipse(image, box, colour)
    panel.fill_ellipse(image, (left + 1, top + 1, width - 2, height - 2), inside)


def lit(on, colour=ACCENT):
    return colour if on else BLACK


# ---- Input drawings: each takes the image and whether the input is on ----

def contact(image, on, glyphs, top=12):
    """A make contact between two leads: open, or closed in colour."""
    line(image, 3, top, 11, top)
    line(image, 22, top, 30, top)
    line(image, 22, top - 3, 22, top)
    if on:
        line(image, 11, top, 22, top, ACCENT)
        line(image, 11, top - 1, 22, top - 1, ACCENT)
    else:
        line(image, 11, top, 21, top - 7)


def switch(image, on, glyphs):
    contact(image, on, glyphs)
    # The lever that holds the switch where it was put.
    line(image, 16, 2, 16, 7 if not on else 10, lit(on))
    line(image, 14, 2, 18, 2, lit(on))


def push_button(image, on, glyphs):
    contact(image, on, glyphs, 14)
    # The push rod and its head, pressed down when on.
    rod_top = 3 if on else 1
    line(image, 16, rod_top, 16, rod_top + 6, lit(on))
    line(image, 12, rod_top, 20, rod_top, lit(on))


def proximity(image, on, glyphs):
    """A diamond, the sensor's sign, filled when it senses."""
    for y in range(2, 19):
        half = 8 - abs(y - 10)
        for x in range(16 - half, 17 + half):
            edge = x in (16 - half, 16 + half)
            image[y][x] = BLACK if edge else (ACCENT if on else WHITE)
    line(image, 12, 10, 20, 10, WHITE if on else BLACK)


def photocell(image, on, glyphs):
    """A lens with two rays falling on it."""
    ring(image, (14, 5, 12, 12), ACCENT if on else WHITE)
    line(image, 3, 2, 10, 8, lit(on))
    line(image, 3, 8, 10, 12, lit(on))
    line(image, 10, 8, 8, 8, lit(on))
    line(image, 10, 12, 8, 11, lit(on))


def limit_switch(image, on, glyphs):
    contact(image, on, glyphs)
    # The roller the moving part pushes.
    ring(image, (19, 1, 5, 5), ACCENT if on else WHITE)


def level(image, on, glyphs):
    """A tank, full when the level is reached."""
    line(image, 8, 3, 8, 19)
    line(image, 25, 3, 25, 19)
    line(image, 8, 19, 25, 19)
    top = 6 if on else 14
    panel.fill_rect(image, (9, top, 25, 19), ACCENT if on else (150, 150, 150))
    line(image, 4, 8, 28, 8, lit(on))


def thermometer(image, on, glyphs):
    frame(image, (14, 1, 19, 15))
    ring(image, (12, 13, 9, 8), ACCENT if on else WHITE)
    panel.fill_rect(image, (15, 5 if on else 11, 18, 15), ACCENT if on else BLACK)


def gauge(image, on, glyphs):
    """A dial with its needle, turned past the mark when on."""
    ring(image, (8, 2, 18, 18))
    line(image, 17, 11, 22 if on else 12, 5, lit(on))
    line(image, 17, 3, 17, 5)


def ramp(image, on, glyphs):
    """An axis with a rising value."""
    line(image, 6, 2, 6, 19)
    line(image, 6, 19, 28, 19)
    line(image, 7, 18, 27, 4, ACCENT)


def potentiometer(image, on, glyphs):
    frame(image, (6, 8, 28, 15))
    line(image, 17, 2, 17, 11)
    line(image, 15, 9, 17, 11)
    line(image, 19, 9, 17, 11)


def level_line(high):
    def draw(image, on, glyphs):
        y = 4 if high else 17
        panel.fill_rect(image, (4, y, 30, y + 2), lit(on))
    return draw


def flasher(image, on, glyphs):
    heights = [12 if (x // 6) % 2 == 0 else 4 for x in range(24)]
    for x in range(24):
        image[heights[x]][5 + x] = lit(on)
        if x > 0 and heights[x] != heights[x - 1]:
            for y in range(4, 13):
                image[y][5 + x] = lit(on)


def key(label):
    """A front-panel key with its label, filled when pressed."""
    def draw(image, on, glyphs):
        width = 6 * len(label) + 5
        left = (fbd.SYMBOL_SIDE - width) // 2
        panel.fill_ellipse(image, (left, 3, width, 15), BLACK)
        panel.fill_ellipse(image, (left + 1, 4, width - 2, 13), ACCENT if on else WHITE)
        panel.text(image, glyphs, left + 3, 7, label, WHITE if on else BLACK)
    return draw


def sun_or_snow(image, on, glyphs):
    """A sun in summer, a snowflake in winter."""
    if on:
        for dx, dy in ((1, 0), (0, 1), (1, 1), (1, -1)):
            line(image, 16 - 9 * dx, 10 - 9 * dy, 16 + 9 * dx, 10 + 9 * dy, ACCENT)
        ring(image, (11, 5, 11, 11), (255, 200, 40), ACCENT)
    else:
        for dx, dy in ((1, 0), (0, 1), (1, 1), (1, -1)):
            line(image, 16 - 8 * dx, 10 - 8 * dy, 16 + 8 * dx, 10 + 8 * dy, BLUE)


def filtered_contact(image, on, glyphs):
    contact(image, on, glyphs, 15)
    # The filter: a smoothed edge.
    line(image, 8, 6, 14, 6)
    line(image, 14, 6, 18, 2)
    line(image, 18, 2, 25, 2)


# ---- Output drawings ----

def coil(image, on, glyphs):
    frame(image, (10, 4, 24, 18))
    if on:
        panel.fill_rect(image, (11, 5, 23, 17), ACCENT)
    line(image, 3, 11, 10, 11)
    line(image, 24, 11, 30, 11)


def relay(image, on, glyphs):
    coil(image, on, glyphs)
    line(image, 10, 17, 23, 4, WHITE if on else BLACK)


def lamp(colour):
    """A lamp: a circle crossed, lit in its colour."""
    def draw(image, on, glyphs):
        ring(image, (8, 2, 18, 18), colour if on else WHITE)
        line(image, 11, 5, 22, 16)
        line(image, 22, 5, 11, 16)
    return draw


def motor(image, on, glyphs):
    ring(image, (7, 1, 20, 20), ACCENT if on else WHITE)
    panel.text(image, glyphs, 15, 7, 'M', WHITE if on else BLACK)


def valve(image, on, glyphs):
    """Two triangles point to point, filled when open."""
    for x in range(5, 29):
        half = abs(x - 16) * 7 // 11
        for y in range(11 - half, 12 + half):
            edge = y in (11 - half, 11 + half) or x in (5, 28)
            image[y][x] = BLACK if edge else (ACCENT if on else WHITE)
    line(image, 16, 2, 16, 11)
    line(image, 12, 2, 20, 2)


def cylinder(image, on, glyphs):
    frame(image, (3, 5, 20, 17))
    rod = 8 if on else 14
    panel.fill_rect(image, (rod, 6, rod + 2, 16), lit(on))
    panel.fill_rect(image, (rod + 2, 10, rod + 15, 12), lit(on))


def heater(image, on, glyphs):
    """A resistor's zig-zag."""
    points = [(3, 11), (7, 11), (9, 4), (13, 18), (17, 4), (21, 18), (25, 4), (27, 11),
              (30, 11)]
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        line(image, x0, y0, x1, y1, lit(on))


def fan(image, on, glyphs):
    ring(image, (7, 1, 20, 20))
    for dx, dy in ((1, 1), (1, -1)):
        line(image, 17 - 6 * dx, 11 - 6 * dy, 17 + 6 * dx, 11 + 6 * dy, lit(on))
    ring(image, (15, 9, 5, 5), ACCENT if on else WHITE)


def pump(image, on, glyphs):
    ring(image, (7, 1, 20, 20))
    for y in range(6, 17):
        half = (y - 6) * 6 // 10
        for x in range(17 - half, 18 + half):
            image[y][x] = lit(on)


def siren(image, on, glyphs):
    """A horn: a short box and its flare."""
    frame(image, (5, 8, 11, 15))
    line(image, 11, 8, 22, 2)
    line(image, 11, 14, 22, 20)
    line(image, 22, 2, 22, 20)
    if on:
        for x in (25, 28):
            line(image, x, 5, x, 17, ACCENT)


def display_light(image, on, glyphs):
    """The display, lit from behind."""
    frame(image, (4, 3, 30, 18))
    panel.fill_rect(image, (5, 4, 29, 17), (120, 200, 90) if on else WHITE)
    panel.text(image, glyphs, 8, 7, 'ABC', BLACK)


def pwm(image, on, glyphs):
    heights = [12 if x % 8 < 5 else 4 for x in range(24)]
    for x in range(24):
        image[heights[x]][5 + x] = BLACK
        if x > 0 and heights[x] != heights[x - 1]:
            for y in range(4, 13):
                image[y][5 + x] = BLACK


def io_face(drawing, name, on):
    def draw(image, by_code):
        drawing(image, on, by_code)
        fbd.centred_text(image, by_code, NAME_TOP, name)
    return draw


# Picture number when off, picture number when on (None: the block shows no state), drawing,
# short name.
INPUTS = [
    (131, 4040, contact, 'IN'),
    (325, 706, switch, 'SW'),
    (326, 707, push_button, 'PB'),
    (327, 708, proximity, 'PROX'),
    (328, 709, photocell, 'PHOTO'),
    (329, 710, limit_switch, 'LIM'),
    (330, 711, level, 'LEVEL'),
    (331, 712, thermometer, 'TH'),
    (332, 713, gauge, 'PS'),
    (210, None, ramp, 'AI'),
    (333, None, potentiometer, 'POT'),
    (334, None, thermometer, 'TEMP'),
    (335, None, gauge, 'PRES'),
    (310, None, ramp, 'AI F'),
    (308, 715, filtered_contact, 'IN F'),
    (312, 705, level_line(True), '1'),
    (313, 704, level_line(False), '0'),
    (315, 701, flasher, '1S'),
    (316, 702, key('A'), 'KEY'),
    (318, 703, key('B'), 'KEY'),
    (725, 726, key('ESC'), 'KEY'),
    (727, 728, key('OK'), 'KEY'),
    (729, 730, key('+'), 'KEY'),
    (731, 732, key('-'), 'KEY'),
    (4041, 4042, sun_or_snow, 'S/W'),
    (4085, None, ramp, 'AI10'),
    (4142, None, ramp, 'AI12'),
]
OUTPUTS = [
    (336, 4039, coil, 'OUT'),
    (337, 716, relay, 'RELAY'),
    (338, 717, lamp(PALE), 'LAMP'),
    (339, 718, motor, 'MOTOR'),
    (340, 719, valve, 'VALVE'),
    (341, 720, cylinder, 'CYL'),
    (342, 721, heater, 'HEAT'),
    (343, 722, fan, 'FAN'),
    (344, 723, pump, 'PUMP'),
    (362, 724, siren, 'SIREN'),
    (741, 750, lamp(GREEN), 'GREEN'),
    (743, 744, lamp(RED), 'RED'),
    (745, 746, lamp(AMBER), 'AMBER'),
    (747, 748, lamp(BLUE), 'BLUE'),
    (749, 742, lamp(PALE), 'WHITE'),
    (350, 700, display_light, 'LIGHT'),
    (345, None, pwm, 'PWM'),
    (4086, None, ramp, 'AO10'),
]
# The blocks whose face is their name alone.
TEXTS = [
    (314, fbd.text_face('CONST')),
    (738, fbd.text_face('INT', 'IN')),
    (739, fbd.text_face('INT', 'OUT')),
]


def faces():
    """Every picture number with its face drawing."""
    for off, on, drawing, name in INPUTS + OUTPUTS:
        yield off, io_face(drawing, name, False)
        if on is not None:
            yield on, io_face(drawing, name, True)
    yield from TEXTS


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    try:
        glyphs = gen_lcd_fonts.parse_glyphs(argv[1])
    except gen_lcd_fonts.GlyphError as error:
        sys.stderr.write(f'gen_io_pictures: {error}\n')
        return 1
    by_code = {code: rows for code, _, rows in glyphs if code is not None}
    os.makedirs(argv[2], exist_ok=True)
    for number, draw in faces():
        with open(os.path.join(argv[2], f'{number:04d}.bmp'), 'wb') as f:
            f.write(panel.bmp(fbd.face(by_code, draw)))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
