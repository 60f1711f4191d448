/*
 * Converts an analogue input to an engineering value by a linear law, and supplies the block's
 * data record, face text and summary. The routine picks the law from the parameters, either a
 * built-in range or the user's five numbers, then scales, offsets and limits the input. The face
 * text reads the same parameters from the working record, so it names the range or lists the
 * numbers that the routine would use.
 */
#include "blocklibs/00413/C00413Library.h"

#include "base/BaseTypes.h"
#include "blocklibs/framework/CMetierModelBuilder.h"
#include "blocklibs/framework/CMetierTexts.h"
#include "blocklibs/framework/MetierBuiltInPictures.h"
#include "blocklibs/framework/SMetierFunctions.h"
#include "shared/FCTMET_DES_PARAM.h"

namespace
{
constexpr uint32_t kTextSummary = 11009;
constexpr uint32_t kTextFirstRange = 10000;
// First of five consecutive texts, 10008 to 10012, in the order of the parameters from numerator
// to minimum.
constexpr uint32_t kTextNumerator = 10008;
constexpr uint32_t kTextManual = 10013;
constexpr uint32_t kTextAutomatic = 10014;
constexpr uint32_t kTextMode = 10015;
constexpr uint32_t kTextRange = 10016;

constexpr uint32_t kPicturePalette = 7015;
constexpr uint32_t kPictureFace = 7014;
constexpr uint32_t kPictureFirstRange = 7020;

// Operands of the instruction.
constexpr uint32_t kEnable = 0;
constexpr uint32_t kInput = 2;
constexpr uint32_t kBelow100 = 6;
constexpr uint32_t kOutput = 8;
constexpr uint32_t kParameters = 12;

constexpr int32_t kWordMax = 32767;
constexpr int32_t kWordMin = -32768;

std::unique_ptr<SMetierLibraryData> BuildData()
{
    CMetierModelBuilder builder({413, 0, 1, 1, {1, 2, 7}, 3, 196});
    // The order of the parameters must match E00413Parameter, whose values the routine doubles to
    // get byte offsets. The defaults select manual mode with 1/1, offset 0 and full word limits,
    // so a new block passes its input through unchanged.
    builder.Input("101", kTypeBit, 1)
        .Input("102", kTypeWord)
        .Output("201", kTypeBit)
        .Output("202", kTypeWord)
        .Parameter("P1_MODE", kTypeWord, 1)
        .Parameter("P2_NUM", kTypeWord, 1)
        .Parameter("P3_DEN", kTypeWord, 1)
        .Parameter("P4_OFFSET", kTypeWord, 0)
        .Parameter("P5_MAX", kTypeWord, kWordMax)
        .Parameter("P6_MIN", kTypeWord, kWordMin)
        .Parameter("P7_MANUAUTO", kTypeWord, 0)
        .Picture(0, kPicturePalette)
        .Picture(kMetierPictureSetSize, kPicturePalette)
        .Picture(kMetierFacePicture, kPictureFace);
    return builder.Build();
}

int32_t Signed16(uint32_t value)
{
    // Takes the low 16 bits as a signed number: 0xFFF6 becomes -10.
    return static_cast<int16_t>(value & 0xFFFF);
}

void Routine00413()
{
    const SMetierFunctions& f = g_MetierFunctions;
    const uint32_t enable = f.lit_bit_ext(kEnable);
    const int32_t x = Signed16(f.lit_s16_ext(kInput));
    const uint32_t previousBelow = f.lit_bit_ext(kBelow100);
    const uint32_t previousOutput = f.lit_s16_ext(kOutput);
    const uint32_t automatic = f.lit_u8_par(kParameters, 2 * k413Automatic);
    const uint32_t range = f.lit_u8_par(kParameters, 2 * k413Range);
    // While disabled, both outputs are written back with the values just read, so they hold their
    // last result.
    if (enable == 0)
    {
        f.ecrit_bit_ext(kBelow100, previousBelow);
        f.ecrit_s16_ext(kOutput, previousOutput);
        f.IncIndex(k413OperandLength);
        return;
    }
    // Stays in force when the automatic range is outside 1..7 or the mode is neither 0 nor 1. With
    // both limits equal to x the output is the input: x = 100 gives 100 * 100 / 100 + 100 = 200,
    // held to 100.
    S00413Law law{x, x, x, x, x};
    if (automatic == 1 && range >= 1 && range <= k413Ranges.size())
        law = k413Ranges[range - 1];
    else if (automatic == 0)
    {
        const auto parameter = [&](int k) { return Signed16(f.lit_s16_par(kParameters, 2 * k)); };
        law = {parameter(k413Numerator), parameter(k413Denominator), parameter(k413Offset),
               parameter(k413Maximum), parameter(k413Minimum)};
    }
    // Guards the division below against a zero from the user's parameter, or from the pass-through
    // law when x is 0.
    if (law.denominator == 0)
        law.denominator = 1;
    // Both factors fit in 16 signed bits, so the product fits in 32. Range 1 with x = 819 gives
    // 250 * 819 / 819 - 62 = 188.
    const uint64_t pair = f.div_mod_signe(static_cast<uint32_t>(law.numerator * x),
                                          static_cast<uint32_t>(law.denominator));
    int32_t y = MetierQuotient(pair) + law.offset;
    // The maximum is tested first, so it decides for a value above it even when the minimum is set
    // higher.
    if (y > law.maximum || y > kWordMax)
        y = law.maximum;
    else if (y < law.minimum || y < kWordMin)
        y = law.minimum;
    // Tests the raw input, not the converted value, so the bit does not depend on the law.
    f.ecrit_bit_ext(kBelow100, x < 100 ? 1 : 0);
    f.ecrit_s16_ext(kOutput, static_cast<uint32_t>(y) & 0xFFFF);
    f.IncIndex(k413OperandLength);
}
} // namespace

uint32_t RangePicture(int range)
{
    // Range 1 gives 7020 and range 7 gives 7026, so the pictures must stay numbered in range
    // order.
    return range >= 1 && range <= static_cast<int>(k413Ranges.size())
               ? kPictureFirstRange + static_cast<uint32_t>(range - 1)
               : kPictureFirstRange;
}

const SMetierLibraryData& C00413Library::Data() const
{
    static const std::unique_ptr<SMetierLibraryData> data = BuildData();
    return *data;
}

std::span<const SMetierPicture> C00413Library::Pictures() const
{
    return MetierBuiltInPictures();
}

MetierRoutine C00413Library::Routine() const
{
    return &Routine00413;
}

std::string C00413Library::FaceText(const FCTMET_DES_PARAM& record, const CMetierTexts& texts) const
{
    const auto parameter = [&](int i) { return record.params[i].value; };
    std::string face = texts.Text(kTextMode) + " : ";
    if (parameter(k413Automatic) == 1)
    {
        face += texts.Text(kTextAutomatic) + "\n" + texts.Text(kTextRange) + " : ";
        const int range = parameter(k413Range);
        // A range outside 1..7 leaves the name blank after the label.
        if (range >= 1 && range <= static_cast<int>(k413Ranges.size()))
            face += texts.Text(kTextFirstRange + static_cast<uint32_t>(range - 1));
        return face + "\n";
    }
    face += texts.Text(kTextManual) + "\n";
    for (int i = k413Numerator; i <= k413Minimum; ++i)
    {
        face += texts.Text(kTextNumerator + static_cast<uint32_t>(i - k413Numerator)) + " " +
                std::to_string(parameter(i)) + "\n";
    }
    return face;
}

RECT C00413Library::MeasureFace(IFctDrawSurface& surface, const std::string& face) const
{
    const RECT table = CMetierPageLibrary::MeasureFace(surface, face);
    return RECT{table.left - 1, table.top - 1, table.right + 1, table.bottom + 1};
}

std::string C00413Library::SummaryText(const FCTMET_DES_PARAM&, const CMetierTexts& texts) const
{
    return texts.Text(kTextSummary);
}
