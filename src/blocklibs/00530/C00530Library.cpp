/*
 * Describes the counter block to its host: the model of inputs, outputs and parameters, the
 * pictures, the text on the block's face and its summary. BuildData makes the model once, on the
 * first call of Data. FaceText turns the record's mode, flags and values into lines, which
 * MeasureFace sizes and DrawFace draws as one string. The routine does no counting and only moves
 * past the operands.
 */
#include "blocklibs/00530/C00530Library.h"

#include "blocklibs/framework/CMetierModelBuilder.h"
#include "blocklibs/framework/CMetierTexts.h"
#include "blocklibs/framework/MetierBuiltInPictures.h"
#include "blocklibs/framework/SMetierFunctions.h"
#include "fct/drawing/IFctDrawSurface.h"
#include "shared/FCTMET_DES_PARAM.h"

#include <cstdio>

namespace
{
constexpr uint32_t kTextSummary = 11000;
constexpr uint32_t kTextCounting = 10001;   ///< "Comptage"
constexpr uint32_t kTextSingle = 10002;     ///< single cycle
constexpr uint32_t kTextRepetitive = 10003; ///< repetitive cycle
constexpr uint32_t kTextCountTo = 10004;    ///< count to the preselection
constexpr uint32_t kTextCountDown = 10005;  ///< count down from the preselection
constexpr uint32_t kTextPreselection = 10006;
constexpr uint32_t kTextExternal = 10007;
constexpr uint32_t kTextTargets = 10010;
constexpr uint32_t kTextRefresh = 10011;
constexpr uint32_t kTextLimit = 10012;
constexpr uint32_t kTextScale = 10013;
constexpr uint32_t kTextOutput = 10014;
constexpr uint32_t kTextSteady = 10015;
constexpr uint32_t kTextPulse = 10016;

constexpr uint32_t kPicturePalette = 7000;
constexpr uint32_t kPictureFace = 7005;

/// The text number of each counting mode's name.
uint32_t ModeText(int mode)
{
    switch (mode)
    {
    case k530Up:
        return 10017;
    case k530Down:
        return 10020;
    case k530Cumulative:
        return 10018;
    case k530Index:
        return 10021;
    case k530Direction:
        return 10019;
    case k530Phase:
        return 10022;
    case k530Tachometer:
        return 10009;
    // Each mode is a single bit, so 0 or a combination such as 3 ends here, and FaceText then
    // leaves the mode's name out.
    default:
        return 0;
    }
}

std::unique_ptr<SMetierLibraryData> BuildData()
{
    CMetierModelBuilder builder({530, 6, 1, 1, {1, 2, 7}, 5, 1000});
    builder.Input("101", kTypeBit, 1)
        .Input("102", kTypeBit)
        .Input("103", kTypeWord)
        .Output("201", kTypeBit)
        .Output("202", kTypeBit)
        .Output("203", kTypeWord)
        .Output("204", kTypeWord)
        .Setpoint("205", kTypeWord, 1);
    for (const char* name : {"VI1", "VI2", "VI3", "VI4", "VI5"})
        builder.Variable(name, kTypeWord);
    // These calls follow the order of E00530Parameter, whose values FaceText uses as indexes into
    // the record: P4_MODE is the fourth call and k530Mode is 3. A parameter added in between needs
    // the enum changed with it.
    builder.Parameter("P1_PRESELEC", kTypeWord, 32767)
        .Parameter("P2_CIBLE", kTypeWord, 1)
        .Parameter("P3_ECHELLE", kTypeWord, 10)
        .Parameter("P4_MODE", kTypeSmall, 1)
        .Parameter("P5_T_REFRESH", kTypeSmall, 1)
        .Parameter("P6_T_LIMIT", kTypeSmall, 2)
        .Parameter("P7_FLAGS", kTypeSmall, 0)
        .Parameter("P8_RECUP_COUPURE_SECT", kTypeYesNo, 1)
        .Picture(0, kPicturePalette)
        .Picture(kMetierPictureSetSize, kPicturePalette)
        .Picture(kMetierFacePicture, kPictureFace);
    return builder.Build();
}

/// The routine runs nothing but the step over its operands: the counter counts in the
/// controller, and its outputs keep what they hold.
void Routine00530()
{
    g_MetierFunctions.IncIndex(k530OperandLength);
}

std::string Number(int value)
{
    return std::to_string(value);
}
} // namespace

// The precision pads the whole part to two digits: 5 gives "00,5" and 999 gives "99,9". The comma
// is fixed in the format and does not follow the locale.
std::string ScaleFactorText(int tenths)
{
    char text[32];
    std::snprintf(text, sizeof text, "%2.2d,%d", tenths / 10, tenths % 10);
    return text;
}

const SMetierLibraryData& C00530Library::Data() const
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and each call gives the same object.
    static const std::unique_ptr<SMetierLibraryData> data = BuildData();
    return *data;
}

std::span<const SMetierPicture> C00530Library::Pictures() const
{
    return MetierBuiltInPictures();
}

MetierRoutine C00530Library::Routine() const
{
    return &Routine00530;
}

std::string C00530Library::FaceText(const FCTMET_DES_PARAM& record, const CMetierTexts& texts) const
{
    const auto parameter = [&](int i) { return record.params[i].value; };
    const int mode = parameter(k530Mode);
    const int flags = parameter(k530Flags);
    std::string face = texts.Text(kTextCounting) + " : ";
    if (const uint32_t modeText = ModeText(mode))
        face += texts.Text(modeText);
    face += "\n";
    // Targets, refresh, limit and scale are printed for the tachometer alone; in the other modes
    // the face is four lines shorter.
    if (mode == k530Tachometer)
    {
        face += texts.Text(kTextTargets) + " : " + Number(parameter(k530Targets)) + "\n";
        face += texts.Text(kTextRefresh) + " : " + Number(parameter(k530Refresh)) + "\n";
        face += texts.Text(kTextLimit) + " : " + Number(parameter(k530Limit)) + "\n";
        face += texts.Text(kTextScale) + " : " + ScaleFactorText(parameter(k530Scale)) + "\n";
    }
    // The flag bits are tested independently. Flags of 10 (8 + 2) give the repetitive cycle,
    // counting to the preselection, a pulse output and a preselection printed as a number.
    face += texts.Text((flags & k530RepetitiveBit) != 0 ? kTextRepetitive : kTextSingle) + "\n";
    face += texts.Text((flags & k530CountDownBit) != 0 ? kTextCountDown : kTextCountTo) + "\n";
    face += texts.Text(kTextOutput) + " : ";
    // The pulse length is the block's first setpoint, not a parameter. The factor is printed and
    // not multiplied out: 5 reads "5 * 100 ms".
    if ((flags & k530PulseOutputBit) != 0)
        face += texts.Text(kTextPulse) + " : " + Number(record.setpoints[0].value) + " * 100 ms";
    else
        face += texts.Text(kTextSteady) + " ";
    face += "\n";
    face += texts.Text(kTextPreselection);
    // An external preselection has no number to print. Otherwise the low 16 bits are read as
    // signed, so a stored 65535 prints as -1.
    if ((flags & k530ExternalBit) != 0)
        face += " " + texts.Text(kTextExternal) + "\n";
    else
        face += " : " + Number(static_cast<int16_t>(parameter(k530Preselection))) + " * 100 ms";
    return face;
}

RECT C00530Library::MeasureFace(IFctDrawSurface& surface, const std::string& face) const
{
    // Left and top move outward too: a text of 0, 0, 50, 20 measures -1, -1, 51, 21, so the result
    // may start at negative coordinates.
    const RECT size = surface.MeasureText(face);
    return RECT{size.left - 1, size.top - 1, size.right + 1, size.bottom + 1};
}

void C00530Library::DrawFace(IFctDrawSurface& surface, const std::string& face,
                             const RECT& rect) const
{
    surface.DrawText(face, rect);
}

// The record is not used, so the summary is the same whatever the parameters are.
std::string C00530Library::SummaryText(const FCTMET_DES_PARAM&, const CMetierTexts& texts) const
{
    return texts.Text(kTextSummary);
}
