#!/usr/bin/env python3
"""Writes the constant tables of the block libraries as C++ sources of their folders
(src/blocklibs/<id>/Tables<id>.cpp), committed with the libraries. Trigonometric tables come
from the math library, rounded to the nearest integer with halves away from zero; the
linearisation tables run straight between the rows their blocks' characteristics fix.

Usage: python3 tools/gen_block_tables.py SOURCE_FOLDER   (the repository's src/blocklibs), then
clang-format -i on the written files, as on every source.
"""
import math
import os
import sys


def round_half_away(x):
    return int(math.floor(abs(x) + 0.5)) * (1 if x >= 0 else -1)


def array(name, ctype, values, per_line=12):
    lines = ['const %s %s[%d] = {' % (ctype, name, len(values))]
    for i in range(0, len(values), per_line):
        lines.append('    ' + ', '.join(str(v) for v in values[i:i + per_line]) + ',')
    lines.append('};')
    return '\n'.join(lines)


def write(folder, library, header, arrays):
    path = os.path.join(folder, library, 'Tables%s.cpp' % library)
    text = ['// The constant tables of J9DC1A%s, written by tools/gen_block_tables.py: do not edit.'
            % library,
            '#include "blocklibs/%s/%s"' % (library, header), '']
    text += [array(*a) + '\n' for a in arrays]
    with open(path, 'w', encoding='ascii') as f:
        f.write('\n'.join(text))


def sine_cosine_1002(folder):
    cosine = [round_half_away(10000 * math.cos(math.radians(k * 0.5))) for k in range(181)]
    sine = [round_half_away(10000 * math.sin(math.radians(k * 0.5))) for k in range(181)]
    write(folder, '01002', 'Tables01002.h',
          [('k1002Cosine', 'uint16_t', cosine), ('k1002Sine', 'uint16_t', sine)])


def through_rows(rows):
    """Entries from the first row's index to the last, linear between the given rows, rounded;
    never decreasing when the rows are not."""
    values = []
    for (a, va), (b, vb) in zip(rows, rows[1:]):
        for i in range(a, b):
            values.append(round_half_away(va + (vb - va) * (i - a) / (b - a)))
    values.append(rows[-1][1])
    return values


LINEARISATION_ROWS = {
    ('00409', 'k409Table'): [(36, -5054), (136, -2483), (336, -105), (536, 1875), (736, 4323),
                             (936, 9343), (955, 10401)],
    ('01010', 'k1010Table'): [(37, 30), (137, 2895), (337, 5673), (537, 7912), (737, 10719),
                              (937, 15832), (1008, 20000)],
    ('00419', 'k419Table'): [(48, -3565), (148, -1618), (348, 407), (548, 2067), (748, 4147),
                             (948, 7599), (1023, 12000)],
}


def linearisation(folder):
    for (library, name), rows in LINEARISATION_ROWS.items():
        write(folder, library, 'Tables%s.h' % library, [(name, 'int16_t', through_rows(rows))])


def main():
    folder = sys.argv[1]
    sine_cosine_1002(folder)
    linearisation(folder)


if __name__ == '__main__':
    main()
