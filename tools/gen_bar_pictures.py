#!/usr/bin/env python3
"""Draws the numbered pictures of the workbench's bars (24-bit BMP files, "NNNN.bmp") into the
built-in picture folder: the tool-bar strips (a pictogram of its command per 16 x 15 cell, in the
order of the bar's buttons), the shaped buttons of the ladder frame and of the title block, the
caption pill ends, the simulation clock's strip buttons, the simulation bar's icons, the
simulation buttons, the status-bar icons and the activity animation (a strip of 16 x 16
frames). Pure red (255, 0, 0) is the key colour of the picture buttons, the tool-bar strips and
the icons, and light grey (192, 192, 192) that of the caption pills: those pixels are cut out,
so that the bar's own face shows around and inside each pictogram.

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
# The few more colours of the pictograms: a folder and its edge, the sky of a computer's
# screen, a controller's screen and case, a pencil's eraser.
FOLDER, FOLDER_EDGE = (236, 196, 90), (150, 105, 20)
SKY, SCREEN, CASE, PINK = (150, 195, 240), (150, 190, 120), (200, 205, 215), (230, 140, 150)

# The letters of the variables' kinds, 5 x 7 dots, for the larger buttons.
KIND_FONT = {
    'I': ['#####', '..#..', '..#..', '..#..', '..#..', '..#..', '#####'],
    'M': ['#...#', '##.##', '#.#.#', '#.#.#', '#...#', '#...#', '#...#'],
    'Q': ['.###.', '#...#', '#...#', '#...#', '#.#.#', '#..#.', '.##.#'],
    'Z': ['#####', '....#', '...#.', '..#..', '.#...', '#....', '#####'],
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

    def region(self, inside, fill, outline=None):
        """Fills the pixels whose centre `inside(x, y)` holds; with an outline, those of them
        with a neighbour outside take the outline colour: a one-pixel edge for any shape."""
        cells = {(x, y) for y in range(self.height) for x in range(self.width)
                 if inside(x + 0.5, y + 0.5)}
        for x, y in cells:
            edge = any((x + dx, y + dy) not in cells
                       for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
            self.put(x, y, outline if edge and outline is not None else fill)

    def polygon(self, points, fill, outline=None):
        """A polygon on the pixel grid (corners at pixel edges), filled and edged."""
        def inside(px, py):
            hit = False
            for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
                if (y0 > py) != (y1 > py) and px < x0 + (py - y0) * (x1 - x0) / (y1 - y0):
                    hit = not hit
            return hit
        self.region(inside, fill, outline)

    def ellipse(self, x0, y0, x1, y1, fill, outline=None):
        cx, cy, rx, ry = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2
        self.region(lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1, fill,
                    outline)

    def box(self, x0, y0, x1, y1, fill, outline=DARK):
        """A filled rectangle with a one-pixel edge, x1 and y1 excluded."""
        self.rect(x0, y0, x1, y1, fill)
        self.frame(x0, y0, x1, y1, outline)

    def arc(self, cx, cy, r, start, end, colour, thick=1):
        """The circle's arc from `start` to `end` degrees (0 right, 90 up), `thick` pixels
        inward."""
        def inside(x, y):
            d = math.hypot(x - cx, y - cy)
            a = math.degrees(math.atan2(cy - y, x - cx)) % 360
            return r - thick <= d <= r and (a - start) % 360 <= (end - start) % 360
        self.region(inside, colour)

    def kind_letter(self, x, y, char, colour, dot):
        for row, pattern in enumerate(KIND_FONT[char]):
            for column, c in enumerate(pattern):
                if c == '#':
                    self.rect(x + column * dot, y + row * dot, x + (column + 1) * dot,
                              y + (row + 1) * dot, colour)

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


def icon(size, draw, ground=KEY):
    picture = Picture(size, size, ground)
    draw(picture)
    return picture


def strip(images):
    picture = Picture(16 * len(images), 15)
    for k, draw in enumerate(images):
        cell = Picture(16, 15)
        draw(cell)
        picture.paste(cell, 16 * k, 0)
    return picture


# The pictograms of the tool-bar buttons, one 16 x 15 cell each, and the shapes they share.
def page(p, x0, y0, x1, y1, fold=3, lines=True):
    """A sheet with its top right corner folded, x1 and y1 excluded."""
    p.polygon([(x0, y0), (x1 - fold, y0), (x1, y0 + fold), (x1, y1), (x0, y1)], WHITE, DARK)
    p.polygon([(x1 - fold, y0), (x1, y0 + fold), (x1 - fold, y0 + fold)], LIGHT, DARK)
    if lines:
        for y in range(y0 + fold + 2, y1 - 1, 2):
            p.line(x0 + 2, y, x1 - 3, y, GREY)


def controller(p, x0, y0, x1, y1):
    """A small controller: its case, screen and terminals, x1 and y1 excluded."""
    p.box(x0, y0, x1, y1, CASE)
    p.box(x0 + 1, y0 + 2, x1 - 1, y0 + 5, SCREEN)
    for x in range(x0 + 1, x1 - 1, 2):
        p.put(x, y0 + 1, DARK)
        p.put(x, y1 - 2, DARK)


def monitor(p, x0, y0, x1, y1, screen=SKY):
    """A computer screen on its foot, x1 and y1 excluded."""
    p.box(x0, y0, x1, y1 - 2, screen)
    middle = (x0 + x1) // 2
    p.rect(middle - 1, y1 - 2, middle + 1, y1 - 1, DARK)
    p.rect(middle - 3, y1 - 1, middle + 3, y1, DARK)


def arrow(p, x0, x1, y, colour):
    """A horizontal arrow from x0 to x1 (its head at x1): a two-pixel shaft on rows y and y + 1,
    a head three columns long."""
    step = 1 if x1 > x0 else -1
    p.line(x0, y, x1 - 2 * step, y, colour)
    p.line(x0, y + 1, x1 - 2 * step, y + 1, colour)
    for k in range(3):
        p.rect(x1 - k * step, y - k, x1 - k * step + 1, y + 2 + k, colour)


def wedge(p, x0, y0, rows, colour):
    """A play triangle pointing right, `rows` high, one column more per row to its middle."""
    for r in range(rows):
        p.rect(x0, y0 + r, x0 + 1 + min(r, rows - 1 - r), y0 + r + 1, colour)


def play(p, x0, y0, x1, y1, colour, edge=None):
    p.polygon([(x0, y0), (x1, (y0 + y1) / 2), (x0, y1)], colour, edge)


def pencil(p, x0, y0, length, width=3.0):
    """A pencil lying from its tip at (x0, y0) up to the right."""
    d, n = (0.7071, -0.7071), (0.7071, 0.7071)
    def at(a, b):
        return (x0 + d[0] * a + n[0] * b, y0 + d[1] * a + n[1] * b)
    h = width / 2
    p.polygon([at(0, 0), at(4, -h), at(4, h)], FOLDER)
    p.polygon([at(0, 0), at(1.8, -h * 0.45), at(1.8, h * 0.45)], DARK)
    p.polygon([at(4, -h), at(length - 3, -h), at(length - 3, h), at(4, h)], YELLOW, FOLDER_EDGE)
    p.polygon([at(length - 3, -h), at(length, -h), at(length, h), at(length - 3, h)], PINK,
              DARK)


def new_page(p):
    page(p, 3, 1, 13, 15, 4, lines=False)


def open_folder(p):
    p.polygon([(1, 3), (6, 3), (7, 4), (13, 4), (13, 13), (1, 13)], FOLDER, FOLDER_EDGE)
    p.polygon([(4, 7), (16, 7), (13, 14), (1, 14)], YELLOW, FOLDER_EDGE)


def save_disk(p):
    p.polygon([(1, 1), (13, 1), (15, 3), (15, 15), (1, 15)], BLUE, DARK)
    p.box(4, 1, 12, 6, LIGHT)
    p.rect(9, 2, 11, 5, BLUE)
    p.box(3, 9, 13, 15, WHITE)
    p.line(5, 11, 10, 11, GREY)


def scissors(p):
    p.line(5, 9, 11, 0, GREY, 2)
    p.line(10, 9, 4, 0, DARK, 2)
    for cx in (4.5, 11.5):
        p.disc(cx, 11.5, 3.2, DEEP_RED)
        p.disc(cx, 11.5, 1.6, KEY)
    p.put(7, 6, BLACK)
    p.put(8, 6, BLACK)


def copy_pages(p):
    page(p, 1, 0, 10, 11)
    page(p, 6, 4, 15, 15)


def paste_board(p):
    p.box(1, 2, 12, 15, FOLDER_EDGE, DARK)
    p.box(4, 1, 9, 4, GREY)
    page(p, 7, 6, 15, 15)


def printer(p):
    p.box(4, 1, 12, 6, WHITE)
    p.box(1, 5, 15, 12, CASE)
    p.rect(2, 6, 14, 7, WHITE)
    p.put(12, 8, GREEN)
    p.put(13, 8, GREEN)
    p.box(4, 10, 12, 15, WHITE)
    p.line(5, 12, 10, 12, GREY)


QUESTION = ['.###.', '#...#', '....#', '...#.', '..#..', '.....', '..#..']


def about(p):
    p.ellipse(1, 0, 15, 14, BLUE, DARK)
    for row, pattern in enumerate(QUESTION):
        for column, c in enumerate(pattern):
            if c == '#':
                p.put(5 + column, 3 + row, WHITE)
    p.rect(6, 3, 10, 4, WHITE)


# The controller on the left, the computer on the right: the arrow shows which way the program
# goes.
def read_controller(p):
    controller(p, 0, 6, 7, 15)
    monitor(p, 8, 6, 16, 15)
    arrow(p, 1, 14, 2, BLUE)


def write_controller(p):
    controller(p, 0, 6, 7, 15)
    monitor(p, 8, 6, 16, 15)
    arrow(p, 14, 1, 2, ORANGE)


def compare(p):
    page(p, 0, 1, 6, 14, 2)
    page(p, 10, 1, 16, 14, 2)
    p.rect(7, 4, 10, 6, BLACK)
    p.rect(7, 8, 10, 10, BLACK)


def diagnostic(p):
    controller(p, 0, 1, 10, 11)
    p.region(lambda x, y: math.hypot(x - 10.5, y - 9.5) <= 3.5, SKY, BLACK)
    p.line(13, 12, 15, 14, BLACK, 2)


def run_reset(p):
    play(p, 1, 0, 11, 13, GREEN, DARK)
    # A zero beside it: the saved values start again from zero.
    p.ellipse(10, 5, 16, 15, WHITE, BLACK)
    p.ellipse(12, 7, 14, 13, KEY, BLACK)


def run(p):
    play(p, 3, 1, 14, 14, GREEN, DARK)


def stop(p):
    p.box(3, 2, 13, 12, DEEP_RED)


def edition(p):
    pencil(p, 2, 13, 15)


def simulation(p):
    monitor(p, 0, 1, 16, 15, WHITE)
    wedge(p, 6, 3, 7, GREEN)


def monitoring(p):
    controller(p, 2, 9, 14, 15)
    p.ellipse(0, 0, 16, 9, WHITE, DARK)
    p.disc(8, 4.5, 3, BLUE)
    p.disc(8, 4.5, 1.5, BLACK)
    p.put(9, 3, WHITE)


def draw_line(p):
    p.line(2, 12, 13, 2, BLACK)


def draw_rectangle(p):
    p.frame(2, 3, 14, 12, BLACK)


def draw_ellipse(p):
    p.ellipse(1, 2, 15, 13, KEY, BLACK)


def text_box(p):
    for x in range(1, 15, 2):
        p.put(x, 1, DARK)
        p.put(x, 13, DARK)
    for y in range(1, 14, 2):
        p.put(1, y, DARK)
        p.put(14, y, DARK)
    p.polygon([(7, 3), (9, 3), (12, 12), (10, 12), (8, 6), (6, 12), (4, 12)], BLACK)
    p.rect(6, 9, 10, 10, BLACK)


def picture(p):
    p.box(1, 2, 15, 13, SKY)
    p.disc(11, 5.5, 1.8, YELLOW)
    p.polygon([(2, 12), (6, 6), (10, 12)], GREEN)
    p.polygon([(7, 12), (10, 8), (14, 12)], SCREEN)


def thickness(p):
    p.rect(2, 2, 14, 3, BLACK)
    p.rect(2, 5, 14, 7, BLACK)
    p.rect(2, 9, 14, 12, BLACK)


def line_colour(p):
    p.line(1, 10, 4, 7, BLUE, 2)
    p.line(4, 7, 7, 10, BLUE, 2)
    pencil(p, 7, 9, 12, 2.6)


def fill_colour(p):
    p.polygon([(2, 6), (7, 1), (13, 7), (8, 12)], WHITE, DARK)
    p.polygon([(2, 6), (13, 7), (8, 12)], BLUE, DARK)
    p.rect(13, 8, 15, 12, BLUE)


# Per side: the two objects (a long and a short one) and the line they are aligned against.
ALIGNMENTS = {
    'left': (((2, 3, 13, 6), (2, 8, 9, 11)), (1, 0, 2, 15)),
    'right': (((3, 3, 14, 6), (7, 8, 14, 11)), (14, 0, 15, 15)),
    'top': (((2, 1, 5, 13), (7, 1, 10, 9)), (0, 1, 16, 2)),
    'bottom': (((2, 2, 5, 14), (7, 6, 10, 14)), (0, 13, 16, 14)),
}


def align(side):
    objects, edge = ALIGNMENTS[side]

    def draw(p):
        for x0, y0, x1, y1 in objects:
            p.box(x0, y0, x1, y1, SKY, BLUE)
        p.rect(*edge, BLACK)
    return draw


def centre(vertical):
    def draw(p):
        if vertical:
            p.box(2, 2, 6, 13, SKY, BLUE)
            p.box(9, 4, 13, 11, SKY, BLUE)
            for x in range(0, 16, 2):
                p.put(x, 7, BLACK)
        else:
            p.box(2, 2, 14, 6, SKY, BLUE)
            p.box(4, 8, 12, 12, SKY, BLUE)
            for y in range(0, 15, 2):
                p.put(8, y, BLACK)
    return draw


def distribute(vertical):
    def draw(p):
        for k, size in enumerate((8, 5, 8)):
            a = 1 + 5 * k
            if vertical:
                p.box(8 - size // 2 - 2, a, 8 + size // 2 - 1, a + 3, SKY, BLUE)
            else:
                p.box(a, 6 - size // 2, a + 3, 6 + size // 2, SKY, BLUE)
        if vertical:
            p.line(14, 1, 14, 13, BLACK)
            p.line(13, 2, 15, 2, BLACK)
            p.line(13, 12, 15, 12, BLACK)
        else:
            p.line(1, 13, 14, 13, BLACK)
            p.line(2, 12, 2, 14, BLACK)
            p.line(13, 12, 13, 14, BLACK)
    return draw


def bring_front(p):
    p.box(1, 1, 10, 9, WHITE)
    p.box(6, 5, 15, 14, BLUE, BLACK)


def send_back(p):
    p.box(1, 1, 10, 9, BLUE, BLACK)
    p.box(6, 5, 15, 14, WHITE)


def handles(p, points):
    for x, y in points:
        p.rect(x - 1, y - 1, x + 1, y + 1, BLACK)


def group(p):
    p.box(3, 3, 8, 8, SKY, BLUE)
    p.ellipse(7, 7, 13, 12, YELLOW, ORANGE)
    p.frame(1, 1, 15, 14, GREY)
    handles(p, [(1, 1), (15, 1), (1, 14), (15, 14)])


def ungroup(p):
    p.box(2, 2, 7, 7, SKY, BLUE)
    p.frame(1, 1, 8, 8, GREY)
    handles(p, [(2, 2), (8, 2), (2, 8), (8, 8)])
    p.ellipse(9, 8, 14, 13, YELLOW, ORANGE)
    p.frame(8, 7, 15, 14, GREY)
    handles(p, [(15, 8), (15, 14), (9, 14)])


def function_bar(p):
    p.box(1, 1, 15, 14, WHITE)
    p.rect(2, 2, 14, 4, BLUE)
    p.line(6, 4, 6, 13, DARK)
    for y, colour in ((5, GREEN), (8, ORANGE), (11, BLUE)):
        p.rect(2, y, 5, y + 2, colour)


def grid(p):
    p.box(1, 1, 15, 14, WHITE, GREY)
    for x in range(3, 14, 3):
        for y in range(3, 13, 3):
            p.put(x, y, BLACK)


def dependencies(p):
    p.box(0, 1, 6, 7, LIGHT)
    p.box(10, 8, 16, 14, LIGHT)
    p.line(6, 3, 8, 3, ORANGE, 2)
    p.line(8, 3, 8, 10, ORANGE, 2)
    p.line(8, 10, 10, 10, ORANGE, 2)


def ladder(p):
    p.rect(1, 1, 2, 14, BLACK)
    p.rect(14, 1, 15, 14, BLACK)
    for y in (4, 10):
        p.line(2, y, 13, y, DARK)
    for x in (4, 6):
        p.rect(x, 2, x + 1, 7, BLACK)
    p.rect(5, 4, 6, 5, KEY)
    p.arc(11, 4.5, 2.5, 100, 260, BLACK)
    p.arc(10, 4.5, 2.5, 280, 80, BLACK)
    p.rect(9, 4, 12, 5, KEY)
    for x in (5, 8):
        p.rect(x, 8, x + 1, 13, BLACK)
    p.rect(6, 10, 8, 11, KEY)


def parameters(p):
    p.box(1, 0, 15, 15, WHITE)
    for y in (3, 7, 11):
        p.line(3, y, 6, y, DARK)
        p.box(8, y - 1, 13, y + 2, LIGHT)


def comments(p):
    p.polygon([(1, 1), (15, 1), (15, 10), (7, 10), (3, 14), (4, 10), (1, 10)],
              YELLOW, DARK)
    for y in (4, 7):
        p.line(3, y, 12, y, GREY)


MAIN_BAR = [new_page, open_folder, save_disk, scissors, copy_pages, paste_board, printer, about]
CONTROLLER_BAR = [read_controller, write_controller, compare, diagnostic, run_reset, run, stop,
                  edition, simulation, monitoring]
DRAWING_BAR = [draw_line, draw_rectangle, draw_ellipse, text_box, picture, thickness,
               line_colour, fill_colour, align('left'), align('right'), align('top'),
               align('bottom'), centre(False), centre(True), distribute(False),
               distribute(True), bring_front, send_back, group, ungroup]
DISPLAY_BAR = [function_bar, grid, dependencies, ladder, parameters, comments]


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
            button.kind_letter(10, 8, text, BLACK if number == off else WHITE, 2)
            out[number] = button
    # The simulation clock's control strip, 38 x 24 each: clock setting, pause and next
    # time-switch event, each normal, pressed and disabled.
    def clock_glyph(p, colour):
        p.disc(19, 12, 8, colour)
        p.disc(19, 12, 6.5, WHITE)
        p.line(19, 12, 19, 7, colour)
        p.line(19, 12, 23, 12, colour)

    def pause_glyph(p, colour):
        p.rect(14, 6, 18, 18, colour)
        p.rect(21, 6, 25, 18, colour)

    def next_glyph(p, colour):
        p.polygon([(12, 6), (22, 12), (12, 18)], colour)
        p.rect(23, 6, 26, 18, colour)
    for numbers, glyph in (((4131, 4132, 4133), clock_glyph), ((4070, 4071, 4072), pause_glyph),
                           ((4082, 4083, 4084), next_glyph)):
        for number, face, colour in zip(numbers, ((225, 225, 225), (170, 178, 195),
                                                  (215, 215, 215)), (DARK, BLACK, GREY)):
            button = round_button(38, 24, face)
            glyph(button, colour)
            out[number] = button
    # Icons of the simulation bar.
    out[752] = icon(16, lambda p: (p.rect(4, 3, 7, 13, DARK), p.rect(9, 3, 12, 13, DARK)))

    def one_step(p):
        # A play triangle against a bar: one cycle step, then stop.
        wedge(p, 3, 3, 11, GREEN)
        p.rect(10, 3, 13, 14, DARK)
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
        p.rect(26, 26, 27, 29, WHITE)
        p.rect(25, 27, 28, 28, WHITE)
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
            p.kind_letter(11, 9, text, WHITE, 2)
        out[number] = icon(32, kind)
    # Status-bar connection icons: the modem and the serial link.
    out[1000] = icon(16, lambda p: (p.rect(2, 6, 14, 12, DARK), p.rect(4, 8, 6, 10, GREEN),
                                    p.line(4, 5, 11, 2, DARK)))
    out[1001] = icon(16, lambda p: (p.rect(3, 5, 13, 11, DARK), p.rect(5, 7, 11, 9, LIGHT),
                                    p.rect(7, 11, 9, 15, DARK)))
    # Tool-bar strips, 16 x 15 per image.
    out[128] = strip(MAIN_BAR)
    out[241] = strip(CONTROLLER_BAR)
    out[143] = strip(DRAWING_BAR)
    out[134] = strip(DISPLAY_BAR)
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
