#pragma once

// J9DC1A01012, the table loaded from a text file (block 1012, version 1.0, page variant): its
// input converted through a table of up to 50 points with linear interpolation, on supported
// models; its page loads the table from a file and lists it.

#include "blocklibs/framework/CMetierLibrary.h"

#include <cstdint>

/// Parameters of block 1012: P1 .. P50 the x values, P51 .. P100 the y values, NBLIGNES the
/// number of points the file gave.
inline constexpr int k1012FirstX = 0;
inline constexpr int k1012FirstY = 50;
inline constexpr int k1012Count = 100;

class C01012Library : public CMetierPageLibrary
{
public:
    const SMetierLibraryData& Data() const override;
    std::span<const SMetierPicture> Pictures() const override;
    MetierRoutine Routine() const override;
    std::unique_ptr<CMetierPage> CreatePage(FCTMET_DES_PARAM& record,
                                            const CMetierTexts& texts) override;
    /// The face is a text of its own: the language text 11001, no table.
    std::string FaceText(const FCTMET_DES_PARAM& record, const CMetierTexts& texts) const override;
    /// The text's size.
    RECT MeasureFace(IFctDrawSurface& surface, const std::string& face) const override;
    /// The text, then the empty parameter table.
    void DrawFace(IFctDrawSurface& surface, const std::string& face,
                  const RECT& rect) const override;
    std::string SummaryText(const FCTMET_DES_PARAM& record,
                            const CMetierTexts& texts) const override;
};
