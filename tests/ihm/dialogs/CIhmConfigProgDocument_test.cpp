// Guards the configuration sheet over a real document: Cancel after editing every page changes
// nothing and records no undo step, and one change on OK is one undo step with the title,
// author and version at their places in the program header.

#include "DocFixture.h"

#include "ihm/dialogs/CIhmConfigProgPage1.h"
#include "ihm/dialogs/CIhmConfigProgPage2.h"
#include "ihm/dialogs/CIhmConfigProgPage3.h"
#include "ihm/dialogs/CIhmConfigProgSheet.h"

#include "base/CBaseHisto.h"
#include "fct/diagram/CFctGraphe.h"
#include "gfx/GfxColours.h"
#include "ihm/dialogs/CIhmCtrlGrid.h"
#include "ihm/doc/SIhmProgramSettings.h"
#include "shared/SDiagramme.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <cstddef>
#include <cstring>
#include <vector>

namespace
{

using EPage = IDocumentDialogs::EConfigurationPage;

// Runs the configuration command of a harness document against the real modal sheet, then compares
// the raw header bytes, undo depth and modified flag with what they were. UseSheet must come
// before OnProgramConfiguration: it installs the callback that the command calls, and that
// callback queues the test's driver and blocks in CIhmConfigProgSheet::Run. The driver then acts
// inside the modal loop and has to press OK or Cancel, since Run returns only when the sheet
// closes.
class ConfigProgDocumentTest : public DocTest
{
protected:
    void SetUp() override
    {
        DocTest::SetUp();
        GfxInitColours();
    }

    /// The program header's bytes.
    static std::vector<u8> Header(const CIhmProjetDoc& document)
    {
        // Copies the whole structure, so a comparison also covers fields that no test names, and
        // the copy keeps its values when the document changes later.
        const SDiagramme* diagram = document.GetGraphe()->GetDiagramme();
        const auto* bytes = reinterpret_cast<const u8*>(diagram);
        return std::vector<u8>(bytes, bytes + sizeof(SDiagramme));
    }

    /// Runs the real sheet for the document's configuration command, `drive` acting in it.
    template <typename Drive> static void UseSheet(SDocHarness& harness, Drive drive)
    {
        // The callback is kept in the harness and runs after UseSheet has returned, so it holds
        // its own copy of `drive`.
        harness.dialogs.configurationSheet = [drive](SIhmProgramSettings& settings, EPage page)
        {
            // Queued before Run because Run blocks: the timer fires inside the modal loop, when
            // the sheet is the active modal widget.
            QTimer::singleShot(0,
                               [drive]
                               {
                                   auto* sheet = dynamic_cast<CIhmConfigProgSheet*>(
                                       QApplication::activeModalWidget());
                                   ASSERT_NE(sheet, nullptr);
                                   drive(*sheet);
                               });
            return CIhmConfigProgSheet::Run(settings, page);
        };
    }

    // QApplication keeps references to argc and argv, so these three are declared before it:
    // members are built in this order and destroyed in reverse.
    int m_argc = 1;
    char m_name[8] = "dialogs";
    char* m_argv[1] = {m_name};
    QApplication m_app{m_argc, m_argv};
};

void Retype(QLineEdit* edit, const char* text)
{
    // Goes through key events rather than setText, so the field's own limits on typed text apply.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

TEST_F(ConfigProgDocumentTest, CancelAfterEditingEveryPageChangesNothing)
{
    SDocHarness harness;
    ASSERT_TRUE(harness.document->OnNewDocument());
    const std::vector<u8> before = Header(*harness.document);
    UseSheet(harness,
             [](CIhmConfigProgSheet& sheet)
             {
                 CIhmConfigProgPage1* page1 = sheet.PropertiesPage();
                 Retype(page1->TitleEdit(), "AUTRE TITRE");
                 Retype(page1->AuthorEdit(), "Quelqu'un");
                 Retype(page1->VersionMajorEdit(), "9");
                 page1->CommentEdit()->setPlainText("Autre commentaire");
                 // Leaves page 1 with its edits pending, so Cancel must drop the changes of a page
                 // already left as well as those of the current one.
                 sheet.Tabs()->setCurrentIndex(1);
                 CIhmConfigProgPage2* page2 = sheet.ConfigurationPage();
                 page2->CycleFactorSpin()->setValue(page2->CycleFactorSpin()->maximum());
                 QTest::mouseClick(sheet.Button(CIhmCtrlColorPropertySheet::kIdCancel),
                                   Qt::LeftButton);
             });
    // The command returns true even after Cancel, so the checks below, not this result, show that
    // nothing changed.
    EXPECT_TRUE(harness.document->OnProgramConfiguration(32915));
    EXPECT_EQ(harness.dialogs.sheetsShown, std::vector<EPage>{EPage::kProperties});
    EXPECT_EQ(Header(*harness.document), before);
    EXPECT_EQ(harness.document->GetUndoDepth(), 0);
    EXPECT_FALSE(harness.document->IsModified());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ConfigProgDocumentTest, OneChangeIsOneUndoStepAtItsHeaderOffsets)
{
    SDocHarness harness;
    ASSERT_TRUE(harness.document->OnNewDocument());
    // Starts from the header before the change, so each byte not rewritten below must come back as
    // it was.
    std::vector<u8> expected = Header(*harness.document);
    UseSheet(harness,
             [](CIhmConfigProgSheet& sheet)
             {
                 CIhmConfigProgPage1* page1 = sheet.PropertiesPage();
                 Retype(page1->TitleEdit(), "POMPE");
                 Retype(page1->AuthorEdit(), "Atelier");
                 Retype(page1->VersionMajorEdit(), "2");
                 Retype(page1->VersionMinorEdit(), "17");
                 QTest::mouseClick(sheet.Button(CIhmCtrlColorPropertySheet::kIdOk), Qt::LeftButton);
             });
    EXPECT_TRUE(harness.document->OnProgramConfiguration(32915));
    EXPECT_EQ(harness.document->GetUndoDepth(), 1);
    EXPECT_TRUE(harness.document->IsModified());

    // The title fills bytes 160 to 183; clearing all 24 first means "POMPE" must be followed by 19
    // zeros.
    std::fill(expected.begin() + 160, expected.begin() + 184, 0);
    std::memcpy(expected.data() + 160, "POMPE", 5);
    // The author fills the 32 bytes from 128 to 159, just before the title.
    std::fill(expected.begin() + 128, expected.begin() + 160, 0);
    std::memcpy(expected.data() + 128, "Atelier", 7);
    // The version is stored as two binary bytes right after the title, so the typed "17" becomes
    // the number 17.
    expected[184] = 2;
    expected[185] = 17;
    const std::vector<u8> after = Header(*harness.document);
    // The document writes its controller's values back into the header with every change,
    // among them the program language that a new document had not written yet.
    expected[offsetof(SDiagramme, programLanguage)] = after[offsetof(SDiagramme, programLanguage)];
    // Comparing byte by byte names the offset of a mismatch.
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i], expected[i]) << "byte " << i;

    // Four fields were edited, yet a single Undo must empty the stack.
    ASSERT_TRUE(harness.document->Undo());
    EXPECT_EQ(harness.document->GetUndoDepth(), 0);
}

TEST_F(ConfigProgDocumentTest, AHistoryLineAloneIsOneUndoStep)
{
    SDocHarness harness;
    ASSERT_TRUE(harness.document->OnNewDocument());
    UseSheet(harness,
             [](CIhmConfigProgSheet& sheet)
             {
                 sheet.Tabs()->setCurrentWidget(sheet.HistoryPage());
                 CIhmCtrlGrid* grid = sheet.HistoryPage()->Grid();
                 // A new document has no history, so row 0 is the new-entry line and writing in it
                 // creates entry 1.
                 grid->item(0, CIhmHistoryModel::kColumnComment)->setText("Mise en service");
                 QTest::mouseClick(sheet.Button(CIhmCtrlColorPropertySheet::kIdOk), Qt::LeftButton);
             });
    EXPECT_TRUE(harness.document->OnProgramConfiguration(32915));
    EXPECT_EQ(harness.document->GetUndoDepth(), 1);
    // Entries are looked up by their number, which starts at 1, not by grid row.
    const CBaseHisto* entry = harness.document->GetHistory().FindByIndex(1);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetText(3), "Mise en service");
}

} // namespace
