#pragma once

// The comparison of two word inputs: the comparison type in parameter 0 (1 "=", 2 "<", 3 ">",
// 4 "<>", 5 "<=", 6 ">="; any other value reads as "=" and draws no sign).

#include "fct/templates/CFctStandardFBD.h"

#include <string>

class CFctFbdCompare : public CFctStandardFBD<4>
{
public:
    CFctFbdCompare() = default;
    ~CFctFbdCompare() override = default;

    /// The compare page, handed the block.
    void OpenParameters(int line) override;
    /// The catalogue text of line 0.
    void GetParamText(std::string& out) override;
    /// The size of the comparison written beside the frame: the two value inputs' names and the
    /// gap for the sign between them, at least 32 high, grown by 1 left and right and 2 at top
    /// and bottom.
    void MeasureParamText(IFctDrawSurface& dc, RECT& rect) override;
    /// The comparison from the rectangle's top-left corner: the names centred in a 32-unit band,
    /// the sign of the comparison type between them.
    void DrawParamText(IFctDrawSurface& dc, const RECT& rect) override;
    /// A column of the block lists; the parameters column is the two value inputs' labels around
    /// the sign.
    void GetColumnText(int column, std::string& out) override;

    /// The sign between blanks of a comparison type, " = " outside 1..6.
    static const char* SignText(u8 type);
    /// A sign is drawn between the operands for the types 1..6 only.
    static bool DrawsSign(u8 type);
    /// The icon resource of the operator button of a comparison type.
    static u16 OperatorIconId(u8 type);
};
