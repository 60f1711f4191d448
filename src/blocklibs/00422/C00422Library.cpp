/*
 * Describes the weekly program to the framework and writes its face text. The data record lists
 * the inputs, outputs and internal variables, then one parameter for each step and, behind them,
 * the selected day. The face reads the step parameters back in that same order and unpacks each
 * into hour, minute and state.
 */
#include "blocklibs/00422/C00422Library.h"

#include "blocklibs/00422/C00422Routine.h"
#include "blocklibs/00422/WeeklySteps.h"
#include "blocklibs/framework/CMetierModelBuilder.h"
#include "blocklibs/framework/CMetierTexts.h"
#include "blocklibs/framework/MetierBuiltInPictures.h"
#include "shared/FCTMET_DES_PARAM.h"

#include <string>

namespace
{
constexpr uint32_t kTextSummary = 11009;
constexpr uint32_t kPicturePalette = 7000;
constexpr uint32_t kPictureFace = 7005;
constexpr const char* kPad = "   ";

std::unique_ptr<SMetierLibraryData> BuildData()
{
    CMetierModelBuilder builder({422, 2, 1, 1, {1, 2, 7}, 9, 3100});
    builder.Input("101", kTypeBit, 1)
        .Input("102", kTypeBit)
        .Input("103", kTypeWord)
        .Input("104", kTypeWord)
        .Input("105", kTypeWord)
        .Input("106", kTypeWord)
        .Input("107", kTypeWord)
        .Input("108", kTypeBit)
        .Output("201", kTypeBit);
    for (const char* key : {"202", "203", "204", "205", "206", "207", "208", "209", "210"})
        builder.Output(key, kTypeWord);
    builder.Output("211", kTypeBit);
    const struct
    {
        const char* name;
        uint32_t type;
    } variables[] = {{"VI1", kTypeSmall}, {"VI2", kTypeSmall}, {"VI3", kTypeSmall},
                     {"VI4", kTypeSmall}, {"VI5", kTypeBit},   {"VI6", kTypeSmall},
                     {"VI7", kTypeSmall}, {"VI8", kTypeBit},   {"VI9", kTypeSmall},
                     {"VI10", kTypeBit}};
    for (const auto& variable : variables)
        builder.Variable(variable.name, variable.type);
    for (int k = 0; k < k422Steps; ++k)
    {
        // The first number counts from 1 and the second from 0, as the face does: P1_PAS_0 up to
        // P42_PAS_41.
        const std::string name = "P" + std::to_string(k + 1) + "_PAS_" + std::to_string(k);
        // The default hour is the step's place within its day, so step 8 gets 2:00. Each day thus
        // begins in rising order, which the page's check asks for once steps are switched on.
        builder.Parameter(name.c_str(), kTypeUnsignedWord,
                          static_cast<int32_t>(MakeStep(k % k422StepsPerDay, 0, k422Off)));
    }
    builder.Parameter("P43_SELECT_JOUR", kTypeSmall, 0)
        .Picture(0, kPicturePalette)
        .Picture(kMetierPictureSetSize, kPicturePalette)
        .Picture(kMetierFacePicture, kPictureFace);
    return builder.Build();
}
} // namespace

uint32_t StateText(uint32_t state)
{
    switch (state)
    {
    case k422On:
        return kText422On;
    case k422NotUsed:
        return kText422NotUsed;
    default:
        return kText422Off;
    }
}

const SMetierLibraryData& C00422Library::Data() const
{
    // Built on the first call and kept, so later calls return the same record.
    static const std::unique_ptr<SMetierLibraryData> data = BuildData();
    return *data;
}

std::span<const SMetierPicture> C00422Library::Pictures() const
{
    return MetierBuiltInPictures();
}

MetierRoutine C00422Library::Routine() const
{
    return &Routine00422;
}

std::string C00422Library::FaceText(const FCTMET_DES_PARAM& record, const CMetierTexts& texts) const
{
    const std::string hour = texts.Text(kText422Hour);
    const std::string minute = texts.Text(kText422Minute);
    std::string face;
    for (int k = 0; k < k422Steps; ++k)
    {
        // A step is a packed 16-bit word held in a wider signed field; the mask removes upper bits
        // that a sign extension would have set.
        const uint32_t step = static_cast<uint32_t>(record.params[k].value) & 0xFFFF;
        // Integer division gives the weekday: step 13 is 13 / 6 = 2, so text 10002, the third day.
        face += kPad + texts.Text(kText422FirstDay + static_cast<uint32_t>(k / k422StepsPerDay));
        face += "\t " + std::to_string(k);
        // The tab has to be a std::string first, because two character pointers cannot be added.
        face += std::string("\t") + kPad + hour + " : " + std::to_string(StepHour(step)) + kPad;
        face += std::string("\t") + kPad + minute + " : " + std::to_string(StepMinute(step)) + kPad;
        face += std::string("\t") + kPad + texts.Text(StateText(StepState(step))) + kPad;
        face += "\t\n";
    }
    return face;
}

std::string C00422Library::SummaryText(const FCTMET_DES_PARAM&, const CMetierTexts& texts) const
{
    return texts.Text(kTextSummary);
}
