#pragma once

// What the page of the gain block keeps of its parameter record: y = (A/B) x + C limited to a
// range, with the checks the page makes before it lets them go (B not 0, the lower limit not
// above the upper one).

#include "shared/FCTMET_DES_PARAM.h"

#include <array>

class CIhmGainModel
{
public:
    static constexpr int kMinimum = -32768;
    static constexpr int kMaximum = 32767;
    /// The five numbers in their parameters' order "P1" to "P5".
    static constexpr int kA = 0;
    static constexpr int kB = 1;
    static constexpr int kC = 2;
    static constexpr int kUpper = 3;
    static constexpr int kLower = 4;
    static constexpr unsigned kTextNonZero = 37072; ///< "Tapez un nombre différent de 0."
    static constexpr unsigned kTextLimits = 37233;  ///< the lower limit must be below the upper

    /// Each number as a signed 16-bit word, -1 where the record lacks it.
    void Load(const FCTMET_DES_PARAM& record);
    void Store(FCTMET_DES_PARAM& record) const;
    /// The text of what is wrong with B, 0 when it is not 0.
    unsigned CheckDenominator() const;
    /// The text of what is wrong with the limits, 0 when the lower one is not above the upper.
    unsigned CheckLimits() const;

    std::array<int, 5> values{-1, -1, -1, -1, -1};
    bool modificationAllowed = false;
};
