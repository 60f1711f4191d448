// Guards the macro wizard over a fixture wizard folder whose data file holds two macros: macros
// listed out of file order or without their wizard names and pin names, a chosen macro that is
// not the caller's (or goes with the dialog), macros not chosen left behind (the sanitizers
// see a leak or a use after free), an OK without a row that answers success, and a timer
// wizard run in a ladder project that offers the FBD controls. The screenshot shows the list.
#include "ViewFixture.h"

#include "base/CBaseGestObjet.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/diagram/FctPayloadHeader.h"
#include "fct/macro/CFctLienExterne.h"
#include "fct/macro/CFctMacro.h"
#include "fct/macro/CFctMacroDef.h"
#include "fct/wizard/CFctWizardMacro.h"
#include "gfx/CGfxFonction.h"
#include "ihm/views/wizards/CIhmWizardDialogs.h"
#include "ihm/views/wizards/CIhmWizardMacro.h"
#include "ihm/views/wizards/CIhmWizardTimer.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QTimer>
#include <QTreeWidget>

#include <fstream>

namespace
{

// Builds its wizard folder through the program's own copy path: two macros are made on an FBD
// sheet, copied as a payload, and the payload is saved as the folder's data file. The tests open
// the dialog on the wizard loaded from there.
class MacroWizardTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        ASSERT_TRUE(harness.NewProject());
        fbd = &harness.Fbd();
        window = std::make_unique<CFakeViewWindow>(*fbd);
        // Two macros made on the sheet, copied in that order into the wizard's data file.
        CGfxFonction* first = MakeMacro({3, 3}, POINT{120, 96});
        CGfxFonction* second = MakeMacro({2}, POINT{120, 300});
        // A fatal failure here ends SetUp and gtest skips the test body, so the lines below work
        // on two real frames.
        ASSERT_TRUE(first != nullptr && second != nullptr);
        // The identifiers must be set before the payload is made, because they tie each macro of
        // the data file to its section in the text file.
        Definition(*first)->SetIdentifier("POMPE_1");
        Definition(*second)->SetIdentifier("POMPE_2");
        identifiers = {Identifier(*first), Identifier(*second)};
        // Clearing first keeps anything still selected on the sheet out of the payload, which must
        // hold these two macros and nothing else.
        fbd->ClearSelection();
        fbd->SelectObject(*first);
        fbd->SelectObject(*second);
        const std::vector<u8> payload = fbd->MakePayload(SFctPayloadHeader::kFlagCopy);
        ASSERT_FALSE(payload.empty());
        const std::string folder = TempPath("J9WizardPompes") + "/";
        std::filesystem::create_directories(folder);
        // The stream is a temporary, destroyed at the end of the statement, so the file is flushed
        // and closed before Load runs. The same goes for the text file.
        std::ofstream(folder + "data.dat", std::ios::binary)
            .write(reinterpret_cast<const char*>(payload.data()),
                   static_cast<std::streamsize>(payload.size()));
        // The section names come from the identifiers read back above. Only the first macro gets
        // pin names, E01 and S01; the second has a name alone.
        std::ofstream(folder + "text_0.ini")
            << "[COMMUN]\nTITLE=Pompes\nTOOLTIP=Pompes\nTYPE=FBD\n[" << identifiers[0]
            << "]\nMACRO_NAME=Pompe simple\nE01=Marche\nS01=Alarme\n[" << identifiers[1]
            << "]\nMACRO_NAME=Pompe double\n";
        ASSERT_TRUE(wizard.Load(folder));
    }
    // Places one block per type, 180 apart in x, and makes a macro of them: types {3, 3} at x 120
    // give blocks at 120 and 300. The result can be null, so callers check it.
    CGfxFonction* MakeMacro(std::initializer_list<u16> types, POINT at)
    {
        CBaseGestObjet selection(false);
        for (const u16 type : types)
        {
            selection.Add(PlaceBlock(*harness.document, *fbd, type, at));
            at.x += 180;
        }
        bool fresh = false;
        CGfxFonction* instance =
            harness.document->CreateMacroFromSelection(selection, {}, 1, fresh);
        // Added only when the sheet does not hold the frame yet, so it cannot end up there twice.
        if (instance != nullptr && fbd->GetGraphics().Find(instance) == nullptr)
        {
            fbd->GetGraphics().Add(instance);
        }
        return instance;
    }
    // Null when the frame has no block or a block that is not a macro, as the cast gives null for
    // both.
    static CFctMacroDef* Definition(CGfxFonction& frame)
    {
        auto* macro = dynamic_cast<CFctMacro*>(frame.GetBlock());
        return macro != nullptr ? macro->GetMacroDef() : nullptr;
    }
    static std::string Identifier(CGfxFonction& frame)
    {
        CFctMacroDef* definition = Definition(frame);
        return definition != nullptr ? definition->GetIdentifier() : std::string();
    }

    // The view and the window built on it depend on the harness, so it is declared before them and
    // destroyed after them.
    SViewHarness harness;
    CIhmBaseView* fbd = nullptr;
    std::unique_ptr<CFakeViewWindow> window;
    std::vector<std::string> identifiers;
    CFctWizardMacro wizard{1001};
};

TEST_F(MacroWizardTest, TheMacrosAreListedInFileOrderWithTheirNames)
{
    CBaseGestObjet result;
    CIhmWizardMacro dialog(harness.document.get(), wizard, &result);
    ASSERT_EQ(dialog.List()->topLevelItemCount(), 2);
    // The wizard's own names, in the order of its file.
    EXPECT_EQ(dialog.List()->topLevelItem(0)->text(1), "Pompe simple");
    EXPECT_EQ(dialog.List()->topLevelItem(1)->text(1), "Pompe double");
    dialog.List()->topLevelItem(0)->setSelected(true);
    dialog.accept();
    ASSERT_EQ(result.GetCount(), 1u);
    auto* chosen = dynamic_cast<CGfxFonction*>(result.GetHead());
    ASSERT_NE(chosen, nullptr);
    CFctMacroDef* definition = Definition(*chosen);
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(definition->GetName(), "Pompe simple");
    // The name comes from the text file; the identifier shows that it was put on the right macro
    // of the data file.
    EXPECT_EQ(definition->GetIdentifier(), identifiers[0]);
}

TEST_F(MacroWizardTest, TheChosenMacroIsTheCallersAndTheOthersGo)
{
    CBaseGestObjet result;
    {
        // The inner block destroys the dialog before the result is examined. The reload flag must
        // be up while the dialog lives and down once it is gone.
        CIhmWizardMacro dialog(harness.document.get(), wizard, &result);
        EXPECT_TRUE(harness.document->GetReloadFlag());
        dialog.List()->topLevelItem(1)->setSelected(true);
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_FALSE(harness.document->GetReloadFlag());
    ASSERT_EQ(result.GetCount(), 1u);
    auto* chosen = dynamic_cast<CGfxFonction*>(result.GetHead());
    ASSERT_NE(chosen, nullptr);
    ASSERT_NE(Definition(*chosen), nullptr);
    EXPECT_EQ(Definition(*chosen)->GetName(), "Pompe double");
    // The caller's to delete, with its block and definition.
    CFctMacroDef* definition = Definition(*chosen);
    // The definition is fetched beforehand because it is reached through the block deleted here.
    // The list is emptied before the frame goes, so it is not left with a dead pointer.
    chosen->GetBlock()->DetachAndDelete(chosen);
    FctDeleteMacroDef(definition);
    result.RemoveAll();
    delete chosen;
}

TEST_F(MacroWizardTest, OkWithoutARowCancels)
{
    CBaseGestObjet result;
    {
        CIhmWizardMacro dialog(harness.document.get(), wizard, &result);
        dialog.show();
        QDir().mkpath(J9_SCREENSHOT_DIR);
        EXPECT_TRUE(dialog.grab().save(QString(J9_SCREENSHOT_DIR "/macro_wizard.png"), "PNG"));
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    EXPECT_EQ(result.GetCount(), 0u);
}

TEST_F(MacroWizardTest, TheTimerWizardOfALadderProjectAnswersWithoutABlock)
{
    SViewHarness ladder(true);
    ASSERT_TRUE(ladder.NewProject());
    CIhmWizardDialogs dialogs;
    CBaseGestObjet result;
    // Starts true so that the check below fails if the callback does not find the wizard.
    bool setpointShown = true;
    // Queued before the wizard runs, because the call below blocks until the dialog closes. The
    // callback fires in the dialog's event loop, while the captured local is still alive.
    QTimer::singleShot(0,
                       [&setpointShown]
                       {
                           auto* wizard =
                               dynamic_cast<CIhmWizardTimer*>(QApplication::activeModalWidget());
                           if (wizard != nullptr)
                           {
                               setpointShown = wizard->SetpointBox()->isVisible();
                               wizard->accept();
                           }
                       });
    EXPECT_EQ(dialogs.RunTimerWizard(ladder.document.get(), &result), QDialog::Accepted);
    EXPECT_FALSE(setpointShown);
    // Accepted with an empty list is right here: a ladder project gets no block from this wizard,
    // so a caller cannot count on one after success.
    EXPECT_EQ(result.GetCount(), 0u);
}

} // namespace
