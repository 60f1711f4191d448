// Guards the blocks of function-block libraries: type, kind and description come from the
// library's registered description, the slot count from byte 39 of its function record, the
// summary from its parameter description or the reference text, measured and drawn beside and
// under the block as text or as the library's own face (a face size that cannot be is refused),
// the output labels without
// their pin code, the stream form's kind word, a definition shared by the blocks of one
// type that only its prototype frees, and the opening of the parameters: the library's own
// pages beside the common page with the parameters the library gives back, the page of its
// parameter description (the common page alone without items), that page alone for an
// extension's block, and no dialog when the library cannot be asked.
#include "../CNullEditingDocument.h"
#include "../CRecordingSurface.h"
#include "../FctTestBlock.h"
#include "DllMetierTestFixture.h"

#include "app/IActiveDocument.h"
#include "app/IhmSimulationSettings.h"
#include "base/CBaseException.h"
#include "fct/core/IFctParamPage.h"
#include "fct/diagram/FctNewBlock.h"
#include "fct/library/CFctMetier.h"
#include "fct/library/CFctMetierDef.h"
#include "fct/registry/CFctGestModele.h"
#include "platform/Cp1252.h"
#include "shared/FCTMET_DES_PARAM.h"

#include <memory>

namespace
{

// Adds the model descriptions to the base fixture's set-up. The tests that follow layer three
// objects, and the order of declaration matters: the library first, then a CFctMetierDef built on
// its raw pointer, then the block built on the definition. Locals are destroyed in reverse, so the
// library goes last.
class LibraryBlock : public DllMetierTest
{
protected:
    void SetUp() override
    {
        DllMetierTest::SetUp();
        LoadModLog();
    }

    // Builds a library whose behaviour is set by "key=value" lines, each ended by a line feed. The
    // caller owns the result and must check it for null before use.
    std::unique_ptr<CDllMetier> Library(const std::string& behaviour)
    {
        // The counter gives every library of a test its own folder: the first call uses
        // J9DC1A10000, the second J9DC1A10001. Without it, the table-driven tests would add each
        // case's library to the same folder.
        const std::string folder = "J9DC1A" + std::to_string(10000 + m_created++);
        return CDllMetier::CreateFromFile(AddLibrary("J9DC1A", folder, behaviour), true);
    }

    // Restarts at 0 in each test, since GoogleTest builds a fresh fixture object for every one.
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
    // The same value closes the stream form, low byte first; TheStreamFormEndsWithTheKindWord
    // checks those bytes.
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
    // The library is already loaded when its description is taken away, so LoadModele meets a
    // valid library with nothing to describe it.
    ASSERT_TRUE(g_DllModLog.RemoveLogicModel(432));
    CFctMetierDef definition(library.get());
    EXPECT_EQ(definition.LoadModele(), 0);
    EXPECT_EQ(definition.GetModele(), nullptr);
    CFctMetier block(&definition);
    EXPECT_EQ(block.GetInputCount(), 0);
    // The type survives without a description, while the input count above falls to 0. A block in
    // this state can still be told apart by its number.
    EXPECT_EQ(block.GetType(), 432);
    CFctMetierDef withoutLibrary(nullptr);
    // With no library at all the result is 1, not 0. A return of 1 therefore does not prove that
    // there is a library behind the definition.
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
    // The third case sets slots=3 like the first but asks for category 2. It expects 0, so a count
    // must not leak from the record of one category to a question about another.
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
        // The result is not asserted because the slot count is read from the library's function
        // record, not from the model description.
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
    // Each case gives the short text shown beside the block and the full text of the preview. They
    // differ just for a library with its own page and a long summary, where the short form holds
    // the reference text. The line feed after "Seuil : 12" belongs to the item's line and is part
    // of what is compared.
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
        // Blocks count parameters from 0 while the library's description counts from 1, so index 0
        // here is the parameter 1 that the numeric item shows.
        block.SetParam(0, 12);
        std::string text;
        block.GetParamText(text);
        // Block texts are held in Windows-1252 and the expected strings in UTF-8. Comparing them
        // unconverted would fail on accented letters, as in "détails".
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
    // Every case takes a new type number, 450 to 458 here, which keeps clear of the numbers used
    // by the other tests of this file.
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
        // Starts with values that no case expects. The refused faces and the refused slot
        // information must yield an empty rectangle, so a measure that merely left its argument
        // alone would fail.
        RECT rect{7, 7, 9, 9};
        if (c.shortForm)
            block.MeasureParamText(dc, rect);
        else
            block.MeasurePreview(dc, rect);
        EXPECT_EQ(rect, c.measured);

        SFakeMetierLog* log = Log(*library);
        ASSERT_NE(log, nullptr);
        // Drops the calls made while loading and measuring, so that the loop below sees those of
        // the drawing alone.
        log->calls.clear();
        // Drawing is given its own place, unrelated to the measured rectangle, and must pass it on
        // unchanged to the text or to the library. That is why a face whose size was refused is
        // still drawn once: the refusal affects the measure, not the drawing.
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
                // The library receives the surface itself as its context, not a copy or a handle
                // made from it.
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
    // Guards the iterator arithmetic below: 10 bytes are skipped before the body, and the kind
    // word at the end takes 4 more.
    ASSERT_GE(bytes.size(), 14u);
    const std::vector<u8> tail(bytes.end() - 4, bytes.end());
    // Kind 0x1002 written as 32 bits, low byte first: 02, 10, 00, 00.
    EXPECT_EQ(tail, (std::vector<u8>{0x02, 0x10, 0x00, 0x00}));

    // Read back, the kind word is taken and the stream stays in step.
    std::vector<u8> body(bytes.begin() + 10, bytes.end());
    CReadStream read(body, CBaseBuffer::kPurposeFile, 3, 32);
    CFctMetier copy(&definition);
    ASSERT_EQ(copy.AllocBlocDiagramme(), 1);
    copy.Serialize(read.Get());
    // If Serialize did not take the kind word, 4 bytes would be left here, and whatever follows a
    // block in a longer stream would be read from the wrong place.
    EXPECT_TRUE(read.Get().IsAtEnd());
}

TEST_F(LibraryBlock, ExtensionBlocksKeepTheirModulesPosition)
{
    auto library = Library("number=440\nparams=1\n");
    ASSERT_NE(library, nullptr);
    // Allocated on the heap because the extension block deletes it. A definition on the stack, as
    // in the tests of CFctMetier, would be destroyed twice.
    auto* definition = new CFctMetierDef(library.get());
    ASSERT_EQ(definition->LoadModele(), 1);
    CFctMetierExt block(definition); // frees the definition with itself
    ASSERT_EQ(block.AllocBlocDiagramme(), 1);
    // The qualified call bypasses any override, so it reads the type held by the object base and
    // not the type number that the library gives.
    EXPECT_EQ(block.CBaseObjet::GetType(), 0x2000000du);
    block.SetPosition(2);
    EXPECT_EQ(block.GetPosition(), 2);
    // The position is stored as parameter 0 and has no field of its own to keep in step. An edit
    // of that parameter therefore moves the block to another position, which
    // AnExtensionsBlockOpensTheDescriptionPageAlone relies on.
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
    // The prototype must be registered before the second block is made, since the second call
    // finds the shared definition through it.
    g_GestModele.AddLibraryBlock(prototype);
    std::unique_ptr<CFctBase> block(FctNewLibraryBlock(441, *library));
    auto* const metier = dynamic_cast<CFctMetier*>(block.get());
    ASSERT_NE(metier, nullptr);
    // Compares addresses, not contents: two equal definitions would not do, because the block must
    // use the very object that the prototype holds.
    EXPECT_EQ(metier->GetDefinition(), dynamic_cast<CFctMetier*>(prototype)->GetDefinition());
    EXPECT_EQ(block->LoadModele(), 1);
    EXPECT_EQ(block->GetType(), 441);
    // The block lets the shared definition go; the prototype still has it.
    block.reset();
    EXPECT_EQ(prototype->GetType(), 441);
    // Empties the global registry while the library still exists, since the prototype's definition
    // points to it. The creator is reset next so that later tests do not inherit it.
    g_GestModele.Clear();
    FctSetLibraryBlockCreator(nullptr);
}

// ---- Opening the parameters ----

class CEditionDocument : public IActiveDocument, public IActiveDocumentSource
{
public:
    int GetMode() const override { return kModeEdition; }
    int GetProgramLanguage() const override { return kLanguageFbd; }
    // One object is both the document and the source that returns it, so a single registration
    // puts the editor in edition mode on an FBD program.
    const IActiveDocument* GetActiveDocument() const override { return this; }
};

// Keeps the labels of the finished undo actions in order, so a test can compare the whole list of
// steps that one opening produced.
class CUndoDocument : public CNullEditingDocument
{
public:
    int GetUndoDepth() const override { return static_cast<int>(actions.size()); }
    void BeginUndoAction(const std::string& label) override { pending = label; }
    // The label is recorded at the end of the action, not at its start, so an action that is begun
    // but never ended does not count. Conversion to UTF-8 lets it match the literals of the tests.
    void EndUndoAction() override { actions.push_back(Cp1252ToUtf8(pending)); }
    // Answers with the same twin whichever block is asked about; null stands for a block without a
    // copy.
    CFctBase* FindMacroInstanceBlock(const CFctBase&) override { return twin; }

    std::vector<std::string> actions;
    std::string pending;
    CFctBase* twin = nullptr; ///< the block's copy in its macro instance
};

/// The generic page of a description: it shows parameter 0 and writes its value there.
class CDescriptionPage : public IFctParamPage
{
public:
    explicit CDescriptionPage(s32 stored) : m_stored(stored) {}
    void LoadParams(const FCTMET_DES_PARAM& record) override { loaded = record.params[0].value; }
    // Writes the value fixed at construction, whatever was loaded. Seeing it in the block
    // afterwards proves that the record was copied back.
    void StoreParams(FCTMET_DES_PARAM& record) override { record.params[0].value = m_stored; }
    void SetBlock(CFctBase*) override {}

    // Stays at -1 until LoadParams runs, which tells a page that was never loaded from one that
    // was given 0.
    s32 loaded = -1;

private:
    s32 m_stored;
};

/// Records which dialog ran with what; OK or Cancel as the test says.
class CRecordingDialog : public IFctParamDialog
{
public:
    bool RunParams(CFctBase&, const std::string& title, const std::vector<IFctParamPage*>& pages,
                   SFctCommonPage& common) override
    {
        return Run("common and pages", title, pages.size(), &common);
    }
    bool RunValues(CFctBase&, const std::string&, const std::vector<IFctValuePage*>&) override
    {
        // Acts as a cancel and leaves "ran" untouched, so a block that opened this dialog by
        // mistake would fail the checks on "ran".
        return false;
    }
    std::unique_ptr<IFctParamPage> CreateTimeSwitchPage() override { return nullptr; }
    bool RunLibraryPages(CFctBase&, const std::string& title, const std::vector<IParamPage*>& pages,
                         SFctCommonPage& common) override
    {
        // Kept so that the test can look for null entries. The pointers are compared after the
        // dialog, never followed.
        libraryPages = pages;
        return Run("common and library pages", title, pages.size(), &common);
    }
    std::unique_ptr<IFctParamPage> CreateDescriptionPage(const SDescParamMetier& description,
                                                         const std::string& modelName) override
    {
        describedNumerics = description.numericCount;
        describedName = modelName;
        auto page = std::make_unique<CDescriptionPage>(pageValue);
        // Ownership goes to the caller with the return, and this plain pointer does not keep the
        // page alive. It may be followed while the dialog runs, not after OpenParameters has
        // returned.
        descriptionPage = page.get();
        return page;
    }
    bool RunPages(CFctBase&, const std::string& title,
                  const std::vector<IFctParamPage*>& pages) override
    {
        // This dialog has no common page, so null is passed and Run leaves the comment alone.
        return Run("pages alone", title, pages.size(), nullptr);
    }

    bool accept = true;
    std::string comment; ///< typed on the common page, empty to keep it
    s32 pageValue = 0;   ///< what the description page stores

    std::string ran;
    std::string title;
    size_t pageCount = 0;
    std::vector<IParamPage*> libraryPages;
    // Starts at -1 so that a description that was never handed over differs from one without
    // numeric items.
    int describedNumerics = -1;
    std::string describedName;
    CDescriptionPage* descriptionPage = nullptr;
    s32 loadedByPage = -1;

private:
    // Shared end of the three recorded dialogs: notes what was asked, plays the user's typing and
    // returns OK or Cancel. "common" may be null.
    bool Run(const char* which, const std::string& shownTitle, size_t pages, SFctCommonPage* common)
    {
        ran = which;
        title = shownTitle;
        pageCount = pages;
        // The loaded value is copied now, while the page still exists, because the test reads it
        // after the page may have been destroyed.
        if (descriptionPage != nullptr)
            loadedByPage = descriptionPage->loaded;
        // On a cancel the common page is left as it came, so a comment set by the test must not
        // reach the block.
        if (accept && common != nullptr && !comment.empty())
            common->comment = comment;
        return accept;
    }
};

// Adds an active document, an undo recorder and a scripted dialog to the library fixture. All
// three are installed through global setters that keep the address of a member.
class LibraryBlockParameters : public LibraryBlock
{
protected:
    void SetUp() override
    {
        LibraryBlock::SetUp();
        IhmSetActiveDocumentSource(&m_active);
        FctSetEditingDocument(&document);
        FctSetParamDialog(&dialog);
    }
    void TearDown() override
    {
        // The globals are cleared before the base is torn down and the members go, or they would
        // point to destroyed objects in the next test.
        FctSetParamDialog(nullptr);
        FctSetEditingDocument(nullptr);
        IhmSetActiveDocumentSource(nullptr);
        LibraryBlock::TearDown();
    }

    /// The commands the library received since the log was last cleared.
    static std::vector<u32> Commands(const CDllMetier& library)
    {
        std::vector<u32> commands;
        for (const SFakeMetierCall& call : Log(library)->calls)
            commands.push_back(call.command);
        return commands;
    }

    CEditionDocument m_active;
    CUndoDocument document;
    CRecordingDialog dialog;
};

TEST_F(LibraryBlockParameters, TheLibrarysOwnPagesOpenBesideTheCommonPage)
{
    struct Case
    {
        const char* name;
        std::string behaviour;
        bool accept;
        std::string comment;
        size_t pages; ///< handed to the dialog
        s32 first;    ///< parameter 0 afterwards
        std::vector<std::string> actions;
    };
    // With "pages=9" the dialog still receives 5 pages, the most the list holds, and none of them
    // may be null. With no page at all the dialog opens all the same, for the common page. A
    // cancel keeps parameter 0 at 12 although the page edits it to 77, and drops the typed comment
    // as well.
    const Case cases[] = {
        {"a parameter changed on the page",
         "pages=2\nedit=0:77\n",
         true,
         "",
         2,
         77,
         {"Paramètres"}},
        {"the comment changed too: its own step first",
         "pages=1\nedit=0:77\n",
         true,
         "note",
         1,
         77,
         {"Changer texte", "Paramètres"}},
        {"nothing changed", "pages=1\n", true, "", 1, 12, {}},
        {"cancelled", "pages=1\nedit=0:77\n", false, "note", 1, 12, {}},
        {"more pages announced than the list holds", "pages=9\n", true, "", 5, 12, {}},
        {"no page made", "pages=0\n", true, "", 0, 12, {}},
    };
    int number = 470;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto library =
            Library("number=" + std::to_string(number++) + "\npage=1\nparams=2\n" + c.behaviour);
        ASSERT_NE(library, nullptr);
        CFctMetierDef definition(library.get());
        ASSERT_EQ(definition.LoadModele(), 1);
        CFctMetier block(&definition);
        ASSERT_EQ(block.AllocBlocDiagramme(), 1);
        block.SetParam(0, 12);
        block.SetParam(1, 5);
        document.actions.clear();
        dialog.accept = c.accept;
        dialog.comment = c.comment;
        // Leaves just the commands of OpenParameters to compare with the expected sequence.
        Log(*library)->calls.clear();

        block.OpenParameters(0);

        EXPECT_EQ(dialog.ran, "common and library pages");
        EXPECT_EQ(dialog.title, block.GetName());
        EXPECT_EQ(dialog.pageCount, c.pages);
        for (IParamPage* page : dialog.libraryPages)
        {
            EXPECT_NE(page, nullptr);
        }
        EXPECT_EQ(block.GetParam(0), c.first);
        // The library was given the block's parameters, and gave parameter 1 back as it was.
        EXPECT_EQ(block.GetParam(1), 5);
        EXPECT_EQ(document.actions, c.actions);
        EXPECT_EQ(block.GetComment(), c.accept ? c.comment : "");
        // The order is part of the rule: the library is asked about its slot, then given the
        // parameters, and only then makes its pages, so that these can show the current values. A
        // single creation command is expected whatever the number of pages. Parameters are read
        // back on OK alone, even when nothing changed; it is the unchanged values that leave the
        // undo list empty.
        std::vector<u32> expected = {METIER_LIT_SLOT, METIER_ECRIT_PARAMETRES, METIER_CREE_PAGE};
        if (c.accept)
            expected.push_back(METIER_LIT_PARAMETRES);
        EXPECT_EQ(Commands(*library), expected);
    }
}

TEST_F(LibraryBlockParameters, AnEditOnTheLibrarysPagesReachesTheBlocksTwinInItsMacroInstance)
{
    // Showing the macro again copies the instance's blocks over the definition's: an edit the
    // twin did not take would be lost.
    auto library = Library("number=478\npage=1\nparams=2\npages=1\nedit=0:77\n");
    ASSERT_NE(library, nullptr);
    CFctMetierDef definition(library.get());
    ASSERT_EQ(definition.LoadModele(), 1);
    CFctMetier block(&definition);
    // Both blocks stand on one definition, which a plain CFctMetier does not free here, so it can
    // live on the stack.
    CFctMetier twin(&definition);
    ASSERT_EQ(block.AllocBlocDiagramme(), 1);
    ASSERT_EQ(twin.AllocBlocDiagramme(), 1);
    block.SetNumber(0x0102); // block 2 of macro 1
    twin.SetNumber(0x0102);
    document.twin = &twin;

    block.OpenParameters(0);

    EXPECT_EQ(block.GetParam(0), 77);
    EXPECT_EQ(twin.GetParam(0), 77);
    // The document belongs to the fixture and outlives this local block, so the pointer must not
    // stay behind.
    document.twin = nullptr;
}

TEST_F(LibraryBlockParameters, APlainLibraryOpensThePageOfItsDescription)
{
    struct Case
    {
        const char* name;
        std::string counts;
        bool accept;
        size_t pages;
        s32 first;
    };
    // The page stores 40 over the initial 12. That value reaches the block if there is a page and
    // the user accepts; without an item or after a cancel, parameter 0 stays at 12.
    const Case cases[] = {
        {"one numeric item", "0.0.1", true, 1, 40},
        {"one list item", "0.1.0", true, 1, 40},
        {"one choice item", "1.0.0", true, 1, 40},
        {"no item: the common page alone", "0.0.0", true, 0, 12},
        {"cancelled", "0.0.1", false, 1, 12},
    };
    int number = 480;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto library = Library("number=" + std::to_string(number++) +
                               "\nname=SEUIL\nparams=2\ncounts=" + c.counts + "\n");
        ASSERT_NE(library, nullptr);
        CFctMetierDef definition(library.get());
        ASSERT_EQ(definition.LoadModele(), 1);
        CFctMetier block(&definition);
        ASSERT_EQ(block.AllocBlocDiagramme(), 1);
        block.SetParam(0, 12);
        document.actions.clear();
        dialog.accept = c.accept;
        dialog.pageValue = 40;
        // The page of the previous case is gone by now. Were the pointer kept, the case without
        // items would make Run read a destroyed page.
        dialog.descriptionPage = nullptr;
        dialog.loadedByPage = -1;

        block.OpenParameters(0);

        EXPECT_EQ(dialog.ran, "common and pages");
        EXPECT_EQ(dialog.title, "SEUIL");
        EXPECT_EQ(dialog.describedName, "SEUIL");
        EXPECT_EQ(dialog.pageCount, c.pages);
        if (c.pages > 0)
        {
            EXPECT_EQ(dialog.loadedByPage, 12) << "the page was given the block's parameters";
        }
        EXPECT_EQ(block.GetParam(0), c.first);
        // One undo step for a changed parameter, none otherwise: accepting the common page with
        // nothing changed must not add a step.
        EXPECT_EQ(document.actions.size(), c.first != 12 ? 1u : 0u);
    }
}

TEST_F(LibraryBlockParameters, AnExtensionsBlockOpensTheDescriptionPageAlone)
{
    struct Case
    {
        const char* name;
        bool accept;
        u8 position; ///< parameter 0 afterwards
        std::vector<std::string> actions;
    };
    const Case cases[] = {
        {"accepted", true, 2, {"Paramètres"}},
        {"cancelled", false, 1, {}},
    };
    int number = 490;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto library = Library("number=" + std::to_string(number++) +
                               "\nname=MODULE\nparams=2\ncounts=0.0.1\n");
        ASSERT_NE(library, nullptr);
        auto* definition = new CFctMetierDef(library.get());
        ASSERT_EQ(definition->LoadModele(), 1);
        CFctMetierExt block(definition);
        ASSERT_EQ(block.AllocBlocDiagramme(), 1);
        // Position 1 is parameter 0, so the page must be loaded with 1. Storing 2 there moves the
        // block to position 2.
        block.SetPosition(1);
        document.actions.clear();
        dialog.accept = c.accept;
        // Set so that the check for an empty comment at the end means something: this dialog
        // offers no place to type one.
        dialog.comment = "ignored";
        dialog.pageValue = 2;
        dialog.descriptionPage = nullptr;
        dialog.loadedByPage = -1;

        block.OpenParameters(0);

        EXPECT_EQ(dialog.ran, "pages alone");
        EXPECT_EQ(dialog.title, "MODULE");
        EXPECT_EQ(dialog.pageCount, 1u);
        EXPECT_EQ(dialog.describedNumerics, 1);
        EXPECT_EQ(dialog.loadedByPage, 1) << "the page was given the block's parameters";
        EXPECT_EQ(block.GetPosition(), c.position);
        EXPECT_EQ(document.actions, c.actions);
        EXPECT_EQ(block.GetComment(), "");
    }
}

TEST_F(LibraryBlockParameters, NoDialogOpensWhenTheLibraryCannotBeAsked)
{
    struct Case
    {
        const char* name;
        std::string behaviour;
    };
    // The two refusals reach the two routes: the first library has its own page and fails when
    // asked for slot information, the second is plain and fails when asked for its parameter
    // description. Both still load their model, so the failure shows up at the opening.
    const Case cases[] = {
        {"slot information refused", "page=1\npages=1\nfail=10:3\n"},
        {"description refused", "counts=0.0.1\nfail=4:3\n"},
    };
    int number = 495;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto library = Library("number=" + std::to_string(number++) + "\nparams=1\n" + c.behaviour);
        ASSERT_NE(library, nullptr);
        CFctMetierDef definition(library.get());
        ASSERT_EQ(definition.LoadModele(), 1);
        CFctMetier block(&definition);
        ASSERT_EQ(block.AllocBlocDiagramme(), 1);
        // The dialog is shared by the cases, so what an earlier one recorded is cleared before
        // each opening.
        dialog.ran.clear();
        block.OpenParameters(0);
        EXPECT_EQ(dialog.ran, "");
    }
    // A block whose library is not installed.
    CFctMetierDef orphan(nullptr);
    // Neither LoadModele nor AllocBlocDiagramme is called here: opening must return quietly even
    // for a block with no library, no description and no diagram data prepared.
    CFctMetier block(&orphan);
    block.OpenParameters(0);
    EXPECT_EQ(dialog.ran, "");
}

} // namespace
