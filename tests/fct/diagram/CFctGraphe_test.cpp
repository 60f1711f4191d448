// Guards the program graph: numbers inside macros are found through their instance, the
// flattening for the compiler shifts execution orders by n + 2 and fails (with a message) rather
// than leave a record out of a full table, equal macro definitions merge, and a decompiled
// diagram is adopted with its ladder cell flags repaired and every record it does not take
// freed, and the program's used libraries are listed once each, macros included; a macro
// instance built elsewhere enters the program or the macro the macro frame shows (a library
// block without controller binary after the warning), and is left to the caller otherwise.
#include "../FctManagerTestSupport.h"

#include "app/CRecordingMessageSink.h"
#include "app/IhmMessages.h"
#include "base/BaseDeletedFunctions.h"
#include "dll/CDllMetier.h"
#include "dll/DllAllocCallback.h"
#include "fct/diagram/FctNewBlock.h"
#include "platform/Cp1252.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{

// Builds a program graph by hand inside a fake document and checks what the graph's own calls do
// to it. Sheet and Macro put blocks in, a test then compiles, adopts, serializes or removes, and
// Table and Messages read back the record table and the user messages. Sheet adds with AddPlain,
// which keeps the number it is given, while Macro goes through AddBlock, which numbers the
// instance and may merge its definition. Blocks point at the shared gate model, and the message
// sink and the count of destroyed definitions are global state that SetUp and TearDown must reset.
class FctGraph : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FctUseInstalledFrenchTexts();
        IhmSetMessageSink(&sink);
        ASSERT_EQ(graph.InitDiagramme(&document), 1);
        // The counter is static and outlives each test, so the totals of 1 and 2 expected after a
        // merge and a removal hold only if it starts at 0 here.
        CTestMacroDef::destroyed = 0;
    }
    // The global sink pointer refers to a member of this fixture, so it is cleared before that
    // member is destroyed. The list of deleted functions is global too and would carry over to the
    // next test.
    void TearDown() override
    {
        IhmSetMessageSink(nullptr);
        BaseClearDeletedFunctions();
    }

    // Number and order are written before the block is added, and AddPlain leaves them alone, so a
    // test may give several blocks the same number.
    CTestBlock* Sheet(u16 number, u32 order)
    {
        auto* block = new CTestBlock(2, model.get());
        block->SetNumber(number);
        block->GetBlocDiagramme()->blockOrder = order;
        graph.AddPlain(block);
        return block;
    }
    /// A macro instance of the definition with inner blocks of the given execution orders,
    /// added to the graph with a number.
    CTestMacro* Macro(CTestMacroDef* definition, const std::vector<u32>& innerOrders, u32 order)
    {
        auto* macro = new CTestMacro(definition->GetMacroType(), definition);
        for (u32 inner : innerOrders)
        {
            auto* block = new CTestBlock(2, model.get());
            block->GetBlocDiagramme()->blockOrder = inner;
            macro->inner.AddPlain(block);
            // Fills the definition along with the instance until both hold the same number of
            // blocks: three orders give three blocks. A definition that already has enough is not
            // extended.
            if (definition->GetBlockCount() < innerOrders.size())
            {
                definition->AddPlain(new CTestBlock(2, model.get()));
            }
        }
        // This call can delete the definition passed in, when the graph already holds an equal
        // one, so only the instance is used from here on. EXPECT is used because a fatal ASSERT
        // cannot stand in a function that returns a value.
        EXPECT_NE(graph.AddBlock(macro, true), 0);
        macro->GetBlocDiagramme()->type = macro->GetType();
        macro->GetBlocDiagramme()->blockOrder = order;
        return macro;
    }
    // Lists number and execution order in table order. It stops at the first null slot, so it
    // relies on the table being packed; the bound is tested first, which keeps a full table from
    // being read past its end.
    std::vector<std::pair<u16, u32>> Table() const
    {
        std::vector<std::pair<u16, u32>> entries;
        SBlocDiagramme** table = graph.GetDiagrammeBlocks();
        for (int i = 0; i < kDiagrammeMaxBlocks && table[i] != nullptr; ++i)
        {
            entries.emplace_back(table[i]->number, table[i]->blockOrder);
        }
        return entries;
    }
    // Converts the recorded texts to UTF-8 so that accented French compares equal to the literals
    // in the tests.
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const auto& message : sink.GetMessages())
        {
            texts.push_back(Cp1252ToUtf8(message.text));
        }
        return texts;
    }

    CRecordingMessageSink sink;
    // Declared before the document because members are destroyed in reverse order: the graph's
    // blocks hold a raw pointer to this model and must go first.
    std::unique_ptr<SModeleLogique> model = MakeGateModel(2, "AND");
    CFakeProjectDocument document;
    CFctGraphe& graph = document.graph;
};

// Looks at the graph exactly as InitDiagramme in SetUp leaves it. The program option and the input
// filter start at 2, not at zero.
TEST_F(FctGraph, ANewDiagramHasTheHeaderOfANewProgram)
{
    const SDiagramme& diagram = *graph.GetDiagramme();
    EXPECT_STREQ(diagram.title, "Titre");
    EXPECT_STREQ(diagram.author, "Auteur");
    EXPECT_EQ(diagram.programOption, 2);
    EXPECT_EQ(diagram.inputFilter, 2);
    EXPECT_EQ(diagram.cycleFactor, 0);
    EXPECT_EQ(diagram.watchdogAction, 0);
    EXPECT_EQ(diagram.blocks[0], nullptr);
    EXPECT_EQ(graph.GetDocument(), &document);
}

TEST_F(FctGraph, LiveBitsAreTheLowBytesOfTheFirst2048Words)
{
    u8* image = graph.GetLiveImage();
    image[2047 * 4] = 1;
    // The neighbouring byte of the same word is filled so that reading more than the low byte
    // would give something other than 1.
    image[2047 * 4 + 1] = 0xFF;
    // Word 2048 holds a 1 as well, yet its bit must read 0: the limit comes from the index, not
    // from the content of the image.
    image[2048 * 4] = 1;
    EXPECT_EQ(graph.GetBitValue(2047), 1);
    EXPECT_EQ(graph.GetBitValue(2048), 0);
}

TEST_F(FctGraph, NumbersInsideAMacroAreFoundThroughItsInstance)
{
    Sheet(0, 0);
    CTestBlock* one = Sheet(1, 0);
    auto* definition = new CTestMacroDef(0xFB01, 1);
    // The instance gets 256 (0x0100) and its three inner blocks get 256, 257 and 258, so the high
    // byte names the macro and the low byte the block within it.
    CTestMacro* macro = Macro(definition, {0, 0, 0}, 0);
    ASSERT_EQ(macro->GetNumber(), 256);
    const std::vector<CFctBase*> inner = macro->inner.GetBlocks();
    ASSERT_EQ(inner[1]->GetNumber(), 257);

    struct Case
    {
        u16 number;
        u16 mask;
        CFctBase* expected;
    };
    // Mask 0xFFFF asks for one exact block: 257 is the second inner block, and 259 lies just past
    // the third. Mask 0xFF00 compares the high byte alone: 0x0105 becomes 0x0100 and yields the
    // instance itself, while 0x0201 becomes 0x0200, which no macro has.
    const Case cases[] = {
        {257, 0xFFFF, inner[1]}, {0x0105, 0xFF00, macro},   {259, 0xFFFF, nullptr},
        {1, 0xFFFF, one},        {0x0201, 0xFF00, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(graph.FindByNumber(c.number, c.mask), c.expected);
    }
    EXPECT_EQ(graph.CountAllBlocks(), 5u) << "the macro counts as its three inner blocks";
    EXPECT_EQ(graph.CountMacroInstances(), 1u);

    // The blocks stay as they are and only the language changes, so the same lookup that succeeded
    // above now has to fail.
    document.language = IFctProjectDocument::kLanguageLadder;
    EXPECT_EQ(graph.FindByNumber(257, 0xFFFF), nullptr) << "a ladder program has no macros";
}

TEST_F(FctGraph, FlatteningReplacesAMacroByItsInnerRecordsShiftedByNPlusTwo)
{
    // A value other than the initial 0, so that finding 2 in the definition's diagram during its
    // check proves the program header was copied there first.
    graph.GetDiagramme()->watchdogAction = 2;
    Sheet(0, 2);
    Sheet(1, 5);
    Sheet(2, 7);
    auto* definition = new CTestMacroDef(0xFB01, 1);
    definition->checkCode = 9;
    // The macro shares order 5 with block 1. Block 1 must still end up after the inner records,
    // which is why orders equal to the macro's are shifted too: the inner ones take 5 to 7 and
    // block 1 moves to 10. Block 0, at order 2, comes earlier and does not move.
    Macro(definition, {0, 1, 2}, 5);

    int result = 0;
    ASSERT_TRUE(graph.FillDiagrammeForCompile(&result));
    // Orders 5 and more move by 3 + 2; the inner records take the macro's order on theirs.
    const std::vector<std::pair<u16, u32>> expected = {{0, 2},   {1, 10},  {2, 12},
                                                       {256, 5}, {257, 6}, {258, 7}};
    EXPECT_EQ(Table(), expected);
    EXPECT_EQ(definition->checks, 1);
    EXPECT_TRUE(definition->hadDiagramAtCheck);
    EXPECT_EQ(definition->headerByteAtCheck, 2) << "the definition checks under the header";
    EXPECT_EQ(definition->GetDiagramme(), nullptr) << "freed after its use";
    // The code set by the definition's check comes back through the result pointer of the compile
    // call.
    EXPECT_EQ(result, 9);
}

TEST_F(FctGraph, ADefinitionIsCheckedOnceForAllItsInstancesAndAFailingCheckStops)
{
    auto* definition = new CTestMacroDef(0xFB01, 1);
    Macro(definition, {0}, 1);
    // A separate definition object equal to the first, so the two instances must end up sharing a
    // single check.
    Macro(new CTestMacroDef(0xFB01, 1), {0}, 2);
    ASSERT_TRUE(graph.RebuildDiagrammeTable());
    int result = 0;
    ASSERT_TRUE(graph.FlattenMacrosForCompile(&result));
    EXPECT_EQ(definition->checks, 1);
    EXPECT_EQ(Table().size(), 2u);

    definition->checkPasses = false;
    // Flattening has replaced the macro records in the table by inner ones, so the table is
    // rebuilt from the blocks before it can be flattened again.
    ASSERT_TRUE(graph.RebuildDiagrammeTable());
    EXPECT_FALSE(graph.FlattenMacrosForCompile(&result));
}

TEST_F(FctGraph, EqualDefinitionsMergeAndTheLastInstanceTakesItsDefinitionAlong)
{
    auto* first = new CTestMacroDef(0xFB01, 1);
    auto* second = new CTestMacroDef(0xFB02, 1);
    CTestMacro* a = Macro(first, {0}, 0);
    // The two definitions differ in type number but have equal content, and that is enough to
    // merge them. The pointer to the second one is dangling after this call.
    CTestMacro* b = Macro(second, {0}, 0);
    EXPECT_EQ(b->GetDefinition(), first);
    EXPECT_EQ(CTestMacroDef::destroyed, 1) << "the second definition is deleted";
    EXPECT_EQ(graph.GetMacroDefs().GetCount(), 1u);
    EXPECT_EQ(graph.FindMacroDef(0xFB01), first);

    graph.RemoveBlock(a);
    EXPECT_EQ(graph.GetMacroDefs().GetCount(), 1u) << "still used by b";
    // With the last user gone the definition is deleted as well, which brings the count from 1 to
    // 2.
    graph.RemoveBlock(b);
    EXPECT_EQ(graph.GetMacroDefs().GetCount(), 0u);
    EXPECT_EQ(CTestMacroDef::destroyed, 2);
    // RemoveBlock only detaches an instance from the graph, so the test frees both itself.
    delete a;
    delete b;
}

TEST_F(FctGraph, AFullTableFailsTheCompileWithAMessage)
{
    for (int i = 0; i < kDiagrammeMaxBlocks; ++i)
    {
        // The low byte repeats every 256 blocks, so each number occurs four times in the 1024.
        // This test depends on the number of records alone.
        Sheet(static_cast<u16>(i & 0xFF), 0);
    }
    int result = 0;
    EXPECT_TRUE(graph.FillDiagrammeForCompile(&result)) << "1024 records fit";
    // The 1025th block. The single message expected below also shows that the full but fitting
    // table before it raised none.
    Sheet(0, 0);
    EXPECT_FALSE(graph.FillDiagrammeForCompile(&result));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0],
              "Le programme compte plus de 1024 blocs : il ne peut pas être compilé.");
}

TEST_F(FctGraph, AMacroWhoseInnerRecordsDoNotFitFailsTheCompile)
{
    for (int i = 0; i < kDiagrammeMaxBlocks - 2; ++i)
    {
        Sheet(static_cast<u16>(i & 0xFF), 0);
    }
    // 1022 records and the macro's fit; its three inner records do not.
    graph.AddPlain(new CTestMacro(0xFB01, nullptr));
    // AddPlain does none of the macro bookkeeping, so the definition, the number 256 and the
    // record type are set by hand below. The new block is the last in the list.
    auto* macro = dynamic_cast<CTestMacro*>(graph.GetBlocks().back());
    auto* definition = new CTestMacroDef(0xFB01, 1);
    graph.GetMacroDefs().Add(definition);
    macro->definition = definition;
    macro->SetNumber(256);
    macro->GetBlocDiagramme()->type = 0xFB01;
    // Flattening frees the macro's own slot and needs three: 1022 + 3 = 1025, one more than the
    // table holds.
    for (int i = 0; i < 3; ++i)
    {
        macro->inner.AddPlain(new CTestBlock(2, model.get()));
    }
    int result = 0;
    EXPECT_FALSE(graph.FillDiagrammeForCompile(&result));
    EXPECT_EQ(Messages().size(), 1u);
}

SBlocDiagramme* DecompiledRecord(u16 number, u16 type, s32 param0)
{
    auto* record = static_cast<SBlocDiagramme*>(DllAllocCallback(sizeof(SBlocDiagramme)));
    std::memset(record, 0, sizeof *record);
    record->number = number;
    record->type = type;
    record->inputCount = 1;
    record->inputs[0].source = static_cast<SBlocSource*>(DllAllocCallback(sizeof(SBlocSource)));
    record->paramCount = 1;
    record->params[0].value = static_cast<SBlocValeur*>(DllAllocCallback(sizeof(SBlocValeur)));
    record->params[0].value->programmed = param0;
    return record;
}

TEST_F(FctGraph, AdoptingADecompiledDiagramTakesRecordsRepairsCellsAndFreesTheRest)
{
    CTestBlock* sheet = Sheet(0, 0);
    auto* grid = new CTestLadderGrid(model.get());
    grid->SetNumber(1);
    graph.AddPlain(grid);
    // Column 0: a link down met by a link up (kept); column 1: a link down met by nothing;
    // column 2: a link up under nothing; column 3: a link down on the last row (kept).
    grid->cells[0][0] = IFctLadderGrid::kLinkDown;
    // The first index is the row and the second the column, so this cell lies directly under the
    // previous one and completes its link.
    grid->cells[1][0] = IFctLadderGrid::kLinkUp;
    // The extra 1 stands for cell content beside the flag: the repair must clear the link bit and
    // leave 1, not empty the cell.
    grid->cells[0][1] = IFctLadderGrid::kLinkDown | 1;
    grid->cells[2][2] = IFctLadderGrid::kLinkUp;
    grid->cells[3][3] = IFctLadderGrid::kLinkDown;

    auto source = std::make_unique<SDiagramme>();
    std::strcpy(source->title, "Relu");
    source->word512 = 77;
    source->blocks[0] = DecompiledRecord(0, 2, 0);
    source->blocks[1] = DecompiledRecord(9, 2, 0); // no block 9: freed
    // Records are matched to blocks by number, not by slot. This one sits in slot 2 and goes to
    // the grid, numbered 1; since slot 1 is dropped, it ends up in slot 1 of the graph's table.
    source->blocks[2] = DecompiledRecord(1, 159, 4);
    source->extensionBlocks[0] = DecompiledRecord(40, 300, 0); // no block 40: freed
    graph.AdoptDiagramme(*source);

    const SDiagramme& diagram = *graph.GetDiagramme();
    EXPECT_STREQ(diagram.title, "Relu");
    EXPECT_EQ(diagram.word512, 77);
    EXPECT_EQ(diagram.blocks[0], sheet->GetBlocDiagramme());
    EXPECT_EQ(diagram.blocks[1], grid->GetBlocDiagramme()) << "the table stays packed";
    EXPECT_EQ(diagram.blocks[2], nullptr);
    EXPECT_EQ(diagram.extensionBlocks[0], nullptr);
    // The 4 comes from the adopted record, which shows that the grid now uses it in place of its
    // former one.
    EXPECT_EQ(grid->GetParam(0), 4);
    for (SBlocDiagramme* entry : source->blocks)
    {
        ASSERT_EQ(entry, nullptr) << "every record was taken or freed";
    }

    EXPECT_EQ(grid->cells[0][0], IFctLadderGrid::kLinkDown);
    EXPECT_EQ(grid->cells[1][0], IFctLadderGrid::kLinkUp);
    EXPECT_EQ(grid->cells[0][1], 1);
    EXPECT_EQ(grid->cells[2][2], 0);
    EXPECT_EQ(grid->cells[3][3], IFctLadderGrid::kLinkDown);
}

TEST_F(FctGraph, TheGraphHeaderTravelsInItsRecord)
{
    SDiagramme& diagram = *graph.GetDiagramme();
    std::strcpy(diagram.author, "Camille");
    diagram.versionMajor = 3;
    diagram.versionMinor = 4;
    // Two different bytes, so a swapped byte order would show both in the raw check and after
    // reading.
    diagram.cycleFactor = 0x0102;
    diagram.dateFormat = 1;
    diagram.password = 0xBEEF;
    std::vector<u8> bytes(1 << 16);
    CBaseBuffer out(true, CBaseBuffer::kPurposeFile);
    out.Attach(bytes.data(), static_cast<u32>(bytes.size()));
    // The version bytes are set before writing and must equal the 3 and 32 given to the reading
    // stream.
    out.SetVersionByte(2, 3);
    out.SetVersionByte(3, 32);
    graph.Serialize(out);
    bytes.resize(out.GetPosition());
    // header, macro definition list id, 32 + 24 text bytes, then the header fields.
    EXPECT_EQ(bytes[8 + 4 + 56], 3);
    EXPECT_EQ(bytes[8 + 4 + 56 + 1], 4);
    EXPECT_EQ(bytes[8 + 4 + 56 + 3], 0x02) << "cycle factor, little-endian";

    CFakeProjectDocument other;
    // Reading starts after the 8-byte record header, as Serialize expects the stream to stand at
    // the content.
    CReadStream in(std::vector<u8>(bytes.begin() + 8, bytes.end()), CBaseBuffer::kPurposeFile, 3,
                   32);
    other.graph.Serialize(in.Get());
    const SDiagramme& read = *other.graph.GetDiagramme();
    EXPECT_STREQ(read.author, "Camille");
    EXPECT_EQ(read.cycleFactor, 0x0102);
    EXPECT_EQ(read.dateFormat, 1);
    EXPECT_EQ(read.password, 0xBEEF);
    EXPECT_EQ(read.versionMinor, 4);
}

TEST_F(FctGraph, TheUsedLibrariesAreThoseOfItsLibraryBlocksOnceEachMacrosIncluded)
{
    CDllMetier first;
    CDllMetier second;
    graph.AddPlain(new CTestLibraryBlock(500, model.get(), 1, &first));
    graph.AddPlain(new CTestLibraryBlock(500, model.get(), 1, &first));
    graph.AddPlain(new CTestLibraryBlock(501, model.get(), 1)); // its library is not installed
    CTestMacro* macro = Macro(new CTestMacroDef(0xFB01, 1), {0}, 0);
    // Placed inside the instance, so this library can only be found by descending into macros. It
    // comes after the program's own library in the result.
    macro->inner.AddPlain(new CTestLibraryBlock(502, model.get(), 1, &second));

    CBaseGestObjet used;
    graph.CollectUsedLibraries(&used);
    ASSERT_EQ(used.GetCount(), 2u);
    EXPECT_EQ(used.GetHead(), &first);
    EXPECT_EQ(used.GetTail(), &second);
    // A null list is accepted and ignored.
    graph.CollectUsedLibraries(nullptr);
    // The blocks refer to the two libraries, which are locals of this test and die before the
    // fixture's graph, so the blocks are deleted first.
    graph.DeleteAll();
}

TEST_F(FctGraph, ATitleAndAnAuthorThatFillTheirFieldsReadBackWhole)
{
    // The two are fixed fields of 32 and 24 characters, with no NUL when the text fills them.
    const std::string author = "Bureau d'etudes, atelier nord 7";
    const std::string title = "Station de pompage n. 12";
    ASSERT_EQ(author.size() + 1, 32u);
    ASSERT_EQ(title.size(), 24u);
    SDiagramme& diagram = *graph.GetDiagramme();
    // Copies exactly 32 characters, 31 of text and the X, with no terminator. A string copy would
    // write its NUL past the field.
    std::memcpy(diagram.author, (author + "X").data(), 32);
    std::memcpy(diagram.title, title.data(), 24);
    std::vector<u8> bytes(1 << 16);
    CBaseBuffer out(true, CBaseBuffer::kPurposeFile);
    out.Attach(bytes.data(), static_cast<u32>(bytes.size()));
    out.SetVersionByte(2, 3);
    out.SetVersionByte(3, 32);
    graph.Serialize(out);
    bytes.resize(out.GetPosition());

    CFakeProjectDocument other;
    CReadStream in(std::vector<u8>(bytes.begin() + 8, bytes.end()), CBaseBuffer::kPurposeFile, 3,
                   32);
    other.graph.Serialize(in.Get());
    const SDiagramme& read = *other.graph.GetDiagramme();
    // The length is given explicitly because a full field has no NUL to stop at; a plain C string
    // comparison would run on into the next field.
    EXPECT_EQ(std::string(read.author, 32), author + "X");
    EXPECT_EQ(std::string(read.title, 24), title);
}

TEST_F(FctGraph, AMacroBuiltElsewhereGoesIntoTheProgramOrIntoTheMacroShown)
{
    CTestMacroDef shown(0xFB02, 2);
    shown.SetOwner(&document);
    enum Where
    {
        kNowhere,
        kProgram,
        kShownMacro,
    };
    struct Case
    {
        const char* name;
        bool withDocument;
        bool withGraph;
        bool intoEditedMacro;
        bool macroShown;
        Where where;
    };
    // The flag for the edited macro picks the target, not the mere presence of a shown macro: the
    // first row has one shown and still goes to the program. When the chosen target is absent
    // there is no fallback to the other one.
    const Case cases[] = {
        {"into the program", true, true, false, true, kProgram},
        {"into the macro the macro frame shows", true, true, true, true, kShownMacro},
        {"into the edited macro with none shown", true, true, true, false, kNowhere},
        {"a document without graph", true, false, false, true, kNowhere},
        {"no document", false, true, false, true, kNowhere},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        document.withGraph = c.withGraph;
        document.editedMacro = c.macroShown ? &shown : nullptr;
        auto instance = std::make_unique<CTestMacro>(0xFB01, nullptr);
        CFctBase* const returned = FctAddMacroToDocument(
            instance.get(), c.withDocument ? &document : nullptr, c.intoEditedMacro);
        // The instance is returned even when nothing took it, so the return value does not tell
        // whether it was added; its owner does.
        EXPECT_EQ(returned, instance.get());
        CFctGestFonction* expectedOwner = nullptr;
        if (c.where == kProgram)
            expectedOwner = &graph;
        else if (c.where == kShownMacro)
            expectedOwner = &shown;
        EXPECT_EQ(instance->GetOwner(), static_cast<IFctBlockOwner*>(expectedOwner));
        EXPECT_EQ(graph.GetBlockCount(), c.where == kProgram ? 1u : 0u);
        EXPECT_EQ(shown.GetBlockCount(), c.where == kShownMacro ? 1u : 0u);
        if (expectedOwner != nullptr)
        {
            EXPECT_EQ(instance->GetNumber(), 256) << "the first macro number";
            // The instance belongs to the unique_ptr, so it is detached before the pointer frees
            // it. This also empties the target, letting the next row expect one block and number
            // 256 again.
            expectedOwner->RemoveBlock(instance.get());
        }
    }
    // Makes the document a valid target, so that the null instance is the only reason left for the
    // null result.
    document.withGraph = true;
    EXPECT_EQ(FctAddMacroToDocument(nullptr, &document, false), nullptr);
    EXPECT_TRUE(sink.GetMessages().empty());
}

TEST_F(FctGraph, ALibraryBlockWithoutBinaryForTheControllerIsAddedAfterTheWarning)
{
    // The last argument is 0 where the other library blocks here pass 1; this is what brings up
    // the warning.
    auto block = std::make_unique<CTestLibraryBlock>(600, model.get(), 0);
    ASSERT_EQ(FctAddMacroToDocument(block.get(), &document, false), block.get());
    EXPECT_EQ(block->GetOwner(), static_cast<IFctBlockOwner*>(&graph));
    const std::vector<std::string> messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("de la fonction métier 600.\nSi vous utilisez cette fonction"),
              std::string::npos)
        << messages[0];
    // The graph must let go of the block before the unique_ptr deletes it.
    graph.RemoveBlock(block.get());
}

} // namespace
