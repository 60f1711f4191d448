// Guards the layout of a rebuilt diagram: one column per run of equal execution orders, blocks
// of one order stacked, the pitch halved until the view accepts the extent, nothing placed after
// a blocking compile, and the blocks inside a macro grouped back into their macro.
#include "../FctManagerTestSupport.h"

#include "dll/DllAllocCallback.h"
#include "fct/diagram/IFctLayoutView.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

namespace
{

TEST(FctLayout, RecordsTakeAColumnPerRunOfOrdersAndStackWithinAnOrder)
{
    const RECT sheet{0, 0, 1000, 800};
    const std::vector<SFctLayoutRecord> records = {
        {1, 36, 36}, {1, 36, 60}, {2, 36, 36}, {3, 48, 36}, {1, 36, 36}};
    s32 right = 0;
    s32 bottom = 0;
    const std::vector<POINT> positions = FctPlaceRecords(records, sheet, 144, 24, right, bottom);
    // x: 144, then + 144 at each change of order; y: 24 for a new order, else below the last
    // block of that order with a gap of 24.
    const std::vector<POINT> expected = {
        {144, 24}, {144, 84}, {288, 24}, {432, 24}, {576, 168}};
    EXPECT_EQ(positions, expected);
    EXPECT_EQ(right, 576 + 144 + 36);
    EXPECT_EQ(bottom, 168 + 36 + 24);
}

TEST(FctLayout, ColumnsPastTheBandRightGoOnInABandBelow)
{
    const RECT sheet{0, 0, 1000, 800};
    const std::vector<SFctLayoutRecord> records = {
        {1, 36, 36}, {2, 36, 36}, {3, 36, 36}, {4, 36, 36}, {5, 36, 36}};
    s32 right = 0;
    s32 bottom = 0;
    const std::vector<POINT> positions =
        FctPlaceRecords(records, sheet, 144, 24, right, bottom, 500);
    // A column at x holds when x + 144 + 36 <= 500: 144 and 288 do, 432 does not. Each band
    // starts where the one above ends (its blocks' bottoms + 24), its blocks 24 + 36 + 24 high.
    const std::vector<POINT> expected = {{144, 24}, {288, 24}, {144, 84}, {288, 84}, {144, 144}};
    EXPECT_EQ(positions, expected);
    EXPECT_EQ(right, 288 + 144 + 36);
    EXPECT_EQ(bottom, 144 + 36 + 24);
}

/// Whatever the orders and the sizes, at the first pitch no two blocks overlap and every block
/// lies right of the sheet's left + pitch, below its top and inside the extent reported.
TEST(FctLayout, PlacedBlocksNeverOverlapAndStayInsideTheExtent)
{
    struct SCase
    {
        const char* name;
        std::vector<SFctLayoutRecord> records;
    };
    const std::vector<SCase> cases = {
        {"one order", {{1, 36, 36}, {1, 36, 36}, {1, 60, 84}, {1, 36, 36}}},
        {"orders coming back", {{1, 36, 36}, {2, 36, 36}, {1, 36, 72}, {2, 48, 36}, {1, 36, 36}}},
        {"wide and tall blocks", {{3, 120, 200}, {3, 96, 36}, {5, 120, 36}, {4, 36, 300}}},
        {"all orders apart", {{1, 36, 36}, {2, 36, 36}, {3, 36, 36}, {4, 36, 36}, {5, 36, 36}}},
    };
    const RECT sheet{80, 20, 570, 370};
    for (const SCase& c : cases)
    {
        s32 right = 0;
        s32 bottom = 0;
        const std::vector<POINT> at = FctPlaceRecords(c.records, sheet, 144, 24, right, bottom);
        ASSERT_EQ(at.size(), c.records.size()) << c.name;
        std::vector<RECT> rects;
        for (std::size_t i = 0; i < at.size(); ++i)
        {
            const RECT r{at[i].x, at[i].y, at[i].x + c.records[i].width,
                         at[i].y + c.records[i].height};
            EXPECT_GE(r.left, sheet.left + 144) << c.name << " block " << i;
            EXPECT_GT(r.top, sheet.top) << c.name << " block " << i;
            EXPECT_LE(r.right, right) << c.name << " block " << i;
            EXPECT_LE(r.bottom, bottom) << c.name << " block " << i;
            for (std::size_t j = 0; j < rects.size(); ++j)
            {
                const bool apart = r.left >= rects[j].right || rects[j].left >= r.right ||
                                   r.top >= rects[j].bottom || rects[j].top >= r.bottom;
                EXPECT_TRUE(apart) << c.name << ": blocks " << j << " and " << i << " overlap";
            }
            rects.push_back(r);
        }
    }
}

class CFakeLayoutView : public IFctLayoutView
{
public:
    void SetBusy(bool busy) override { busyCalls.push_back(busy); }
    int CompileQuietly() override { return compileResult; }
    bool IsBlockingResult(int result) const override { return result == 99; }
    s32 GetSnapStep() const override { return 12; }
    RECT GetSheetRect() const override { return RECT{0, 0, 600, 400}; }
    POINT GetBlockSize(u16) const override { return POINT{36, 36}; }
    bool AcceptsExtent(s32 right, s32) override
    {
        extents.push_back(right);
        return right <= acceptedRight;
    }
    s32 GetLargestSheetRight() const override { return acceptedRight; }
    void PlaceBlock(CFctBase& block, POINT position) override
    {
        placed[&block] = position;
    }
    void CreateLinkGraphics() override { ++linkPasses; }
    void BuildMacro(u8 number, const std::vector<CFctBase*>& blocks) override
    {
        macros[number] = blocks;
    }
    bool IsColumnOccupied(s32 x) override
    {
        for (const auto& [block, position] : placed)
        {
            if (x >= position.x && x < position.x + 36)
            {
                return true;
            }
        }
        return false;
    }
    std::vector<SFctPlacedBlock> GetPlacedBlocks() override
    {
        std::vector<SFctPlacedBlock> blocks;
        for (const auto& [block, position] : placed)
        {
            blocks.push_back({block, position.x});
        }
        return blocks;
    }
    bool IsPhysicalOutput(const CFctBase&) const override { return false; }
    void MoveBlockLeft(CFctBase& block, s32 distance) override { placed[&block].x -= distance; }
    void Finish(s32 pitch) override { finishedPitch = pitch; }

    int compileResult = 0;
    s32 acceptedRight = 100000;
    std::vector<bool> busyCalls;
    std::vector<s32> extents;
    std::map<CFctBase*, POINT> placed;
    std::map<u8, std::vector<CFctBase*>> macros;
    int linkPasses = 0;
    s32 finishedPitch = 0;
};

SBlocDiagramme* Record(u16 number, u32 order)
{
    auto* record = static_cast<SBlocDiagramme*>(DllAllocCallback(sizeof(SBlocDiagramme)));
    std::memset(record, 0, sizeof *record);
    record->number = number;
    record->type = 2;
    record->blockOrder = order;
    return record;
}

class FctLayoutOfAGraph : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FctUseInstalledFrenchTexts();
        graph.InitDiagramme(&document);
        SBlocDiagramme** table = graph.GetDiagrammeBlocks();
        table[0] = Record(0, 1);
        table[1] = Record(0x0101, 2);
        table[2] = Record(0x0102, 3);
    }
    void TearDown() override
    {
        // Records no block took stay the test's to free.
        SBlocDiagramme** table = graph.GetDiagrammeBlocks();
        for (int i = 0; i < 3; ++i)
        {
            DllFreeCallback(table[i]);
            table[i] = nullptr;
        }
    }

    std::unique_ptr<SModeleLogique> model = MakeGateModel(2, "AND");
    CTestBlockClasses classes{{2}, model.get()};
    CFakeProjectDocument document;
    CFctGraphe& graph = document.graph;
    CFakeLayoutView view;
};

TEST_F(FctLayoutOfAGraph, ABlockingCompilePlacesNothing)
{
    view.compileResult = 99;
    graph.LayoutRebuiltDiagram(view);
    EXPECT_TRUE(view.placed.empty());
    EXPECT_EQ(graph.GetBlockCount(), 0u);
    EXPECT_EQ(view.busyCalls, (std::vector<bool>{true, false}));
}

TEST_F(FctLayoutOfAGraph, ThePitchIsHalvedUntilTheViewAcceptsAndMacrosAreRebuilt)
{
    // Three columns at pitch P reach 3P + P + 36: 612 at 144; 324 at 72, where the least
    // extent, 490, holds. The gap V = 2 x snap 24 halves to 12.
    view.acceptedRight = 500;
    graph.LayoutRebuiltDiagram(view);
    EXPECT_EQ(view.extents, (std::vector<s32>{612, 490}));
    ASSERT_EQ(graph.GetBlockCount(), 3u);
    const std::vector<CFctBase*> blocks = graph.GetBlocks();
    EXPECT_EQ(view.placed[blocks[0]], (POINT{72, 12}));
    EXPECT_EQ(view.placed[blocks[1]], (POINT{144, 12}));
    EXPECT_EQ(view.placed[blocks[2]], (POINT{216, 12})) << "bands of 36 are not closed";
    EXPECT_EQ(view.finishedPitch, 72);
    EXPECT_EQ(view.linkPasses, 1);
    ASSERT_EQ(view.macros.size(), 1u);
    ASSERT_EQ(view.macros[1].size(), 2u);
    EXPECT_EQ(view.macros[1][0]->GetNumber(), 1) << "renumbered to its low byte";
    EXPECT_EQ(view.macros[1][1]->GetNumber(), 2);
    EXPECT_EQ(view.busyCalls, (std::vector<bool>{true, false}));
    for (SBlocDiagramme*& entry : std::vector<SBlocDiagramme*>(graph.GetDiagrammeBlocks(),
                                                               graph.GetDiagrammeBlocks() + 3))
    {
        EXPECT_EQ(entry, nullptr) << "the records went to their blocks";
    }
}

/// A program of more columns than the widest sheet holds at the pitch of its widest block: the
/// pitch stops there and the columns wrap into bands, no block over another.
class FctLayoutOfAWideGraph : public FctLayoutOfAGraph
{
protected:
    void SetUp() override
    {
        FctUseInstalledFrenchTexts();
        graph.InitDiagramme(&document);
        SBlocDiagramme** table = graph.GetDiagrammeBlocks();
        for (int i = 0; i < kRecords; ++i)
            table[i] = Record(static_cast<u16>(i + 1), static_cast<u32>(i + 1));
    }
    void TearDown() override
    {
        SBlocDiagramme** table = graph.GetDiagrammeBlocks();
        for (int i = 0; i < kRecords; ++i)
        {
            DllFreeCallback(table[i]);
            table[i] = nullptr;
        }
    }

    static constexpr int kRecords = 20;
};

TEST_F(FctLayoutOfAWideGraph, PastTheSmallestPitchTheColumnsWrapIntoBandsWithoutOverlap)
{
    view.acceptedRight = 600;
    graph.LayoutRebuiltDiagram(view);
    // 20 columns reach 21P + 36: 3060 at 144, 1548 at 72, 792 at 36; 18 would lay the 36-wide
    // blocks over each other.
    EXPECT_EQ(view.extents, (std::vector<s32>{3060, 1548, 792}));
    ASSERT_EQ(view.placed.size(), static_cast<std::size_t>(kRecords));
    std::vector<RECT> rects;
    for (const auto& [block, at] : view.placed)
    {
        const RECT r{at.x, at.y, at.x + 36, at.y + 36};
        EXPECT_LE(r.right + 36, 600) << "inside the band";
        for (const RECT& other : rects)
        {
            const bool apart = r.left >= other.right || other.left >= r.right ||
                               r.top >= other.bottom || other.top >= r.bottom;
            EXPECT_TRUE(apart) << "blocks at (" << r.left << ", " << r.top << ") and ("
                               << other.left << ", " << other.top << ") overlap";
        }
        rects.push_back(r);
    }
    EXPECT_EQ(view.finishedPitch, 36);
}

} // namespace
