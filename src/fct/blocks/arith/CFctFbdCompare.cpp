/*
 * Shows a comparison in two ways: drawn beside the block's frame, and as text in the block lists.
 * Both take the comparison type from the low byte of parameter 0, but the drawing uses the names
 * of the value inputs and the list their labels. The measured rectangle has to leave room for what
 * the drawing method puts into it, so the two must change together.
 */
#include "fct/blocks/arith/CFctFbdCompare.h"

#include "fct/drawing/FctDrawing.h"
#include "fct/drawing/IFctDrawSurface.h"
#include "fct/blocks/FctDocColumns.h"
#include "fct/blocks/display/FctTextRect.h"
#include "fct/templates/FctPageRequest.h"

#include <algorithm>

namespace
{

/// The value inputs compared: "VALEUR 1" and "VALEUR 2".
constexpr int kFirstValueInput = 1;
constexpr int kSecondValueInput = 2;

} // namespace

void CFctFbdCompare::OpenParameters(int line)
{
    FctRequestParameters(*this, line, {{FctPage::FbdCompare, 0, true}});
}

void CFctFbdCompare::GetParamText(std::string& out)
{
    out = GetChoiceText(0);
}

void CFctFbdCompare::MeasureParamText(IFctDrawSurface& dc, RECT& rect)
{
    const RECT first = dc.MeasureText(FctComparisonOperand(GetInputName(kFirstValueInput)));
    const RECT second = dc.MeasureText(FctComparisonOperand(GetInputName(kSecondValueInput)));
    // The sign's gap is also the least height: names 40 and 50 wide and 14 high give 122 by 32,
    // then 124 by 36 with the margin.
    rect = RECT{0, 0, first.right + second.right + kFctComparisonBand,
                std::max(second.bottom - second.top, kFctComparisonBand)};
    FctInflateRect(rect, 1, 2);
}

void CFctFbdCompare::DrawParamText(IFctDrawSurface& dc, const RECT& rect)
{
    FctDrawComparison(dc, rect.left, rect.top, GetInputName(kFirstValueInput),
                      static_cast<u8>(GetParamForMode(0)), GetInputName(kSecondValueInput));
}

void CFctFbdCompare::GetColumnText(int column, std::string& out)
{
    if (column != kFctDocColumnParameters)
    {
        // Columns other than the parameters keep the base class's text.
        CFctBase::GetColumnText(column, out);
        return;
    }
    std::string first;
    std::string second;
    GetInputLabel(kFirstValueInput, first);
    GetInputLabel(kSecondValueInput, second);
    // The signs bring their own blanks, so labels A and B with type 3 give "A > B".
    out = first + SignText(static_cast<u8>(GetParamForMode(0))) + second;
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
    // Unlike the text and the icon, which fall back to equality, a type such as 0 or 7 draws
    // nothing.
    return type >= 1 && type <= 6;
}

u16 CFctFbdCompare::OperatorIconId(u8 type)
{
    // The icon numbers do not follow the order of the types, so they cannot be computed by an
    // offset: type 2 is 1004 but type 4 is 1002.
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
