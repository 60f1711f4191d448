/*
 * Writes characters into the controller's screen bytes and turns those bytes into a text picture.
 * Put, Fill and both forms of Write depend on Room, which gives the columns left on a line and 0
 * for a position outside the screen. Dump reads the screen, cursor and icons straight from the
 * variables and needs no CPanelLcd object.
 */
#include "libs/simulator/panel/CPanelLcd.h"

#include "libs/simulator/panel/PanelCharset.h"

#include <algorithm>
#include <cstring>

int CPanelLcd::Room(int position)
{
    if (position < 0 || position >= kSize)
        return 0;
    // Position 20 is column 2 of the second line and leaves 16 characters.
    return kColumns - position % kColumns;
}

void CPanelLcd::Put(int position, uint8_t character)
{
    if (Room(position) > 0)
        m_screen[position] = character;
}

void CPanelLcd::Fill(int position, uint8_t character, int length)
{
    const int n = std::min(std::max(length, 0), Room(position));
    if (n > 0)
        std::memset(m_screen + position, character, static_cast<std::size_t>(n));
}

void CPanelLcd::Write(int position, std::span<const uint8_t> characters)
{
    const int n = std::min(static_cast<int>(characters.size()), Room(position));
    if (n > 0)
        std::memcpy(m_screen + position, characters.data(), static_cast<std::size_t>(n));
}

void CPanelLcd::Write(int position, const char* text)
{
    Write(position,
          std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text), std::strlen(text)));
}

char CPanelLcd::DumpCharacter(uint8_t c)
{
    switch (c)
    {
    case PanelCharset::kOverflow:
        return '#';
    case PanelCharset::kNegativeOverflow:
        return '_';
    case PanelCharset::kCursorFill:
        return '*';
    case PanelCharset::kBitClear:
        return 'o';
    case PanelCharset::kBitSet:
        return 'X';
    case PanelCharset::kBar:
        return '=';
    default:
        break;
    }
    if (c >= 0x20 && c <= 0x7E)
        return static_cast<char>(c);
    // IoRow marks a clear input or output by adding 0x80, so taking it off gives the name to test:
    // 0xB1 is looked up as 0x31, '1'.
    if (c >= 0x80 && PanelCharset::IsIoName(static_cast<uint8_t>(c - 0x80)))
        return '-';
    return '?';
}

std::string CPanelLcd::Dump(const SInterfVariables& vars)
{
    const int cursorStart = vars.IS144_PosCur & 0x7F;
    const int cursorLength = vars.IS144_LenCur;
    std::string out;
    for (int line = 0; line < kLines; ++line)
    {
        out += '|';
        std::string marks(kColumns, ' ');
        bool marked = false;
        for (int column = 0; column < kColumns; ++column)
        {
            const int position = line * kColumns + column;
            out += DumpCharacter(vars.IS144_Ecran[position]);
            // A cursor may run over the line end: start 16 with length 4 marks columns 16 and 17,
            // then columns 0 and 1 of the next line.
            if (cursorLength > 0 && position >= cursorStart &&
                position < cursorStart + cursorLength)
            {
                marks[static_cast<std::size_t>(column)] = '^';
                marked = true;
            }
        }
        out += "|\n";
        if (marked)
        {
            // A marked line holds at least one caret, so the search finds a character. The space
            // put in front below matches the bar that opens the screen line.
            marks.erase(marks.find_last_not_of(' ') + 1);
            out += ' ' + marks + '\n';
        }
    }
    out += "icons:";
    const uint32_t icons = vars.IS144_Icone;
    if ((icons & (1u << 12)) != 0)
        out += " error";
    if ((icons & (1u << 16)) != 0)
        out += " link";
    if ((icons & (1u << 23)) != 0)
        out += " password";
    // Bits 3 to 8 form one number: icons 0x28 give run=5.
    const uint32_t segment = (icons >> 3) & 0x3F;
    if (segment != 0)
        out += " run=" + std::to_string(segment);
    out += '\n';
    return out;
}
