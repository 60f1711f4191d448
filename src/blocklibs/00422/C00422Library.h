#pragma once

// J9DC1A00422, the weekly time program (block 422, version 1.2, page variant): 7 weekdays of 6
// steps driving the block's output on the clock; its routine rewrites a step in its own record;
// its page shows one day at a time and its face lists the 42 steps.

#include "blocklibs/framework/CMetierLibrary.h"

class C00422Library : public CMetierPageLibrary
{
public:
    const SMetierLibraryData& Data() const override;
    std::span<const SMetierPicture> Pictures() const override;
    MetierRoutine Routine() const override;
    /// The routine writes a step written by the program into the block's record.
    bool WritesItsRecord() const override { return true; }
    std::unique_ptr<CMetierPage> CreatePage(FCTMET_DES_PARAM& record,
                                            const CMetierTexts& texts) override;
    /// One row per step: weekday, number, hour, minute, state, and an empty last cell.
    std::string FaceText(const FCTMET_DES_PARAM& record, const CMetierTexts& texts) const override;
    std::string SummaryText(const FCTMET_DES_PARAM& record,
                            const CMetierTexts& texts) const override;
};

/// Text numbers of the weekdays (Monday first) and the step texts.
inline constexpr uint32_t kText422FirstDay = 10000;
inline constexpr uint32_t kText422Hour = 10007;
inline constexpr uint32_t kText422Minute = 10008;
inline constexpr uint32_t kText422On = 10009;
inline constexpr uint32_t kText422Off = 10010;
inline constexpr uint32_t kText422Step = 10011;
inline constexpr uint32_t kText422NotUsed = 10012;
inline constexpr uint32_t kText422OutOfOrder = 10013;

/// The text of a step's state: OFF for 0 and 3, ON for 1, not used for 2.
uint32_t StateText(uint32_t state);
