// Guards the block manager's numbering and insertion rules: numbers given after a full turn
// would be duplicates (37669, 37672 instead), the 256th block of a sheet and the blocks the
// mode limits or the library slots refuse are added with their reason and leave at the flush,
// library slots are taken once per type and given back with its last block, and the diagram
// table stays packed and sorted; a text is found in the labels and comments of the blocks and
// of the macros' blocks; every block redraws as a whole.
#include "../CNullEditingDocument.h"
#include "../FctManagerTestSupport.h"

#include "app/CRecordingMessageSink.h"
#include "app/IhmMessages.h"
#include "base/BaseDeletedFunctions.h"
#include "base/BaseSubscriptions.h"
#include "base/CBaseAbonne.h"
#include "fct/registry/CFctInfo.h"
#include "platform/Cp1252.h"

#include <gtest/gtest.h>

namespace
{

// The tests work either on manager, a plain CFctGestFonction, or on document.graph, the document's
// own CFctGraphe, where the sheet limit and the library slots are checked.
class FctManager : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FctUseInstalledFrenchTexts();
        IhmSetMessageSink(&sink);
        // Without a document AddBlock refuses the block and returns 0.
        manager.SetOwner(&document);
    }
    void TearDown() override
    {
        IhmSetMessageSink(nullptr);
        // The list of deleted functions is global; entries left in it would spoil the count of one
        // that the full-sheet test expects.
        BaseClearDeletedFunctions();
    }

    CTestBlock* NewBlock(u16 type = 2) { return new CTestBlock(type, model.get()); }
    static std::string Pending(const CFctBase& block)
    {
        return block.GetPendingMessage() != nullptr ? Cp1252ToUtf8(*block.GetPendingMessage())
                                                    : std::string();
    }
    std::vector<u16> Numbers(const CFctGestFonction& blocks) const
    {
        std::vector<u16> numbers;
        for (CFctBase* block : blocks.GetBlocks())
        {
            numbers.push_back(block->GetNumber());
        }
        return numbers;
    }

    CRecordingMessageSink sink;
    std::unique_ptr<SModeleLogique> model = MakeGateModel(2, "AND");
    CFakeProjectDocument document;
    CFctGestFonction manager;
};

const char* const kSheetFull = "Le nombre maximum de bloc a été atteint pour cette fenêtre.\n"
                               "Veuillez utiliser une MACRO pour ajouter de nouveaux blocs au "
                               "programme.";

// Both series follow the manager's order: blocks count 0, 1, and macros count 1, 2 in the high
// byte, which gives 256 and 512. They all start at 77, so no expected number can be a leftover.
// The inner block is number 0 of macro 1, hence 256 like the macro itself.
TEST_F(FctManager, RenumberingGivesBlocksAndMacrosTheirOwnSeries)
{
    auto* first = NewBlock();
    auto* macro1 = new CTestMacro(0xFB01, nullptr);
    auto* inner = new CTestBlock(2, model.get());
    macro1->inner.AddPlain(inner);
    auto* second = NewBlock();
    auto* macro2 = new CTestMacro(0xFB02, nullptr);
    for (CFctBase* block : std::vector<CFctBase*>{first, macro1, second, macro2})
    {
        block->SetNumber(77);
        manager.AddPlain(block);
    }
    manager.RenumberBlocks();
    EXPECT_EQ(Numbers(manager), (std::vector<u16>{0, 256, 1, 512}));
    EXPECT_EQ(manager.GetNextBlockNumber(), 2);
    EXPECT_EQ(inner->GetNumber(), 256) << "the inner blocks follow their macro's number";
}

TEST_F(FctManager, BlocksTakeTheNextFreeNumberAndNeverAUsedOne)
{
    // 0 and 2 used: the next blocks take 1, then 3.
    for (u16 number : {0, 2})
    {
        auto* block = NewBlock();
        block->SetNumber(number);
        manager.AddPlain(block);
    }
    auto* a = NewBlock();
    auto* b = NewBlock();
    ASSERT_NE(manager.AddBlock(a, true), 0);
    ASSERT_NE(manager.AddBlock(b, true), 0);
    EXPECT_EQ(a->GetNumber(), 1);
    EXPECT_EQ(b->GetNumber(), 3);

    // Every low byte in use (blocks added as a load adds them): one full turn, no number.
    CFctGestFonction full;
    full.SetOwner(&document);
    // AddPlain does not apply the sheet limit, which is how 256 blocks get in here.
    for (int number = 0; number < 256; ++number)
    {
        auto* block = NewBlock();
        block->SetNumber(static_cast<u16>(number));
        full.AddPlain(block);
    }
    // Starting in the middle makes the search run from 17 to 255 and then from 0 to 16 before it
    // gives up.
    full.SetNextBlockNumber(17);
    EXPECT_FALSE(full.NextFreeBlockNumber());
    EXPECT_EQ(full.GetNextBlockNumber(), 17) << "the search ends where it started";
}

// A macro's number sits in the high byte and runs from 1 to 64, so the last one is 64 << 8, or
// 16384. The macros all share type 0xFB01: the limit is on instances, not on types.
TEST_F(FctManager, TheSixtyFifthMacroIsRefusedInsteadOfSharingANumber)
{
    for (int number = 1; number <= 63; ++number)
    {
        auto* macro = new CTestMacro(0xFB01, nullptr);
        macro->SetNumber(static_cast<u16>(number << 8));
        manager.AddPlain(macro);
    }
    manager.SetNextMacroNumber(64);
    auto* last = new CTestMacro(0xFB01, nullptr);
    auto* innerOfLast = new CTestBlock(2, model.get());
    // The inner block goes in before its macro has a number, so adding the macro must pass the
    // number down to it.
    last->inner.AddPlain(innerOfLast);
    ASSERT_NE(manager.AddBlock(last, true), 0);
    EXPECT_EQ(last->GetNumber(), 64 << 8);
    EXPECT_EQ(innerOfLast->GetNumber(), 64 << 8);
    EXPECT_EQ(last->GetPendingMessage(), nullptr);

    // All 64 in use; the search would come back to 1, a number already taken.
    auto* extra = new CTestMacro(0xFB01, nullptr);
    // Nonzero although the macro is refused: the manager takes it with the reason as its pending
    // message, and the flush then removes it.
    ASSERT_NE(manager.AddBlock(extra, true), 0);
    EXPECT_EQ(Pending(*extra), "Le nombre maximum de macro à été atteint.");
    EXPECT_EQ(extra->GetNumber(), 0) << "no number of another macro";
    // The mask 0xFF00 compares the macro part alone. This fetches macro 1, where the search would
    // wrap to, and shows that it was not marked in place of the new one.
    EXPECT_EQ(manager.FindByNumber(1 << 8, 0xFF00)->GetPendingMessage(), nullptr);
    manager.FlushPendingBlocks();
    EXPECT_EQ(manager.GetBlockCount(), 64u);
}

// The limit is on the count of blocks, not on their numbers: the 255 accepted blocks hold 0 to
// 254, so number 255 is still free when the next block is refused.
TEST_F(FctManager, TheTwoHundredFiftySixthBlockOfASheetLeavesAtTheFlush)
{
    CFctGraphe& graph = document.graph;
    for (int i = 0; i < 255; ++i)
    {
        auto* block = NewBlock();
        ASSERT_NE(graph.AddBlock(block, true), 0);
        ASSERT_EQ(block->GetPendingMessage(), nullptr) << i;
        ASSERT_EQ(block->GetNumber(), i);
    }
    auto* refused = NewBlock();
    ASSERT_NE(graph.AddBlock(refused, true), 0) << "added with its reason, not left to the caller";
    EXPECT_EQ(Pending(*refused), kSheetFull);
    EXPECT_EQ(graph.GetBlockCount(), 256u);

    graph.FlushPendingBlocks();
    EXPECT_EQ(graph.GetBlockCount(), 255u);
    ASSERT_EQ(BaseGetDeletedFunctions().size(), 1u);
    const std::string entry = Cp1252ToUtf8(BaseGetDeletedFunctions()[0]);
    // The entry starts with a line of its own before the reason. Only the first line break is cut
    // at, since the reason contains one too.
    EXPECT_EQ(entry.substr(entry.find('\n') + 1), kSheetFull);
}

TEST_F(FctManager, RefusedAddsAreLeftToTheCaller)
{
    CFctGestFonction withoutDocument;
    // A result of 0 leaves the block with the caller. Had the manager kept it as well, this
    // pointer would delete a block that the manager still held.
    std::unique_ptr<CTestBlock> block(NewBlock());
    EXPECT_EQ(withoutDocument.AddBlock(block.get(), true), 0);
    EXPECT_EQ(withoutDocument.GetBlockCount(), 0u);
    EXPECT_EQ(manager.AddBlock(nullptr, true), 0);
}

// The slots belong to the type, not to each block. Of 10 free slots the first block takes 4,
// leaving 6, and the second takes none. Removing the first gives nothing back; removing the second
// returns the 4.
TEST_F(FctManager, ALibraryTypeTakesItsSlotsOnceAndGivesThemBackWithItsLastBlock)
{
    CFctGraphe& graph = document.graph;
    auto libraryModel = MakeGateModel(300, "POMPE");
    auto* first = new CTestLibraryBlock(300, libraryModel.get(), 4);
    auto* second = new CTestLibraryBlock(300, libraryModel.get(), 4);
    ASSERT_NE(graph.AddBlock(first, true), 0);
    EXPECT_EQ(document.freeSlots, 6u);
    ASSERT_NE(graph.AddBlock(second, true), 0);
    EXPECT_EQ(document.freeSlots, 6u) << "the type holds its slots already";

    graph.RemoveBlock(first);
    EXPECT_EQ(document.freeSlots, 6u) << "a block of the type remains";
    graph.RemoveBlock(second);
    EXPECT_EQ(document.freeSlots, 10u);
    // RemoveBlock takes a block out without deleting it. Both are deleted here, before the local
    // libraryModel that they were built on is destroyed.
    delete first;
    delete second;
}

TEST_F(FctManager, ALibraryBlockNeedingMoreSlotsThanAreFreeCarriesBothReasons)
{
    document.freeSlots = 3;
    auto libraryModel = MakeGateModel(300, "POMPE");
    auto* block = new CTestLibraryBlock(300, libraryModel.get(), 4);
    ASSERT_NE(document.graph.AddBlock(block, true), 0);
    EXPECT_EQ(Pending(*block),
              "Fonction POMPE (300) : Le nombre maximum de slots du contrôleur est atteint.");
    EXPECT_EQ(document.freeSlots, 3u);
    document.graph.FlushPendingBlocks();
    // The block needs 4 slots and only 3 are free, so it takes none. If its departure released 4
    // all the same, the count would wrongly reach 7.
    EXPECT_EQ(document.freeSlots, 3u) << "slots never taken are not given back";
}

TEST_F(FctManager, AModeLimitCountsItsTypeInAndOut)
{
    auto* info = new CFctInfo(2);
    info->rule = CFctInfo::kLimited;
    info->maximum = 1;
    document.limits.SetOwnsObjects(true);
    document.limits.Add(info);

    auto* kept = NewBlock();
    auto* refused = NewBlock();
    ASSERT_NE(manager.AddBlock(kept, true), 0);
    ASSERT_NE(manager.AddBlock(refused, true), 0);
    EXPECT_EQ(kept->GetPendingMessage(), nullptr);
    EXPECT_EQ(Pending(*refused),
              "Le nombre maximum d'exemplaire de la fonction AND a été atteint.");
    // A refused block counts as an instance for as long as it is in the manager, so the count
    // stands above the maximum of 1 until the flush.
    EXPECT_EQ(info->instances, 2u);
    manager.FlushPendingBlocks();
    EXPECT_EQ(info->instances, 1u) << "the refused block counts out again";
    manager.RemoveBlock(kept);
    EXPECT_EQ(info->instances, 0u);
    delete kept;
}

// The table is a run of pointers without gaps, closed by a null. The blocks enter in the order 9,
// 3, 7, 1, 5; taking out 7 moves the last two down and leaves 9, 3, 1, 5 and the null. Sorting by
// number is a separate step.
TEST_F(FctManager, TheDiagramTableStaysPackedAndSorted)
{
    ASSERT_EQ(manager.AllocDiagramme(), 1);
    std::vector<CTestBlock*> blocks;
    for (u16 number : {9, 3, 7, 1, 5})
    {
        blocks.push_back(NewBlock());
        blocks.back()->SetNumber(number);
        manager.AddPlain(blocks.back());
    }
    ASSERT_TRUE(manager.RebuildDiagrammeTable());
    // The same pointer is read again after the removal and the sort, so both must work in place.
    SBlocDiagramme** table = manager.GetDiagrammeBlocks();

    EXPECT_EQ(manager.RemoveFromDiagramme(blocks[2]), 1);
    const std::vector<SBlocDiagramme*> expected = {
        blocks[0]->GetBlocDiagramme(), blocks[1]->GetBlocDiagramme(), blocks[3]->GetBlocDiagramme(),
        blocks[4]->GetBlocDiagramme()};
    EXPECT_EQ(std::vector<SBlocDiagramme*>(table, table + 4), expected);
    EXPECT_EQ(table[4], nullptr);

    EXPECT_EQ(manager.RemoveFromDiagramme(blocks[2]), 1) << "absent: nothing changes";
    EXPECT_EQ(std::vector<SBlocDiagramme*>(table, table + 4), expected);
    EXPECT_EQ(manager.RemoveFromDiagramme(nullptr), 0);

    FctSortDiagrammeBlocks(table);
    std::vector<u16> numbers;
    for (int i = 0; table[i] != nullptr; ++i)
    {
        numbers.push_back(table[i]->number);
    }
    EXPECT_EQ(numbers, (std::vector<u16>{1, 3, 5, 9}));
    // The function adds to the value passed in, so a caller must set it first. Here 1020 + 4 makes
    // 1024, which is accepted; the second call goes on from there to 1028, which is not.
    u32 count = 1020;
    EXPECT_TRUE(FctCountDiagrammeBlocks(table, &count));
    EXPECT_EQ(count, 1024u);
    EXPECT_FALSE(FctCountDiagrammeBlocks(table, &count));

    CFctGestFonction withoutDiagram;
    // AllocDiagramme has not been called on this manager, so it has no table to change and both
    // calls return 0.
    EXPECT_EQ(withoutDiagram.RemoveFromDiagramme(blocks[0]), 0);
    EXPECT_EQ(withoutDiagram.AddToDiagramme(blocks[0]->GetBlocDiagramme()), 0);
}

// Macro types run from 0xFB01 to 0xFB40, 64 values in all. Macro numbers start at 256, or 0x0100,
// the first value whose high byte is not zero.
TEST(FctNumbers, MacroTypesAndNumbers)
{
    EXPECT_FALSE(FctIsMacroType(0xFB00));
    EXPECT_TRUE(FctIsMacroType(0xFB01));
    EXPECT_TRUE(FctIsMacroType(0xFB40));
    EXPECT_FALSE(FctIsMacroType(0xFB41));
    EXPECT_FALSE(FctIsMacroNumber(255));
    EXPECT_TRUE(FctIsMacroNumber(256));
}

TEST_F(FctManager, SearchesFindBlocksByNumberLabelAndPinRecord)
{
    auto* a = NewBlock();
    auto* b = NewBlock(3);
    a->SetNumber(4);
    b->SetNumber(0x0105);
    manager.AddPlain(a);
    manager.AddPlain(b);
    EXPECT_EQ(manager.FindByNumber(4, 0xFFFF), a);
    // The mask applies to both numbers: 0x0205 and 0x0105 share the low byte 05, so b is found
    // although the macro parts differ.
    EXPECT_EQ(manager.FindByNumber(0x0205, 0x00FF), b);
    EXPECT_EQ(manager.FindByNumberMasked(0x0105, 0xFFFF, kKindMacro), nullptr);
    // No expected index is 9, so a search that finds the owner but does not write the index is
    // noticed.
    u8 index = 9;
    EXPECT_EQ(manager.FindInputOwner(b->GetInputSource(1), &index), b);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(manager.FindSetpointOwner(a->GetSetpointLinks(0), &index), a);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(manager.FindOutputOwner(nullptr, &index), nullptr);
    EXPECT_EQ(manager.FindByLabel(a->GetLabel(true), 0), a);
    EXPECT_EQ(manager.FindByLabel(a->GetLabel(true), 3), nullptr);
}

/// A graphic of a block: its block graphic or one of its ladder cells.
class CSearchedGraphic : public CBaseAbonne
{
public:
    // FindText chooses among a block's subscribers by this type: view kind 0 takes the block
    // graphics, 1 the ladder cells.
    explicit CSearchedGraphic(TYPE_OBJET type) { SetType(type); }
    int Notify(CBaseObjet*, u32, void*, u32) override { return 0; }
};

// The search reads the blocks but returns the graphics subscribed to them, hence the subscriptions
// made before it. Number 12 gives the label "B12", which is how "b12" leads to the valve's
// graphic.
TEST_F(FctManager, FindingATextGivesTheGraphicsOfTheBlocksWhoseLabelOrCommentHoldsIt)
{
    auto* pump = NewBlock();
    auto* valve = NewBlock();
    pump->SetNumber(0);
    valve->SetNumber(12);
    pump->SetComment("Pompe de relevage");
    // The texts are in Cp1252, where \xc9 and \xe9 are the upper and lower case of one accented
    // letter. Folding ASCII letters alone would miss the search for it below.
    valve->SetComment("Vanne \xc9T\xc9 2");
    manager.AddPlain(pump);
    manager.AddPlain(valve);
    CSearchedGraphic pumpGraphic(kTypeBlockGraphic);
    CSearchedGraphic valveGraphic(kTypeBlockGraphic);
    CSearchedGraphic valveCell(kTypeLadderCell);
    BaseSubscribe(pump, &pumpGraphic);
    BaseSubscribe(valve, &valveGraphic);
    BaseSubscribe(valve, &valveCell);

    struct Case
    {
        const char* name;
        std::string pattern;
        bool matchCase;
        bool wholeWord;
        int viewKind;
        std::vector<const CBaseObjet*> found;
    };
    // "releva" is found inside "relevage" but not as a whole word, while "de" stands between
    // spaces and passes. "E" occurs several times in the pump's comment, yet its graphic is listed
    // once.
    const Case cases[] = {
        {"a label", "b12", false, false, 0, {&valveGraphic}},
        {"a comment whatever its case", "POMPE", false, false, 0, {&pumpGraphic}},
        {"accented letters upper-cased", "\xe9t\xe9", false, true, 0, {&valveGraphic}},
        {"a case that differs", "POMPE", true, false, 0, {}},
        {"the case it has", "Pompe", true, false, 0, {&pumpGraphic}},
        {"part of a word", "releva", false, false, 0, {&pumpGraphic}},
        {"part of a word, as a whole word", "releva", false, true, 0, {}},
        {"a whole word", "de", false, true, 0, {&pumpGraphic}},
        {"in both", "E", false, false, 0, {&pumpGraphic, &valveGraphic}},
        {"the ladder view gives the cells", "B12", false, false, 1, {&valveCell}},
        {"nothing", "", false, false, 0, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The list must not own what it receives, as the graphics are locals of this test. A new
        // one for each case keeps earlier finds out of the comparison.
        CBaseGestObjet result;
        manager.FindText(c.pattern, &result, c.matchCase, c.wholeWord, c.viewKind);
        std::vector<const CBaseObjet*> found;
        for (POSITION at = result.GetHeadPosition(); at != nullptr;)
        {
            found.push_back(result.GetNext(at));
        }
        EXPECT_EQ(found, c.found);
    }
}

// The text is in the comment of a block that belongs to the definition, not to the instance held
// by the manager. The search has to go from the instance to its definition to reach it.
TEST_F(FctManager, FindingATextLooksIntoTheDefinitionOfEachMacroInstance)
{
    auto* definition = new CTestMacroDef(0xFB01, 1);
    auto* inside = NewBlock();
    inside->SetComment("filtre");
    definition->AddPlain(inside);
    auto* macro = new CTestMacro(0xFB01, definition);
    macro->SetNumber(256);
    manager.AddPlain(macro);
    CSearchedGraphic insideGraphic(kTypeBlockGraphic);
    BaseSubscribe(inside, &insideGraphic);
    CBaseGestObjet result;
    manager.FindText("FILTRE", &result, false, false, 0);
    ASSERT_EQ(result.GetCount(), 1u);
    EXPECT_EQ(result.GetHead(), &insideGraphic);
    // The macro instance refers to the definition, so the instance is deleted first.
    manager.DeleteAll();
    delete definition;
}

/// Records the blocks the program frame is asked to refresh.
class CRedrawRecordingDocument : public CNullEditingDocument
{
public:
    int GetUndoDepth() const override { return 0; }
    void BeginUndoAction(const std::string&) override {}
    void EndUndoAction() override {}
    void RedrawBlock(CFctBase& block, int a, int b) override { redrawn.push_back({&block, a, b}); }

    struct SRedraw
    {
        const CFctBase* block;
        int a;
        int b;
        // Lets the expected and recorded lists be compared as vectors, by block address and both
        // numbers.
        bool operator==(const SRedraw&) const = default;
    };
    std::vector<SRedraw> redrawn;
};

TEST_F(FctManager, RedrawingAllRedrawsEveryBlockAsAWhole)
{
    CRedrawRecordingDocument editing;
    // This sets a global pointer to a local object. It is cleared before the test ends, or later
    // code would reach a destroyed document.
    FctSetEditingDocument(&editing);
    auto* first = NewBlock();
    auto* second = NewBlock();
    manager.AddPlain(first);
    manager.AddPlain(second);
    manager.RedrawAll();
    FctSetEditingDocument(nullptr);
    EXPECT_EQ(editing.redrawn,
              (std::vector<CRedrawRecordingDocument::SRedraw>{{first, 3, 1}, {second, 3, 1}}));
}

} // namespace
