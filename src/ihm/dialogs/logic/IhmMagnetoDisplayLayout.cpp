/*
 * Computes glyph numbers and positions for the date display and draws nothing itself. The two
 * glyph functions are inverses of each other for characters that have a glyph and fall back to the
 * blank otherwise. The labels are placed from left to right, each step depending on the label just
 * placed.
 */
#include "ihm/dialogs/logic/IhmMagnetoDisplayLayout.h"

namespace
{

constexpr unsigned kTextYear = 41203;
constexpr unsigned kTextMonth = 41204;
constexpr unsigned kTextDay = 41205;
constexpr unsigned kTextHour = 41206;
constexpr unsigned kTextMinute = 41207;
constexpr unsigned kTextSecond = 41208;
constexpr int kFirstLabelX = 16;
constexpr int kBlank = 38;

/// The step after a label: two digits and their separator, four for the year.
int StepAfter(unsigned textId)
{
    // The steps are whole 16-pixel glyph cells: 3 cells make 48, 5 cells make 80.
    return textId == kTextYear ? 80 : 48;
}

} // namespace

int IhmMagnetoGlyphIndex(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'Z')
        return 10 + (c - 'A');
    switch (c)
    {
    case ':':
        return 36;
    case '.':
        return 37;
    case '/':
        return 39;
    default:
        // Lower-case letters end here too, as only A-Z have glyphs.
        return kBlank;
    }
}

char IhmMagnetoGlyphChar(int index)
{
    if (index >= 0 && index <= 9)
        return static_cast<char>('0' + index);
    if (index >= 10 && index <= 35)
        return static_cast<char>('A' + index - 10);
    switch (index)
    {
    case 36:
        return ':';
    case 37:
        return '.';
    case 39:
        return '/';
    default:
        return ' ';
    }
}

int IhmMagnetoGlyphX(int i)
{
    return kIhmMagnetoGlyphWidth * (i + 1);
}

std::array<SIhmMagnetoLabel, 6> IhmMagnetoLabels(int format)
{
    std::array<unsigned, 6> order{kTextDay,  kTextMonth,  kTextYear,
                                  kTextHour, kTextMinute, kTextSecond};
    if (format == 1)
        order = {kTextMonth, kTextDay, kTextYear, kTextHour, kTextMinute, kTextSecond};
    else if (format == 2)
        order = {kTextYear, kTextMonth, kTextDay, kTextHour, kTextMinute, kTextSecond};
    std::array<SIhmMagnetoLabel, 6> labels;
    int x = kFirstLabelX;
    // Format 0 gives x = 16, 64, 112, 192, 240 and 288; the wider gap follows the year wherever
    // the format puts it.
    for (std::size_t i = 0; i < order.size(); ++i)
    {
        labels[i] = {order[i], x};
        x += StepAfter(order[i]);
    }
    return labels;
}
