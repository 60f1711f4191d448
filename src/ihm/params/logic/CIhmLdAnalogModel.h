#pragma once

// What the page of the ladder analogue comparator keeps: the operator (1 to 7, the seventh a
// window of hysteresis around value 1), the two values compared (each an analogue input of the
// controller or the reference value), the reference value and the hysteresis on the raw scale
// 0 .. 255 (shown in volts), the input range stored back as loaded and whether the front panel
// may change them; and the comparison as a formula in words.

#include "shared/FCTMET_DES_PARAM.h"

#include <string>
#include <vector>

class CIhmLdAnalogModel
{
public:
    /// A value that is the reference value rather than an input.
    static constexpr int kReference = 255;
    static constexpr int kWindow = 7;
    static constexpr int kOperators = 7;

    void Load(const FCTMET_DES_PARAM& record);
    void Store(FCTMET_DES_PARAM& record) const;

    /// The reference value is entered only when one of the values is it.
    bool ReferenceEnabled() const { return value1 == kReference || value2 == kReference; }
    /// The hysteresis is entered only for the window operator.
    bool HysteresisEnabled() const { return op == kWindow; }
    /// A masked field's text ("_._", digits or "_") read as tenths of a volt, on the raw scale.
    static int RawFromVoltsText(const std::string& text);
    /// The formula: the operator's text, a blank line, then its pattern filled with the names
    /// of the values (`inputs`: the names of the controller's analogue inputs, by index; the
    /// reference reads in volts) and the hysteresis in volts.
    std::string Formula(const std::vector<std::string>& inputs) const;

    int op = 1;
    int value1 = kReference; ///< input index, or kReference
    int value2 = kReference;
    int reference = 0;  ///< raw 0 .. 255
    int hysteresis = 0; ///< raw 0 .. 255
    int inputRange = 0; ///< 0 a 0 - 10 V signal, 1 a potentiometer; kept as loaded
    bool modificationAllowed = true;

private:
    std::string NameOf(int value, const std::vector<std::string>& inputs) const;
};

/// The operators of the ladder comparators, 1 to 7, in the order of their buttons: the symbol
/// the button shows, the generic text ("Val1 > Val2") and the pattern filled with the values'
/// names ("%s > %s").
struct SIhmLdCompareOperator
{
    int op;
    const char* symbol;
    unsigned genericText;
    unsigned patternText;
};
extern const SIhmLdCompareOperator kIhmLdCompareOperators[CIhmLdAnalogModel::kOperators];
/// The operator's texts; the first operator's for a code outside 1 to 7.
const SIhmLdCompareOperator& IhmLdCompareOperator(int op);
/// The pattern with each "%s" replaced by the next argument in turn.
std::string IhmFillPattern(const std::string& pattern, const std::vector<std::string>& args);
