/*
 * Builds the mode line of the totalisers from the low byte of the mode parameter, ending it with a
 * line feed so that the caller can append the next line directly.
 */
#include "fct/blocks/FctTotaliserTexts.h"

#include "fct/blocks/FctBlockText.h"
#include "fct/blocks/FctTimerTexts.h"

namespace
{

constexpr unsigned kTextMode = 41334;
constexpr unsigned kTextModeAt = 41335;
constexpr unsigned kTextModeHt = 41336;
constexpr unsigned kTextModeT = 41337;
constexpr unsigned kTextModeTt = 41338;

} // namespace

std::string FctTotaliserModeLine(int mode)
{
    // The At text is set beforehand, so the default case keeps it for any unlisted mode.
    unsigned letters = kTextModeAt;
    switch (mode & 0xFF)
    {
    case 0:
        letters = kTextModeT;
        break;
    case 2:
        letters = kTextModeTt;
        break;
    case 7:
        letters = kTextModeHt;
        break;
    default:
        break;
    }
    return FctText(kTextMode) + kFctLabelSeparator + FctText(letters) + "\n";
}
