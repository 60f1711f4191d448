/*
 * Builds the short labels of ladder elements and takes pin name keys apart. A label is an optional
 * prefix, a letter and an index character, the last coming from the device catalogue's table in
 * both directions. The pin functions work on the text around the first "_" or on the code at its
 * head, and report failure without touching their outputs.
 */
#include "fct/core/FctLabels.h"

#include "dev/DevLdIndex.h"
#include "fct/core/SBlocLettres.h"

#include <algorithm>
#include <cctype>

char FctLdIndexChar(int index)
{
    if (index < 0 || index >= kLadderIndexCount)
    {
        return '0';
    }
    return kDevLdIndexChars[index];
}

int FctLdIndexOfChar(char c)
{
    const std::optional<u8> index = DevFindLdIndexChar(c);
    return index ? *index : -1;
}

void FctLowercaseSecondChar(std::string& text)
{
    if (text.size() >= 2)
    {
        // The cast matters: std::tolower is undefined for a negative char.
        text[1] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[1])));
    }
}

int FctFormatLdLabel(std::string& out, const SBlocLettres* letters, int index, bool lower,
                     int variant)
{
    if (letters == nullptr)
    {
        return 0;
    }
    // A type without a lower-case letter shows its upper-case one in both forms.
    const u32 letter = lower && letters->lower != 0 ? letters->lower : letters->upper;
    // The cap keeps a record's own count from leading past the prefixes read below. Variant 0
    // means no prefix and passes even when the count is 0.
    const u32 variants = std::min<u32>(letters->variantCount, kLadderMaxVariants);
    if (letter == 0 || variant < 0 || static_cast<u32>(variant) > variants)
    {
        return 0;
    }
    std::string label;
    if (variant != 0)
    {
        label += static_cast<char>(letters->prefixes[variant - 1]);
    }
    label += static_cast<char>(letter);
    label += FctLdIndexChar(index);
    out = std::move(label);
    return 1;
}

void FctStripPinCode(std::string& text)
{
    const std::size_t underscore = text.find('_');
    if (underscore != std::string::npos)
    {
        text.erase(0, underscore + 1);
    }
}

std::string_view FctPinCode(std::string_view key)
{
    return key.substr(0, key.find('_'));
}

bool FctParsePinCode(std::string_view key, char letter, int& number, char& side)
{
    if (key.size() < 3 || key[0] != letter)
    {
        return false;
    }
    std::size_t position = 1;
    int value = 0;
    while (position < key.size() && std::isdigit(static_cast<unsigned char>(key[position])))
    {
        // Checked before each multiplication, so the number stays at 99999 or less and cannot
        // overflow.
        if (value > 9999)
        {
            return false;
        }
        value = value * 10 + (key[position] - '0');
        ++position;
    }
    // Needs at least one digit and a character after it: "I12L_X" gives 12 and 'L', while "IL_X"
    // and "I12" fail.
    if (position == 1 || position >= key.size())
    {
        return false;
    }
    number = value;
    side = key[position];
    return true;
}
