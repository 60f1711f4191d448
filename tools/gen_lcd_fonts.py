#!/usr/bin/env python3
"""Builds the three LCD fonts of the workbench from the glyphs typed in tools/lcd_glyphs.txt.

  J9normal.ttf   family "J9normalFont":  the controller's character codes 16-29, 32-37, 39-127,
                 129, 141, 143, 144, 157 and 160-255, each at its own code;
  J9special.ttf  family "J9specialFont": the other codes (0-15, 30, 31, 38, 128-159), each at the
                 glyph code of the symbol map below;
  Eva1.ttf       family "Eva1":          a fixed-pitch text font made of the same glyphs, at the
                 Unicode character that each glyph is (the printable Windows-1252 characters).

A code of the first two fonts is reached through the Windows-1252 character of its glyph code,
as the program's texts are drawn. Each glyph is a 5 x 8 pixel cell in a 6 x 9 pitch; every lit
pixel becomes a square of the outline, so the fonts scale to any size.

Usage: python3 tools/gen_lcd_fonts.py GLYPH_FILE OUTPUT_FOLDER
"""
import os
import struct
import sys

COLUMNS = 5
ROWS = 8
PIXEL = 64                    # font units per LCD pixel
UNITS_PER_EM = 16 * PIXEL
ADVANCE = (COLUMNS + 1) * PIXEL
ASCENT = 7 * PIXEL + PIXEL // 2   # rows 0-6 stand on the baseline, row 7 hangs below it
DESCENT = 1 * PIXEL + PIXEL // 2

# Codes drawn with the symbol font, and the glyph code that draws each of them.
SPECIAL_MAP = [
    (0, 48), (1, 49), (2, 50), (3, 51), (4, 52), (5, 53), (6, 54), (7, 55), (8, 56), (9, 57),
    (11, 59), (12, 60), (13, 61), (14, 62), (15, 63), (30, 62), (31, 79), (38, 70),
    (128, 160), (130, 162), (131, 163), (132, 164), (133, 165), (134, 166), (135, 167),
    (136, 168), (137, 169), (138, 170), (139, 171), (140, 172), (142, 174), (145, 177),
    (146, 178), (147, 179), (148, 180), (149, 181), (150, 182), (151, 183), (152, 184),
    (153, 185), (154, 186), (155, 187), (156, 188), (158, 190), (159, 191),
]
NORMAL_CODES = (list(range(16, 30)) + list(range(32, 38)) + list(range(39, 128)) +
                [129, 141, 143, 144, 157] + list(range(160, 256)))


def cp1252_code_point(byte):
    """The Unicode character of a Windows-1252 byte; an undefined byte keeps its own value."""
    try:
        return ord(bytes([byte]).decode('cp1252'))
    except UnicodeDecodeError:
        return byte


class GlyphError(Exception):
    pass


def parse_glyphs(path):
    """Reads the glyph file: a header line 'CODE CHAR' (CODE as 0xNN or '-' for a glyph of the
    text font only, CHAR the character typed or '-' for a symbol) followed by 8 rows of 5
    pixels ('#' lit, '.' dark; CHAR may be written U+NNNN), or a derived line 'CODE CHAR = dim 0xNN' (the glyph of that
    code with every other pixel dark). Returns [(code or None, char or None, rows)]."""
    glyphs = []
    with open(path, encoding='utf-8') as f:
        lines = [(n + 1, line.rstrip('\n')) for n, line in enumerate(f)]
    by_code = {}
    i = 0
    while i < len(lines):
        number, line = lines[i]
        i += 1
        if not line.strip() or line.startswith('#'):
            continue
        fields = line.split()
        if len(fields) not in (2, 5):
            raise GlyphError(f'{path}:{number}: expected "CODE CHAR" or "CODE CHAR = dim CODE"')
        code = None if fields[0] == '-' else int(fields[0], 16)
        char = None if fields[1] == '-' else fields[1]
        if char is not None and len(char) > 2 and char.startswith('U+'):
            char = chr(int(char[2:], 16))
        if char is not None and len(char) != 1:
            raise GlyphError(f'{path}:{number}: one character or "-" expected, not {char!r}')
        if len(fields) == 5:
            if fields[2] != '=' or fields[3] != 'dim':
                raise GlyphError(f'{path}:{number}: "= dim CODE" expected')
            base = int(fields[4], 16)
            if base not in by_code:
                raise GlyphError(f'{path}:{number}: code {fields[4]} is not defined above')
            rows = [''.join(p if (r + c) % 2 == 0 else '.' for c, p in enumerate(row))
                    for r, row in enumerate(by_code[base])]
        else:
            rows = [lines[i + k][1] if i + k < len(lines) else '' for k in range(ROWS)]
            for k, row in enumerate(rows):
                if len(row) != COLUMNS or set(row) - {'#', '.'}:
                    raise GlyphError(f'{path}:{number + 1 + k}: a row is 5 of "#" or "."')
            i += ROWS
        if code is not None:
            if code in by_code:
                raise GlyphError(f'{path}:{number}: code 0x{code:02X} defined twice')
            by_code[code] = rows
        glyphs.append((code, char, rows))
    return glyphs


def rectangles(rows):
    """The lit pixels as rectangles (column, row, width, height): runs of a row, merged with the
    same run of the rows below."""
    runs = []
    for r, row in enumerate(rows):
        c = 0
        while c < COLUMNS:
            if row[c] == '#':
                start = c
                while c < COLUMNS and row[c] == '#':
                    c += 1
                runs.append((start, r, c - start))
            else:
                c += 1
    merged = []
    for run in runs:
        for k, (c, r, w, h) in enumerate(merged):
            if c == run[0] and w == run[2] and r + h == run[1]:
                merged[k] = (c, r, w, h + 1)
                break
        else:
            merged.append((run[0], run[1], run[2], 1))
    return merged


def outline(rows):
    """Contours (lists of points, clockwise, y up) of a glyph."""
    contours = []
    for c, r, w, h in rectangles(rows):
        left, right = c * PIXEL, (c + w) * PIXEL
        top, bottom = (7 - r) * PIXEL, (7 - r - h) * PIXEL
        contours.append([(left, bottom), (left, top), (right, top), (right, bottom)])
    return contours


def notdef_outline():
    outer = [(0, -PIXEL), (0, 7 * PIXEL), (5 * PIXEL, 7 * PIXEL), (5 * PIXEL, -PIXEL)]
    inner = [(PIXEL, 0), (4 * PIXEL, 0), (4 * PIXEL, 6 * PIXEL), (PIXEL, 6 * PIXEL)]
    return [outer, inner]


def glyph_record(contours):
    if not contours:
        return b''
    points = [p for contour in contours for p in contour]
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    data = struct.pack('>hhhhh', len(contours), min(xs), min(ys), max(xs), max(ys))
    end = -1
    for contour in contours:
        end += len(contour)
        data += struct.pack('>H', end)
    data += struct.pack('>H', 0)                 # no instructions
    data += bytes([0x01] * len(points))          # every point on the curve, long coordinates
    x = y = 0
    xdata = ydata = b''
    for px, py in points:
        xdata += struct.pack('>h', px - x)
        ydata += struct.pack('>h', py - y)
        x, y = px, py
    data += xdata + ydata
    return data + b'\0' * (-len(data) % 4)


def cmap_table(mapping):
    """A format 4 character map of {code point: glyph index} (glyph indices rise with the code
    points, so runs of both make one segment each)."""
    segments = []
    for cp in sorted(mapping):
        gid = mapping[cp]
        if segments and segments[-1][1] == cp - 1 and segments[-1][2] + (cp - segments[-1][0]) == gid:
            segments[-1][1] = cp
        else:
            segments.append([cp, cp, gid])
    segments.append([0xFFFF, 0xFFFF, 0])
    count = len(segments)
    power = 1
    while power * 2 <= count:
        power *= 2
    search_range = 2 * power
    entry_selector = power.bit_length() - 1
    ends = b''.join(struct.pack('>H', s[1]) for s in segments)
    starts = b''.join(struct.pack('>H', s[0]) for s in segments)
    deltas = b''.join(struct.pack('>H', (s[2] - s[0]) % 65536 if s[0] != 0xFFFF else 1)
                      for s in segments)
    offsets = b'\0\0' * count
    body = (struct.pack('>HHH', 2 * count, search_range, entry_selector) +
            struct.pack('>H', 2 * count - search_range) + ends + b'\0\0' + starts + deltas +
            offsets)
    sub = struct.pack('>HHH', 4, 6 + len(body), 0) + body
    return struct.pack('>HHHHI', 0, 1, 3, 1, 12) + sub


def name_table(family):
    names = [(0, 'Glyphs of the Fabrium Workbench J9 LCD'), (1, family), (2, 'Regular'),
             (3, family + ' Regular 1.0'), (4, family), (5, 'Version 1.0'),
             (6, family.replace(' ', ''))]
    records = b''
    strings = b''
    for number, text in names:
        encoded = text.encode('utf-16-be')
        records += struct.pack('>HHHHHH', 3, 1, 0x409, number, len(encoded), len(strings))
        strings += encoded
    return struct.pack('>HHH', 0, len(names), 6 + len(records)) + records + strings


def checksum(data):
    data += b'\0' * (-len(data) % 4)
    return sum(struct.unpack('>%dI' % (len(data) // 4), data)) & 0xFFFFFFFF


def build_font(family, entries):
    """entries: [(code point, rows)]; returns the bytes of a TrueType font."""
    entries = sorted(entries)
    glyphs = [notdef_outline()] + [outline(rows) for _, rows in entries]
    mapping = {cp: k + 1 for k, (cp, _) in enumerate(entries)}
    records = [glyph_record(g) for g in glyphs]
    glyf = b''.join(records)
    loca = b''
    offset = 0
    for record in records:
        loca += struct.pack('>I', offset)
        offset += len(record)
    loca += struct.pack('>I', offset)
    points = [p for g in glyphs for contour in g for p in contour]
    x_min = min(p[0] for p in points)
    y_min = min(p[1] for p in points)
    x_max = max(p[0] for p in points)
    y_max = max(p[1] for p in points)
    max_points = max(sum(len(c) for c in g) for g in glyphs)
    max_contours = max(len(g) for g in glyphs)
    hmtx = b''.join(struct.pack('>Hh', ADVANCE, min((p[0] for c in g for p in c), default=0))
                    for g in glyphs)
    code_points = sorted(mapping)
    tables = {
        b'head': struct.pack('>IIIIHHQQhhhhHHhhh', 0x00010000, 0x00010000, 0, 0x5F0F3CF5,
                             0x0009, UNITS_PER_EM, 0, 0, x_min, y_min, x_max, y_max, 0, 8, 2,
                             1, 0),
        b'hhea': struct.pack('>IhhhHhhhhhhhhhhhH', 0x00010000, ASCENT, -DESCENT, 0, ADVANCE, 0,
                             ADVANCE - x_max, x_max, 1, 0, 0, 0, 0, 0, 0, 0, len(glyphs)),
        b'maxp': struct.pack('>IHHHHHHHHHHHHHH', 0x00010000, len(glyphs), max_points,
                             max_contours, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0),
        b'OS/2': struct.pack('>HhHHHhhhhhhhhhhh10sIIII4sHHHhhhHHIIhhHHH', 4, ADVANCE, 400, 5,
                             0, 3 * PIXEL, 4 * PIXEL, 0, PIXEL, 3 * PIXEL, 4 * PIXEL, 0,
                             3 * PIXEL, PIXEL, 3 * PIXEL, 0,
                             bytes([2, 0, 5, 9, 0, 0, 0, 0, 0, 0]), 3, 0, 0, 0, b'FWJ9',
                             0x0040, min(code_points[0], 0xFFFF), min(code_points[-1], 0xFFFF),
                             ASCENT, -DESCENT, 0, ASCENT, DESCENT, 1, 0, 5 * PIXEL, 7 * PIXEL,
                             0, 32, 1),
        b'hmtx': hmtx,
        b'cmap': cmap_table(mapping),
        b'loca': loca,
        b'glyf': glyf,
        b'name': name_table(family),
        b'post': struct.pack('>IIhhIIIII', 0x00030000, 0, -PIXEL, PIXEL, 1, 0, 0, 0, 0),
    }
    tags = sorted(tables)
    count = len(tags)
    power = 1
    while power * 2 <= count:
        power *= 2
    header = struct.pack('>IHHHH', 0x00010000, count, power * 16, power.bit_length() - 1,
                         count * 16 - power * 16)
    offset = 12 + 16 * count
    directory = b''
    body = b''
    head_offset = 0
    for tag in tags:
        data = tables[tag]
        if tag == b'head':
            head_offset = offset
        directory += struct.pack('>4sIII', tag, checksum(data), offset, len(data))
        padded = data + b'\0' * (-len(data) % 4)
        body += padded
        offset += len(padded)
    font = bytearray(header + directory + body)
    adjustment = (0xB1B0AFBA - checksum(bytes(font))) & 0xFFFFFFFF
    struct.pack_into('>I', font, head_offset + 8, adjustment)
    return bytes(font)


def fonts_from_glyphs(glyphs):
    by_code = {code: rows for code, _, rows in glyphs if code is not None}
    # Two codes that share a glyph code (14 and 30) show the glyph of the first.
    special_codes = {}
    for code, glyph_code in SPECIAL_MAP:
        special_codes.setdefault(glyph_code, code)
    missing = [c for c in NORMAL_CODES + sorted(special_codes.values()) if c not in by_code]
    if missing:
        raise GlyphError('no glyph for the codes ' + ', '.join(f'0x{c:02X}' for c in missing))
    normal = [(cp1252_code_point(c), by_code[c]) for c in NORMAL_CODES]
    special = [(cp1252_code_point(g), by_code[c]) for g, c in special_codes.items()]
    text = {}
    for _, char, rows in glyphs:
        if char is not None:
            text.setdefault(ord(char), rows)
    return {
        'J9normal.ttf': build_font('J9normalFont', normal),
        'J9special.ttf': build_font('J9specialFont', special),
        'Eva1.ttf': build_font('Eva1', list(text.items())),
    }


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    try:
        fonts = fonts_from_glyphs(parse_glyphs(argv[1]))
    except GlyphError as error:
        sys.stderr.write(f'gen_lcd_fonts: {error}\n')
        return 1
    os.makedirs(argv[2], exist_ok=True)
    for name, data in fonts.items():
        with open(os.path.join(argv[2], name), 'wb') as f:
            f.write(data)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
