// Guards the blocks of function-block libraries: type, kind and description come from the
// library's registered description, the slot count from byte 39 of its function record, the
// summary from its parameter description or the reference text, measured and drawn beside and
// under the block as text or as the library's own face (a face size that cannot be is refused),
// the output labels without
// their pin code, the stream form's kind word, and a definition shared by the blocks of one
// type that only its prototype frees.
#include "../CRecordingSurface.h"
#include "DllMetierTestFixture.h"
#include "../FctTestBlock.h"

#include "base/CBaseException.h"
#include "fct/registry/CFctGestModele.h"
#include "fct/library/CFctMetier.h"
#include "fct/library/CFctMetierDef.h"
#include "fct/diagram/FctNewBlock.h"
#include "platform/Cp1252.h"

#include <memory>

namespace
{

class LibraryBlock : public DllMetierTest
{
protected:
    void SetUp() override
    {
        DllMetierTest::SetUp();
        LoadModLog();
    }

    std::unique_ptr<CDllMetier> Library(const std::string& behaviour)
    {
        const std::string folder = "J9DC1A" + std::to_string(10000 + m_created++);
        return CDllMetier::CreateFromFile(AddLibrary("J9DC1A", folder, behaviour), true);
    }

    int m_created = 0;
};

TEST_F(LibraryBlock, TheBlockIsWhatTheLibraryDescribes)
{
    auto library = Library("number=431\nname=RAMPE\noutputs=1\nmodel=3.1.4\n");
    ASSERT_NE(library, nullptr);
    CFctMetierDef definition(library.get());
    ASSERT_EQ(definition.LoadModele(), 1);
    CFctMetier block(&definition);
    ASSERT_EQ(block.AllocBlocDiagramme(), 1);
    EXPECT_EQ(block.GetType(), 431);
    EXPECT_EQ(block.GetKind(), 0x1002u);
    EXPECT_EQ(block.GetName(), "RAMPE");
    EXPECT_EQ(block.GetInputCount(), 1);
    EXPECT_EQ(block.GetOutputCount(), 1);
    EXPECT_EQ(block.GetPictureCount(), 16);
    std::string label;
    block.GetOutputLabel(0, label);
    EXPECT_EQ(label, "SORTIE A");
    u8 first = 0, second = 0, third = 0;
    block.GetModelVersion(&first, &second, &third);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(third, 4);
    EXPECT_EQ(block.GetLibrary(), library.get());
}

TEST_F(LibraryBlock, ADescriptionTheModelLibraryLacksLeavesNone)
{
    auto library = Library("number=432\n");
    ASSERT_NE(library, nullptr);
    ASSERT_TRUE(g_DllModLog.RemoveLogicModel(432));
    CFctMetierDef definition(library.get());
    EXPECT_EQ(definition.LoadModele(), 0);
    EXPECT_EQ(definition.GetModele(), nullptr);
    CFctMetier block(&definition);
    EXPECT_EQ(block.GetInputCount(), 0);
    EXPECT_EQ(block.GetType(), 432);
    CFctMetierDef withoutLibrary(nullptr);
    EXPECT_EQ(withoutLibrary.LoadModele(), 1);
}

TEST_F(LibraryBlock, TheSlotCountIsByte39OfTheFunctionRecord)
{
    struct Case
    {
        const char* name;
        std::string behaviour;
        u8 category;
        u32 expected;
    };
    const Case cases[] = {
        {"three slots", "number=433\nslots=3\n", 1, 3},
        {"none asked", "number=434\n", 1, 0},
        {"no record of that category", "number=435\nslots=3\n", 2, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto library = Library(c.behaviour);
        ASSERT_NE(library, nullptr);
        CFctMetierDef definition(library.get());
        definition.LoadModele();
        CFctMetier block(&definition);
        EXPECT_EQ(block.GetSlotCount(c.category), c.expected);
    }
}

TEST_F(LibraryBlock, TheSummaryFollowsTheLibrary)
{
    struct Case
    {
        const char* name;
        std::string behaviour;
        std::string shortText;
        std::string fullText;
    };
    const Case cases[] = {
        // Parameter 1 (one-based) holds 12.
        {"one numeric item", "number=436\nparams=2\ncounts=0.0.1\n", "Seuil : 12\n",
         "Seuil : 12\n"},
        {"own page with a long summary", "number=437\npage=1\nlong=1\n", "Voir détails plus loin",
         "Consigne : 12"},
        {"own page with a short summary", "number=442\npage=1\nlong=0\ntext=Seuil 4\n", "Seuil 4",
         "Seuil 4"},
        {"no item", "number=438\n", "Pas de paramètres", "Pas de paramètres"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto library = Library(c.behaviour);
        ASSERT_NE(library, nullptr);
        CFctMetierDef definition(library.get());
        ASSERT_EQ(definition.LoadModele(), 1);
        CFctMetier block(&definition);
        ASSERT_EQ(block.AllocBlocDiagramme(), 1);
        block.SetParam(0, 12);
        std::string text;
        block.GetParamText(text);
        EXPECT_EQ(Cp1252ToUtf8(text), c.shortText);
        block.GetPreviewText(text);
        EXPECT_EQ(Cp1252ToUtf8(text), c.fullText);
    }
}

TEST_F(LibraryBlock, TheSummaryIsMeasuredAndDrawnAsTheLibrarySays)
{
    // The recording surface: 6 pixels a character, 10 a line.
    enum Shown
    {
        kNothing,
        kText,
        kFace,
    };
    struct Case
    {
        const char* name;
        std::string behaviour;
        bool shortForm;
        RECT measured;
        Shown shown;
        const char* text; ///< drawn, for kText
    };
    const Case cases[] = {
        // "Voir détails plus loin": 22 characters, grown by 1 on every side.
        {"own page, long summary, beside", "page=1\nlong=1\nface=0.0.80.30\n", true,
         RECT{-1, -1, 22 * 6 + 1, 10 + 1}, kText, "Voir détails plus loin"},
        {"own page, long summary, preview", "page=1\nlong=1\nface=0.0.80.30\n", false,
         RECT{0, 0, 80, 30}, kFace, nullptr},
        {"own page, short summary, beside", "page=1\nlong=0\nface=2.3.40.20\n", true,
         RECT{2, 3, 40, 20}, kFace, nullptr},
        {"own page, face inverted", "page=1\nlong=0\nface=0.0.-5.30\n", true, RECT{}, kFace,
         nullptr},
        {"own page, face past the sheet coordinates", "page=1\nlong=0\nface=0.0.40000.30\n", false,
         RECT{}, kFace, nullptr},
        // "Seuil : 12" and the empty line after its line feed.
        {"one numeric item, beside", "params=2\ncounts=0.0.1\n", true,
         RECT{-1, -1, 10 * 6 + 1, 20 + 1}, kText, "Seuil : 12\n"},
        {"one numeric item, preview", "params=2\ncounts=0.0.1\n", false,
         RECT{-1, -1, 10 * 6 + 1, 20 + 1}, kText, "Seuil : 12\n"},
        {"four numeric items, beside", "params=2\ncounts=0.0.4\n", true,
         RECT{-1, -1, 22 * 6 + 1, 10 + 1}, kText, "Voir détails plus loin"},
        {"slot information refused", "page=1\nlong=1\nfail=10:3\n", true, RECT{}, kNothing,
         nullptr},
    };
    int number = 450;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto library = Library("number=" + std::to_string(number++) + "\n" + c.behaviour);
        ASSERT_NE(library, nullptr);
        CFctMetierDef definition(library.get());
        ASSERT_EQ(definition.LoadModele(), 1);
        CFctMetier metier(&definition);
        ASSERT_EQ(metier.AllocBlocDiagramme(), 1);
        metier.SetParam(0, 12);
        // Through the block base, as the drawing layer reaches every block.
        CFctBase& block = metier;
        CRecordingSurface dc;
        RECT rect{7, 7, 9, 9};
        if (c.shortForm)
            block.MeasureParamText(dc, rect);
        else
            block.MeasurePreview(dc, rect);
        EXPECT_EQ(rect, c.measured);

        SFakeMetierLog* log = Log(*library);
        ASSERT_NE(log, nullptr);
        log->calls.clear();
        const RECT place{20, 30, 200, 90};
        if (c.shortForm)
            block.DrawParamText(dc, place);
        else
            block.DrawPreview(dc, place);
        const auto texts = dc.Of(CRecordingSurface::Kind::Text);
        int faceDrawings = 0;
        for (const SFakeMetierCall& call : log->calls)
        {
            if (call.command == METIER_DESSINE_RECT)
            {
                ++faceDrawings;
                EXPECT_EQ(call.context, static_cast<void*>(&dc));
                EXPECT_EQ(call.rectangle, place);
            }
        }
        EXPECT_EQ(faceDrawings, c.shown == kFace ? 1 : 0);
        if (c.shown == kText)
        {
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(Cp1252ToUtf8(texts[0].text), c.text);
            EXPECT_EQ(texts[0].rect, place);
        }
        else
        {
            EXPECT_TRUE(texts.empty());
        }
    }
}

TEST_F(LibraryBlock, TheStreamFormEndsWithTheKindWord)
{
    auto library = Library("number=439\nparams=1\n");
    ASSERT_NE(library, nullptr);
    CFctMetierDef definition(library.get());
    ASSERT_EQ(definition.LoadModele(), 1);
    CFctMetier block(&definition);
    ASSERT_EQ(block.AllocBlocDiagramme(), 1);
    const std::vector<u8> bytes = StoreBlock(block, CBaseBuffer::kPurposeFile);
    ASSERT_GE(bytes.size(), 14u);
    const std::vector<u8> tail(bytes.end() - 4, bytes.end());
    EXPECT_EQ(tail, (std::vector<u8>{0x02, 0x10, 0x00, 0x00}));

    // Read back, the kind word is taken and the stream stays in step.
    std::vector<u8> body(bytes.begin() + 10, bytes.end());
    CReadStream read(body, CBaseBuffer::kPurposeFile, 3, 32);
    CFctMetier copy(&definition);
    ASSERT_EQ(copy.AllocBlocDiagramme(), 1);
    copy.Serialize(read.Get());
    EXPECT_TRUE(read.Get().IsAtEnd());
}

TEST_F(LibraryBlock, ExtensionBlocksKeepTheirModulesPosition)
{
    auto library = Library("number=440\nparams=1\n");
    ASSERT_NE(library, nullptr);
    auto* definition = new CFctMetierDef(library.get());
    ASSERT_EQ(definition->LoadModele(), 1);
    CFctMetierExt block(definition); // frees the definition with itself
    ASSERT_EQ(block.AllocBlocDiagramme(), 1);
    EXPECT_EQ(block.CBaseObjet::GetType(), 0x2000000du);
    block.SetPosition(2);
    EXPECT_EQ(block.GetPosition(), 2);
    EXPECT_EQ(block.GetParam(0), 2);
}

TEST_F(LibraryBlock, BlocksOfOneTypeShareThePrototypesDefinition)
{
    auto library = Library("number=441\n");
    ASSERT_NE(library, nullptr);
    FctRegisterLibraryBlockClass();
    CFctBase* const prototype = FctNewLibraryBlock(441, *library);
    ASSERT_NE(prototype, nullptr);
    ASSERT_EQ(prototype->LoadModele(), 1);
    g_GestModele.AddLibraryBlock(prototype);
    std::unique_ptr<CFctBase> block(FctNewLibraryBlock(441, *library));
    auto* const metier = dynamic_cast<CFctMetier*>(block.get());
    ASSERT_NE(metier, nullptr);
    EXPECT_EQ(metier->GetDefinition(), dynamic_cast<CFctMetier*>(prototype)->GetDefinition());
    EXPECT_EQ(block->LoadModele(), 1);
    EXPECT_EQ(block->GetType(), 441);
    // The block lets the shared definition go; the prototype still has it.
    block.reset();
    EXPECT_EQ(prototype->GetType(), 441);
    g_GestModele.Clear();
    FctSetLibraryBlockCreator(nullptr);
}

} // namespace
