#pragma once

// The controller's 4 x 18 LCD in `IS144_Ecran`, position = line x 18 + column. Every write is
// clipped to the line it starts on and to the 72 bytes, whatever position or length a template,
// a display description or a value asks for.

#include "libs/interf/SInterfVariables.h"

#include <cstdint>
#include <span>
#include <string>

class CPanelLcd
{
public:
    static constexpr int kColumns = 18;
    static constexpr int kLines = 4;
    static constexpr int kSize = kColumns * kLines;

    explicit CPanelLcd(SInterfVariables& vars) : m_screen(vars.IS144_Ecran) {}

    /// One character; nothing outside the screen.
    void Put(int position, uint8_t character);
    /// `length` copies of a character, up to the end of the line.
    void Fill(int position, uint8_t character, int length);
    /// The characters, up to the end of the line.
    void Write(int position, std::span<const uint8_t> characters);
    void Write(int position, const char* text);

    /// Characters that fit from `position` to the end of its line (0 outside the screen).
    static int Room(int position);

    /// A text picture of the screen for tests and the front-panel view: each line between bars,
    /// a line of carets under the cursor, and the icons. Special characters: 16 '#' (overflow),
    /// 17 '_' (negative overflow, empty), 31 '*' (cursor fill), 207 'o' and 217 'X' (clear and
    /// set bit), 218 '=' (bar, large digits), an input or output name of the clear variant
    /// (name + 128) '-', any other character outside 32..126 '?'.
    static std::string Dump(const SInterfVariables& vars);
    static char DumpCharacter(uint8_t character);

private:
    uint8_t* m_screen;
};
