#pragma once

// What the page of the comparison block keeps of its parameter record: the operator that
// compares its two values, and the six operators its buttons offer.

#include "shared/FCTMET_DES_PARAM.h"

#include <array>

/// One operator of the comparison: its code in "P1" and its symbol (UTF-8).
struct SIhmCompareOperator
{
    int code;
    const char* symbol;
};

class CIhmCompareModel
{
public:
    static constexpr int kEqual = 1;
    static constexpr int kLess = 2;
    static constexpr int kGreater = 3;
    static constexpr int kNotEqual = 4;
    static constexpr int kLessOrEqual = 5;
    static constexpr int kGreaterOrEqual = 6;
    /// The operators in the order of the page's buttons.
    static const std::array<SIhmCompareOperator, 6> kOperators;

    /// The operator from "P1", -1 when the record lacks it.
    void Load(const FCTMET_DES_PARAM& record);
    /// The operator's low byte into "P1".
    void Store(FCTMET_DES_PARAM& record) const;
    /// The operator the page shows between the two values: an unknown code shows "equal".
    const SIhmCompareOperator& Shown() const;

    int op = -1;
};
