// Guards File > New end to end: the application's new-project command runs the real wizard on
// the installed catalogue, driven with the mouse, and the new project document holds the chosen
// controller in the chosen language with the extensions at their slots, the same after a save
// and a reopening.

#include "DocFixture.h"
#include "WizardDriver.h"

#include "app/core/CAppCommands.h"
#include "app/core/IAppWorkbench.h"
#include "dev/CDevCatalogue.h"
#include "dev/CDevExtension.h"
#include "dev/CDevExtensionKinds.h"
#include "dev/CDevJ9.h"
#include "gfx/GfxColours.h"
#include "ihm/commmodule/CBaseAnnuaireDestinataire.h"
#include "ihm/commmodule/CBaseAnnuaireStation.h"
#include "ihm/dialogs/IhmControllerDialogs.h"

#include <QApplication>
#include <QTimer>

namespace
{

/// The main window as the commands see it: one document slot, the real wizard.
class WizardWorkbench : public IAppWorkbench
{
public:
    // The catalogue is kept by reference and must outlive the workbench. The callback plays the
    // user and runs once for each wizard opened.
    WizardWorkbench(const CDevCatalogue& catalogue, std::function<void(CIhmChoixModule&)> drive)
        : m_catalogue(catalogue), m_drive(std::move(drive))
    {
    }

    bool HasDocumentManager() const override { return true; }
    bool HasMainWindow() const override { return true; }
    CIhmProjetDoc* GetActiveDocument() const override { return active; }
    bool HasOpenDocument() const override { return active != nullptr; }
    bool SaveAllModified() override { return true; }
    // Only the pointer is cleared; the document itself lives in the harness until NewDocument
    // replaces it.
    void CloseAllDocuments() override { active = nullptr; }
    void ReturnToEdition() override {}
    void ReloadAccelerators() override {}
    bool IsPrintPreviewActive() const override { return false; }
    void ClosePrintPreview() override {}
    CIhmProjetDoc* OpenPath(const std::string&) override { return nullptr; }
    CIhmProjetDoc* NewDocument(int language) override
    {
        // A new harness destroys the previous one and its document, so pointers to the old
        // document end here.
        harness = std::make_unique<SDocHarness>(language == IFctProjectDocument::kLanguageLadder);
        harness->host.catalogue = &m_catalogue;
        // The pointer returned does not own the document. On failure the caller gets null,
        // although the harness stays in place.
        return harness->document->OnNewDocument() ? harness->document.get() : nullptr;
    }
    CIhmProjetDoc* NewFrontPanelDocument() override { return nullptr; }
    void ImportPath(const std::string&, int) override {}
    std::string AskOpenPath() override { return {}; }
    std::string AskImportPath() override { return {}; }
    std::string GetRecentFile(int) const override { return {}; }
    void RemoveRecentFile(int) override {}
    // This is the only place where active becomes non-null, so the tests see a document only if
    // the command made it the active one.
    void SetActiveProjectDoc(CIhmProjetDoc* document) override { active = document; }
    void SetDrawingBarLanguage(int language) override { barLanguage = language; }
    int GetLadderLineCount(const CIhmProjetDoc&) const override { return 0; }
    void RefreshProgramFrame(CIhmProjetDoc&) override {}
    bool RunMainFrameSimulationCommand(u32) override { return false; }
    bool ToggleSimulationBar(CIhmProjetDoc&, u32) override { return false; }
    bool RunNewProjectSheet(SAppProjectChoice& choice, const CDevJ9* current, int language,
                            int mode) override
    {
        // The sheet below blocks in its own modal event loop. A zero timer queued beforehand fires
        // inside that loop, once the wizard is up; queued afterwards, it would come too late to
        // drive it.
        QTimer::singleShot(0,
                           [this]
                           {
                               // The wizard is created inside the call below, so it can be reached
                               // only as the active modal widget. The cast gives null if some
                               // other widget is modal.
                               auto* wizard = dynamic_cast<CIhmChoixModule*>(
                                   QApplication::activeModalWidget());
                               ASSERT_NE(wizard, nullptr);
                               m_drive(*wizard);
                               // A failed ASSERT in the callback leaves only the callback, with
                               // the wizard still open. Rejecting it ends the modal loop, so the
                               // test fails instead of hanging.
                               if (wizard->isVisible())
                                   wizard->reject();
                           });
        return IhmRunNewProjectSheet(nullptr, m_catalogue, choice, current, language, mode != 0,
                                     J9_PROGRAM_DIR "/J9Ctlg/");
    }
    bool RunRecipientDialog(CBaseAnnuaireDestinataire&,
                            std::vector<std::pair<CBaseDestinataire, CBaseDestinataire>>&) override
    {
        return false;
    }
    bool RunStationDialog(CBaseAnnuaireStation&) override { return false; }
    void RunPrintConfiguration(CIhmPrintInfo&, unsigned) override {}
    std::string AskRecipientProjectPath() override { return {}; }

    // Owns the document that active points to.
    std::unique_ptr<SDocHarness> harness;
    CIhmProjetDoc* active = nullptr;
    int barLanguage = 0;

private:
    const CDevCatalogue& m_catalogue;
    std::function<void(CIhmChoixModule&)> m_drive;
};

class NewProjectTest : public DocTest
{
protected:
    void SetUp() override
    {
        DocTest::SetUp();
        // Colours, extension kinds and catalogue are all loaded before a wizard is opened. A
        // failed ASSERT in SetUp makes googletest skip the test body, so no test runs on a
        // half-loaded catalogue.
        GfxInitColours();
        ASSERT_TRUE(
            CDevExtensionKinds::Installed().Load(J9_SOURCE_DIR "/data/J9Ctlg/J9ExtKinds.ini"));
        ASSERT_TRUE(m_catalogue.Load(
            J9_SOURCE_DIR "/data/J9Ctlg/" + std::string(CDevCatalogue::kCatalogueFileName), false));
    }

    /// The controller's reference, mode and the references at slots 2 and 3.
    static std::vector<std::string> Describe(const CDevJ9& controller)
    {
        // An empty slot becomes "-", so the result always has four parts and a missing extension
        // shows up in the comparison at its own position.
        std::vector<std::string> parts{controller.GetReference(),
                                       std::to_string(controller.GetCurrentModeId())};
        for (int slot : {2, 3})
        {
            const CDevExtension* extension = controller.GetExtensionBySlot(slot);
            parts.push_back(extension != nullptr ? extension->GetReference() : "-");
        }
        return parts;
    }

    CDevCatalogue m_catalogue;
    CBaseAnnuaireStation m_stations;
    CBaseAnnuaireDestinataire m_recipients;
    // QApplication keeps references to argc and argv, so these members must be declared before
    // m_app: they are then built before it and destroyed after it. The name is a writable array
    // because argv takes char*, and its 8 chars hold seven letters and the terminator.
    int m_argc = 1;
    char m_name[8] = "dialogs";
    char* m_argv[1] = {m_name};
    QApplication m_app{m_argc, m_argv};
};

TEST_F(NewProjectTest, FileNewLeadsThroughTheWizardToANewProject)
{
    WizardWorkbench workbench(
        m_catalogue,
        [](CIhmChoixModule& wizard)
        {
            // Takes category 0, then the controller, then two extensions, which are expected at
            // slots 2 and 3 in this order.
            WizardChooseController(wizard, 0, "FJ920D24", {"FJ9XD10R", "FJ9XMB24"});
            // A failure here returns from the lambda only; the workbench then closes the wizard.
            ASSERT_EQ(wizard.CurrentPage(), CIhmChoixModuleModel::kPageLanguage);
            WizardClick(wizard.FbdButton());
            WizardClick(wizard.FinishButton());
        });
    CAppCommands commands(workbench, m_stations, m_recipients);
    // Returns only after the wizard has closed, so the result can be checked straight away.
    commands.OnFileNew();

    ASSERT_NE(workbench.active, nullptr) << ::testing::PrintToString(Messages());
    CIhmProjetDoc& document = *workbench.active;
    // The language chosen with the FBD button must reach both the document and the drawing bar,
    // which are set separately.
    EXPECT_EQ(document.GetLanguage(), IFctProjectDocument::kLanguageFbd);
    EXPECT_EQ(workbench.barLanguage, IFctProjectDocument::kLanguageFbd);
    ASSERT_NE(document.GetController(), nullptr);
    // Reference, mode id, then the extensions at slots 2 and 3.
    const std::vector<std::string> expected{"FJ920D24", "2", "FJ9XD10R", "FJ9XMB24"};
    EXPECT_EQ(Describe(*document.GetController()), expected);

    const std::string path = TempPath("new.pj9");
    ASSERT_TRUE(document.OnSaveDocument(path)) << ::testing::PrintToString(Messages());
    // A second harness with its own document shares only the catalogue and the saved file with the
    // first, so an equal description must come from what the file holds.
    SDocHarness reopened;
    reopened.host.catalogue = &m_catalogue;
    ASSERT_TRUE(reopened.document->OnOpenDocument(path)) << ::testing::PrintToString(Messages());
    ASSERT_NE(reopened.document->GetController(), nullptr);
    EXPECT_EQ(Describe(*reopened.document->GetController()), expected);
}

TEST_F(NewProjectTest, CancelOpensNoDocument)
{
    WizardWorkbench workbench(m_catalogue,
                              [](CIhmChoixModule& wizard)
                              {
                                  // A category is picked first, so the cancel is tested on a
                                  // wizard that already holds a choice.
                                  WizardClick(wizard.CategoryButton(0));
                                  WizardClick(wizard.CancelButton());
                              });
    CAppCommands commands(workbench, m_stations, m_recipients);
    commands.OnFileNew();
    EXPECT_EQ(workbench.active, nullptr);
    // A null harness shows that NewDocument was not even called, which is stronger than having no
    // active document.
    EXPECT_EQ(workbench.harness, nullptr);
}

} // namespace
