// Guards the application's commands: New, Open and a recent file do nothing else while the
// user keeps the open project; a recent file that does not open leaves the list; an FBD
// project imported into a ladder program is refused (37235); a controller with fewer ladder
// lines asks 41006 first and No changes nothing; a controller change and the program's
// recipient book are each one undo step (39019, 39037), a change the document refuses none;
// the application's books change only on OK; print setup opens the dialog of the program's
// language; a project's recipients are added to a book only when it lacks them (same name and
// address); the connected controller's libraries are read within the loader's record, however
// many it reports.
#include "../../platform/TemporaryFolder.h"
#include "BatchProjects.h"

#include "CVirtualController.h"
#include "app/CRecordingMessageSink.h"
#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "app/core/CAppCommands.h"
#include "app/core/IAppWorkbench.h"
#include "dev/CDevCatalogue.h"
#include "dev/CDevJ9.h"
#include "dev/IDevIdentity.h"
#include "dll/CDllGestMetier.h"
#include "dll/CDllMetier.h"
#include "dll/DllLinkContext.h"
#include "ihm/commmodule/CBaseAnnuaireDestinataire.h"
#include "ihm/commmodule/CBaseAnnuaireStation.h"
#include "ihm/doc/CIhmHeadlessDialogs.h"
#include "ihm/doc/CIhmHeadlessHost.h"
#include "ihm/doc/CIhmHeadlessViews.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "platform/Cp1252.h"
#include "shared/SListeMetiers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using namespace BatchProjects;

namespace
{

// The message and label numbers are passed to IhmLoadString, so the tests compare with the text
// the language module gives and hold no copy of the wording.
constexpr unsigned kTextImportIncompatible = 37235;
constexpr unsigned kTextFewerLadderLines = 41006;
constexpr unsigned kLabelControllerChange = 39019;
constexpr unsigned kLabelRecipientBook = 39037;
constexpr u16 kModeLadder = 1;

// Holds the user data folder that StartRuntime is given, so it is created before the runtime
// starts and removed after StopRuntime.
std::unique_ptr<TemporaryFolder> g_SuiteFolder;

/// The identity of a connected controller of that reference, running that mode.
class FakeIdentity : public IDevIdentity
{
public:
    // The mode comes back unchanged from GetModeId; the device code and the versions stay at zero
    // or default values, whichever part is asked for.
    FakeIdentity(std::string reference, u8 mode) : m_reference(std::move(reference)), m_mode(mode)
    {
    }
    u8 GetDeviceCode(int) const override { return 0; }
    SDevIdentityVersions GetVersions(int) const override { return {}; }
    // Only part 0 has a reference; any other part number gives an empty one.
    std::string GetReference(int part) const override { return part == 0 ? m_reference : ""; }
    u8 GetModeId() const override { return m_mode; }

private:
    std::string m_reference;
    u8 m_mode;
};

class FakeIdentityReader : public IDevIdentityReader
{
public:
    // Every read hands the caller a new identity that it owns. It names kController, the same
    // reference whose catalogue record the library test alters before reading.
    std::unique_ptr<IDevIdentity> ReadIdentity() override
    {
        return std::make_unique<FakeIdentity>(kController, IFctProjectDocument::kLanguageFbd);
    }
};

/// A copy of a catalogue controller running the mode of that program language.
std::unique_ptr<CDevJ9> CatalogueController(const char* reference, int language)
{
    // The cast turns an entry of another class into null, so a missing reference and a wrong type
    // end the same way. Several tests dereference the result directly, so pass only references the
    // installed catalogue holds.
    auto* listed = dynamic_cast<CDevJ9*>(Catalogue().FindDevice(reference, CDevJ9::kTypeCode));
    if (listed == nullptr)
        return nullptr;
    // FindDevice gives the catalogue's own entry, shared by the whole suite. The mode is selected
    // on a copy so that one test's language does not carry over into the next.
    auto copy = std::make_unique<CDevJ9>();
    copy->CopyFrom(*listed);
    copy->SelectMode(static_cast<u16>(language));
    return copy;
}

/// A project document with its headless surroundings, on a catalogue controller.
struct SOpenDocument
{
    // The views are picked from the language before the body runs, then the document is attached,
    // given its language and started, in that order. A null model stops the && chain before
    // OnNewDocument, so a bad reference shows as ready == false and not as a crash.
    SOpenDocument(int language, const char* controller)
        : views(language == IFctProjectDocument::kLanguageLadder ? CIhmHeadlessViews::ForLadder()
                                                                 : CIhmHeadlessViews::ForFbd())
    {
        host.catalogue = &Catalogue();
        document.Attach(*views, host, dialogs);
        document.SetLanguage(language);
        std::unique_ptr<CDevJ9> model = CatalogueController(controller, language);
        ready = model != nullptr && document.OnNewDocument() &&
                document.ApplyControllerChoice(*model, false);
    }

    // The document is declared after the views, host and dialogs it is attached to. Members are
    // destroyed in reverse order, so it goes first while those three still exist; keep that order.
    std::unique_ptr<CIhmHeadlessViews> views;
    CIhmHeadlessHost host;
    CIhmHeadlessDialogs dialogs;
    CIhmProjetDoc document;
    bool ready = false;
};

/// The workbench as the commands see it, recording what they asked.
class FakeWorkbench : public IAppWorkbench
{
public:
    bool HasDocumentManager() const override { return true; }
    bool HasMainWindow() const override { return mainFrameIsMainWindow; }
    // The pointer leads into `open` and is valid only until CloseAllDocuments or the next
    // OpenProject replaces that object.
    CIhmProjetDoc* GetActiveDocument() const override { return open ? &open->document : nullptr; }
    bool HasOpenDocument() const override { return open != nullptr; }
    // Answers for the user: false stands for keeping the open project, which New, Open and a
    // recent file must respect.
    bool SaveAllModified() override { return userLetsClose; }
    void CloseAllDocuments() override { open.reset(); }
    void ReturnToEdition() override { ++editionCommands; }
    void ReloadAccelerators() override {}
    bool IsPrintPreviewActive() const override { return false; }
    void ClosePrintPreview() override {}
    // Records the path and then reports failure with null, whatever the path. The recent file test
    // relies on this to see an entry leave the list.
    CIhmProjetDoc* OpenPath(const std::string& path) override
    {
        opened.push_back(path);
        return nullptr;
    }
    CIhmProjetDoc* NewDocument(int language) override
    {
        newDocuments.push_back(language);
        return nullptr;
    }
    CIhmProjetDoc* NewFrontPanelDocument() override { return nullptr; }
    void ImportPath(const std::string& path, int) override { imported.push_back(path); }
    std::string AskOpenPath() override
    {
        // Counts the dialog and then answers as if cancelled, so a test can tell a dialog that was
        // never shown from one that was closed.
        ++openDialogs;
        return "";
    }
    std::string AskImportPath() override { return importAnswer; }
    std::string GetRecentFile(int index) const override
    {
        // An index past the end gives an empty path, as for an unused entry of the recent list.
        return index < static_cast<int>(recent.size()) ? recent[static_cast<std::size_t>(index)]
                                                       : "";
    }
    // The index must be that of an existing entry, since erasing at or past the end is undefined.
    void RemoveRecentFile(int index) override { recent.erase(recent.begin() + index); }
    void SetActiveProjectDoc(CIhmProjetDoc*) override {}
    void SetDrawingBarLanguage(int language) override { barLanguage = language; }
    int GetLadderLineCount(const CIhmProjetDoc&) const override { return ladderLines; }
    void RefreshProgramFrame(CIhmProjetDoc&) override {}
    bool RunMainFrameSimulationCommand(u32 commandId) override
    {
        // The command is recorded before the answer is given, so a refused command still shows in
        // the list.
        mainFrameCommands.push_back(commandId);
        return handlersAnswer;
    }
    bool ToggleSimulationBar(CIhmProjetDoc& document, u32 barId) override
    {
        // Keeps the document's address beside the bar's id, which lets a test check that the
        // toggle went to the active document.
        toggledBars.emplace_back(&document, barId);
        return handlersAnswer;
    }
    bool RunNewProjectSheet(SAppProjectChoice& choice, const CDevJ9*, int, int mode) override
    {
        // The mode is noted even when the sheet is then cancelled, so an empty sheetModes proves
        // that the sheet was never opened. On cancel the choice is left untouched.
        sheetModes.push_back(mode);
        if (sheetController.empty())
            return false;
        choice.language = sheetLanguage;
        // The choice receives its own copy of the catalogue controller, already in the sheet's
        // language, so the caller can keep or change it freely.
        choice.controller = CatalogueController(sheetController.c_str(), sheetLanguage);
        choice.withExtensions = false;
        return true;
    }
    // A set stationName plays the user who adds one station and presses OK. An empty one returns
    // false with the book as it was.
    bool RunStationDialog(CBaseAnnuaireStation& book) override
    {
        if (!stationName.empty())
        {
            auto station = std::make_unique<CBaseStation>();
            station->name = stationName;
            book.Add(std::move(station));
        }
        return !stationName.empty();
    }
    void RunPrintConfiguration(CIhmPrintInfo& info, unsigned dialogId) override
    {
        printDialogs.push_back(dialogId);
        // Only the address is kept, to compare it with the document's own print settings; it must
        // not be used once that document is gone.
        printInfo = &info;
    }
    std::string AskRecipientProjectPath() override { return recipientProject; }
    // Works like the station dialog: with a name set, every call adds one more recipient and
    // answers OK. The list of pairs is left unfilled.
    bool RunRecipientDialog(CBaseAnnuaireDestinataire& book,
                            std::vector<std::pair<CBaseDestinataire, CBaseDestinataire>>&) override
    {
        if (!recipientName.empty())
        {
            auto recipient = std::make_unique<CBaseDestinataire>();
            recipient->name = recipientName;
            recipient->address = "0600000000";
            book.Add(std::move(recipient));
        }
        return !recipientName.empty();
    }

    std::unique_ptr<SOpenDocument> open;
    bool mainFrameIsMainWindow = true;
    bool handlersAnswer = true; ///< what the main frame and the document's frame answer
    std::vector<u32> mainFrameCommands;
    std::vector<std::pair<const CIhmProjetDoc*, u32>> toggledBars;
    bool userLetsClose = true;
    int editionCommands = 0;
    std::vector<std::string> opened;
    std::vector<int> newDocuments;
    std::vector<std::string> imported;
    int openDialogs = 0;
    std::string importAnswer;
    std::vector<std::string> recent;
    int barLanguage = 0;
    int ladderLines = 0;
    std::vector<int> sheetModes;
    std::string sheetController; ///< empty: the sheet is cancelled
    int sheetLanguage = 0;
    std::string recipientName; ///< empty: the dialog is cancelled
    std::string stationName;   ///< empty: the dialog is cancelled
    std::vector<unsigned> printDialogs;
    const CIhmPrintInfo* printInfo = nullptr;
    std::string recipientProject; ///< empty: the dialog is cancelled
};

/// A recipient of that name and address.
std::unique_ptr<CBaseDestinataire> Recipient(const std::string& name, const std::string& address)
{
    auto recipient = std::make_unique<CBaseDestinataire>();
    recipient->name = name;
    recipient->address = address;
    return recipient;
}

// The runtime is started once for the suite because the catalogue and libraries serve all tests,
// while googletest builds a new fixture for each test, with an empty sink, workbench and books.
class AppCommands : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // LC_ALL, LC_MESSAGES and LANGUAGE take precedence over LANG, so they are cleared for the
        // French setting to count whatever the machine's environment is. It is done before
        // StartRuntime so that start-up already sees it.
        setenv("LANG", "fr_FR.UTF-8", 1);
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        unsetenv("LANGUAGE");
        g_SuiteFolder = std::make_unique<TemporaryFolder>();
        std::filesystem::create_directories(*g_SuiteFolder / "data/");
        ASSERT_TRUE(StartRuntime(*g_SuiteFolder / "data/"));
    }
    static void TearDownTestSuite()
    {
        StopRuntime();
        g_SuiteFolder.reset();
    }
    void SetUp() override { IhmSetMessageSink(&m_sink); }
    void TearDown() override
    {
        // The document is closed while the sink is still installed, so a message sent during its
        // destruction has somewhere to go. The sink is a member of the fixture and must be unset
        // before the fixture disappears.
        m_workbench.open.reset();
        IhmSetMessageSink(nullptr);
    }

    void OpenProject(int language, const char* controller)
    {
        // The new document is complete before the assignment destroys the previous one, so both
        // exist for a moment. Pointers and references taken from the former document are invalid
        // afterwards.
        m_workbench.open = std::make_unique<SOpenDocument>(language, controller);
        // A failed ASSERT in a helper returns from the helper only; the calling test goes on.
        ASSERT_TRUE(m_workbench.open->ready);
    }
    // Converts the recorded texts to UTF-8, as Text does for the expected ones, so the two can be
    // compared directly.
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const auto& message : m_sink.GetMessages())
            texts.push_back(Cp1252ToUtf8(message.text));
        return texts;
    }
    static std::string Text(unsigned id) { return Cp1252ToUtf8(IhmLoadString(id)); }

    CRecordingMessageSink m_sink;
    FakeWorkbench m_workbench;
    CBaseAnnuaireStation m_stations;
    CBaseAnnuaireDestinataire m_recipients;
    // Declared last because it is built from the workbench and the two books, and members are
    // initialised in the order of their declaration.
    CAppCommands m_commands{m_workbench, m_stations, m_recipients};
};

// The three commands run against one workbench, so its records are emptied before each case;
// otherwise a trace of one command would count against the next.
TEST_F(AppCommands, WhileTheUserKeepsTheOpenProjectNothingElseHappens)
{
    struct Case
    {
        const char* name;
        std::function<void(CAppCommands&)> command;
    };
    const Case cases[] = {
        {"New", [](CAppCommands& commands) { commands.OnFileNew(); }},
        {"Open", [](CAppCommands& commands) { commands.OnFileOpen(); }},
        {"recent file", [](CAppCommands& commands) { commands.OnOpenRecentFile(57617); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        OpenProject(IFctProjectDocument::kLanguageFbd, kController);
        CIhmProjetDoc* kept = m_workbench.GetActiveDocument();
        m_workbench.userLetsClose = false;
        m_workbench.recent = {"/p/one.pj9", "/p/two.pj9"};
        m_workbench.sheetModes.clear();
        m_workbench.openDialogs = 0;
        m_workbench.opened.clear();
        c.command(m_commands);
        // CloseAllDocuments would empty `open` and make the active document null, so the same
        // pointer shows that the project was not closed.
        EXPECT_EQ(m_workbench.GetActiveDocument(), kept);
        EXPECT_GE(m_workbench.editionCommands, 1) << "the project was asked back to edition";
        EXPECT_TRUE(m_workbench.sheetModes.empty());
        EXPECT_EQ(m_workbench.openDialogs, 0);
        EXPECT_TRUE(m_workbench.opened.empty());
        EXPECT_EQ(m_workbench.recent.size(), 2u);
    }
}

TEST_F(AppCommands, ARecentFileThatDoesNotOpenLeavesTheList)
{
    m_workbench.recent = {"/p/one.pj9", "/p/two.pj9", "/p/three.pj9"};
    // The command number carries the index: 57617 reaches entry 1, \"/p/two.pj9\", so 57616 stands
    // for entry 0 and 57632 would be entry 16, one past the last. OpenPath answers null, and only
    // the entry that was tried is removed.
    m_commands.OnOpenRecentFile(57617);
    EXPECT_EQ(m_workbench.opened, std::vector<std::string>{"/p/two.pj9"});
    EXPECT_EQ(m_workbench.recent, (std::vector<std::string>{"/p/one.pj9", "/p/three.pj9"}));
    // A command outside the sixteen entries does nothing.
    m_commands.OnOpenRecentFile(57632);
    EXPECT_EQ(m_workbench.recent.size(), 2u);
}

// The refusal comes after the path is chosen: the import dialog answers with a .pj8 file, one
// error message follows, and ImportPath is not reached.
TEST_F(AppCommands, AnOlderGenerationProjectIntoALadderProgramIsRefused)
{
    OpenProject(IFctProjectDocument::kLanguageLadder, "FJ926D24");
    m_workbench.importAnswer = "/p/old.pj8";
    m_commands.OnFileImport();
    ASSERT_EQ(Messages(), std::vector<std::string>{Text(kTextImportIncompatible)});
    // The type combines button and icon flags, so the mask isolates the icon before the
    // comparison.
    EXPECT_EQ(m_sink.GetMessages()[0].type & MB_ICONMASK, static_cast<unsigned>(MB_ICONERROR));
    EXPECT_TRUE(m_workbench.imported.empty());
}

// The line count comes from the fake workbench, so no real rungs are needed: 100 is above the 80
// offered and asks, 50 is below and changes the controller directly.
TEST_F(AppCommands, AControllerWithFewerLadderLinesAsksFirst)
{
    struct Case
    {
        const char* name;
        int programLines;
        int answer; ///< 0: not asked
        bool changed;
    };
    // The smaller controller's ladder mode offers 80 lines.
    const Case cases[] = {
        {"more lines than offered, No", 100, IDNO, false},
        {"more lines than offered, Yes", 100, IDYES, true},
        {"fewer lines than offered", 50, 0, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The sink lives through all the cases, and the check below looks at the first message,
        // which would otherwise be the previous case's question.
        m_sink.Clear();
        OpenProject(IFctProjectDocument::kLanguageLadder, "FJ926D24");
        m_workbench.ladderLines = c.programLines;
        m_workbench.sheetController = "FJ910D24";
        m_workbench.sheetLanguage = IFctProjectDocument::kLanguageLadder;
        // An answer is queued only where a question is expected, so none is left over for a later
        // case.
        if (c.answer != 0)
            m_sink.PushAnswer(c.answer);
        // True means that the sheet was confirmed, not that the controller changed: the case
        // answered No returns true as well.
        EXPECT_TRUE(m_commands.RunNewProjectSheet(1));
        const CIhmProjetDoc& document = *m_workbench.GetActiveDocument();
        const std::vector<std::string> asked = Messages();
        // Both sides are booleans, so the line checks two things: the question comes first where
        // an answer was queued, and it is not the first message where none was.
        EXPECT_EQ(!asked.empty() && asked[0] == Text(kTextFewerLadderLines), c.answer != 0);
        EXPECT_EQ(document.GetController()->GetName() !=
                      CatalogueController("FJ926D24", kModeLadder)->GetName(),
                  c.changed);
        // Each case opens a new document whose undo depth starts at 0, so the depth tells directly
        // whether the change was recorded.
        EXPECT_EQ(document.GetUndoDepth(), c.changed ? 1 : 0);
    }
}

// The undo depth is followed through the whole sequence: 1 after the controller, 2 after the
// recipient book, back to 1 after Undo, and still 1 after a cancelled dialog. The steps depend on
// each other, so their order matters.
TEST_F(AppCommands, AControllerChangeAndTheRecipientBookAreEachOneUndoStep)
{
    OpenProject(IFctProjectDocument::kLanguageFbd, kController);
    CIhmProjetDoc& document = *m_workbench.GetActiveDocument();
    m_workbench.sheetController = "FJ926D24";
    m_workbench.sheetLanguage = IFctProjectDocument::kLanguageFbd;
    ASSERT_TRUE(m_commands.RunNewProjectSheet(1));
    EXPECT_EQ(document.GetController()->GetName(),
              CatalogueController("FJ926D24", IFctProjectDocument::kLanguageFbd)->GetName());
    EXPECT_EQ(document.GetUndoDepth(), 1);
    EXPECT_EQ(document.GetUndoLabel(), IhmLoadString(kLabelControllerChange));
    // The fake's bar language starts at 0, so this value shows that the command passed the new
    // program language on to the drawing bar.
    EXPECT_EQ(m_workbench.barLanguage, IFctProjectDocument::kLanguageFbd);

    m_workbench.recipientName = "Astreinte";
    m_commands.OnProgramRecipientDirectory();
    ASSERT_EQ(document.GetCommSettings().programRecipients.GetCount(), 1);
    EXPECT_EQ(document.GetUndoDepth(), 2);
    EXPECT_EQ(document.GetUndoLabel(), IhmLoadString(kLabelRecipientBook));
    // Undo takes the book back as it was.
    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(document.GetCommSettings().programRecipients.GetCount(), 0);

    // A cancelled dialog changes nothing.
    m_workbench.recipientName.clear();
    m_commands.OnProgramRecipientDirectory();
    EXPECT_EQ(document.GetUndoDepth(), 1);
}

} // namespace

namespace
{

TEST_F(AppCommands, AControllerChangeTheDocumentRefusesLeavesNoUndoStep)
{
    OpenProject(IFctProjectDocument::kLanguageFbd, "FJ926D24");
    CIhmProjetDoc& document = *m_workbench.GetActiveDocument();
    // Every library slot of the larger controller in use: the smaller one lacks some.
    const u32 used = document.GetModelLibrarySlots();
    // Makes sure the case means something: the slots about to be reserved must exceed what the
    // smaller model has, or the change would have no reason to be refused.
    ASSERT_GT(used, CatalogueController("FJ910D24", 2)->GetLibrarySlotsOfModel());
    ASSERT_TRUE(document.ReserveLibrarySlots(used));
    m_workbench.sheetController = "FJ910D24";
    m_workbench.sheetLanguage = IFctProjectDocument::kLanguageFbd;
    // The command still answers true, because the sheet was confirmed; the refusal shows only in
    // the message, the unchanged name and the undo depth of 0.
    EXPECT_TRUE(m_commands.RunNewProjectSheet(1));
    ASSERT_EQ(Messages().size(), 1u) << "the document said why";
    EXPECT_EQ(document.GetController()->GetName(),
              CatalogueController("FJ926D24", IFctProjectDocument::kLanguageFbd)->GetName());
    EXPECT_EQ(document.GetUndoDepth(), 0);
}

TEST_F(AppCommands, TheApplicationsBooksAreReplacedOnlyOnOk)
{
    // The book starts with one entry so that a cancelled dialog can be told from an emptied book,
    // and so that the new recipient is expected at index 1, after it.
    m_recipients.Add(Recipient("Bureau", "0100000000"));
    m_commands.OnGeneralRecipientDirectory();
    EXPECT_EQ(m_recipients.GetCount(), 1) << "cancelled";
    m_workbench.recipientName = "Astreinte";
    m_commands.OnGeneralRecipientDirectory();
    ASSERT_EQ(m_recipients.GetCount(), 2);
    EXPECT_EQ(m_recipients.GetAt(1).name, "Astreinte");

    m_commands.OnStationDirectory();
    EXPECT_EQ(m_stations.GetCount(), 0) << "cancelled";
    m_workbench.stationName = "Pompe 3";
    m_commands.OnStationDirectory();
    ASSERT_EQ(m_stations.GetCount(), 1);
    EXPECT_EQ(m_stations.GetAt(0).name, "Pompe 3");
}

// First every button is pressed without a document and must have no effect, then with one, where
// the table says which ids are handled. 59628 is the id of a bar and not of a button, so as a
// command it is refused.
TEST_F(AppCommands, TheSimulationBarsButtonsReachTheMainFrameOrTheDocumentsFrame)
{
    const u32 buttons[] = {2063, 1295, 1298, 2064, 2065, 1296, 59628};
    for (const u32 id : buttons)
        EXPECT_FALSE(m_commands.OnSimulationBarCommand(id)) << "no document: " << id;
    EXPECT_TRUE(m_workbench.mainFrameCommands.empty());
    EXPECT_TRUE(m_workbench.toggledBars.empty());

    OpenProject(IFctProjectDocument::kLanguageFbd, kController);
    const CIhmProjetDoc* document = m_workbench.GetActiveDocument();
    struct Case
    {
        u32 id;
        bool handled;
    } const cases[] = {{2063, true}, {1295, true},  {1298, true},  {2064, true},
                       {2065, true}, {1296, false}, {59628, false}};
    for (const Case& c : cases)
        EXPECT_EQ(m_commands.OnSimulationBarCommand(c.id), c.handled) << c.id;
    EXPECT_EQ(m_workbench.mainFrameCommands, (std::vector<u32>{1295, 1298}));
    using Toggle = std::pair<const CIhmProjetDoc*, u32>;
    // The toggles are listed in the order the buttons were pressed: 2063 gives bar 59628, 2064
    // gives 59627 and 2065 gives 59636.
    EXPECT_EQ(m_workbench.toggledBars,
              (std::vector<Toggle>{{document, 59628}, {document, 59627}, {document, 59636}}));

    // The handler's answer is the command's; pause and mains cut reach no main frame while
    // the start-up window is the main window.
    m_workbench.handlersAnswer = false;
    EXPECT_FALSE(m_commands.OnSimulationBarCommand(2064));
    EXPECT_FALSE(m_commands.OnSimulationBarCommand(1295));
    m_workbench.handlersAnswer = true;
    m_workbench.mainFrameIsMainWindow = false;
    // Cleared because 1295 and 1298 were recorded above; an empty list afterwards proves that 1298
    // was stopped before the main frame. Button 2065 still works, as it goes through the
    // document's frame.
    m_workbench.mainFrameCommands.clear();
    EXPECT_FALSE(m_commands.OnSimulationBarCommand(1298));
    EXPECT_TRUE(m_workbench.mainFrameCommands.empty());
    EXPECT_TRUE(m_commands.OnSimulationBarCommand(2065));
}

TEST_F(AppCommands, PrintSetupOpensTheDialogOfTheProgramsLanguage)
{
    m_commands.OnFilePrintSetup();
    EXPECT_TRUE(m_workbench.printDialogs.empty()) << "no document";
    OpenProject(IFctProjectDocument::kLanguageFbd, kController);
    m_commands.OnFilePrintSetup();
    OpenProject(IFctProjectDocument::kLanguageLadder, "FJ926D24");
    m_commands.OnFilePrintSetup();
    // The call without a document leaves no entry, so the list holds 290 for the FBD project and
    // then 2041 for the ladder one.
    EXPECT_EQ(m_workbench.printDialogs, (std::vector<unsigned>{290, 2041}));
    // The addresses are compared, so a dialog given a copy of the print settings, whose edits
    // would be lost, fails here.
    EXPECT_EQ(m_workbench.printInfo, &m_workbench.GetActiveDocument()->GetPrintInfo());
}

TEST_F(AppCommands, RecipientsOfAProjectAreAddedWhenTheBookLacksThem)
{
    const std::string project = *g_SuiteFolder / "recipients.pj9";
    ASSERT_TRUE(Write(project,
                      [](CIhmProjetDoc& document)
                      {
                          CBaseAnnuaireDestinataire& book =
                              document.GetCommSettings().programRecipients;
                          book.Add(Recipient("Bureau", "0100000000"));
                          book.Add(Recipient("Bureau", "0200000000"));
                          book.Add(Recipient("Astreinte", "0600000000"));
                          return true;
                      }));
    CBaseAnnuaireDestinataire book;
    // Matches the first of the project's three recipients in both name and address. The import
    // skips that one and appends the other two, which takes the count from 1 to 3 and puts the
    // second Bureau at index 1.
    book.Add(Recipient("Bureau", "0100000000"));
    EXPECT_FALSE(m_commands.ImportRecipientsFromProject(book)) << "dialog cancelled";
    EXPECT_EQ(book.GetCount(), 1);

    m_workbench.recipientProject = project;
    EXPECT_TRUE(m_commands.ImportRecipientsFromProject(book));
    // The same name with another number is another recipient.
    ASSERT_EQ(book.GetCount(), 3);
    EXPECT_EQ(book.GetAt(1).address, "0200000000");
    EXPECT_EQ(book.GetAt(2).name, "Astreinte");
}

TEST_F(AppCommands, TheControllersLibrariesAreReadWithinTheLoadersRecord)
{
    // A controller with 255 slots, each holding a library of its own: the count byte at its
    // greatest. Library 1012 is installed here; the others are not.
    constexpr u16 kInstalled = 1012;
    constexpr std::size_t kSlots = 255;
    // The catalogue's own entry is altered here, not a copy, because ReadControllerLibraries is
    // given the catalogue and finds the controller there. Hence the care below to put it back.
    auto* listed = dynamic_cast<CDevJ9*>(Catalogue().FindDevice(kController, CDevJ9::kTypeCode));
    ASSERT_NE(listed, nullptr);
    ASSERT_NE(g_GestMetier.FindByNumber(kInstalled), nullptr) << "the block library is built";
    // The catalogue's record as built: selecting the controller's mode starts from it.
    const SModeleControleur kept = listed->GetModel();
    const SModeleControleur keptPristine = listed->GetPristineModel();
    // The edits start from the pristine record and are stored as the new pristine one. Changed in
    // the current model alone, the slot count and byte order would be lost when the mode is
    // selected.
    listed->GetModel() = keptPristine;
    listed->GetModel().librarySlotCount = kSlots;
    listed->GetModel().littleEndian = 0;
    listed->StorePristineModel();

    CVirtualController device;
    ASSERT_TRUE(device.IsReady());
    std::vector<u8> table;
    for (std::size_t slot = 0; slot < kSlots; ++slot)
    {
        // Slot 7 holds 1012, sent as the bytes 3 and 244. The others run from 0x2000 to 0x20FE, so
        // no number repeats and none equals 1012; the table is 510 bytes long.
        const u16 number = slot == 7 ? kInstalled : static_cast<u16>(0x2000 + slot);
        table.push_back(static_cast<u8>(number >> 8)); // a big-endian controller
        table.push_back(static_cast<u8>(number));
    }
    device.Controller().Poke(CVirtualControllerSlave::kLibraryTable, table);
    // The link is global to the process, so it is saved before being pointed at the virtual
    // controller.
    const SLienComm keptLink = g_LienComm;
    ASSERT_TRUE(SetLienCommPort(g_LienComm, device.DevicePath()));

    CBaseGestObjet found(false);
    // Exactly the loader's record on the heap: a read past it is caught.
    auto list = std::make_unique<SListeMetiersCible>();
    FakeIdentityReader identity;
    const bool read = CAppCommands::ReadControllerLibraries(found, *list, Catalogue(), identity);
    // The link and the catalogue are put back before the results are checked, since a failed
    // ASSERT leaves the test at once and would pass the altered state on to later tests.
    g_LienComm = keptLink;
    listed->GetModel() = keptPristine;
    listed->StorePristineModel();
    // Comes last: the pristine record has to be stored through the current model, so the model as
    // it was found can be restored only after that.
    listed->GetModel() = kept;

    ASSERT_TRUE(read) << (Messages().empty() ? "" : Messages().back());
    // The list keeps all 255 slots the controller reports, while `found` receives only the one
    // library installed here.
    EXPECT_EQ(list->count, kSlots);
    ASSERT_EQ(found.GetCount(), 1u);
    EXPECT_EQ(static_cast<CDllMetier*>(found.GetHead())->GetNumber(), kInstalled);
}

} // namespace
