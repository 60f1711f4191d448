/*
 * Converts a parameter record into the characters shown on the LCD. Parameter 0 holds the kind
 * flags, 1 the start cell, and 2 either the character count or the format key, depending on the
 * text flag; the characters follow from 3. The display block gets its bare text or pattern, while
 * the text block gets a full screen of cells with the text already placed.
 */
#include "fct/blocks/display/FctDisplayScreenText.h"

#include "fct/mixins/CFctDisplayBase.h"
#include "shared/FCTMET_DES_PARAM.h"

#include <algorithm>
#include <array>

namespace
{

struct SFormat
{
    int key;
    const char* pattern;
};

// Found by key, not by index: keys such as 26 and 29 are absent. The array size must match the
// entries, because a spare slot would hold key 0 and a null pattern. "VAR" and "LINE" are markers
// that the lookup replaces with asterisks.
constexpr std::array<SFormat, 30> kFormats = {{
    {1, "**/**/**"}, {2, "HH:MM"},     {3, "HH"},       {4, "MM"},       {5, "VAR"},
    {6, "**"},       {7, "VAR"},       {8, "YYYY"},     {9, "*****"},    {10, "*******"},
    {11, "*"},       {12, "**"},       {13, "***"},     {14, "****"},    {15, "*****"},
    {16, "*.****"},  {17, "**.***"},   {18, "***.**"},  {19, "****.*"},  {20, "******"},
    {21, "**.****"}, {22, "***.***"},  {23, "****.**"}, {24, "*****.*"}, {25, "***"},
    {27, "***"},     {28, "oooooooo"}, {30, "CCC"},     {34, "LINE"},    {35, "LINE"},
}};

constexpr int kAllDigitsKey = 128;
constexpr int kLineWidth = 18;
constexpr int kVariableWidth = 10;

/// The number of characters the stored count names, within the screen and the record.
int StoredLength(const FCTMET_DES_PARAM& record, int countIndex)
{
    // What remains of the record after the count itself. countIndex must be below kBlocMaxParams,
    // or the upper bound of the clamp would fall below 0.
    const int available = kBlocMaxParams - (countIndex + 1);
    // A negative count gives 0 and a count of 100 gives at most 72, so a bad record cannot cause a
    // read past its end.
    return std::clamp(record.params[countIndex].value, 0,
                      std::min(CFctDisplayBase::kScreenCells, available));
}

std::string StoredCharacters(const FCTMET_DES_PARAM& record, int countIndex)
{
    std::string text;
    const int length = StoredLength(record, countIndex);
    for (int i = 0; i < length; ++i)
    {
        // One character per parameter, taken from its low byte.
        text += static_cast<char>(record.params[countIndex + 1 + i].value & 0xFF);
    }
    return text;
}

} // namespace

std::string FctDisplayFormatPattern(int key)
{
    if (key == kAllDigitsKey)
    {
        // Four rows of 18 characters joined into one string of 72; a row of another width would
        // shift those after it.
        return "   *** *** *** ***"
               "   * * * * * * * *"
               "   * * * * * * * *"
               "   *** *** *** ***";
    }
    for (const SFormat& format : kFormats)
    {
        if (format.key != key)
        {
            continue;
        }
        const std::string pattern = format.pattern;
        if (pattern == "LINE")
        {
            return std::string(kLineWidth, '*');
        }
        if (pattern == "VAR")
        {
            return std::string(kVariableWidth, '*');
        }
        return pattern;
    }
    return {};
}

void IhmDisplayScreenText(std::string& out, const FCTMET_DES_PARAM& record)
{
    const int kind = record.params[0].value;
    // The flag must be tested first, as it decides how parameter 2 is read.
    if ((kind & CFctDisplayBase::kShowsText) != 0)
    {
        out = StoredCharacters(record, 2);
        return;
    }
    out = FctDisplayFormatPattern(record.params[2].value);
}

void FctTextBlockScreen(std::string& out, const FCTMET_DES_PARAM& record)
{
    out.assign(CFctDisplayBase::kScreenCells, ' ');
    // Without the text flag the screen stays blank, yet still has its full length.
    if ((record.params[0].value & CFctDisplayBase::kShowsText) == 0)
    {
        return;
    }
    const std::string text = StoredCharacters(record, 2);
    // A start of 72 is allowed and simply copies nothing.
    const int start = std::clamp(record.params[1].value, 0, CFctDisplayBase::kScreenCells);
    // Text past the last cell is dropped: five characters from cell 70 fill only cells 70 and 71.
    for (int i = 0; i < static_cast<int>(text.size()) && start + i < CFctDisplayBase::kScreenCells;
         ++i)
    {
        out[static_cast<std::size_t>(start + i)] = text[static_cast<std::size_t>(i)];
    }
}
