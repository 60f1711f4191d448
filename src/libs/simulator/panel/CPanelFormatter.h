#pragma once

// The value formatter of the LCD: a stored value drawn at a position in one of the 38 formats
// (and format 128, four large digits). The value is given as its bytes (a one-byte value v is
// byte 0, a word w bytes 0-1 little-endian); missing bytes read 0. A field that cannot show its
// value is filled with character 16 (17 for a negative word). In display-block mode a one-byte
// format whose word has a non-zero high byte shows as overflow too.

#include "libs/interf/SInterfVariables.h"
#include "libs/simulator/panel/CPanelLcd.h"
#include "libs/simulator/panel/SPanelLanguage.h"

#include <cstdint>
#include <span>

struct SPanelLimits
{
    int low;
    int high;
};

class CPanelFormatter
{
public:
    static constexpr uint8_t kLargeDigits = 128;
    static constexpr int kFormatCount = 38;

    CPanelFormatter(CPanelLcd& lcd, const SPanelLanguage& language, const SInterfVariables& vars,
                    bool ladder)
        : m_lcd(lcd), m_language(language), m_vars(vars), m_ladder(ladder)
    {
    }

    void SetDisplayMode(bool on) { m_displayMode = on; }
    /// The text set (byte 215 of the program header) that orders the date.
    void SetTextSet(int set) { m_textSet = set == 1 ? 1 : 0; }

    void Format(int position, uint8_t format, std::span<const uint8_t> value);

    /// Field length for the cursor (0 for formats outside 0..37).
    static uint8_t FieldLength(uint8_t format);
    /// Editing limits of a numeric format; false for a format without limits.
    static bool Limits(uint8_t format, SPanelLimits& limits);
    /// Bytes of the value: 3 for format 1, 2 for formats 2 and 13-24, else 1.
    static uint8_t ValueSize(uint8_t format);
    /// The length of the current text of a list value {index, list} (format 0).
    int ListTextLength(std::span<const uint8_t> value) const;

private:
    void Put(int position, uint8_t c);
    void Fill(int position, uint8_t c, int length);
    void Write(int position, std::span<const uint8_t> characters);
    void Write(int position, const char* text);
    void Overflow(int position, int width, bool negative);
    void Digits(int position, uint32_t value, int count);
    void Decimal(int position, uint32_t value, int pointAfter);
    void Padded(int position, const char* text, int width);
    void IoRow(int position, bool outputs);
    void LargeDigits(int position, uint32_t w);
    const char* ListText(std::span<const uint8_t> value) const;

    CPanelLcd& m_lcd;
    const SPanelLanguage& m_language;
    const SInterfVariables& m_vars;
    bool m_ladder;
    bool m_displayMode = false;
    int m_textSet = 0;
    int m_lineEnd = 0; ///< end of the line of the field being drawn
};
