#!/usr/bin/env python3
"""Draws the pictures of a block library (palette icons, face pictures, range graphs) from its
picture file and writes them, as 24-bit Windows bitmap files, into a C++ source that builds them
into the library: `MetierBuiltInPictures()` returns the table of pictures by number.

Picture file: sections "[<number>]" followed by
  - "colours <char> <rrggbb> ..." then rows of characters, one per pixel (an icon drawn as text);
  - or "graph <maximum>": the linear law of an analogue range, 4 mA (x = 203) to 20 mA
    (x = 1023) onto 0 .. maximum, with the maximum written above the axis.
Blank lines and lines starting with ';' are skipped.

Usage: python3 tools/gen_block_pictures.py PICTURE_FILE OUTPUT_CPP
"""
import struct
import sys

# Digits and the few letters the graphs write, 3 x 5 dots.
FONT = {
    '0': ['###', '#.#', '#.#', '#.#', '###'],
    '1': ['.#.', '##.', '.#.', '.#.', '###'],
    '2': ['###', '..#', '###', '#..', '###'],
    '3': ['###', '..#', '.##', '..#', '###'],
    '4': ['#.#', '#.#', '###', '..#', '..#'],
    '5': ['###', '#..', '###', '..#', '###'],
    '6': ['###', '#..', '###', '#.#', '###'],
    '7': ['###', '..#', '.#.', '.#.', '.#.'],
    '8': ['###', '#.#', '###', '#.#', '###'],
    '9': ['###', '#.#', '###', '..#', '###'],
    'm': ['...', '###', '###', '#.#', '#.#'],
    'A': ['.#.', '#.#', '###', '#.#', '#.#'],
    ' ': ['...', '...', '...', '...', '...'],
}

WHITE, BLACK, AXIS, LAW = (255, 255, 255), (0, 0, 0), (96, 96, 96), (0, 64, 192)
GRAPH_W, GRAPH_H = 96, 64


def bitmap(pixels):
    """A 24-bit bottom-up Windows bitmap file of rows of (r, g, b)."""
    height, width = len(pixels), len(pixels[0])
    pitch = (width * 3 + 3) & ~3
    rows = b''
    for row in reversed(pixels):
        line = b''.join(struct.pack('<BBB', b, g, r) for r, g, b in row)
        rows += line + b'\0' * (pitch - len(line))
    header = struct.pack('<2sIHHI', b'BM', 54 + len(rows), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
    return header + info + rows


def text(pixels, x, y, string, colour):
    for k, char in enumerate(string):
        for r, row in enumerate(FONT[char]):
            for c, dot in enumerate(row):
                if dot == '#':
                    pixels[y + r][x + 4 * k + c] = colour


def line(pixels, x0, y0, x1, y1, colour):
    steps = max(abs(x1 - x0), abs(y1 - y0), 1)
    for i in range(steps + 1):
        pixels[round(y0 + (y1 - y0) * i / steps)][round(x0 + (x1 - x0) * i / steps)] = colour


def graph(maximum):
    pixels = [[WHITE] * GRAPH_W for _ in range(GRAPH_H)]
    left, bottom, right, top = 8, GRAPH_H - 10, GRAPH_W - 4, 10
    line(pixels, left, bottom, right, bottom, AXIS)
    line(pixels, left, bottom, left, top - 4, AXIS)
    x4 = left + round((right - left) * 203 / 1023)
    line(pixels, left, bottom, x4, bottom, LAW)
    line(pixels, x4, bottom, right, top, LAW)
    line(pixels, right, top, right, bottom, AXIS)
    text(pixels, left + 2, 2, str(maximum), BLACK)
    text(pixels, x4 - 4, bottom + 3, '4mA', BLACK)
    text(pixels, right - 19, bottom + 3, '20mA', BLACK)
    text(pixels, 1, bottom - 2, '0', BLACK)
    return pixels


def icon(colours, rows):
    width = len(rows[0])
    if any(len(row) != width for row in rows):
        raise ValueError('rows of different widths')
    return [[colours[c] for c in row] for row in rows]


def parse(path):
    pictures, number, colours, rows, kind = [], None, {}, [], None

    def close():
        if number is None:
            return
        if kind == 'graph':
            pictures.append((number, graph(graph_maximum)))
        else:
            pictures.append((number, icon(colours, rows)))

    graph_maximum = 0
    with open(path, encoding='ascii') as f:
        for raw in f:
            stripped = raw.rstrip('\n')
            if not stripped.strip() or stripped.startswith(';'):
                continue
            if stripped.startswith('['):
                close()
                number, colours, rows, kind = int(stripped.strip('[] ')), {}, [], 'icon'
            elif stripped.startswith('colours '):
                words = stripped.split()[1:]
                colours = {words[i]: tuple(bytes.fromhex(words[i + 1]))
                           for i in range(0, len(words), 2)}
            elif stripped.startswith('graph '):
                kind, graph_maximum = 'graph', int(stripped.split()[1])
            else:
                rows.append(stripped)
    close()
    return pictures


def main():
    source, output = sys.argv[1], sys.argv[2]
    pictures = parse(source)
    lines = ['// Built by tools/gen_block_pictures.py from the library\'s picture file.',
             '#include "blocklibs/framework/MetierBuiltInPictures.h"', '', 'namespace', '{']
    for number, pixels in pictures:
        data = bitmap(pixels)
        lines.append('const uint8_t kPicture%d[] = {' % number)
        for i in range(0, len(data), 16):
            lines.append('    ' + ', '.join('0x%02X' % b for b in data[i:i + 16]) + ',')
        lines.append('};')
    lines += ['} // namespace', '',
              'std::span<const SMetierPicture> MetierBuiltInPictures()', '{',
              '    static const SMetierPicture pictures[] = {']
    for number, _ in pictures:
        lines.append('        {%d, kPicture%d, sizeof kPicture%d},' % (number, number, number))
    lines += ['    };', '    return pictures;', '}', '']
    with open(output, 'w', encoding='ascii') as f:
        f.write('\n'.join(lines))


if __name__ == '__main__':
    main()
