/*
 * Records drawing calls as a list of operations instead of putting anything on screen, so a test
 * can compare what was drawn. Text is measured by counting characters, and picture sizes come from
 * a table the test fills in beforehand. Fonts set here join the operation list and also tag the
 * measurements that follow.
 */
#include "CRecordingSurface.h"

#include <algorithm>

void CRecordingSurface::SetFont(const SFctFont& font)
{
    m_font = font;
    operations.push_back({Kind::Font, font.face, RECT{font.pointTenths, 0, 0, 0}});
}

RECT CRecordingSurface::MeasureText(const std::string& text)
{
    fontsWhileMeasuring.push_back(m_font);
    int widest = 0;
    int column = 0;
    int lines = 1;
    for (char c : text)
    {
        if (c == '\n')
        {
            ++lines;
            column = 0;
            continue;
        }
        // A tab goes to the next multiple of 8 even from a stop: column 2 becomes 8, column 8
        // becomes 16. So "ab\tc" ends at column 9 and measures 54 pixels.
        column = c == '\t' ? (column / kTabStop + 1) * kTabStop : column + 1;
        widest = std::max(widest, column);
    }
    return RECT{0, 0, widest * kCharWidth, lines * kLineHeight};
}

void CRecordingSurface::DrawText(const std::string& text, const RECT& rect)
{
    operations.push_back({Kind::Text, text, rect});
}

void CRecordingSurface::DrawLine(int x0, int y0, int x1, int y1)
{
    operations.push_back({Kind::Line, {}, RECT{x0, y0, x1, y1}});
}

bool CRecordingSurface::MeasurePicture(u32 number, RECT& rect)
{
    const auto found = pictureSizes.find(number);
    if (found == pictureSizes.end())
    {
        rect = RECT{};
        return false;
    }
    rect = RECT{0, 0, found->second.x, found->second.y};
    return true;
}

void CRecordingSurface::DrawPicture(u32 number, int x, int y)
{
    operations.push_back({Kind::Picture, std::to_string(number), RECT{x, y, x, y}});
}

std::vector<CRecordingSurface::Operation> CRecordingSurface::Of(Kind kind) const
{
    std::vector<Operation> found;
    std::copy_if(operations.begin(), operations.end(), std::back_inserter(found),
                 [kind](const Operation& operation) { return operation.kind == kind; });
    return found;
}
