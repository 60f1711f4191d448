/*
 * Interpolates a word along a curve whose points lie in the block's own parameters. Routine01012
 * lets Search find the point to start from, reading the points through CPoints, and adds the share
 * of the rise to the next point. C01012Library hands out this routine with the data record,
 * pictures and texts, and draws the face.
 */
#include "blocklibs/01012/C01012Library.h"

#include "blocklibs/01012/CTableFile.h"
#include "blocklibs/framework/CMetierModelBuilder.h"
#include "blocklibs/framework/CMetierTableDrawer.h"
#include "blocklibs/framework/CMetierTexts.h"
#include "blocklibs/framework/MetierBuiltInPictures.h"
#include "blocklibs/framework/MetierSupportedModels.h"
#include "blocklibs/framework/SMetierFunctions.h"
#include "fct/drawing/IFctDrawSurface.h"

#include <string>

namespace
{
constexpr uint32_t kTextFace = 11001;
constexpr uint32_t kTextSummary = 11009;

// Operands of the instruction.
constexpr uint32_t kInput = 0;
constexpr uint32_t kOutput = 4;
constexpr uint32_t kParameters = 8;
constexpr uint32_t kOperandLength = 12;

constexpr int kLastPoint = k1012Points - 1;

std::unique_ptr<SMetierLibraryData> BuildData()
{
    CMetierModelBuilder builder({1012, 0, 1, 0, {1, 2, 7}, 3, 270});
    builder.Input("101", kTypeWord).Output("201", kTypeWord);
    for (int i = 1; i <= 2 * k1012Points; ++i)
        builder.Parameter(("P" + std::to_string(i)).c_str(), kTypeWord, 0);
    builder.Parameter("NBLIGNES", kTypeWord, k1012Points).Pictures(7000, 7005);
    return builder.Build();
}

/// The points of the block's record, read through its parameter-block operand (bytes 0 to 199,
/// all within the operand functions' reach).
class CPoints
{
public:
    int32_t X(int i) const { return Read(2 * (k1012FirstX + i)); }
    int32_t Y(int i) const { return Read(2 * (k1012FirstY + i)); }

private:
    static int32_t Read(int byte)
    {
        return static_cast<int16_t>(
            g_MetierFunctions.lit_s16_par(kParameters, static_cast<uint32_t>(byte)) & 0xFFFF);
    }
};

/// The point i from which the input is interpolated: the coarse steps from point 30 and the
/// fine search, kept within points 0 .. 49.
int Search(const CPoints& points, int32_t x)
{
    int i = 30;
    // At most three moves: an x below points 30, 20 and 10 goes to 20, 10 and 5. Above point 40, i
    // becomes 50, so the bound is tested before X(i) is read.
    while (i != 5 && i != 15 && i != 25 && i != 35 && i != 45 && i <= kLastPoint &&
           x != points.X(i))
    {
        if (x > points.X(i))
            i += i == 10 || i == 20 ? 5 : 10;
        else
            i -= i == 10 || i == 40 ? 5 : 10;
    }
    if (i > kLastPoint)
        i = kLastPoint;
    // The fine search goes one point at a time and relies on X values that do not fall from point
    // to point.
    if (x < points.X(i))
    {
        while (i > 0 && x < points.X(i))
            --i;
    }
    else if (x > points.X(i))
    {
        // Stops at the first point not below x: between X(35) = 350 and X(36) = 360, x = 355
        // reaches 36 and is then set back to 35.
        while (i < kLastPoint && x > points.X(i))
            ++i;
        // Past the last point the last point answers.
        if (x < points.X(i))
            --i;
    }
    return i;
}

void Routine01012()
{
    const SMetierFunctions& f = g_MetierFunctions;
    if (!MetierModelSupported(kMetierFbdControllers))
    {
        f.IncIndex(kOperandLength);
        return;
    }
    const CPoints points;
    const int32_t x = static_cast<int16_t>(f.lit_s16_ext(kInput) & 0xFFFF);
    const int i = Search(points, x);
    int32_t y = points.Y(i);
    // No point follows the last, so its span is set to 0 rather than read.
    const int32_t span = i < kLastPoint ? points.X(i + 1) - points.X(i) : 0;
    // An exact hit, an input before the first point or past the last, and a span of 0 or less keep
    // the point's own Y; the span test also prevents a division by 0.
    if (i < kLastPoint && x != points.X(i) && !(i == 0 && x < points.X(0)) && span > 0)
    {
        // The product over the span in 64 bits, rounded up when the remainder is above half of
        // the span: no slope divided first, at any distance.
        const int64_t product = static_cast<int64_t>(points.Y(i + 1) - y) * (x - points.X(i));
        // With X from 100 to 110, a rise of 26 and x = 103, 78 / 10 gives 7; the remainder 8 is
        // above 5, so q becomes 8.
        int64_t q = product / span;
        if (product % span > (span >> 1))
            ++q;
        y += static_cast<int32_t>(q);
    }
    f.ecrit_s16_var(kOutput, static_cast<uint32_t>(y) & 0xFFFF);
    f.IncIndex(kOperandLength);
}
} // namespace

const SMetierLibraryData& C01012Library::Data() const
{
    // Built once at the first call and shared by all instances.
    static const std::unique_ptr<SMetierLibraryData> data = BuildData();
    return *data;
}

std::span<const SMetierPicture> C01012Library::Pictures() const
{
    return MetierBuiltInPictures();
}

MetierRoutine C01012Library::Routine() const
{
    return &Routine01012;
}

// The block's parameters play no part in the text.
std::string C01012Library::FaceText(const FCTMET_DES_PARAM&, const CMetierTexts& texts) const
{
    return texts.Text(kTextFace);
}

RECT C01012Library::MeasureFace(IFctDrawSurface& surface, const std::string& face) const
{
    return surface.MeasureText(face);
}

void C01012Library::DrawFace(IFctDrawSurface& surface, const std::string& face,
                             const RECT& rect) const
{
    surface.DrawText(face, rect);
    CMetierTableDrawer::Draw(surface, "", rect, 1, false);
}

std::string C01012Library::SummaryText(const FCTMET_DES_PARAM&, const CMetierTexts& texts) const
{
    return texts.Text(kTextSummary);
}
