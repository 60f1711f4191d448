#pragma once

// J9DC1A00413, the analogue range conversion (block 413, version 1.0, page variant): a linear
// law from an analogue input to an engineering value, by one of seven built-in ranges or by the
// user's numerator, denominator, offset, maximum and minimum; its page, its face and summary.

#include "blocklibs/framework/CMetierLibrary.h"

#include <array>

/// Parameters of block 413 (working-record entries; parameter k at byte 2k of its record).
enum E00413Parameter : int
{
    k413Range = 0,       ///< P1_MODE: built-in range 1..7 (automatic mode)
    k413Numerator = 1,   ///< P2_NUM
    k413Denominator = 2, ///< P3_DEN, not 0
    k413Offset = 3,      ///< P4_OFFSET
    k413Maximum = 4,     ///< P5_MAX
    k413Minimum = 5,     ///< P6_MIN
    k413Automatic = 6,   ///< P7_MANUAUTO: 0 manual, 1 automatic
};

/// One linear law: y = n x / d + offset, held between the minimum and the maximum.
struct S00413Law
{
    int32_t numerator;
    int32_t denominator;
    int32_t offset;
    int32_t maximum;
    int32_t minimum;
};

/// The built-in ranges 1..7.
inline constexpr std::array<S00413Law, 7> k413Ranges = {{
    {250, 819, -62, 250, 0},
    {1000, 819, -249, 1000, 0},
    {2500, 819, -622, 2500, 0},
    {10000, 819, -2490, 10000, 0},
    {25000, 819, -6227, 25000, 0},
    {6000, 819, -1494, 6000, 0},
    {10000, 819, -2490, 10000, 0},
}};

/// The picture of a built-in range, 7020 for any other.
uint32_t RangePicture(int range);

inline constexpr uint32_t k413OperandLength = 16;

class C00413Library : public CMetierPageLibrary
{
public:
    const SMetierLibraryData& Data() const override;
    std::span<const SMetierPicture> Pictures() const override;
    MetierRoutine Routine() const override;
    std::unique_ptr<CMetierPage> CreatePage(FCTMET_DES_PARAM& record,
                                            const CMetierTexts& texts) override;
    std::string FaceText(const FCTMET_DES_PARAM& record, const CMetierTexts& texts) const override;
    /// The table's size grown by 1 on every side.
    RECT MeasureFace(IFctDrawSurface& surface, const std::string& face) const override;
    std::string SummaryText(const FCTMET_DES_PARAM& record,
                            const CMetierTexts& texts) const override;
};
