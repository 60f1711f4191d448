// The ladder frame as a person meets it: which simulation panes have something to show, the
// coils pane hidden in a run of a program without memory bits, the element-group buttons
// showing, refilling and hiding the palette, the palette kept inside the screen, the views
// switched with their bars. Screenshots of the frame in edition and in simulation, and of the
// group popup.
#include "LdViewFixture.h"

#include "ihm/views/IhmViewFactory.h"
#include "ihm/views/ladder/IIhmLdElementGroups.h"
#include "ihm/views/ladder/IhmLdPanes.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QtTest/QTest>

namespace
{

class CFakeElementGroups : public IIhmLdElementGroups
{
public:
    int GetGroupCount() const override { return 3; }
    std::string GetGroupTitle(int group) const override
    {
        // The model's texts are Windows-1252.
        static const char* const titles[] = {"Entr\xE9"
                                             "es",
                                             "Relais auxiliaires", "Sorties"};
        return titles[group];
    }
    std::vector<std::string> GetGroupElements(int group) const override
    {
        if (group == 0)
        {
            return {"I1", "I2", "I3", "I4"};
        }
        if (group == 1)
        {
            return {"M1", "M2"};
        }
        return {"Q1", "Q2", "Q3"};
    }
    u16 GetGroupType(int group) const override { return group == 0 ? 161 : group == 1 ? 156 : 166; }
    std::vector<CFctBase*> GetGroupBlocks(int) const override { return {}; }
};

class LdEditFrameTest : public LdEditViewTest
{
protected:
    void BuildFrame(int rungs = 6)
    {
        Build(rungs, 900, 520, true);
        m_frameWindow->SetElementGroups(&m_groups);
    }
    void ClickGroup(int group)
    {
        QToolButton* button = m_frameWindow->GetGroupButton(group);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    std::vector<std::string> PaletteEntries() const
    {
        std::vector<std::string> entries;
        for (int i = 0; i < m_frameWindow->GetPalette().count(); ++i)
        {
            entries.push_back(m_frameWindow->GetPalette().item(i)->text().toStdString());
        }
        return entries;
    }
    void Shoot(QWidget& widget, const char* name)
    {
        QCoreApplication::processEvents();
        QDir().mkpath(J9_SCREENSHOT_DIR);
        EXPECT_TRUE(widget.grab().save(QString(J9_SCREENSHOT_DIR "/") + name + ".png", "PNG"));
    }

    CFakeElementGroups m_groups;
};

TEST_F(LdEditFrameTest, APaneIsUsefulWhenTheProgramHoldsWhatItShows)
{
    using namespace IhmLdPane;
    Build(4);
    CFctGraphe* graph = Document().GetGraphe();
    struct Case
    {
        const char* name;
        u32 command;
        int mode;
        bool useful;
    };
    const auto check = [&](std::initializer_list<Case> cases)
    {
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(IhmLdIsPaneUseful(graph, c.command, c.mode), c.useful);
        }
    };
    check({
        {"inputs always", kInputs, 2, true},
        {"outputs always", kOutputs, 1, true},
        {"coils without a placed memory bit", kCoils, 2, false},
        {"buttons without a key", kButtons, 2, false},
        {"function blocks without one placed", kFunctionBlocks, 2, false},
        {"acceleration in simulation", kAcceleration, 2, true},
        {"acceleration in monitoring", kAcceleration, 1, false},
        {"a command of no pane", 32994, 2, false},
    });
    Place(5, 0, 156, 0);
    AddBlock(Document(), 162);
    CFctBase* compare = Place(1, 1, 151, 0);
    compare->SetParam(1, 255);
    compare->SetParam(2, 255);
    check({
        {"coils with a placed memory bit", kCoils, 2, true},
        {"buttons with a key", kButtons, 1, true},
        {"function blocks with a placed compare", kFunctionBlocks, 2, true},
        {"analogue inputs of a compare on none", kAnalogInputs, 2, false},
    });
    compare->SetParam(2, 3);
    check({
        {"analogue inputs of a compare on one, in simulation", kAnalogInputs, 2, true},
        {"analogue inputs in monitoring", kAnalogInputs, 1, false},
    });
    EXPECT_FALSE(IhmLdIsPaneUseful(nullptr, kInputs, 2));
}

TEST_F(LdEditFrameTest, InARunTheCoilsPaneHidesWithoutAPlacedMemoryBit)
{
    BuildFrame();
    Rung(0, 2, 0, 0);
    m_frameWindow->OnModeChanged(IGfxDocument::kModeSimulation);
    EXPECT_TRUE(m_frameWindow->IsPaneVisible(IhmLdPane::kInputs));
    EXPECT_TRUE(m_frameWindow->IsPaneVisible(IhmLdPane::kOutputs));
    EXPECT_FALSE(m_frameWindow->IsPaneVisible(IhmLdPane::kCoils));
    EXPECT_FALSE(m_frameWindow->IsPaneVisible(IhmLdPane::kButtons));

    // The person hides the outputs; the next run keeps it hidden, and a memory bit placed
    // meanwhile brings the coils pane.
    m_frameWindow->SetPaneVisible(IhmLdPane::kOutputs, false);
    m_frameWindow->OnModeChanged(IGfxDocument::kModeEdition);
    EXPECT_FALSE(m_frameWindow->IsPaneVisible(IhmLdPane::kInputs));
    Place(5, 1, 156, 0);
    m_frameWindow->OnModeChanged(IGfxDocument::kModeMonitoring);
    EXPECT_TRUE(m_frameWindow->IsPaneVisible(IhmLdPane::kInputs));
    EXPECT_FALSE(m_frameWindow->IsPaneVisible(IhmLdPane::kOutputs));
    EXPECT_TRUE(m_frameWindow->IsPaneVisible(IhmLdPane::kCoils));
}

TEST_F(LdEditFrameTest, AGroupButtonTwiceShowsThenHidesThePaletteAndAnotherGroupRefillsIt)
{
    BuildFrame();
    ClickGroup(0);
    ASSERT_TRUE(m_frameWindow->IsPaletteVisible());
    EXPECT_EQ(PaletteEntries(), (std::vector<std::string>{"I1", "I2", "I3", "I4"}));
    const QPoint button = m_frameWindow->GetGroupButton(0)->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(m_frameWindow->GetPalette().geometry().left(), button.x());
    EXPECT_EQ(m_frameWindow->GetPalette().geometry().top(),
              button.y() + m_frameWindow->GetGroupButton(0)->height());
    Shoot(m_frameWindow->GetPalette(), "ladder_group_palette");

    ClickGroup(2);
    EXPECT_TRUE(m_frameWindow->IsPaletteVisible());
    EXPECT_EQ(PaletteEntries(), (std::vector<std::string>{"Q1", "Q2", "Q3"}));
    ClickGroup(2);
    EXPECT_FALSE(m_frameWindow->IsPaletteVisible());
    ClickGroup(2);
    EXPECT_TRUE(m_frameWindow->IsPaletteVisible());
    EXPECT_FALSE(m_frameWindow->OnGroupCommand(CIhmLdEditFrame::kFirstGroupCommand + 3));
}

TEST_F(LdEditFrameTest, APaletteNearTheRightEdgeMovesLeftToStayInside)
{
    struct Case
    {
        const char* name;
        RECT button;
        s32 left;
    };
    const RECT screen{0, 0, 1280, 1024};
    const Case cases[] = {
        {"room enough", {100, 40, 124, 64}, 100},
        {"past the right edge", {1250, 40, 1274, 64}, 1280 - 200},
        {"wider than the screen", {1250, 40, 1274, 64}, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const POINT size{c.left == 0 ? 1400 : 200, 150};
        const RECT placed = IhmLdPlacePalette(c.button, size, screen);
        EXPECT_EQ(placed.left, c.left);
        EXPECT_EQ(placed.top, 64);
        EXPECT_EQ(placed.right - placed.left, size.x);
    }
}

TEST_F(LdEditFrameTest, SwitchingViewsHidesTheSplitterAndTheBarsTheViewHasNoUseFor)
{
    BuildFrame();
    QLabel params("parameters");
    m_frameWindow->SetSideView(GfxViewType::kLadderParams, &params);
    EXPECT_EQ(m_frameWindow->GetViewType(), GfxViewType::kLadder);
    EXPECT_FALSE(m_frameWindow->SwitchView(CIhmLdEditFrame::kCommandCommentsView));
    ASSERT_TRUE(m_frameWindow->SwitchView(CIhmLdEditFrame::kCommandParamsView));
    EXPECT_EQ(m_frameWindow->GetViewType(), GfxViewType::kLadderParams);
    EXPECT_FALSE(m_canvas->isVisible());
    EXPECT_FALSE(m_frameWindow->GetGroupButton(0)->isVisible());
    ASSERT_TRUE(m_frameWindow->SwitchView(CIhmLdEditFrame::kCommandProgramView));
    EXPECT_TRUE(m_canvas->isVisible());
    EXPECT_TRUE(m_frameWindow->GetGroupButton(0)->isVisible());
}

TEST_F(LdEditFrameTest, ScreenshotsOfTheFrameInEditionAndInSimulation)
{
    BuildFrame();
    Rung(0, 3, 0, 0);
    Rung(1, 2, 3, 1);
    Sheet().SetLineComment(0, "Moteur pompe");
    Sheet().SetLineComment(1, "Alarme");
    Place(5, 2, 156, 0);
    m_view->RefreshSheet();
    Shoot(*m_frameWindow, "ladder_frame_edition");
    Document().SetMode(IGfxDocument::kModeSimulation);
    m_frameWindow->OnModeChanged(IGfxDocument::kModeSimulation);
    m_view->OnModeChanged(IGfxDocument::kModeSimulation);
    EXPECT_TRUE(m_frameWindow->IsPaneVisible(IhmLdPane::kCoils));
    Shoot(*m_frameWindow, "ladder_frame_simulation");
}

} // namespace

namespace
{

TEST_F(LdEditFrameTest, TheFactoryMakesTheLadderViewAndItsFrameForALadderProject)
{
    std::unique_ptr<CIhmBaseView> made = IhmCreateView(GfxViewType::kLadder);
    EXPECT_NE(dynamic_cast<CIhmLdEditView*>(made.get()), nullptr);
    std::unique_ptr<CIhmBaseView> fbd = IhmCreateView(GfxViewType::kFbd);
    EXPECT_EQ(IhmCreateProgramFrame(*fbd, nullptr), nullptr);

    auto* grid = dynamic_cast<CFctLdDispatcher*>(AddBlock(Document(), 159));
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->SetRungCount(3));
    std::unique_ptr<QMdiSubWindow> frame(IhmCreateProgramFrame(*m_view, nullptr));
    ASSERT_NE(dynamic_cast<CIhmLdEditFrame*>(frame.get()), nullptr);
    EXPECT_EQ(Sheet().GetRowCount(), 3);
    frame.reset();
}

} // namespace
