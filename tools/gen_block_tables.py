#!/usr/bin/env python3
"""Writes the constant tables of the block libraries as C++ sources of their folders
(src/blocklibs/<id>/Tables<id>.cpp), committed with the libraries. Trigonometric tables come
from the math library, rounded to the nearest integer with halves away from zero; the
linearisation tables run straight between the rows their blocks' characteristics fix; the day
tables of the sun come from the solar ephemeris below, with the rows the blocks fix.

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


def write(folder, library, header, arrays, name=None):
    path = os.path.join(folder, library, name or 'Tables%s.cpp' % library)
    owner = 'J9DC1A' + library if library[0].isdigit() else 'blocklibs/%s' % library
    text = ['// The constant tables of %s, written by tools/gen_block_tables.py: do not edit.'
            % owner,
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


# ---- Solar ephemeris -------------------------------------------------------------------------
# The day tables come from the low-precision formulas for the Sun of the Astronomical Almanac
# (about 0.01 degree from 1950 to 2050), at 12:00 UT of each day of 2025, a year of 365 days;
# day 365 continues into 1 January 2026. The rows the blocks' descriptions fix are then taken
# as they stand.

def sun(d):
    """(declination in degrees, equation of time in minutes) on day d of 2025 (0 = 1 January)."""
    # 1 January 2000 to 1 January 2025: 25 years, seven of them (2000 .. 2024) of 366 days.
    n = 9132.0 + d  # days from 1 January 2000, 12:00 UT, to 1 January 2025, 12:00 UT, plus d
    mean_longitude = (280.460 + 0.9856474 * n) % 360.0
    anomaly = math.radians((357.528 + 0.9856003 * n) % 360.0)
    longitude = math.radians(mean_longitude + 1.915 * math.sin(anomaly)
                             + 0.020 * math.sin(2 * anomaly))
    obliquity = math.radians(23.439 - 0.0000004 * n)
    right_ascension = math.degrees(math.atan2(math.cos(obliquity) * math.sin(longitude),
                                              math.cos(longitude))) % 360.0
    declination = math.degrees(math.asin(math.sin(obliquity) * math.sin(longitude)))
    difference = (mean_longitude - right_ascension + 180.0) % 360.0 - 180.0
    return declination, 4.0 * difference


def day_table(value, rows):
    table = [round_half_away(value(d)) for d in range(366)]
    for d, fixed in rows.items():
        table[d] = fixed
    return table


def sunrise_416(folder):
    noon = day_table(lambda d: -1000 * sun(d)[1],
                     {0: 3540, 31: 13587, 120: -2905, 181: 3814, 304: -16404, 364: 2942,
                      365: 3417})
    sine = day_table(lambda d: 10000 * math.sin(math.radians(sun(d)[0])),
                     {0: -3907, 171: 3977, 355: -3978})
    cosine = day_table(lambda d: 10000 * math.cos(math.radians(sun(d)[0])), {0: 9205, 171: 9174})
    step_cosine = [round_half_away(10000 * math.cos(math.radians(j * 0.125))) for j in range(721)]
    step_cosine[720] = 1
    step_sine = [round_half_away(10000 * math.sin(math.radians(j * 0.125))) for j in range(721)]
    arccosine = [round_half_away(100 * math.degrees(math.acos(i / 1000))) for i in range(1001)]
    write(folder, '00416', 'Tables00416.h',
          [('k416NoonCorrection', 'int16_t', noon), ('k416DeclinationSine', 'int16_t', sine),
           ('k416DeclinationCosine', 'int16_t', cosine), ('k416Cosine', 'int16_t', step_cosine),
           ('k416Sine', 'int16_t', step_sine), ('k416Arccosine', 'int16_t', arccosine)])


def sun_position(folder):
    equation = day_table(lambda d: 100 * sun(d)[1],
                         {0: -371, 31: -1369, 120: 292, 304: 1644, 364: -326})
    cosine = day_table(lambda d: 10000 * math.cos(math.radians(sun(d)[0])),
                       {0: 9204, 79: 10000, 171: 9174, 365: 9204})
    sine = day_table(lambda d: 10000 * math.sin(math.radians(sun(d)[0])),
                     {0: -3909, 79: -70, 171: 3979, 355: -3979, 365: -3909})
    coarse = [round_half_away(10000 * math.cos(math.radians(j * 0.125))) for j in range(710)]
    coarse[709] = 241
    fine = [round_half_away(10000 * math.sin(math.radians(a * 0.01))) for a in range(140)]
    fine[0] = 1
    fine[139] = 262
    arcsine = [round_half_away(100 * math.degrees(math.asin(i / 1000))) for i in range(1001)]
    arccosine = [round_half_away(100 * math.degrees(math.acos(i / 1000)))
                 for i in range(-1000, 1001)]
    near_one = [round_half_away(100 * math.degrees(math.asin(x / 10000)))
                for x in range(9900, 10001)]
    write(folder, 'sunposition', 'SunPositionTables.h',
          [('kSunEquationOfTime', 'int16_t', equation),
           ('kSunDeclinationCosine', 'int16_t', cosine),
           ('kSunDeclinationSine', 'int16_t', sine), ('kSunCoarseCosine', 'int16_t', coarse),
           ('kSunFineSine', 'int16_t', fine), ('kSunArcsine', 'int16_t', arcsine),
           ('kSunArccosine', 'int16_t', arccosine), ('kSunArcsineNearOne', 'int16_t', near_one)],
          'SunPositionTables.cpp')


def main():
    folder = sys.argv[1]
    sine_cosine_1002(folder)
    linearisation(folder)
    sun_position(folder)
    sunrise_416(folder)


if __name__ == '__main__':
    main()
