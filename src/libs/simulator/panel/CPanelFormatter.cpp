/*
 * Draws a stored value on the LCD in the layout that its format number selects, and answers
 * questions about formats: cursor length, byte count and editing limits. Format decodes the value
 * bytes once, sets m_lineEnd for the field, and then draws through the small private helpers,
 * which clip against that line end before they reach CPanelLcd. The helpers therefore depend on
 * Format having run first for the current field. LargeDigits is the exception: it spans four lines
 * and writes to the LCD directly.
 */
#include "libs/simulator/panel/CPanelFormatter.h"

#include "libs/simulator/SimuArithmetic.h"
#include "libs/simulator/panel/PanelCharset.h"

#include <algorithm>
#include <cstring>

namespace
{

// Indexed by format number. The length is that of the cursor and can be shorter than the drawing:
// formats 9 and 10 hold 1 here, while Format draws 5 and 7 characters for them.
constexpr uint8_t kFieldLengths[CPanelFormatter::kFormatCount] = {
    0, 2, 2, 2, 2, 10, 2, 10, 4, 1, 1, 1, 2, 3, 4, 5,  6,  6, 6,
    6, 6, 7, 7, 7, 7,  3, 1,  3, 8, 0, 3, 3, 3, 3, 18, 18, 1, 0};

/// Display width of each format (the cursor length differs for formats 1 and 2, whose cursor
/// covers one part).
int Width(uint8_t format)
{
    switch (format)
    {
    case 1:
        return 8;
    case 2:
        return 5;
    default:
        return CPanelFormatter::FieldLength(format);
    }
}

/// The one-byte formats that show a non-zero high byte as overflow in display-block mode.
bool HighByteMatters(uint8_t format)
{
    switch (format)
    {
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 11:
    case 12:
    case 36:
        return true;
    default:
        return false;
    }
}

/// Large digits: 4 lines of 3 columns, '#' for a bar character.
constexpr const char* kLargeGlyphs[10][4] = {
    {"###", "# #", "# #", "###"}, {" # ", "## ", " # ", "###"}, {"###", " ##", "#  ", "###"},
    {"###", " ##", "  #", "###"}, {"# #", "###", "  #", "  #"}, {"###", "## ", "  #", "###"},
    {"#  ", "###", "# #", "###"}, {"###", "  #", " # ", " # "}, {"###", "###", "# #", "###"},
    {"###", "# #", "###", "  #"}};

} // namespace

uint8_t CPanelFormatter::FieldLength(uint8_t format)
{
    return format < kFormatCount ? kFieldLengths[format] : 0;
}

uint8_t CPanelFormatter::ValueSize(uint8_t format)
{
    if (format == 1)
        return 3;
    if (format == 2 || (format >= 13 && format <= 24))
        return 2;
    return 1;
}

// ChangeNumber steps values between these limits. Formats 15 to 19 stop at 32767 although Digits
// can draw up to 65535, because the editor reads a word as signed. When the result is false, the
// caller's limits are left as they were.
bool CPanelFormatter::Limits(uint8_t format, SPanelLimits& limits)
{
    if (format == 13)
        limits = {0, 999};
    else if (format == 14)
        limits = {0, 9999};
    else if (format >= 15 && format <= 19)
        limits = {0, 32767};
    else if (format >= 20 && format <= 24)
        limits = {-32768, 32767};
    else if (format == 3)
        limits = {0, 23};
    else if (format == 4)
        limits = {0, 59};
    else if (format == 6)
        limits = {1, 31};
    else if (format == 7)
        limits = {1, 12};
    else if (format == 8 || format == 12)
        limits = {0, 99};
    else if (format == 11)
        limits = {0, 9};
    else if (format == 28 || (format >= 31 && format <= 33))
        limits = {0, 255};
    else if (format == 30)
        limits = {-59, 59};
    else if (format == 34 || format == 35)
        limits = {0, 18};
    else if (format == 36)
        limits = {1, 5};
    else if (format == 5)
        limits = {0, 6};
    else
        return false;
    return true;
}

// The LCD clips a write to the line of its own start, so a character placed past the field's line
// would appear on the next one. Five digits started at column 16 would put three of them on the
// line below; this test drops them.
void CPanelFormatter::Put(int position, uint8_t c)
{
    if (position < m_lineEnd)
        m_lcd.Put(position, c);
}

void CPanelFormatter::Fill(int position, uint8_t c, int length)
{
    // The remaining room can be negative when a field's later part starts past the line end; the
    // LCD takes a negative length as nothing to fill.
    m_lcd.Fill(position, c, std::min(length, m_lineEnd - position));
}

void CPanelFormatter::Write(int position, std::span<const uint8_t> characters)
{
    // Testing the start is enough here, since the LCD cuts the rest of the text at the end of the
    // same line.
    if (position < m_lineEnd)
        m_lcd.Write(position, characters);
}

void CPanelFormatter::Write(int position, const char* text)
{
    if (position < m_lineEnd)
        m_lcd.Write(position, text);
}

void CPanelFormatter::Overflow(int position, int width, bool negative)
{
    Fill(position, negative ? PanelCharset::kNegativeOverflow : PanelCharset::kOverflow, width);
}

// Draws exactly count digits with leading zeros, so 7 in two places is "07". Higher digits are
// lost without notice, 12345 in three places being "345", which is why Format checks the range of
// the narrow fields before calling.
void CPanelFormatter::Digits(int position, uint32_t value, int count)
{
    // From the right: each digit is the remainder of the division by 10.
    for (int i = count - 1; i >= 0; --i)
    {
        const uint32_t quotient = SimuArithmetic::DivMod(value, 10).quotient;
        Put(position + i, static_cast<uint8_t>('0' + (value - quotient * 10)));
        value = quotient;
    }
}

// Draws five digits split by a point, with pointAfter of them in front. For 12345 and pointAfter
// 2, the first divisor is 10000 / 10 = 1000, giving 12, and the remainder by 1000 is 345, so the
// field reads "12.345". It takes six columns, and pointAfter runs from 1 to 4.
void CPanelFormatter::Decimal(int position, uint32_t value, int pointAfter)
{
    Digits(position,
           SimuArithmetic::DivMod(
               value, 10000 /
                          [&]
                          {
                              int p = 1;
                              for (int i = 1; i < pointAfter; ++i)
                                  p *= 10;
                              return p;
                          }())
               .quotient,
           pointAfter);
    Put(position + pointAfter, '.');
    int scale = 1;
    for (int i = 0; i < 5 - pointAfter; ++i)
        scale *= 10;
    Digits(position + pointAfter + 1,
           SimuArithmetic::DivMod(value, static_cast<uint32_t>(scale)).remainder, 5 - pointAfter);
}

// Cuts the text to the width or fills it up with spaces, so that a short word leaves no letters of
// a longer one drawn there before.
void CPanelFormatter::Padded(int position, const char* text, int width)
{
    const int length = static_cast<int>(std::min<std::size_t>(std::strlen(text), width));
    Write(position, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text),
                                             static_cast<std::size_t>(length)));
    Fill(position + length, PanelCharset::kSpace, width - length);
}

const char* CPanelFormatter::ListText(std::span<const uint8_t> value) const
{
    // Missing bytes count as 0, so an empty value selects the first text of list 0. Other lists
    // and indexes above 3 have no text, and format 0 then draws nothing.
    const uint8_t index = value.size() > 0 ? value[0] : 0;
    const uint8_t list = value.size() > 1 ? value[1] : 0;
    if (list == 0 && index < 4)
        return m_language.summerRules[index];
    return nullptr;
}

int CPanelFormatter::ListTextLength(std::span<const uint8_t> value) const
{
    const char* text = ListText(value);
    return text != nullptr ? static_cast<int>(std::strlen(text)) : 0;
}

// Draws the names of the inputs or outputs that the identity bytes say exist. The index of a name
// is also its bit in the 32-bit image, so one number selects both the character and its state.
void CPanelFormatter::IoRow(int position, bool outputs)
{
    const uint8_t* e = m_vars.IS131_Eeprom;
    const uint32_t image = outputs
                               ? (m_vars.IS143_Out_1_8 | m_vars.IS143_Out_9_A << 8 |
                                  m_vars.IS143_Out_B_E << 16 | uint32_t{m_vars.IS143_Out_F_L} << 24)
                               : (m_vars.IS135_In_1_8 | m_vars.IS135_In_9_G << 8 |
                                  m_vars.IS135_In_H_N << 16 | uint32_t{m_vars.IS135_In_P_X} << 24);
    // Counts come from identity bytes and may be as large as 255; the test against 32 keeps both
    // the shift and the name index in range. A clear bit is shown by the name plus 0x80, the
    // variant that DumpCharacter turns into '-'.
    auto group = [&](int offset, int firstName, int count)
    {
        for (int i = 0; i < count && firstName + i < 32; ++i)
        {
            const int name = firstName + i;
            const uint8_t c = static_cast<uint8_t>(m_language.ioNames[name]);
            const bool set = (image >> name & 1u) != 0;
            Put(position + offset + i, set ? c : static_cast<uint8_t>(c + 0x80));
        }
    };
    const bool extensions = (e[27] & 0xC0) != 0;
    if (!outputs)
    {
        // The analogue inputs are counted among the base inputs. With 16 inputs of which 6 are
        // analogue, names 0 to 9 go to columns 0 to 9 and names 10 to 15 to columns 10 to 15. The
        // minimum keeps the first count from going negative.
        const int analogue = std::min<int>(e[25], e[23]);
        group(0, 0, e[23] - analogue);
        group(10, 10, analogue);
        if (extensions && e[72] != 0)
            group(18, 16, e[97]);
        if (extensions && e[105] != 0)
            group(25, 22, e[130]);
    }
    else
    {
        group(0, 0, e[24]);
        if (extensions && e[72] != 0)
            group(18, 10, e[98]);
        if (extensions && e[105] != 0)
            group(23, 14, e[131]);
    }
}

void CPanelFormatter::LargeDigits(int position, uint32_t w)
{
    // Five digits do not fit in large glyphs, so the word goes back through Format as a signed
    // number in format 20: 12345 is drawn small at the position, and 40000 appears as -25536.
    if (w > 9999)
    {
        const uint8_t bytes[2] = {static_cast<uint8_t>(w), static_cast<uint8_t>(w >> 8)};
        Format(position, 20, bytes);
        return;
    }
    uint32_t divisor = 1000;
    for (int k = 0; k < 4; ++k)
    {
        const uint32_t digit = SimuArithmetic::DivMod(w, divisor).quotient % 10;
        divisor /= 10;
        // The glyph columns are fixed and the position is not used. Ladder mode packs the digits
        // into columns 0 to 11; otherwise they start at column 3 with one column between them and
        // end at column 17.
        const int column = m_ladder ? 3 * k : 4 * k + 3;
        for (int line = 0; line < 4; ++line)
            for (int c = 0; c < 3; ++c)
                m_lcd.Put(line * CPanelLcd::kColumns + column + c,
                          kLargeGlyphs[digit][line][c] == '#' ? PanelCharset::kBar
                                                              : PanelCharset::kSpace);
    }
}

void CPanelFormatter::Format(int position, uint8_t format, std::span<const uint8_t> value)
{
    // Every part of a field stays on the line where the field starts.
    m_lineEnd = position < 0 ? 0 : (position / CPanelLcd::kColumns + 1) * CPanelLcd::kColumns;
    const uint8_t v = value.size() > 0 ? value[0] : 0;
    const uint32_t w = v | (value.size() > 1 ? uint32_t{value[1]} << 8 : 0);
    const int16_t sw = static_cast<int16_t>(w);
    // This comes before the range checks of the single formats, which look at the low byte alone:
    // 0x0105 would otherwise pass as 5.
    if (m_displayMode && HighByteMatters(format) && (w >> 8) != 0)
    {
        Overflow(position, Width(format), false);
        return;
    }
    switch (format)
    {
    case 0:
        if (const char* text = ListText(value))
            Write(position, text);
        return;
    case 1:
    {
        const uint8_t parts[3] = {v, value.size() > 1 ? value[1] : uint8_t{0},
                                  value.size() > 2 ? value[2] : uint8_t{0}};
        for (int i = 0; i < 3; ++i)
        {
            // The date order says which byte is drawn at each of the three places. The minimum
            // keeps a wrong order entry inside the three parts. A part is refused only above 99,
            // because two digits is all that the place can hold.
            const uint8_t part = parts[std::min<uint8_t>(m_language.dateOrder[m_textSet][i], 2)];
            if (part > 99)
                Overflow(position + 3 * i, 2, false);
            else
                Digits(position + 3 * i, part, 2);
            if (i < 2)
                Put(position + 3 * i + 2, '/');
        }
        return;
    }
    case 2:
    {
        // Hours are in the high byte and minutes in the low one, so 0x173B is drawn as 23:59. Each
        // half overflows by itself and leaves the other readable.
        const uint32_t hours = w >> 8;
        if (hours > 23)
            Overflow(position, 2, false);
        else
            Digits(position, hours, 2);
        Put(position + 2, ':');
        if (v > 59)
            Overflow(position + 3, 2, false);
        else
            Digits(position + 3, v, 2);
        return;
    }
    case 3:
        if (v > 23)
            Overflow(position, 2, false);
        else
            Digits(position, v, 2);
        return;
    case 4:
        if (v > 59)
            Overflow(position, 2, false);
        else
            Digits(position, v, 2);
        return;
    case 5:
        if (v > 6)
            Overflow(position, 10, false);
        else
            Padded(position, m_language.weekdays[v], 10);
        return;
    case 6:
        // Zero lies below the first day, so it gets the character for values under the range;
        // month 0 is treated alike, which also keeps the index v - 1 from going negative.
        if (v == 0)
            Fill(position, PanelCharset::kNegativeOverflow, 2);
        else if (v > 31)
            Overflow(position, 2, false);
        else
            Digits(position, v, 2);
        return;
    case 7:
        if (v == 0)
            Fill(position, PanelCharset::kNegativeOverflow, 10);
        else if (v > 12)
            Overflow(position, 10, false);
        else
            Padded(position, m_language.months[v - 1], 10);
        return;
    case 8:
        if (v > 99)
        {
            Overflow(position, 4, false);
            return;
        }
        Write(position, "20");
        Digits(position + 2, v, 2);
        return;
    case 9:
        // Bit 0 is drawn first and a set bit shows its own number: 0x05 gives "1-3--".
        for (int i = 0; i < 5; ++i)
            Put(position + i, (v >> i & 1) != 0 ? static_cast<uint8_t>('1' + i) : '-');
        return;
    case 10:
        for (int i = 0; i < 7; ++i)
            Put(position + i,
                (v >> i & 1) != 0 ? static_cast<uint8_t>(m_language.initials[i]) : '-');
        return;
    case 11:
    case 36:
        if (v > 9)
            Overflow(position, 1, false);
        else
            Digits(position, v, 1);
        return;
    case 12:
        if (v > 99)
            Overflow(position, 2, false);
        else
            Digits(position, v, 2);
        return;
    case 13:
        if (w > 999)
            Overflow(position, 3, false);
        else
            Digits(position, w, 3);
        return;
    case 14:
        if (w > 9999)
            Overflow(position, 4, false);
        else
            Digits(position, w, 4);
        return;
    case 15:
        Digits(position, w, 5);
        return;
    case 16:
    case 17:
    case 18:
    case 19:
        Decimal(position, w, format - 15);
        return;
    case 20:
    case 21:
    case 22:
    case 23:
    case 24:
    {
        // The sign column is kept for positive numbers as well, so the digits do not move when the
        // sign changes.
        Put(position, sw < 0 ? '-' : ' ');
        const uint32_t magnitude = sw < 0 ? static_cast<uint32_t>(-int32_t{sw}) : w;
        // -32768 has six digits' magnitude in no format; 32768 shows as 5 digits all the same.
        if (format == 20)
            Digits(position + 1, magnitude, 5);
        else
            Decimal(position + 1, magnitude, format - 20);
        return;
    }
    case 25:
        Padded(position, v != 0 ? m_language.on : m_language.off, 3);
        return;
    case 26:
        // Bit 6 alone decides, the same bit that CPanelMenu::ChangeValue sets and clears; the
        // other bits may hold something else.
        Padded(position, (v & 0x40) != 0 ? m_language.on : m_language.off, 3);
        return;
    case 27:
        // The whole word is tested, so 0x0100 counts as yes, whereas format 25 looks at the low
        // byte only.
        Padded(position, w != 0 ? m_language.yes : m_language.no, 3);
        return;
    case 28:
        for (int i = 0; i < 8; ++i)
            Put(position + i,
                (v >> (7 - i) & 1) != 0 ? PanelCharset::kBitSet : PanelCharset::kBitClear);
        return;
    case 29:
        // The length byte counts the characters that follow it; never past the value's bytes.
        Write(position,
              value.subspan(value.empty() ? 0 : 1,
                            std::min<std::size_t>(v, value.empty() ? 0 : value.size() - 1)));
        return;
    case 30:
    {
        // The byte is read as signed: 0xC4 is -60 and fills the field with the negative overflow
        // character.
        const int8_t minutes = static_cast<int8_t>(v);
        if (minutes > 59 || minutes < -59)
        {
            Overflow(position, 3, minutes < 0);
            return;
        }
        Put(position, minutes < 0 ? '-' : '+');
        Digits(position + 1, static_cast<uint32_t>(minutes < 0 ? -minutes : minutes), 2);
        return;
    }
    case 31:
        Digits(position, v, 3);
        return;
    case 32:
        IoRow(position, false);
        return;
    case 33:
        IoRow(position, true);
        return;
    case 34:
    case 35:
    {
        if (v > 18)
        {
            Overflow(position, 18, false);
            return;
        }
        // Format 34 grows from the left edge and 35 from the right: a value of 5 starts at column
        // 0 or at column 13. The blank fill before it removes a longer bar drawn earlier.
        const int bar = format == 34 ? 0 : 18 - v;
        Fill(position, PanelCharset::kSpace, 18);
        Fill(position + bar, PanelCharset::kBar, v);
        return;
    }
    case 37:
    {
        // The text ends at the first zero byte, or at the end of the span when there is none.
        const auto end = std::find(value.begin(), value.end(), uint8_t{0});
        Write(position, value.first(static_cast<std::size_t>(end - value.begin())));
        return;
    }
    case kLargeDigits:
        LargeDigits(position, w);
        return;
    default:
        return;
    }
}
