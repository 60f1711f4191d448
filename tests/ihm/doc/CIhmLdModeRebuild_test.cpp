// Guards the ladder elements that an operating mode gives a program: the grid's rung count,
// one record per limit with its base code, the inputs and outputs numbered across the limits
// of the controller and from 1 on each extension, the key masks, the program's blocks taken
// again by number and type, the old cells kept, a Cancel that leaves program, restrictions
// and controller as they were, and a program reopened or undone that keeps its blocks' order.

#include "DocFixture.h"

#include "dev/CDevCatalogue.h"
#include "dev/CDevJ9.h"
#include "dev/CDevModeFonc.h"
#include "dev/CDevRemarqBloc.h"
#include "fct/blocks/ladder/CFctLdDispatcher.h"
#include "fct/core/CFctBase.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/core/FctParamLookup.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/diagram/CFctGroupe.h"

#include <cstring>

namespace
{

using LadderRebuild = DocTest;

struct SLimit
{
    u16 type;
    s16 count;
    char letter;
    s32 first;     ///< index of the first element's index character
    s32 extension; ///< -1: no EXTENSION property
};

/// A ladder controller whose one mode has these element limits, and a grid limit of `rungs`
/// rows (none when 0).
std::unique_ptr<CDevJ9> MakeLadderController(const char* reference,
                                             const std::vector<SLimit>& limits, s32 rungs)
{
    auto controller = std::make_unique<CDevJ9>();
    std::memcpy(controller->GetModel().reference, reference, 8);
    controller->StorePristineModel();
    CDevModeFonc& mode = controller->AddMode(1);
    if (rungs != 0)
    {
        mode.AddBlockLimit(159, CDevRemarqBloc::kRuleLimited, 1)
            .AddProperty(CDevRemarqBloc::kPropMaxLadderLine, rungs);
    }
    for (const SLimit& l : limits)
    {
        CDevRemarqBloc& limit =
            mode.AddBlockLimit(static_cast<s16>(l.type), CDevRemarqBloc::kRuleLimited, l.count);
        limit.AddProperty(CDevRemarqBloc::kPropLetter, l.letter);
        limit.AddProperty(CDevRemarqBloc::kPropFirstNumber, l.first);
        if (l.extension >= 0)
        {
            limit.AddProperty(CDevRemarqBloc::kPropExtension, l.extension);
        }
    }
    controller->SelectMode(1);
    return controller;
}

const CFctLdDispatcher* Grid(CIhmProjetDoc& document)
{
    return dynamic_cast<const CFctLdDispatcher*>(document.GetGraphe()->FindDispatcher());
}

u16 Number(char letter, int index)
{
    return FctMakeBlockNumber(static_cast<u8>(letter), static_cast<u8>(index));
}

} // namespace

TEST_F(LadderRebuild, ElementsAreNumberedAcrossLimitsAndFromOneOnEachExtension)
{
    SDocHarness harness(true);
    ASSERT_TRUE(harness.document->OnNewDocument());
    CIhmProjetDoc& document = *harness.document;
    const std::vector<SLimit> limits = {
        {161, 3, 'I', 0, -1}, {161, 2, 'I', 3, 0}, {161, 2, 'I', 5, 1},
        {166, 2, 'O', 0, -1}, {166, 2, 'O', 2, 2}, {162, 7, 'Z', 0, -1},
    };
    ASSERT_TRUE(
        document.ChangeControllerModel(*MakeLadderController("LD000001", limits, 50), true));

    // number | module << 5: the controller's inputs 1-5 across two limits, the extension at
    // position 1 (module 2) from 1, the controller's outputs 1-2, position 2 (module 3) from 1.
    struct Expected
    {
        u16 type;
        u16 number;
        s32 value; ///< physical number, or key mask for the keys
    };
    const std::vector<Expected> expected = {
        {159, 0, 0},
        {161, Number('I', 0), 1},
        {161, Number('I', 1), 2},
        {161, Number('I', 2), 3},
        {161, Number('I', 3), 4},
        {161, Number('I', 4), 5},
        {161, Number('I', 5), 1 | 2 << 5},
        {161, Number('I', 6), 2 | 2 << 5},
        {166, Number('O', 0), 1},
        {166, Number('O', 1), 2},
        {166, Number('O', 2), 1 | 3 << 5},
        {166, Number('O', 3), 2 | 3 << 5},
        {162, Number('Z', 0), 32},
        {162, Number('Z', 1), 16},
        {162, Number('Z', 2), 8},
        {162, Number('Z', 3), 4},
        {162, Number('Z', 4), 2},
        {162, Number('Z', 5), 1},
        {162, Number('Z', 6), 4},
    };
    const std::vector<CFctBase*> blocks = document.GetGraphe()->GetBlocks();
    ASSERT_EQ(blocks.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(blocks[i]->GetType(), expected[i].type);
        EXPECT_EQ(blocks[i]->GetNumber(), expected[i].number);
        if (expected[i].type == 162)
        {
            EXPECT_EQ(blocks[i]->GetParam(0), expected[i].value);
        }
        else if (expected[i].type != 159)
        {
            EXPECT_EQ(FctParamValueByPattern("N0_SORTIE_PHYSIQUE", *blocks[i]), expected[i].value);
        }
    }

    // One record per limit; a base code is the codes of the records before it (each element
    // one contact code and one per coil kind: inputs and keys 1, outputs 5) plus 2.
    const CFctLdDispatcher* grid = Grid(document);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetRungCount(), 50);
    EXPECT_EQ(grid->GetKind(), 0xFFFFu) << "the kind of a grid the document built";
    struct Record
    {
        s32 symbol;
        u8 count;
        char firstChar;
        u16 baseCode;
    };
    const std::vector<Record> records = {
        {'I', 3, '1', 2}, {'I', 2, '4', 5},  {'I', 2, '6', 7},
        {'O', 2, '1', 9}, {'O', 2, '3', 19}, {'Z', 7, '1', 29},
    };
    int position = grid->GetRecordsStart();
    for (const Record& r : records)
    {
        SCOPED_TRACE(r.baseCode);
        SLdElementRecord record;
        ASSERT_TRUE(grid->ReadNextElementRecord(position, record));
        EXPECT_EQ(record.symbol, r.symbol);
        EXPECT_EQ(record.elementCount, r.count);
        EXPECT_EQ(record.firstIndexChar, r.firstChar);
        EXPECT_EQ(record.baseCode, r.baseCode);
    }
    EXPECT_EQ(position, 0) << "no record past the limits'";

    // Each limit's type and letter is a group of the restrictions, over the program graph.
    CFctModeFonc& restrictions = document.GetModeRestrictions();
    ASSERT_EQ(restrictions.GetGroupCount(), 3u);
    for (u16 i = 0; i < 3; ++i)
    {
        const CFctGroupe* group = restrictions.FindGroup(i);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->graph, document.GetGraphe());
    }
}

TEST_F(LadderRebuild, TheGridGetsTheModesRowsOr120AndAtMost255)
{
    struct Case
    {
        const char* name;
        s32 rungs; ///< 0: the mode has no grid limit
        int expected;
    };
    for (const Case& c :
         {Case{"no grid limit", 0, 120}, Case{"80 rows", 80, 80}, Case{"above a byte", 300, 255}})
    {
        SCOPED_TRACE(c.name);
        SDocHarness harness(true);
        ASSERT_TRUE(harness.document->OnNewDocument());
        ASSERT_TRUE(harness.document->ChangeControllerModel(
            *MakeLadderController("LD000001", {{161, 2, 'I', 0, -1}}, c.rungs), true));
        const CFctLdDispatcher* grid = Grid(*harness.document);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->GetRungCount(), c.expected);
    }
}

TEST_F(LadderRebuild, TheProgramsBlocksOfNumberAndTypeStayWithTheirCells)
{
    SDocHarness harness(true);
    ASSERT_TRUE(harness.document->OnNewDocument());
    CIhmProjetDoc& document = *harness.document;
    const std::vector<SLimit> wide = {{161, 4, 'I', 0, -1}, {166, 2, 'O', 0, -1}};
    ASSERT_TRUE(document.ChangeControllerModel(*MakeLadderController("LD000001", wide, 10), true));
    std::vector<CFctBase*> before = document.GetGraphe()->GetBlocks();
    ASSERT_EQ(before.size(), 7u);
    CFctBase* input2 = before[2];
    CFctBase* output1 = before[5];
    input2->SetComment("kept");
    auto* grid = const_cast<CFctLdDispatcher*>(Grid(document));
    grid->SetCellContact(0, 0, 'I', 1);
    grid->SetCellWire(0, 1, true);
    grid->SetCellCoil(0, 5, 'O', 0, 2);
    grid->SetCellContact(3, 0, 'i', 3);
    // A key that carries an input's number is no input.
    CFctBase* key = AddBlock(document, 162);
    ASSERT_NE(key, nullptr);
    key->SetNumber(Number('I', 0));

    // Outputs first, then fewer inputs: the records, and so the codes, change order.
    const std::vector<SLimit> narrow = {{166, 2, 'O', 0, -1}, {161, 2, 'I', 0, -1}};
    harness.dialogs.listAnswer = true;
    ASSERT_TRUE(
        document.ChangeControllerModel(*MakeLadderController("LD000002", narrow, 10), true));
    ASSERT_EQ(harness.dialogs.listsShown.size(), 1u);
    EXPECT_EQ(harness.dialogs.listsShown[0].size(), 3u) << "I3, I4 and the key";

    const std::vector<CFctBase*> after = document.GetGraphe()->GetBlocks();
    ASSERT_EQ(after.size(), 5u);
    EXPECT_EQ(after[1], output1);
    EXPECT_EQ(after[4], input2);
    EXPECT_EQ(input2->GetComment(), "kept");
    const CFctLdDispatcher* rebuilt = Grid(document);
    ASSERT_NE(rebuilt, nullptr);
    s32 letter = 0;
    u8 number = 0;
    u8 subIndex = 0;
    ASSERT_EQ(rebuilt->DecodeCell(0, 0, letter, number, &subIndex), 1);
    EXPECT_EQ(letter, 'I');
    EXPECT_EQ(number, 1);
    EXPECT_TRUE(rebuilt->IsWire(0, 1));
    ASSERT_EQ(rebuilt->DecodeCell(0, 5, letter, number, &subIndex), 1);
    EXPECT_EQ(letter, 'O');
    EXPECT_EQ(number, 0);
    EXPECT_EQ(subIndex, 3);
    EXPECT_EQ(rebuilt->GetCellCode(3, 0), 0) << "I4 is gone, and its cell";
}

TEST_F(LadderRebuild, CancelKeepsProgramRestrictionsAndController)
{
    SDocHarness harness(true);
    ASSERT_TRUE(harness.document->OnNewDocument());
    CIhmProjetDoc& document = *harness.document;
    ASSERT_TRUE(document.ChangeControllerModel(
        *MakeLadderController("LD000001", {{161, 3, 'I', 0, -1}, {162, 2, 'Z', 0, -1}}, 10), true));
    const std::vector<CFctBase*> before = document.GetGraphe()->GetBlocks();
    const CFctLdDispatcher* grid = Grid(document);
    const std::vector<s32> inputNumbers = {
        FctParamValueByPattern("N0_SORTIE_PHYSIQUE", *before[1]),
        FctParamValueByPattern("N0_SORTIE_PHYSIQUE", *before[3])};

    // Inputs on an extension now, and no keys: the keys would go.
    harness.dialogs.listAnswer = false;
    EXPECT_FALSE(document.ChangeControllerModel(
        *MakeLadderController("LD000002", {{161, 3, 'I', 0, 1}}, 20), true));
    ASSERT_EQ(harness.dialogs.listsShown.size(), 1u);
    EXPECT_EQ(harness.dialogs.listsShown[0].size(), 2u);
    EXPECT_EQ(document.GetGraphe()->GetBlocks(), before);
    EXPECT_EQ(Grid(document), grid);
    EXPECT_EQ(grid->GetRungCount(), 10);
    EXPECT_EQ(FctParamValueByPattern("N0_SORTIE_PHYSIQUE", *before[1]), inputNumbers[0]);
    EXPECT_EQ(FctParamValueByPattern("N0_SORTIE_PHYSIQUE", *before[3]), inputNumbers[1]);
    EXPECT_EQ(document.GetController()->GetReference(), "LD000001");
    EXPECT_EQ(document.GetModeRestrictions().GetGroupCount(), 2u);
}

TEST_F(LadderRebuild, AReopenedOrUndoneProgramKeepsTheOrderOfItsBlocks)
{
    // The load and the undo rebuild the elements of the catalogue's mode as well.
    CDevCatalogue catalogue;
    ASSERT_TRUE(catalogue.LoadCatalogue(std::string(J9_SOURCE_DIR) +
                                        "/tests/data/dev/small/J9dc15_ctlg.tj9"));
    const auto* listed = dynamic_cast<const CDevJ9*>(catalogue.FindDevice("FJ9T20A"));
    ASSERT_NE(listed, nullptr);
    CDevJ9 model;
    model.CopyFrom(*listed);
    model.SelectMode(1);

    const u32 firstId = g_NextObjectId + 1;
    SDocHarness harness(true);
    harness.host.catalogue = &catalogue;
    ASSERT_TRUE(harness.document->OnNewDocument());
    CIhmProjetDoc& document = *harness.document;
    ASSERT_TRUE(document.ChangeControllerModel(model, false));
    ASSERT_EQ(document.GetGraphe()->GetBlockCount(), 25u) << "the grid, 20 inputs, 4 outputs";
    // Out of the rebuild's order: the grid last, the first input after it.
    CFctGraphe& graph = *document.GetGraphe();
    CFctBase* grid = graph.FindDispatcher();
    CFctBase* input1 = graph.GetBlocks()[1];
    for (CFctBase* block : {grid, input1})
    {
        graph.RemoveBlock(block);
        ASSERT_NE(graph.AddBlock(block, false), 0);
    }
    ASSERT_TRUE(document.OnSaveDocument(TempPath("first.pj9")));

    SDocHarness reopened(true);
    reopened.host.catalogue = &catalogue;
    ASSERT_TRUE(reopened.document->OnOpenDocument(TempPath("first.pj9")))
        << ::testing::PrintToString(Messages());
    EXPECT_TRUE(reopened.dialogs.listsShown.empty());
    ASSERT_TRUE(reopened.document->OnSaveDocument(TempPath("reopened.pj9")));

    const int action = document.BeginUndoableAction("comment");
    ASSERT_NE(action, 0);
    document.GetGraphe()->GetBlocks()[3]->SetComment("changed");
    document.EndUndoableAction(action, false);
    ASSERT_TRUE(document.Undo());
    ASSERT_TRUE(document.OnSaveDocument(TempPath("undone.pj9")));

    const u32 lastId = g_NextObjectId;
    const std::vector<u8> first = WithStableIds(FileBytes(TempPath("first.pj9")), firstId, lastId);
    EXPECT_EQ(WithStableIds(FileBytes(TempPath("reopened.pj9")), firstId, lastId), first);
    EXPECT_EQ(WithStableIds(FileBytes(TempPath("undone.pj9")), firstId, lastId), first);
}
