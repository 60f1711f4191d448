/*
 * Turns the comparison type in parameter 0 into what the user sees. OpenParameters requests the
 * compare page, GetDocText writes the comparison as text, and the static helpers map a type to its
 * sign, its icon or the decision to draw.
 */
#include "fct/blocks/CFctFbdCompare.h"

#include "fct/templates/FctPageRequest.h"

namespace
{

constexpr int kDocColumnParameters = 3;

} // namespace

void CFctFbdCompare::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {{FctPage::FbdCompare, 0, true}});
}

void CFctFbdCompare::GetParamText(std::string& out)
{
    out = GetChoiceText(0);
}

bool CFctFbdCompare::GetDocText(int column, std::string& out)
{
    if (column != kDocColumnParameters)
    {
        return false;
    }
    std::string first;
    std::string second;
    GetInputLabel(1, first);
    GetInputLabel(2, second);
    // With input labels A and B and type 5 the text is "A <= B"; the sign brings its own blanks.
    out = first + SignText(static_cast<u8>(GetParamForMode(0))) + second;
    return true;
}

const char* CFctFbdCompare::SignText(u8 type)
{
    switch (type)
    {
    case 2:
        return " < ";
    case 3:
        return " > ";
    case 4:
        return " <> ";
    case 5:
        return " <= ";
    case 6:
        return " >= ";
    default:
        return " = ";
    }
}

bool CFctFbdCompare::DrawsSign(u8 type)
{
    return type >= 1 && type <= 6;
}

// Icon numbers do not follow the order of the types (2 gives 1004, 4 gives 1002), so they cannot
// be computed from the type; type 1 falls to the default.
u16 CFctFbdCompare::OperatorIconId(u8 type)
{
    switch (type)
    {
    case 2:
        return 1004;
    case 3:
        return 1006;
    case 4:
        return 1002;
    case 5:
        return 1005;
    case 6:
        return 1007;
    default:
        return 1003;
    }
}
