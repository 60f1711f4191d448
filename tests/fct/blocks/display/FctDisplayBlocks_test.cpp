// Guards the display block (7) and the text blocks (98, 154): the parameter count that follows
// what they show, bounded by the screen whatever count a file gives; the display block's switch
// to the value display when its input is linked and back when unlinked; its text placed from
// its cell, 72 being the last; its editable-field line; and the text blocks' field records,
// read after the fixed text, released by the FBD block only.
#include "../../templates/FctTypeFixture.h"

#include "CRecordingSurface.h"
#include "app/IhmSimulationSettings.h"
#include "fct/blocks/display/CFctFbdDisplay.h"
#include "fct/blocks/display/CFctFbdText.h"
#include "fct/blocks/ladder/CFctLdText.h"
#include "fct/diagram/CFctGestFonction.h"

namespace
{

constexpr u32 kFile = CBaseBuffer::kPurposeFile;

using FctDisplayBlocksTest = FctTypeTest;

CFctDisplayBase& Display(CFctBase& block)
{
    return dynamic_cast<CFctDisplayBase&>(block);
}

/// Writes the parameters as the display pages do, into the values the record holds whatever
/// its count.
void SetText(CFctBase& block, s32 kind, s32 cell, const std::string& text)
{
    block.SetStoredParam(0, kind);
    block.SetStoredParam(1, cell);
    block.SetStoredParam(2, static_cast<s32>(text.size()));
    for (std::size_t k = 0; k < text.size(); ++k)
    {
        block.SetStoredParam(static_cast<int>(3 + k), static_cast<u8>(text[k]));
    }
}

TEST_F(FctDisplayBlocksTest, ParameterCountFollowsWhatTheBlockShows)
{
    struct Case
    {
        const char* name;
        u16 type;
        s32 kind;
        s32 length; ///< P3
        u16 count;
    };
    const Case cases[] = {
        {"value display", 7, 0x80, 20, 4},
        {"value display of eight parameters", 7, 0x84, 20, 8},
        {"a text of 5 characters", 7, 0x40, 5, 9},
        {"an empty text", 7, 0x40, 0, 4},
        {"a text of 1000 characters is the screen's 72", 7, 0x40, 1000, 76},
        {"a negative length is no text", 7, 0x40, -3, 4},
        {"another kind keeps the count", 7, 0, 5, 78},
        {"FBD text of 10 characters", 98, 0x40, 10, 26},
        {"FBD text without fixed text", 98, 0, 10, 88},
        {"FBD text of 1000 characters", 98, 0x40, 1000, 88},
        {"ladder text of 10 characters", 154, 0x40, 10, 26},
        {"ladder text of a negative length", 154, 0x40, -1, 16},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto block = Make(c.type);
        // From every parameter of the description, as a block holds them while it is read.
        block->SetParamCount(block->GetModelParamCount());
        block->SetParam(0, c.kind);
        block->SetParam(2, c.length);
        if (c.type == 7)
        {
            Display(*block).UpdateParamCount(*block);
        }
        else
        {
            CFctDisplayBase::UpdateTextParamCount(*block);
        }
        EXPECT_EQ(block->GetParamCount(), c.count);
    }
}

TEST_F(FctDisplayBlocksTest, ALengthPastTheScreenInAFileIsClampedOnLoad)
{
    struct Case
    {
        u16 type;
        u16 count;
    };
    for (const Case& c : {Case{7, 76}, Case{98, 88}, Case{154, 88}})
    {
        SCOPED_TRACE(c.type);
        auto block = Make(c.type);
        // A file of every parameter of the description, as one written by an older version.
        block->SetParamCount(block->GetModelParamCount());
        block->SetParam(0, 0x40);
        block->SetParam(2, 1000);
        const std::vector<u8> stored = StoreBlock(*block, kFile);
        auto read = Make(c.type);
        CReadStream stream(std::vector<u8>(stored.begin() + 10, stored.end()), kFile, 3, 32);
        read->Serialize(stream.Get());
        EXPECT_TRUE(stream.Get().IsAtEnd());
        EXPECT_EQ(read->GetParam(2), 1000) << "kept as read";
        EXPECT_EQ(read->GetParamCount(), c.count);
        std::string preview;
        Display(*read).BuildScreenPreview(*read, preview); // reads no parameter past the record
    }
}

/// The block that a read of the bytes a block stored gives back, its header skipped as the
/// loader reads it.
std::unique_ptr<CFctBase> ReadBack(const std::vector<u8>& stored, u16 type)
{
    auto read = FctTypeTest::Make(type);
    CReadStream stream(std::vector<u8>(stored.begin() + 10, stored.end()), kFile, 3, 32);
    read->Serialize(stream.Get());
    EXPECT_TRUE(stream.Get().IsAtEnd());
    return read;
}

/// The stored bytes past the object id, which differs from block to block.
std::vector<u8> PastTheId(const std::vector<u8>& stored)
{
    return std::vector<u8>(stored.begin() + 8, stored.end());
}

TEST_F(FctDisplayBlocksTest, AFreshBlockHasTheCountWhatItShowsGives)
{
    // The description's defaults: the display shows an empty text (P1 = 64, P3 = 0), 0 + 4
    // parameters; the text blocks a text of 72 characters (P3 = 72), 72 + 16.
    struct Case
    {
        u16 type;
        u16 count;
    };
    for (const Case& c : {Case{7, 4}, Case{98, 88}, Case{154, 88}})
    {
        SCOPED_TRACE(c.type);
        auto block = Make(c.type);
        EXPECT_EQ(block->GetParam(0), 64);
        EXPECT_EQ(block->GetParamCount(), c.count);
    }
}

TEST_F(FctDisplayBlocksTest, ASavedDisplayReadsBackWithItsParametersAndWritesTheSameBytes)
{
    struct Case
    {
        const char* name;
        s32 kind;
        std::string text; ///< the characters of a text display
        u16 count;
    };
    const Case cases[] = {
        {"fresh from its description", 64, "", 4},
        {"a text of 5 characters", 64, "HELLO", 9},
        {"a text of the whole screen", 64, std::string(72, 'X'), 76},
        {"value display of eight parameters", 0x84, "", 8},
        {"value display of four parameters", 0x80, "", 4},
        // Neither 0x40 nor 0x80: nothing settles the count but the file.
        {"kind word of neither text nor value", 0x01, "", 4},
    };
    struct Where
    {
        const char* name;
        bool document;
        int mode;
    };
    // The count read back is worked out from the parameters read, not from what a page would
    // see: with no document active (a project read in the background), or one in simulation
    // whose live values a block just read does not have.
    const Where wheres[] = {
        {"in edition", true, CFakeModeDocument::kModeEdition},
        {"with no active document", false, CFakeModeDocument::kModeEdition},
        {"in simulation", true, CFakeModeDocument::kModeSimulation},
    };
    for (const Where& w : wheres)
    {
        SCOPED_TRACE(w.name);
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.name);
            IhmSetActiveDocumentSource(&document);
            document.mode = CFakeModeDocument::kModeEdition;
            auto block = Make(7);
            if (c.kind == 64)
            {
                SetText(*block, 64, 72, c.text);
            }
            else
            {
                block->SetStoredParam(0, c.kind);
                block->SetStoredParam(2, 20);
            }
            Display(*block).UpdateParamCount(*block);
            ASSERT_EQ(block->GetParamCount(), c.count);
            const std::vector<u8> first = StoreBlock(*block, kFile);

            IhmSetActiveDocumentSource(w.document ? &document : nullptr);
            document.mode = w.mode;
            const std::unique_ptr<CFctBase> read = ReadBack(first, 7);
            EXPECT_EQ(read->GetParamCount(), c.count);
            EXPECT_EQ(read->GetParam(0), c.kind);
            for (std::size_t k = 0; k < c.text.size(); ++k)
            {
                EXPECT_EQ(read->GetParam(static_cast<int>(3 + k)), c.text[k]) << k;
            }
            EXPECT_EQ(PastTheId(StoreBlock(*read, kFile)), PastTheId(first));
        }
    }
    IhmSetActiveDocumentSource(&document);
    document.mode = CFakeModeDocument::kModeEdition;
}

TEST_F(FctDisplayBlocksTest, AFileOfTheWholeDescriptionReadsBackToWhatTheBlockShows)
{
    // A display written with all 78 parameters of its description (an empty text, P1 = 64,
    // P3 = 0) reads back to the 4 that its text needs, and from then on the same bytes.
    auto block = Make(7);
    block->SetParamCount(block->GetModelParamCount());
    const std::vector<u8> whole = StoreBlock(*block, kFile);
    const std::unique_ptr<CFctBase> read = ReadBack(whole, 7);
    EXPECT_EQ(read->GetParamCount(), 4);
    const std::vector<u8> second = StoreBlock(*read, kFile);
    EXPECT_LT(second.size(), whole.size());
    EXPECT_EQ(PastTheId(StoreBlock(*ReadBack(second, 7), kFile)), PastTheId(second));
}

TEST_F(FctDisplayBlocksTest, ACopyKeepsTheTextAndItsCount)
{
    // The copy's own count starts at the 4 of an empty text: the text must still reach it,
    // with no active document too.
    for (const bool active : {true, false})
    {
        SCOPED_TRACE(active ? "in edition" : "with no active document");
        IhmSetActiveDocumentSource(&document);
        auto block = Make(7);
        SetText(*block, 64, 3, "HELLO");
        Display(*block).UpdateParamCount(*block);
        ASSERT_EQ(block->GetParamCount(), 9);
        IhmSetActiveDocumentSource(active ? &document : nullptr);
        const std::unique_ptr<CFctBase> copy(CFctGestFonction::CloneBlock(*block));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetParamCount(), 9);
        for (int i = 0; i < 9; ++i)
        {
            EXPECT_EQ(copy->GetParam(i), block->GetParam(i)) << i;
        }
    }
    IhmSetActiveDocumentSource(&document);
}

TEST_F(FctDisplayBlocksTest, LinkingTheValueInputSwitchesToTheValueDisplayAndBack)
{
    const auto sourceModel = MakeModel(60, "ENTREE", {}, {{"O1R_S", kTypeWord, 0}}, {}, {});
    CTestBlock source(60, sourceModel.get());
    auto block = Make(7);
    ASSERT_EQ(block->GetParam(0), 64);
    block->SetInputSourceOutput(source.GetOutputLinks(0), 1);
    const std::vector<s32> valueDisplay = {132, 0, 20, -128, 0, 127, 255, 0};
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ(block->GetParam(i), valueDisplay[static_cast<std::size_t>(i)]) << i;
    }
    EXPECT_EQ(block->GetParamCount(), 8);

    // Linked again with kind 132, the settings stay.
    block->SetParam(3, -50);
    block->SetInputSourceOutput(source.GetOutputLinks(0), 1);
    EXPECT_EQ(block->GetParam(3), -50);
    EXPECT_EQ(block->GetParam(0), 132);

    block->Unlink(1, kPinInput, nullptr);
    EXPECT_EQ(block->GetParam(0), 64);
    for (int i = 1; i < 4; ++i)
    {
        EXPECT_EQ(block->GetParam(i), 0) << i;
    }
    EXPECT_EQ(block->GetParamCount(), 4);

    // The trigger input changes nothing.
    block->SetInputSourceOutput(source.GetOutputLinks(0), 0);
    EXPECT_EQ(block->GetParam(0), 64);
}

TEST_F(FctDisplayBlocksTest, TheTextStartsAtItsCellAndTheLastCellIs72)
{
    struct Case
    {
        const char* name;
        s32 cell;
        int firstCell; ///< where 'H' lands
    };
    const Case cases[] = {
        {"cell 72 is the last cell", 72, 71},
        {"cell 0", 0, 0},
        {"cell 20: line 1, column 2", 20, 20},
        {"a cell past the screen shows from the first", 500, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto block = Make(7);
        SetText(*block, 0x40, c.cell, "HELLO");
        std::string preview;
        Display(*block).BuildScreenPreview(*block, preview);
        std::string expected;
        const std::string text = "HELLO";
        for (int i = 0; i < 72; ++i)
        {
            if (i > 0)
            {
                expected += i % 18 == 0 ? '\n' : '\t';
            }
            const int k = i - c.firstCell;
            expected +=
                k >= 0 && k < 5 ? std::string(" ") + text[static_cast<std::size_t>(k)] + " " : " ";
        }
        expected += '\n';
        EXPECT_EQ(preview, expected);
    }
}

TEST_F(FctDisplayBlocksTest, TheEditableFieldLineNamesItsLineAndColumn)
{
    struct Case
    {
        const char* name;
        s32 kind;
        s32 cell;
        const char* line; ///< null: no line
    };
    const Case cases[] = {
        {"the last cell", 0x41, 72, " Modification autorisée en L4C18 "},
        {"the first cell", 0x41, 0, " Modification autorisée en L1C1 "},
        {"cell 35", 0x85, 35, " Modification autorisée en L2C18 "},
        {"not modifiable", 0x40, 72, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto block = Make(7);
        SetText(*block, c.kind, c.cell, "HI");
        CFctDisplayBase& display = Display(*block);
        EXPECT_EQ(display.GetMarker(0), c.line != nullptr ? 1 : -1);
        EXPECT_EQ(display.GetMarker(1), -1);
        CRecordingSurface surface;
        surface.pictureSizes[737] = POINT{16, 14};
        surface.pictureSizes[736] = POINT{16, 14};
        display.DrawPreview(*block, surface, 0, 0);
        const auto texts = surface.Of(CRecordingSurface::Kind::Text);
        ASSERT_EQ(texts.size(), c.line != nullptr ? 73u : 72u);
        if (c.line != nullptr)
        {
            EXPECT_EQ(Utf8(texts[72].text), c.line);
        }
    }
}

TEST_F(FctDisplayBlocksTest, TextBlockFieldsAfterTheFixedText)
{
    const auto sourceModel = MakeModel(60, "ENTREE", {}, {{"O1R_S", kTypeWord, 0}}, {}, {});
    for (const u16 type : {u16{98}, u16{154}})
    {
        SCOPED_TRACE(type);
        CTestBlock source(60, sourceModel.get());
        auto block = Make(type);
        SetText(*block, 0x40, 0, "ABCDEFGHIJ");
        // Field k at 10 + 12 - 3k: field 0 at 22, field 1 at 19, field 2 at 16, field 3 at 13.
        const std::vector<s32> records = {0x80, 255, 0, 0x80, 255, 30, 0x81, 12, 20, 0x80, 30, 5};
        for (std::size_t k = 0; k < records.size(); ++k)
        {
            block->SetParam(static_cast<int>(13 + k), records[k]);
        }
        block->SetParam(25, 0);
        CFctDisplayBase::UpdateTextParamCount(*block);
        ASSERT_EQ(block->GetParamCount(), 26);
        CFctDisplayBase& display = Display(*block);
        const int markers[4] = {0, 1, -1, -1};
        const SFctScreenPosition positions[4] = {{13, 2}, {13, 1}, {0, 0}, {0, 0}};
        for (int k = 0; k < 4; ++k)
        {
            SCOPED_TRACE(k);
            EXPECT_EQ(display.GetMarker(k), markers[k]);
            SFctScreenPosition position;
            display.GetEditPosition(position, k);
            EXPECT_EQ(position.column, positions[k].column);
            EXPECT_EQ(position.line, positions[k].line);
        }
        EXPECT_EQ(display.GetMarker(4), -1);

        // Input 3 feeds field 1, a linked value: the FBD block frees it, the ladder keeps it.
        block->SetInputSourceOutput(source.GetOutputLinks(0), 3);
        block->Unlink(3, kPinInput, nullptr);
        const std::vector<s32> field1 =
            type == 98 ? std::vector<s32>{0x80, 255, 0} : std::vector<s32>{0x81, 12, 20};
        for (int k = 0; k < 3; ++k)
        {
            EXPECT_EQ(block->GetParam(19 + k), field1[static_cast<std::size_t>(k)]) << k;
        }
        // Input 2 feeds field 0, a field of another kind: left alone.
        block->SetInputSourceOutput(source.GetOutputLinks(0), 2);
        block->Unlink(2, kPinInput, nullptr);
        EXPECT_EQ(block->GetParam(22), 0x80);
        EXPECT_EQ(block->GetParam(23), 30);
        EXPECT_EQ(block->GetParamCount(), 26);

        std::string preview;
        display.BuildScreenPreview(*block, preview);
        EXPECT_EQ(preview.substr(0, 12), " A \t B \t C \t") << "the fixed text from cell 0";
    }
}

TEST_F(FctDisplayBlocksTest, AnFbdTextWithoutItsTextFlagReleasesTheRecordAfterItsCharacters)
{
    // Without 0x40 in P1 the count is 88, and the records still lie after the P3 characters:
    // field 1 (fed by input 3) at P3 + 12 - 3. Placing them from P1 instead would write the
    // release over P7 to P9, characters of the text.
    struct Case
    {
        const char* name;
        s32 length;
        int field1; ///< index of field 1's record
        s32 p7;     ///< what P7 holds, kept
    };
    const Case cases[] = {
        {"ten characters", 10, 19, 'D'},
        {"the description's 72 blanks", 72, 81, ' '},
    };
    const auto sourceModel = MakeModel(60, "ENTREE", {}, {{"O1R_S", kTypeWord, 0}}, {}, {});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTestBlock source(60, sourceModel.get());
        auto block = Make(98);
        block->SetParam(0, 0);
        CFctDisplayBase::UpdateTextParamCount(*block);
        ASSERT_EQ(block->GetParamCount(), 88);
        block->SetParam(2, c.length);
        for (int i = 0; i < c.length; ++i)
        {
            block->SetParam(3 + i, c.length == 72 ? ' ' : 'A' + i);
        }
        const s32 record[3] = {0x81, 12, 20};
        for (int i = 0; i < 3; ++i)
        {
            block->SetParam(c.field1 + i, record[i]);
        }

        block->SetInputSourceOutput(source.GetOutputLinks(0), 3);
        block->Unlink(3, kPinInput, nullptr);
        EXPECT_EQ(block->GetParam(c.field1), 0x80);
        EXPECT_EQ(block->GetParam(c.field1 + 1), 255);
        EXPECT_EQ(block->GetParam(c.field1 + 2), 0);
        EXPECT_EQ(block->GetParam(0), 0) << "the kind word stays";
        EXPECT_EQ(block->GetParam(6), c.p7);
        EXPECT_EQ(block->GetParam(7), c.p7 == ' ' ? ' ' : 'E');
        EXPECT_EQ(block->GetParam(8), c.p7 == ' ' ? ' ' : 'F');
        EXPECT_EQ(block->GetParamCount(), 88);
    }
}

TEST_F(FctDisplayBlocksTest, TextsAndPages)
{
    struct Case
    {
        u16 type;
        FctPage page;
    };
    for (const Case& c :
         {Case{7, FctPage::FbdDisplay}, Case{98, FctPage::FbdTexte}, Case{154, FctPage::LdTexte}})
    {
        SCOPED_TRACE(c.type);
        auto block = Make(c.type);
        std::string text;
        block->GetParamText(text);
        EXPECT_EQ(Utf8(text), "Voir détails plus loin");
        dialogs.parameters.clear();
        block->OpenParameters(0);
        ASSERT_EQ(dialogs.parameters.size(), 1u);
        const std::vector<SFctPageEntry> expected = {{c.page, 0, true}};
        EXPECT_EQ(dialogs.parameters[0].pages, expected);
    }
    auto text = Make(98);
    EXPECT_EQ(text->AdaptToController(0), 0);
}

} // namespace
