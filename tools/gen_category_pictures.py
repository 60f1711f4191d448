#!/usr/bin/env python3
"""Draws the pictures of the catalogue's controller categories (the new-project wizard's
category buttons, normal and pressed) as 24-bit Windows bitmap files: a controller seen from the
front, with its display window for the controllers with a display.

Usage: python3 tools/gen_category_pictures.py OUTPUT_FOLDER
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_block_pictures import bitmap  # noqa: E402

WIDTH, HEIGHT = 120, 54
BODY, EDGE, SCREEN, TERMINAL = (224, 224, 216), (64, 64, 64), (120, 176, 96), (48, 48, 48)
NORMAL_BACK, PRESSED_BACK = (88, 169, 222), (255, 255, 192)

# File name -> has a display, pressed.
PICTURES = {
    'CATEG_AFFICHEUR.BMP': (True, False),
    'CATEG_AFFICHEUR_SEL.BMP': (True, True),
    'CATEG_SANS_AFFICHEUR.BMP': (False, False),
    'CATEG_SANS_AFFICHEUR_SEL.BMP': (False, True),
}


def draw(display, pressed):
    back = PRESSED_BACK if pressed else NORMAL_BACK
    pixels = [[back] * WIDTH for _ in range(HEIGHT)]

    def fill(x0, y0, x1, y1, colour):
        for y in range(y0, y1):
            for x in range(x0, x1):
                pixels[y][x] = colour

    fill(30, 4, 90, 50, EDGE)
    fill(31, 5, 89, 49, BODY)
    for x in range(34, 86, 6):  # the terminal rows, top and bottom
        fill(x, 7, x + 3, 11, TERMINAL)
        fill(x, 43, x + 3, 47, TERMINAL)
    if display:
        fill(40, 17, 80, 33, EDGE)
        fill(41, 18, 79, 32, SCREEN)
        for x in range(44, 76, 8):  # four keys under the display
            fill(x, 36, x + 5, 40, EDGE)
    else:
        fill(52, 22, 68, 28, EDGE)  # the status lights' strip
    return pixels


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    for name, (display, pressed) in PICTURES.items():
        with open(os.path.join(folder, name), 'wb') as f:
            f.write(bitmap(draw(display, pressed)))


if __name__ == '__main__':
    main()
