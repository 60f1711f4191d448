// Guards a block's frame and pin placement at every zoom (pins spread by their code number and
// rounded to whole steps of 12), the picture cache's use counts, the texts of the block lists,
// and the parameter text measured with a margin of one pixel.
#include "../CRecordingSurface.h"
#include "../FctTestBlock.h"

#include "app/IActiveDocument.h"
#include "app/IhmSimulationSettings.h"
#include "fct/drawing/FctBitmapCache.h"
#include "fct/drawing/FctBlockGeometry.h"
#include "fct/drawing/IFctBitmap.h"

#include <gtest/gtest.h>

namespace
{

std::vector<STestPin> Pins(std::initializer_list<const char*> names, u32 dataType = kTypeBit)
{
    std::vector<STestPin> pins;
    for (const char* name : names)
    {
        pins.push_back({name, dataType, 0});
    }
    return pins;
}

// The expected sizes follow the fullest side: a side with n pins needs 12 * (n + 1), and neither
// dimension goes below 36. Four left inputs need 12 * 5 = 60 of height, three top inputs 12 * 4 =
// 48 of width, while two left inputs come to exactly 36.
TEST(FctBlockGeometry, FrameSize)
{
    struct Case
    {
        const char* name;
        std::vector<STestPin> inputs;
        std::vector<STestPin> outputs;
        int width;
        int height;
    };
    const Case cases[] = {
        {"two left inputs, one right output", Pins({"I1L_A", "I2L_B"}), Pins({"O1R_Q"}), 36, 36},
        {"four left inputs", Pins({"I1L_A", "I2L_B", "I3L_C", "I4L_D"}), Pins({"O1R_Q"}), 36, 60},
        {"three top inputs", Pins({"I1U_A", "I2U_B", "I3U_C"}), Pins({"O1R_Q"}), 48, 36},
        {"three right outputs", Pins({"I1L_A"}), Pins({"O1R_A", "O2R_B", "O3R_C"}), 36, 48},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto model = MakeModel(12, "B", c.inputs, c.outputs, {}, {});
        CTestBlock block(12, model.get());
        int width = 0;
        int height = 0;
        block.GetSize(width, height);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
    }
    // Both variables start at 0, so a result of 3 shows that GetSize writes a small size of its
    // own even when the block has no model to read pins from.
    CTestBlock bare(12, nullptr);
    int width = 0;
    int height = 0;
    bare.GetSize(width, height);
    EXPECT_EQ(width, 3) << "without description";
    EXPECT_EQ(height, 3);
}

TEST(FctBlockGeometry, DistancesRoundToWholeSteps)
{
    // A half step goes up: 6 gives 12, 18 gives 24 and 30 gives 36, while 5 and 17 fall back to
    // the step below. The pin placement relies on this, as a single pin in the middle of a side of
    // 36 sits at 18.
    const std::pair<int, int> cases[] = {{17, 12}, {18, 24}, {0, 0}, {5, 0}, {6, 12}, {30, 36}};
    for (const auto& [distance, rounded] : cases)
    {
        EXPECT_EQ(FctRoundToStep(distance), rounded) << distance;
    }
}

// The zoom is the fraction a / b. The centres are rounded to 12 in unzoomed units and scaled
// afterwards: at 3 / 2 the first pin goes from 12 to 18 and the third from 36 to 54. Rounding the
// drawn distances instead would move 18 to 24.
TEST(FctBlockGeometry, LeftPinsAtEveryZoom)
{
    auto model =
        MakeModel(12, "B", Pins({"I1L_A", "I2L_B", "I3L_C", "I4L_D"}), Pins({"O1R_Q"}), {}, {});
    CTestBlock block(12, model.get());
    struct Case
    {
        int a;
        int b;
        int frameHeight; ///< the 60-high frame drawn at that zoom
        std::vector<int> centres;
    };
    const Case cases[] = {
        {1, 1, 60, {12, 24, 36, 48}},
        {3, 2, 90, {18, 36, 54, 72}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.a * 10 + c.b);
        // The frame is handed over already zoomed, 36 * 3 / 2 = 54 wide and 90 high in the second
        // case, together with the zoom itself.
        const std::vector<SFctPinPlacement> pins =
            FctPlaceBlockPins(block, 36 * c.a / c.b, c.frameHeight, c.a, c.b);
        // Stops the test before the fixed indexes below: entries 0 to 3 are the inputs and entry 4
        // is the output.
        ASSERT_EQ(pins.size(), 5u);
        for (int n = 0; n < 4; ++n)
        {
            EXPECT_EQ(pins[n].pinKind, kPinInput);
            EXPECT_EQ(pins[n].index, n);
            // Positions are relative to the frame's top left corner. A pin 6 wide starts at -7, so
            // that it ends right against the frame's edge.
            EXPECT_EQ(pins[n].x, -pins[n].width - 1) << "left of the frame";
            // The placement gives the top of the pin, so half the height, rounded down, is added
            // to get the centre: a pin 11 high reaches 5 below its top.
            EXPECT_EQ(pins[n].y + pins[n].height / 2, c.centres[n]) << "input " << n;
        }
        EXPECT_EQ(pins[4].x, 36 * c.a / c.b) << "the output on the right edge";
    }
}

// Pins are numbered per side, so I1U_A and I1L_X do not collide, and the setpoint O2R_VALEUR takes
// the second place on the right after the output O1R_Q. The index in a placement is the position
// in the model's own list: I1L_X is input 1, and the setpoint starts again at 0.
TEST(FctBlockGeometry, PinsOnEverySide)
{
    // One left input then three top ones numbered from 1; an output and a setpoint output on
    // the right, an output at the bottom numbered from 1.
    auto model = MakeModel(12, "B", Pins({"I1U_A", "I1L_X", "I2U_B", "I3U_C"}),
                           Pins({"O1R_Q", "O1D_R"}), Pins({"O2R_VALEUR"}), {});
    CTestBlock block(12, model.get());
    const std::vector<SFctPinPlacement> pins = FctPlaceBlockPins(block, 48, 36, 1, 1);
    // Frame 48 x 36: the single left pin at 36 / 2 = 18, rounded to 24; the top pins every 12;
    // the two right pins every 12; the bottom pin at 48 / 2 = 24.
    const std::vector<SFctPinPlacement> expected = {
        {kPinInput, 1, -7, 24 - 5, 6, 11},  {kPinInput, 0, 12 - 5, -9, 11, 8},
        {kPinInput, 2, 24 - 5, -9, 11, 8},  {kPinInput, 3, 36 - 5, -9, 11, 8},
        {kPinOutput, 0, 48, 12 - 5, 6, 11}, {kPinSetpoint, 0, 48, 24 - 5, 6, 11},
        {kPinOutput, 1, 24 - 5, 35, 11, 8},
    };
    // The comparison covers the order too: left side, top, right, then bottom.
    EXPECT_EQ(pins, expected);
}

// Has no content, since the cache test compares only the addresses of bitmaps.
class CCountingBitmap : public IFctBitmap
{
};

class CCountingLoader : public IFctBitmapLoader
{
public:
    std::unique_ptr<IFctBitmap> LoadBitmap(u32 number) override
    {
        // Counted before the number is looked at, so a load that fails counts as well.
        ++loads;
        return number != 0 ? std::make_unique<CCountingBitmap>() : nullptr;
    }
    std::unique_ptr<IFctBitmap> LoadBitmapFile(const std::string&) override { return nullptr; }
    std::unique_ptr<IFctBitmap> LoadBitmapBytes(std::span<const u8>) override { return nullptr; }
    int loads = 0;
};

// Two acquisitions of one number share one bitmap, and each needs its own release: the uses go 2,
// 1, 0. After the second release the pointer must not be used again, which is why the next
// acquisition has to go back to the loader.
TEST(FctBitmapCache, UsesAreCounted)
{
    CCountingLoader loader;
    FctSetBitmapLoader(&loader);
    const IFctBitmap* first = FctAcquireBitmap(130);
    const IFctBitmap* second = FctAcquireBitmap(130);
    EXPECT_EQ(first, second);
    EXPECT_EQ(loader.loads, 1) << "loaded once";
    EXPECT_EQ(FctBitmapUseCount(130), 2);
    EXPECT_EQ(CFctBase::ReleaseBitmap(first), 1);
    EXPECT_EQ(FctBitmapUseCount(130), 1);
    EXPECT_EQ(CFctBase::ReleaseBitmap(first), 1);
    EXPECT_EQ(FctBitmapUseCount(130), 0) << "the last use frees it";
    CCountingBitmap stranger;
    EXPECT_EQ(CFctBase::ReleaseBitmap(&stranger), 0) << "a bitmap not in the cache";
    FctAcquireBitmap(130);
    EXPECT_EQ(loader.loads, 2) << "loaded again after it was freed";
    EXPECT_EQ(FctAcquireBitmap(0), nullptr);
    CFctBase::ReleaseBitmap(FctAcquireBitmap(130));
    CFctBase::ReleaseBitmap(FctAcquireBitmap(130));
    // The loader is a local of this test, so it is taken out before it is destroyed.
    FctSetBitmapLoader(nullptr);
}

// Serves as its own source: the one object is installed globally and then returned as the active
// document. It must outlive its installation, so each test that installs it sets the source back
// to null at the end.
class CModeDocument : public IActiveDocument, public IActiveDocumentSource
{
public:
    int GetMode() const override { return mode; }
    int GetProgramLanguage() const override { return kLanguageFbd; }
    const IActiveDocument* GetActiveDocument() const override { return this; }
    int mode = kModeEdition;
};

TEST(FctBlockTexts, ColumnsOfTheBlockList)
{
    FctUseInstalledFrenchTexts();
    CModeDocument document;
    IhmSetActiveDocumentSource(&document);
    auto plain = MakeModel(12, "PLAIN", Pins({"I1L_A"}), Pins({"O1R_Q"}), {}, {{"P1"}});
    auto retained = MakeModel(5, "KEPT", Pins({"I1L_A"}), Pins({"O1R_Q"}), {},
                              {{"P1_RECUP_COUPURE_SECT", kTypeSmall, 0}});
    CTestBlock block(12, plain.get());
    CTestBlock locked(5, retained.get());
    // The lock state written below is in the record this call creates, so the allocation has to
    // come first.
    ASSERT_EQ(block.AllocBlocDiagramme(), 1);
    ASSERT_EQ(locked.AllocBlocDiagramme(), 1);
    block.SetComment("commentaire");
    locked.GetBlocDiagramme()->lockState = 1;

    struct Case
    {
        const char* name;
        CTestBlock* block;
        int column;
        std::string expected;
    };
    // Column 4 depends on the model having the P1_RECUP_COUPURE_SECT parameter, and column 7 on
    // the block type: type 5 has a lock flag, type 12 does not. A lock state of 1 reads "Non" and
    // 0 reads "Oui".
    const Case cases[] = {
        {"name", &block, 1, "PLAIN"},      {"no retention parameter", &block, 4, "---"},
        {"retentive", &locked, 4, "Oui"},  {"a type without lock flag", &block, 7, "---"},
        {"locked", &locked, 7, "Non"},     {"comment", &block, 8, "commentaire"},
        {"another column", &block, 5, ""}, {"bit outputs are not listed", &block, 6, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Filled beforehand, so a column without text passes only if the call empties the string.
        std::string out = "x";
        c.block->GetColumnText(c.column, out);
        EXPECT_EQ(out, c.expected);
    }
    locked.GetBlocDiagramme()->lockState = 0;
    std::string out;
    locked.GetColumnText(7, out);
    EXPECT_EQ(out, "Oui");
    locked.SetParam(0, 1);
    locked.GetColumnText(4, out);
    EXPECT_EQ(out, "Non") << "1 means not retentive";
    IhmSetActiveDocumentSource(nullptr);
}

// Three word outputs stand one a line, each followed by a line break. Five stand in pairs: A and
// B, C and D, then E alone with nothing after it, because its group is not full.
TEST(FctBlockTexts, WordOutputsInGroups)
{
    CModeDocument document;
    IhmSetActiveDocumentSource(&document);
    struct Case
    {
        const char* name;
        std::vector<STestPin> outputs;
        std::string separators; ///< after each word output: 'n' a line break, 's' five blanks
    };
    const Case cases[] = {
        {"three outputs, one a line", Pins({"O1R_A", "O2R_B", "O3R_C"}, kTypeWord), "nnn"},
        // Five outputs: groups of 5 / 3 + 1 = 2.
        {"five outputs, two a line", Pins({"O1R_A", "O2R_B", "O3R_C", "O4R_D", "O5R_E"}, kTypeWord),
         "snsn-"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto model = MakeModel(12, "W", {}, c.outputs, {}, {});
        CTestBlock block(12, model.get());
        ASSERT_EQ(block.AllocBlocDiagramme(), 1);
        std::string expected;
        for (std::size_t i = 0; i < c.outputs.size(); ++i)
        {
            // The values run from -1 upwards, so the first output checks that a negative word is
            // printed with its sign.
            block.SetPinValue(static_cast<int>(i), kPinOutput, static_cast<s32>(i) - 1, false);
            std::string label;
            // The label comes from the block itself, which leaves only the layout of the column
            // under test here.
            block.GetOutputLabel(static_cast<int>(i), label);
            expected += label + " = " + std::to_string(static_cast<int>(i) - 1);
            expected += c.separators[i] == 'n' ? "\n" : c.separators[i] == 's' ? "     " : "";
        }
        std::string out;
        block.GetColumnText(6, out);
        EXPECT_EQ(out, expected);
    }
    IhmSetActiveDocumentSource(nullptr);
}

// A block without a model has no parameters to list, so both calls work on the fixed French
// sentence.
TEST(FctBlockTexts, ParamTextMeasureHasAOnePixelMargin)
{
    FctUseInstalledFrenchTexts();
    CTestBlock block(12, nullptr);
    CRecordingSurface surface;
    RECT rect;
    block.MeasureParamText(surface, rect);
    // "Pas de paramètres": 17 characters of 6 pixels, one line of 10.
    EXPECT_EQ(rect, (RECT{-1, -1, 103, 11}));
    block.DrawParamText(surface, RECT{5, 6, 50, 60});
    ASSERT_EQ(surface.operations.size(), 1u);
    // The accented letter is a single byte, which is what makes the text 17 characters and 102
    // pixels. It is drawn in one operation although the rectangle is only 45 wide.
    EXPECT_EQ(surface.operations[0].text, "Pas de param\xE8tres");
}

} // namespace
