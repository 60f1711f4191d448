#pragma once

// J9DC1A00416, sunrise and sunset (block 416, version 1.3, page variant): the day's sunrise and
// sunset at the place of its inputs from the simulated date, and two outputs active in windows
// around them; its page edits the twelve window parameters, its face lists them.

#include "blocklibs/framework/CMetierLibrary.h"

#include <cstdint>

/// Parameters of block 416 (working-record entries).
enum E00416Parameter : int
{
    k416MorningStartHour = 0,
    k416MorningStartMinute = 1,
    k416MorningEndHour = 2,
    k416MorningEndMinute = 3,
    k416MorningStartMode = 4, ///< 0 a fixed time, 1 an offset before sunrise
    k416MorningEndMode = 5,   ///< 0 a fixed time, 1 an offset after sunrise
    k416EveningStartHour = 6,
    k416EveningStartMinute = 7,
    k416EveningEndHour = 8,
    k416EveningEndMinute = 9,
    k416EveningStartMode = 10,
    k416EveningEndMode = 11,
};
inline constexpr int k416ParameterCount = 12;

/// The library's trigonometric function: the sine or cosine x 10000 of an angle in hundredths
/// of a degree (an unsigned 16-bit value; 0 from 36000 on).
int32_t SunriseCosine(uint32_t angle);
int32_t SunriseSine(uint32_t angle);

class C00416Library : public CMetierPageLibrary
{
public:
    const SMetierLibraryData& Data() const override;
    std::span<const SMetierPicture> Pictures() const override;
    MetierRoutine Routine() const override;
    std::unique_ptr<CMetierPage> CreatePage(FCTMET_DES_PARAM& record,
                                            const CMetierTexts& texts) override;
    /// Eight rows of one cell: unit, edge, event, mode, " : " and the value.
    std::string FaceText(const FCTMET_DES_PARAM& record, const CMetierTexts& texts) const override;
    std::string SummaryText(const FCTMET_DES_PARAM& record,
                            const CMetierTexts& texts) const override;
};
