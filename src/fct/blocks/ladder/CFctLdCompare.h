#pragma once

// The analogue comparison contact of a ladder program (A): two operands, each an analogue input
// of the controller or the element's reference value R, compared six ways or within a
// hysteresis band H. Raw analogue values 0..255 are shown in volts.

#include "fct/templates/CFctStandardLD.h"

#include <string>

class IFctDrawSurface;
#include <vector>

class CFctLdCompare : public CFctStandardLD<151>
{
public:
    /// The operand source that stands for the reference value.
    static constexpr u8 kSourceReference = 255;
    /// Sources from this value up name the analogue input at position source - 2.
    static constexpr u8 kFirstInputSource = 2;
    static constexpr u8 kHysteresisType = 7;

    /// The analogue page, under the caption of the line asked for.
    void OpenParameters(int line) override;
    /// Hysteresis, reference value and inputs read as discrete contacts; all three run.
    int CheckForCompile(std::vector<CWarning>& warnings) override;
    /// The symbols of X1, X2, H and R.
    int GetSymbol(const SDescES& pin, std::string& out) override;
    /// The comparison with the operands' names or volts; the hysteresis line for another type.
    void GetParamText(std::string& out) override;
    /// The parameter text's rectangle with a margin of 1 left and right and 2 at top and
    /// bottom.
    void MeasureParamText(IFctDrawSurface& dc, RECT& rect) override;
    /// A column of the block lists.
    void GetColumnText(int column, std::string& out) override;

    /// The programmed comparison type is the hysteresis band.
    bool IsHysteresisType() const;
    /// An operand is programmed to read the reference value.
    bool UsesReferenceValue() const;
    /// 41013 on every cell for the hysteresis band with H = 0.
    int CheckHysteresis(std::vector<CWarning>* warnings);
    /// 41020 for every cell and every placed discrete contact of an input that an operand reads.
    int CheckInputConflicts(std::vector<CWarning>* warnings);

    /// The comparison text of a type (1..7) with the operands and H; empty for another type.
    static std::string CompareText(u8 type, const std::string& x1, const std::string& x2,
                                   const std::string& h);

private:
    u8 GetParamByte(const char* name) const;
    /// A raw analogue value of a setpoint output, 0..255.
    u8 GetRawSetpoint(const char* key) const;
    /// The operand's name: R's volts for the reference, the input's name (second character in
    /// lower case) inside the list, R's volts for a source the list does not reach.
    std::string OperandName(u8 source, const std::vector<std::string>& inputs) const;
    /// The input an operand reads, empty for the reference or a source the list does not reach.
    static std::string OperandInput(u8 source, const std::vector<std::string>& inputs);
    /// The operand's name, " = ", the volts of its discrete input's analogue value and "V".
    std::string OperandValue(u8 source, const std::vector<std::string>& inputs) const;
};
