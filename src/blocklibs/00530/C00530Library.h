#pragma once

// J9DC1A00530, the high-speed counter (block 530, version 1.6, page variant): its description,
// its page over the working record, its face as lines of text and its summary. The counting
// runs in the controller only: the routine steps over the block's operands.

#include "blocklibs/framework/CMetierLibrary.h"

#include <string>

/// Parameters of block 530 (working-record entries).
enum E00530Parameter : int
{
    k530Preselection = 0, ///< P1_PRESELEC, -32768..32767
    k530Targets = 1,      ///< P2_CIBLE, targets per turn 1..500
    k530Scale = 2,        ///< P3_ECHELLE, tenths 1..999
    k530Mode = 3,         ///< P4_MODE
    k530Refresh = 4,      ///< P5_T_REFRESH, seconds 1..8
    k530Limit = 5,        ///< P6_T_LIMIT, seconds 2..9
    k530Flags = 6,        ///< P7_FLAGS
    k530PowerCut = 7,     ///< P8_RECUP_COUPURE_SECT: 0 keep the values over a power cut
};

/// Counting modes of P4_MODE.
enum E00530Mode : int
{
    k530Up = 1,
    k530Down = 2,
    k530Cumulative = 4,
    k530Index = 8,
    k530Direction = 16,
    k530Phase = 32,
    k530Tachometer = 64,
};

/// Bits of P7_FLAGS.
inline constexpr int k530CountDownBit = 1 << 0;   ///< count down from the preselection
inline constexpr int k530RepetitiveBit = 1 << 1;  ///< repetitive cycle (else single)
inline constexpr int k530ExternalBit = 1 << 2;    ///< external preselection
inline constexpr int k530PulseOutputBit = 1 << 3; ///< pulse output (else steady)

/// The scale factor's text: "%2.2d,%d" of tenths / 10 and tenths mod 10 ("01,0" for 10).
std::string ScaleFactorText(int tenths);

/// The operand length of the block's instruction.
inline constexpr uint32_t k530OperandLength = 48;

class C00530Library : public CMetierPageLibrary
{
public:
    const SMetierLibraryData& Data() const override;
    std::span<const SMetierPicture> Pictures() const override;
    MetierRoutine Routine() const override;
    std::unique_ptr<CMetierPage> CreatePage(FCTMET_DES_PARAM& record,
                                            const CMetierTexts& texts) override;
    std::string FaceText(const FCTMET_DES_PARAM& record, const CMetierTexts& texts) const override;
    /// The text lines' size, grown by 1 on every side.
    RECT MeasureFace(IFctDrawSurface& surface, const std::string& face) const override;
    /// The text lines drawn in the rectangle.
    void DrawFace(IFctDrawSurface& surface, const std::string& face,
                  const RECT& rect) const override;
    std::string SummaryText(const FCTMET_DES_PARAM& record,
                            const CMetierTexts& texts) const override;
};
