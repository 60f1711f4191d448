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
    /// Column 3 (parameters) of the printed block list: the two value inputs' labels around the
    /// sign. False for any other column, whose text is the printed list's default.
    bool GetDocText(int column, std::string& out);

    /// The sign between blanks of a comparison type, " = " outside 1..6.
    static const char* SignText(u8 type);
    /// A sign is drawn between the operands for the types 1..6 only.
    static bool DrawsSign(u8 type);
    /// The icon resource of the operator button of a comparison type.
    static u16 OperatorIconId(u8 type);
};
