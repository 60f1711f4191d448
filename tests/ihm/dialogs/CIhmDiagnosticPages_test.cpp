// Guards the pages of the diagnostics sheet as a person sees and uses them, offscreen: the
// values copied into their fields, an error drawn on orange, the grids laid out from their
// format texts, the Ethernet grid and the ladder lines hidden when there is nothing to show,
// the maintenance key opening the access code and PIN only when it is right, and the clear
// fault refilling the page or saying the fault remains. Each page keeps its screenshot.

#include "ihm/dialogs/CIhmCtrlGrid.h"
#include "ihm/dialogs/CIhmCtrlMaskEdit.h"
#include "ihm/dialogs/CIhmDiagnostiqueApplicationPage.h"
#include "ihm/dialogs/CIhmDiagnostiqueMaterielPage.h"
#include "ihm/dialogs/CIhmDiagnostiqueN7COMPage.h"
#include "ihm/doc/IhmDiagnosticPages.h"

#include "app/CRecordingMessageSink.h"
#include "app/IhmMessages.h"
#include "gfx/IhmQtText.h"

#include "DialogWidgetTest.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstring>

namespace
{

// Shared by all the page tests: messages raised by a page are recorded in m_sink, where a test can
// count and read them.
class DiagnosticPagesWidgetTest : public DialogWidgetTest
{
protected:
    void SetUp() override
    {
        DialogWidgetTest::SetUp();
        IhmSetMessageSink(&m_sink);
    }
    // The sink is registered globally but belongs to the fixture, which is destroyed after each
    // test, so the registration has to be withdrawn here.
    void TearDown() override
    {
        IhmSetMessageSink(nullptr);
        DialogWidgetTest::TearDown();
    }
    // A cell without an item reads as an empty string, so a missing value fails the comparison
    // instead of crashing the test. Accented letters come back as single bytes, as in the expected
    // texts.
    static std::string Cell(const QTableWidget& grid, int row, int column)
    {
        const QTableWidgetItem* item = grid.item(row, column);
        return item != nullptr ? IhmFromQString(item->text()) : std::string();
    }
    // Unlike Cell, this needs the column to have a header item.
    static std::string Header(const QTableWidget& grid, int column)
    {
        return IhmFromQString(grid.horizontalHeaderItem(column)->text());
    }

    CRecordingMessageSink m_sink;
};

// A page with everything switched on: highlighted error, extensions and Ethernet. Tests that need
// less copy it and clear single flags.
SIhmHardwarePage HardwarePage()
{
    SIhmHardwarePage page;
    page.model = "FJ9 C24 12";
    // The literal is cut after \xE9 because a hexadecimal escape takes every hex digit that
    // follows, and the "e" of "es" is one.
    page.inputs = "16 entr\xE9"
                  "es";
    page.outputs = "10 sorties";
    page.programming = "FBD / 1.2.03";
    page.hardware = "3.1.XX";
    page.boot = "2.0.07";
    page.firmware = "1.05";
    page.state = "Bloqu\xE9 en erreur";
    page.errorCode = "43";
    page.errorHighlighted = true;
    page.extensionsShown = true;
    page.extensions = {{{"EXTENSION FJ9XET24", "2.01", "1.04"}, {"Aucune", "", ""}}};
    page.ethernetShown = true;
    page.ethernet = {"Op\xE9rationelle", "192.168.1.10", "255.255.255.0", "192.168.1.1",
                     "00-1A-2B-FF-0C-01"};
    return page;
}

TEST_F(DiagnosticPagesWidgetTest, HardwarePageShowsTheValuesAndBothGrids)
{
    CIhmDiagnostiqueMaterielPage page;
    page.resize(520, 600);
    page.Fill(HardwarePage());
    page.show();
    EXPECT_EQ(IhmFromQString(page.StateValue()->text()), "Bloqu\xE9 en erreur");
    EXPECT_EQ(page.ErrorValue()->palette().color(QPalette::Base), QColor(255, 128, 0));
    const CIhmCtrlGrid& extensions = *page.ExtensionsGrid();
    ASSERT_EQ(extensions.rowCount(), 2);
    // The values hold three texts for each extension, but the grid has four columns: the page
    // itself puts the slot's label in column 0, so the name is in column 1 and the versions
    // follow.
    ASSERT_EQ(extensions.columnCount(), 4);
    EXPECT_EQ(Header(extensions, 1), "Nom extension connect\xE9"
                                     "e");
    EXPECT_EQ(Cell(extensions, 0, 0), "Extension XT1");
    EXPECT_EQ(Cell(extensions, 0, 1), "EXTENSION FJ9XET24");
    EXPECT_EQ(Cell(extensions, 0, 2), "2.01");
    EXPECT_EQ(Cell(extensions, 1, 1), "Aucune");
    const CIhmCtrlGrid& ethernet = *page.EthernetGrid();
    // One row for each of the five Ethernet values, in their order in the structure: row 0 is the
    // state, row 1 the IP address and row 4 the MAC address.
    ASSERT_EQ(ethernet.rowCount(), 5);
    EXPECT_TRUE(ethernet.isVisible());
    EXPECT_EQ(Cell(ethernet, 1, 0), "Adresse IP");
    EXPECT_EQ(Cell(ethernet, 1, 1), "192.168.1.10");
    EXPECT_EQ(Cell(ethernet, 4, 1), "00-1A-2B-FF-0C-01");
    Screenshot(page, "diagnostics_hardware_page");
}

TEST_F(DiagnosticPagesWidgetTest, WithoutEthernetExtensionItsGridIsGreyedAndHidden)
{
    CIhmDiagnostiqueMaterielPage page;
    SIhmHardwarePage values = HardwarePage();
    // The addresses stay filled in and the error code stays 43. Only the flags change, so the test
    // shows that the page follows them and not the presence of values.
    values.ethernetShown = false;
    values.errorHighlighted = false;
    page.Fill(values);
    // The page must be shown before visibility is tested, as in Qt a child of a hidden window is
    // never visible.
    page.show();
    EXPECT_FALSE(page.EthernetGrid()->isVisible());
    EXPECT_FALSE(page.EthernetGrid()->isEnabled());
    EXPECT_NE(page.ErrorValue()->palette().color(QPalette::Base), QColor(255, 128, 0));
}

// One switch gives both kinds of program. Ladder has four memory rows, a rung count and two
// components; the other has a fifth memory row, blank rungs and no components.
SIhmApplicationPage ApplicationPage(bool ladder)
{
    SIhmApplicationPage page;
    page.title = "Pompe de relevage";
    page.version = "2.7";
    page.author = "J. Martin";
    page.cycle = "5 x 10 ms";
    page.watchdog = "Alarme";
    page.inputFilter = "Lent (3ms)";
    page.frontPanel = "Activ\xE9";
    page.password = "Oui";
    page.memoryHeaderId = ladder ? 36305 : 36026;
    page.memory = {{"44", "300"}, {"10", "320"}, {"42", "640"}, {"120", "10240"}};
    if (!ladder)
        page.memory.push_back({"6", "16"});
    page.ladderShown = ladder;
    page.rungs = ladder ? "  3 /  50" : "    /    ";
    if (ladder)
        page.components = {{"Composant I", "4", "16"}, {"Composant Z", "1", "4"}};
    return page;
}

TEST_F(DiagnosticPagesWidgetTest, FbdApplicationPageShowsFiveMemoryRowsAndNoLadderLines)
{
    CIhmDiagnostiqueApplicationPage page;
    page.resize(520, 600);
    page.Fill(ApplicationPage(false));
    page.show();
    EXPECT_EQ(IhmFromQString(page.TitleValue()->text()), "Pompe de relevage");
    EXPECT_EQ(IhmFromQString(page.CycleValue()->text()), "5 x 10 ms");
    const CIhmCtrlGrid& memory = *page.MemoryGrid();
    ASSERT_EQ(memory.rowCount(), 5);
    EXPECT_EQ(Cell(memory, 0, 0), "Param\xE8tres");
    // The memory pairs hold only used and available, and the page adds the label in column 0. The
    // fifth pair, {"6", "16"}, therefore shows its 6 in column 1.
    EXPECT_EQ(Cell(memory, 4, 1), "6");
    EXPECT_EQ(Cell(memory, 3, 2), "10240");
    EXPECT_FALSE(page.ComponentsGrid()->isVisible());
    Screenshot(page, "diagnostics_application_page_fbd");
}

TEST_F(DiagnosticPagesWidgetTest, LadderApplicationPageShowsItsComponents)
{
    CIhmDiagnostiqueApplicationPage page;
    page.resize(520, 600);
    page.Fill(ApplicationPage(true));
    page.show();
    ASSERT_EQ(page.MemoryGrid()->rowCount(), 4);
    const CIhmCtrlGrid& components = *page.ComponentsGrid();
    EXPECT_TRUE(components.isVisible());
    ASSERT_EQ(components.rowCount(), 2);
    EXPECT_EQ(Header(components, 1), "Utilis\xE9s");
    EXPECT_EQ(Cell(components, 1, 0), "Composant Z");
    // Component rows bring their own name, so here the three values map straight to columns 0 to
    // 2.
    EXPECT_EQ(Cell(components, 1, 2), "4");
    Screenshot(page, "diagnostics_application_page_ladder");
}

// Adds a module whose data is written at fixed byte positions, as the page reads it, with a fault
// present at the start. The page works on the fixture's m_module, so a change made there shows
// when the page is refilled.
class ModulePageWidgetTest : public DiagnosticPagesWidgetTest
{
protected:
    void SetUp() override
    {
        DiagnosticPagesWidgetTest::SetUp();
        m_module.read = m_module.versionsRead = m_module.deviceBlockRead = true;
        // A status other than zero is a fault: it turns the error field orange and enables the
        // clear button.
        m_module.status[0] = 12;
        m_module.identity[20] = 1;
        // The access code fills bytes 203 to 210 and the maintenance key follows directly at 211
        // to 218. Neither has a terminator, so the fixed length of 8 is what separates them.
        std::memcpy(m_module.identification.data() + 203, "DEST0001", 8);
        std::memcpy(m_module.identification.data() + 211, "MAINT042", 8);
        u8* block = m_module.deviceBlock.data();
        block[128] = 2;
        block[133] = 1;
        // The PIN takes bytes 129 to 132 without a terminator, and byte 133 next to it is already
        // another value.
        std::memcpy(block + 129, "1234", 4);
        std::memcpy(block + 135, "STATION NORD", 12);
    }
    // The callback stands for the clear command: it counts the call, leaves m_after as the new
    // status and reports success only if that is 0. It captures the fixture, so the page must not
    // outlive the test.
    std::unique_ptr<CIhmDiagnostiqueN7COMPage> MakePage()
    {
        auto page = std::make_unique<CIhmDiagnostiqueN7COMPage>(m_module,
                                                                [this]
                                                                {
                                                                    ++m_clears;
                                                                    m_module.status[0] = m_after;
                                                                    return m_after == 0;
                                                                });
        page->resize(520, 560);
        page->Fill();
        page->show();
        return page;
    }
    void TypeKey(CIhmDiagnostiqueN7COMPage& page, const char* key)
    {
        page.KeyEdit()->setFocus();
        page.KeyEdit()->selectAll();
        // Home drops the selection and puts the cursor at the start, so the key is typed from the
        // first position even when an earlier key is still in the field.
        QTest::keyClick(page.KeyEdit(), Qt::Key_Home);
        QTest::keyClicks(page.KeyEdit(), key);
        QTest::mouseClick(page.ValidateButton(), Qt::LeftButton);
    }

    SIhmModuleDiagnostics m_module;
    int m_clears = 0;
    // The status that the next clear leaves behind; a test sets it before pressing the button.
    u8 m_after = 0;
};

TEST_F(ModulePageWidgetTest, OnlyTheRightKeyOpensTheAccessCodeAndPin)
{
    const auto page = MakePage();
    EXPECT_FALSE(page->PinValue()->isEnabled());
    EXPECT_TRUE(page->PinValue()->text().isEmpty());
    // Wrong in the last character only, so a comparison that stopped short of the full eight would
    // be caught.
    TypeKey(*page, "MAINT041");
    EXPECT_FALSE(page->PinValue()->isEnabled());
    EXPECT_FALSE(page->AccessCodeValue()->isEnabled());
    EXPECT_TRUE(page->PinValue()->text().isEmpty());
    TypeKey(*page, "MAINT042");
    EXPECT_TRUE(page->PinValue()->isEnabled());
    EXPECT_EQ(IhmFromQString(page->PinValue()->text()), "1234");
    EXPECT_EQ(IhmFromQString(page->AccessCodeValue()->text()), "DEST0001");
    Screenshot(*page, "diagnostics_module_page");
}

TEST_F(ModulePageWidgetTest, ClearFaultRefillsThePageOrSaysTheFaultRemains)
{
    const auto page = MakePage();
    ASSERT_TRUE(page->ClearFaultButton()->isEnabled());
    EXPECT_EQ(page->ErrorValue()->palette().color(QPalette::Base), QColor(255, 128, 0));
    // The fault survives this clear: the callback returns false and the page reports it with one
    // message.
    m_after = 12;
    QTest::mouseClick(page->ClearFaultButton(), Qt::LeftButton);
    EXPECT_EQ(m_clears, 1);
    ASSERT_EQ(m_sink.GetMessages().size(), 1u);
    EXPECT_EQ(m_sink.GetMessages()[0].text, IhmLoadString(37635));
    m_after = 0;
    QTest::mouseClick(page->ClearFaultButton(), Qt::LeftButton);
    EXPECT_EQ(m_clears, 2);
    // Still the one message from the failed attempt: a successful clear adds none. With the status
    // at 0 the page shows no error, and the button is disabled because nothing is left to clear.
    EXPECT_EQ(m_sink.GetMessages().size(), 1u);
    EXPECT_EQ(IhmFromQString(page->ErrorValue()->text()), "Pas d'erreur");
    EXPECT_FALSE(page->ClearFaultButton()->isEnabled());
}

} // namespace
