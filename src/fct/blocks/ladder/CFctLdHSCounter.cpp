/*
 * Supplies the texts, pin symbols and parameter page request of a ladder counter element, mostly
 * by passing fixed patterns or itself to shared helpers. The column text alone adds logic,
 * appending a timing to the count in one mode.
 */
#include "fct/blocks/ladder/CFctLdHSCounter.h"

#include "fct/blocks/FctBlockText.h"
#include "fct/blocks/counters/FctCounterTexts.h"
#include "fct/blocks/FctDocColumns.h"
#include "fct/blocks/display/FctTextRect.h"
#include "fct/templates/FctLdSymbols.h"
#include "fct/templates/FctPageRequest.h"

namespace
{

constexpr unsigned kTextCycle = 34241;
constexpr unsigned kTextTimes100Ms = 34247;

} // namespace

void CFctLdHSCounter::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {{FctPage::LdHSCounter}});
}

int CFctLdHSCounter::GetSymbol(const SDescES& pin, std::string& out)
{
    // The second pattern is split in two because a hex escape takes every hex digit after it:
    // joined, \xC4 and the C would be read as one number.
    return FctLdPinSymbol(*this, pin,
                          {{2, "K_ P=\xC4K_\xC4P\xC4", 12},
                           {3,
                            "K_ C=\xC4K_\xC4"
                            "C\xC4",
                            13},
                           {4, "K_ T=\xC4K_\xC4T", 16}},
                          out);
}

void CFctLdHSCounter::GetParamText(std::string& out)
{
    out = FctHighSpeedCounterText(*this);
}

void CFctLdHSCounter::GetColumnText(int column, std::string& out)
{
    // Columns the counter helper does not handle go to the base class.
    if (!FctLdCounterColumnText(*this, column, out))
    {
        CFctBase::GetColumnText(column, out);
        return;
    }
    // The timing of a repetitive cycle follows the count, whether or not the count is shown.
    if (column == kFctDocColumnOutputs && static_cast<u8>(GetParamForMode(2)) == 1)
    {
        // The cast keeps the low 16 bits as a signed number, so 0xFFFF prints as -1.
        out +=
            "   " + FctText(kTextCycle) + " " +
            FctPrintf(" = %d %s", static_cast<int>(static_cast<s16>(FctDocOutputValue(*this, 2))),
                      FctText(kTextTimes100Ms).c_str());
    }
}

void CFctLdHSCounter::MeasureParamText(IFctDrawSurface& dc, RECT& rect)
{
    std::string text;
    GetParamText(text);
    rect = FctMeasureTextInflated(dc, text, 1, 2);
}
