#!/usr/bin/env python3
"""Draws the numbered pictures of the workbench's bars (24-bit BMP files, "NNNN.bmp") into the
built-in picture folder: the tool-bar strips, the shaped buttons of the ladder frame and of the
title block, the caption pill ends, the simulation bar's icons, the simulation buttons, the
status-bar icons and the activity animation (a strip of 16 x 16 frames). Pure red (255, 0, 0) is
the key colour of the picture buttons and light grey (192, 192, 192) that of the caption pills:
those pixels are cut out of a button.

Usage: python3 tools/gen_bar_pictures.py OUTPUT_FOLDER
"""
import math
import os
import struct
import sys

KEY = (255, 0, 0)
# The key colour of the caption buttons: the corners of the pill's ends.
CAPTION_KEY = (192, 192, 192)
FACE = (212, 208, 200)
BLACK, WHITE = (0, 0, 0), (255, 255, 255)
DARK, GREY, LIGHT = (64, 64, 64), (128, 128, 128), (232, 232, 232)
BLUE, GREEN, ORANGE, YELLOW = (40, 90, 170), (30, 150, 60), (230, 130, 20), (244, 218, 102)
DEEP_RED = (190, 20, 20)

# Capitals, digits and a few signs, 3 x 5 dots.
FONT = {
    'A': '.#.#.####.##.#', 'B': '##.#.###.#.###.', 'C': '####..#..#..###', 'D': '##.#.##.##.###.',
    'E': '####..###..####', 'F': '####..###..#..', 'G': '####..#.##.####', 'H': '#.##.####.##.#',
    'I': '###.#..#..#.###', 'K': '#.##.###.#.##.#', 'L': '#..#..#..#..###', 'M': '#.########.##.#',
    'N': '##.#.##.##.##.#', 'O': '####.##.##.####', 'P': '####.####..#..', 'Q': '####.##.####..#',
    'R': '####.###.#.##.#', 'S': '####..###..####', 'T': '###.#..#..#..#.', 'U': '#.##.##.##.####',
    'V': '#.##.##.##.#.#.', 'Z': '###..#.#.#..###', '+': '....#.###.#....', '-': '......###......',
    '1': '.#.##..#..#.###', '2': '###..####..####', '3': '###..#.##..####', '%': '#.#..#.#.#..#.#',
}


class Picture:
    def __init__(self, width, height, colour=KEY):
        self.width, self.height = width, height
        self.rows = [[colour] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.rows[y][x] = colour

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.put(x, y, colour)

    def frame(self, x0, y0, x1, y1, colour):
        for x in range(x0, x1):
            self.put(x, y0, colour)
            self.put(x, y1 - 1, colour)
        for y in range(y0, y1):
            self.put(x0, y, colour)
            self.put(x1 - 1, y, colour)

    def disc(self, cx, cy, r, colour):
        for y in range(self.height):
            for x in range(self.width):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.put(x, y, colour)

    def line(self, x0, y0, x1, y1, colour, thick=1):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for k in range(steps + 1):
            x = round(x0 + (x1 - x0) * k / steps)
            y = round(y0 + (y1 - y0) * k / steps)
            for d in range(thick):
                self.put(x + d, y, colour)
                self.put(x, y + d, colour)

    def text(self, x, y, string, colour, dot=1):
        for k, char in enumerate(string):
            pattern = FONT[char].ljust(15, '.')
            for i, c in enumerate(pattern):
                if c == '#':
                    self.rect(x + (4 * k + i % 3) * dot, y + (i // 3) * dot,
                              x + (4 * k + i % 3 + 1) * dot, y + (i // 3 + 1) * dot, colour)

    def paste(self, other, x0, y0):
        for y in range(other.height):
            for x in range(other.width):
                self.put(x0 + x, y0 + y, other.rows[y][x])

    def bmp(self):
        pitch = (self.width * 3 + 3) & ~3
        data = b''
        for row in reversed(self.rows):
            line = b''.join(bytes((b, g, r)) for r, g, b in row)
            data += line + b'\0' * (pitch - len(line))
        info = struct.pack('<IiiHHIIiiII', 40, self.width, self.height, 1, 24, 0, len(data), 2835,
                           2835, 0, 0)
        return b'BM' + struct.pack('<IHHI', 54 + len(data), 0, 0, 54) + info + data


def shade(colour, amount):
    return tuple(max(0, min(255, round(c + amount))) for c in colour)


def pill_part(kind, width, height, top, bottom):
    """One part of a caption pill: the left end, the one-column middle or the right end, a
    vertical gradient from `top` to `bottom`, rounded ends on the caption buttons' key colour."""
    picture = Picture(width, height, CAPTION_KEY)
    radius = height / 2
    for y in range(height):
        colour = tuple(round(a + (b - a) * y / (height - 1)) for a, b in zip(top, bottom))
        for x in range(width):
            if kind == 'left':
                inside = (x + 0.5 - radius) ** 2 + (y + 0.5 - radius) ** 2 <= radius ** 2 or \
                    x + 0.5 >= radius
            elif kind == 'right':
                inside = (x + 0.5 - (width - radius)) ** 2 + (y + 0.5 - radius) ** 2 <= \
                    radius ** 2 or x + 0.5 <= width - radius
            else:
                inside = True
            if inside:
                edge = y == 0 or y == height - 1
                picture.put(x, y, GREY if edge else colour)
    return picture


def round_button(width, height, face, border=DARK):
    picture = Picture(width, height)
    r = min(width, height) // 3
    for y in range(height):
        for x in range(width):
            dx = max(r - x - 0.5, 0, x + 0.5 - (width - r))
            dy = max(r - y - 0.5, 0, y + 0.5 - (height - r))
            d = math.hypot(dx, dy)
            if d <= r:
                colour = shade(face, 30 - 60 * y / height)
                picture.put(x, y, border if d > r - 1 else colour)
    return picture


def icon(size, draw, ground=FACE):
    picture = Picture(size, size, ground)
    draw(picture)
    return picture


def strip(images):
    picture = Picture(16 * len(images), 15, FACE)
    for k, draw in enumerate(images):
        cell = Picture(16, 15, FACE)
        draw(cell)
        picture.paste(cell, 16 * k, 0)
    return picture


def letters(string, colour=BLACK):
    """The string centred, its dots doubled when it is one character."""
    dot = 2 if len(string) == 1 else 1
    return lambda p: p.text((p.width - (4 * len(string) - 1) * dot) // 2, (p.height - 5 * dot) // 2,
                            string, colour, dot)


def glyph_box(colour):
    return lambda p: (p.rect(3, 3, 13, 12, colour), p.frame(3, 3, 13, 12, DARK))


def pictures():
    out = {}
    # Caption pill: left end, middle, right end, in the normal, pressed and hover looks.
    for numbers, top, bottom in (((851, 852, 853), WHITE, (200, 200, 200)),
                                 ((1075, 1073, 1074), (168, 170, 178), (228, 230, 236)),
                                 ((1078, 1076, 1077), (235, 245, 255), (150, 190, 235))):
        left, middle, right = numbers
        out[left] = pill_part('left', 9, 20, top, bottom)
        out[middle] = pill_part('middle', 1, 20, top, bottom)
        out[right] = pill_part('right', 9, 20, top, bottom)
    out[1068] = pill_part('middle', 1, 20, WHITE, (200, 200, 200))
    # View buttons of the ladder frame and their tiled background.
    out[830] = round_button(92, 22, (220, 220, 220))
    out[831] = round_button(92, 22, (160, 160, 170))
    out[832] = round_button(92, 22, (200, 200, 200), GREY)
    out[833] = round_button(92, 22, (190, 215, 245))
    tile = Picture(8, 30)
    for y in range(30):
        tile.rect(0, y, 8, y + 1, shade(FACE, 25 - y * 1.5))
    out[834] = tile
    # Front-panel view button: a small controller face with its screen.
    panel = round_button(28, 24, (200, 205, 215))
    panel.rect(6, 5, 22, 13, (150, 190, 120))
    panel.frame(6, 5, 22, 13, DARK)
    for k in range(4):
        panel.rect(6 + 4 * k, 16, 9 + 4 * k, 19, DARK)
    out[917] = panel
    # Coherence button: normal (a check), pressed, disabled, and the marker (a cross).
    def coherence(face, mark, mark_colour):
        picture = Picture(20, 20)
        picture.disc(10, 10, 9.5, DARK)
        picture.disc(10, 10, 8.5, face)
        if mark == 'check':
            picture.line(5, 10, 8, 14, mark_colour, 2)
            picture.line(8, 14, 14, 5, mark_colour, 2)
        else:
            picture.line(6, 6, 13, 13, mark_colour, 2)
            picture.line(13, 6, 6, 13, mark_colour, 2)
        return picture
    out[1082] = coherence((225, 240, 225), 'check', GREEN)
    out[1085] = coherence((190, 215, 190), 'check', GREEN)
    out[1084] = coherence((210, 210, 210), 'check', GREY)
    out[1081] = coherence((250, 220, 220), 'cross', DEEP_RED)
    # Simulation buttons (30 x 30): off and on per kind.
    for off, on, text, lit in ((491, 492, 'I', GREEN), (493, 494, 'M', ORANGE),
                               (495, 496, 'Q', GREEN), (497, 498, 'Z', BLUE)):
        for number, face in ((off, (200, 200, 200)), (on, lit)):
            button = round_button(30, 30, face)
            button.text(9, 8, text, BLACK if number == off else WHITE, 3)
            out[number] = button
    # Icons of the simulation bar.
    out[752] = icon(16, lambda p: (p.rect(4, 3, 7, 13, DARK), p.rect(9, 3, 12, 13, DARK)))

    def one_step(p):
        # A bar and a play triangle: one cycle step, then stop.
        p.rect(3, 3, 5, 13, DARK)
        for row in range(11):
            half = min(row, 10 - row) // 2
            p.rect(7, 3 + row, 8 + half, 4 + row, DARK)
    out[753] = icon(16, one_step)

    def plug(p):
        p.rect(5, 6, 11, 11, DARK)
        p.rect(6, 3, 7, 6, DARK)
        p.rect(9, 3, 10, 6, DARK)
        p.rect(7, 11, 9, 14, DARK)
        p.line(2, 14, 14, 2, DEEP_RED, 2)
    out[1008] = icon(16, plug)

    def clock(p):
        p.disc(16, 16, 13, DARK)
        p.disc(16, 16, 11.5, WHITE)
        p.line(16, 16, 16, 7, BLACK, 2)
        p.line(16, 16, 22, 19, BLACK, 2)
        p.rect(24, 24, 31, 31, BLUE)
        p.text(25, 25, '+', WHITE)
    out[1071] = icon(32, clock)

    def analogue(p):
        p.rect(3, 4, 29, 28, WHITE)
        p.frame(3, 4, 29, 28, DARK)
        for x in range(4, 28):
            p.put(x, round(16 - 9 * math.sin((x - 4) / 24 * 2 * math.pi)), BLUE)
            p.put(x, round(17 - 9 * math.sin((x - 4) / 24 * 2 * math.pi)), BLUE)
    out[1072] = icon(32, analogue)

    def table(p):
        p.rect(3, 5, 29, 27, WHITE)
        p.rect(3, 5, 29, 10, BLUE)
        for y in (5, 10, 15, 20, 26):
            p.line(3, y, 28, y, DARK)
        for x in (3, 12, 28):
            p.line(x, 5, x, 26, DARK)
    out[1079] = icon(32, table)
    for number, text, colour in ((1099, 'I', GREEN), (1100, 'Z', BLUE), (1101, 'M', ORANGE),
                                 (1102, 'Q', GREEN)):
        def kind(p, text=text, colour=colour):
            p.disc(16, 16, 13, DARK)
            p.disc(16, 16, 11.5, colour)
            p.text(11, 9, text, WHITE, 3)
        out[number] = icon(32, kind)
    # Status-bar connection icons: the modem and the serial link.
    out[1000] = icon(16, lambda p: (p.rect(2, 6, 14, 12, DARK), p.rect(4, 8, 6, 10, GREEN),
                                    p.line(4, 5, 11, 2, DARK)))
    out[1001] = icon(16, lambda p: (p.rect(3, 5, 13, 11, DARK), p.rect(5, 7, 11, 9, LIGHT),
                                    p.rect(7, 11, 9, 15, DARK)))
    # Tool-bar strips, 16 x 15 per image.
    out[128] = strip([letters(s) for s in ('N', 'O', 'S')] + [glyph_box(c) for c in (
        WHITE, LIGHT, YELLOW)] + [letters(s) for s in ('P', '%')])
    out[241] = strip([letters(s) for s in ('R', 'V', '%', 'D')] + [
        lambda p: (p.line(5, 3, 5, 11, GREEN, 2), p.line(5, 3, 11, 7, GREEN, 2),
                   p.line(5, 11, 11, 7, GREEN, 2)),
        lambda p: (p.line(5, 3, 5, 11, BLUE, 2), p.line(5, 3, 11, 7, BLUE, 2),
                   p.line(5, 11, 11, 7, BLUE, 2)),
        lambda p: p.rect(4, 4, 12, 11, DEEP_RED)] + [letters(s) for s in ('E', 'S', 'M')])
    out[143] = strip([
        lambda p: p.line(3, 12, 12, 3, BLACK),
        lambda p: p.frame(3, 3, 13, 12, BLACK),
        lambda p: (p.disc(8, 7.5, 5.5, BLACK), p.disc(8, 7.5, 4.5, FACE)),
        letters('A'), glyph_box(BLUE), letters('C'), glyph_box(YELLOW),
        lambda p: p.line(3, 7, 12, 7, BLACK, 2)] + [letters(s) for s in (
            'L', 'R', 'T', 'B', 'H', 'V', 'C', 'M', '+', '-', 'G', 'U')])
    out[134] = strip([letters('F'), lambda p: [p.put(x, y, DARK) for x in range(2, 15, 3)
                                              for y in range(2, 14, 3)],
                      letters('D'), letters('P'), letters('A'), letters('C')])
    # Activity animation: eight 16 x 16 frames of a turning spoke.
    animation = Picture(16 * 8, 16, FACE)
    for k in range(8):
        frame = Picture(16, 16, FACE)
        frame.disc(8, 8, 7, DARK)
        frame.disc(8, 8, 6, WHITE)
        angle = k * math.pi / 4
        frame.line(8, 8, round(8 + 5 * math.sin(angle)), round(8 - 5 * math.cos(angle)), GREEN,
                   2)
        animation.paste(frame, 16 * k, 0)
    out[286] = animation
    return out


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    for number, picture in pictures().items():
        with open(os.path.join(folder, '%04d.bmp' % number), 'wb') as f:
            f.write(picture.bmp())


if __name__ == '__main__':
    main()
