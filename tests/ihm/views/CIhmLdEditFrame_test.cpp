// The ladder frame as a person meets it: which simulation panes have something to show, the
// coils pane hidden in a run of a program without memory bits, the element-group buttons
// showing, refilling and hiding the palette, the palette kept inside the screen, the views
// switched with their bars, the document's groups on the group bar, the frame split into two
// panes of one sheet. Screenshots of the frame in edition, split and in simulation, and of the
// group popup.
#include "LdViewFixture.h"

#include "app/IhmMessages.h"

#include "fct/diagram/CFctGroupe.h"
#include "fct/registry/CFctModeFonc.h"
#include "gfx/CGfxIcone.h"
#include "gfx/CGfxIconeEnTete.h"
#include "gfx/CGfxLdFond.h"
#include "ihm/views/CIhmCanvasWidget.h"
#include "ihm/views/ladder/CIhmLdEditFrame.h"
#include "ihm/frame/bars/CIhmN7FctView.h"
#include "ihm/frame/bars/CIhmN7FctWnd.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/CIhmN7Button.h"
#include "ihm/frame/bars/CIhmJ9BarCartouche.h"
#include "ihm/views/IhmViewFactory.h"
#include "ihm/views/ladder/CIhmLdDocGroups.h"
#include "ihm/views/ladder/IIhmLdElementGroups.h"
#include "ihm/views/ladder/IhmLdPanes.h"

#include <QDir>
#include <QLabel>
#include <QSplitter>
#include <QToolButton>
#include <QtTest/QTest>

namespace
{

/// Inputs I1 to I4, memory bits M1 and M2, outputs Q1 to Q3, by groups.
class CFakeElementGroups : public IIhmLdElementGroups
{
public:
    int GetGroupCount() const override { return 3; }
    // The first literal is cut after \xE9 because a hex escape takes in all the hex digits that
    // follow, and the next letter, e, is one. The index is not checked: it must be 0 to 2.
    std::string GetGroupTitle(int group) const override
    {
        // The model's texts are Windows-1252.
        static const char* const titles[] = {"Entr\xE9"
                                             "es",
                                             "Relais auxiliaires", "Sorties"};
        return titles[group];
    }
    u16 GetGroupType(int group) const override { return kTypes[group]; }
    std::vector<CFctBase*> GetGroupBlocks(int group) const override { return blocks[group]; }

    // Titles, types and blocks share one group index, as do the counts in BuildFrame, so a new
    // group has to be added to each of them and to GetGroupCount.
    static constexpr u16 kTypes[3] = {161, 156, 166};
    // Plain pointers to blocks made in the test's document; the groups do not own them.
    std::vector<CFctBase*> blocks[3];
};

class LdEditFrameTest : public LdEditViewTest
{
protected:
    // Builds the ladder window, then adds 4, 2 and 3 elements to the document without placing them
    // on a rung, which matters to the tests of the coils pane. The frame gets the groups last,
    // once they are filled.
    void BuildFrame(int rungs = 6)
    {
        Build(rungs, 900, 520, true);
        const int counts[3] = {4, 2, 3};
        for (int group = 0; group < 3; ++group)
        {
            for (int number = 0; number < counts[group]; ++number)
            {
                CFctBase* element = AddBlock(Document(), CFakeElementGroups::kTypes[group]);
                ASSERT_NE(element, nullptr);
                // Numbers start at 0, so input I1 carries number 0.
                element->SetNumber(static_cast<u16>(number));
                m_groups.blocks[group].push_back(element);
            }
        }
        m_frameWindow->SetElementGroups(&m_groups);
    }
    // The assertion returns from the function it stands in, so this helper must be void, and a
    // missing button ends the helper, not the test that called it.
    void ClickGroup(int group)
    {
        QToolButton* button = m_frameWindow->GetGroupButton(group);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        // Lets the events posted by the click run before the test looks at the palette.
        QCoreApplication::processEvents();
    }
    /// The elements the palette's entries drag.
    std::vector<CFctBase*> PaletteEntries() const
    {
        std::vector<CFctBase*> entries;
        CIhmN7FctView& palette = m_frameWindow->GetPalette().View();
        for (CGfxIcone* icon : palette.GetIcons())
        {
            // The header is among the palette's icons but stands for no element to drag.
            if (icon != palette.GetHeader())
            {
                entries.push_back(icon->GetBlock());
            }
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
    // The graph is asked again at each call, so the same check can follow the program as elements
    // are added between the calls.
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
    // The memory bit is placed in a cell, which the coils pane requires. The key on the next line
    // is only added to the document, and that is enough for the buttons pane.
    Place(5, 0, 156, 0);
    AddBlock(Document(), 162);
    CFctBase* compare = Place(1, 1, 151, 0);
    // 255 in both parameters stands for a compare that reads no analogue input, so the analogue
    // pane has nothing to show although the compare is placed.
    compare->SetParam(1, 255);
    compare->SetParam(2, 255);
    check({
        {"coils with a placed memory bit", kCoils, 2, true},
        {"buttons with a key", kButtons, 1, true},
        {"function blocks with a placed compare", kFunctionBlocks, 2, true},
        {"analogue inputs of a compare on none", kAnalogInputs, 2, false},
    });
    // One parameter set to an input is enough; the first still holds 255.
    compare->SetParam(2, 3);
    check({
        {"analogue inputs of a compare on one, in simulation", kAnalogInputs, 2, true},
        {"analogue inputs in monitoring", kAnalogInputs, 1, false},
    });
    // Without a graph even the inputs pane, useful for any program, is not.
    EXPECT_FALSE(IhmLdIsPaneUseful(nullptr, kInputs, 2));
}

TEST_F(LdEditFrameTest, InARunTheCoilsPaneHidesWithoutAPlacedMemoryBit)
{
    BuildFrame();
    // The rung holds no memory bit. BuildFrame did add two to the document, but only a placed one
    // counts for the coils pane.
    Rung(0, 2, 0, 0);
    m_frameWindow->OnModeChanged(IGfxDocument::kModeSimulation);
    EXPECT_TRUE(m_frameWindow->IsPaneVisible(IhmLdPane::kInputs));
    EXPECT_TRUE(m_frameWindow->IsPaneVisible(IhmLdPane::kOutputs));
    EXPECT_FALSE(m_frameWindow->IsPaneVisible(IhmLdPane::kCoils));
    EXPECT_FALSE(m_frameWindow->IsPaneVisible(IhmLdPane::kButtons));

    // The person hides the outputs; the next run keeps it hidden, and a memory bit placed
    // meanwhile brings the coils pane.
    m_frameWindow->SetPaneVisible(IhmLdPane::kOutputs, false);
    // Back in edition the panes go away, but the choice to hide the outputs is remembered. It was
    // made in a simulation and holds for the monitoring run below too.
    m_frameWindow->OnModeChanged(IGfxDocument::kModeEdition);
    EXPECT_FALSE(m_frameWindow->IsPaneVisible(IhmLdPane::kInputs));
    // Placed between two runs, since entering a run is when the frame decides which panes to show.
    Place(5, 1, 156, 0);
    m_frameWindow->OnModeChanged(IGfxDocument::kModeMonitoring);
    EXPECT_TRUE(m_frameWindow->IsPaneVisible(IhmLdPane::kInputs));
    EXPECT_FALSE(m_frameWindow->IsPaneVisible(IhmLdPane::kOutputs));
    EXPECT_TRUE(m_frameWindow->IsPaneVisible(IhmLdPane::kCoils));
}

TEST_F(LdEditFrameTest, APaneCommandTogglesItsPaneInARunOnly)
{
    BuildFrame();
    Rung(0, 2, 0, 0);
    // The result tells whether the command was carried out; in edition it is refused and nothing
    // changes.
    EXPECT_FALSE(m_frameWindow->TogglePane(IhmLdPane::kInputs)) << "edition has no panes";
    EXPECT_FALSE(m_frameWindow->IsPaneVisible(IhmLdPane::kInputs));
    m_frameWindow->OnModeChanged(IGfxDocument::kModeSimulation);
    ASSERT_TRUE(m_frameWindow->IsPaneVisible(IhmLdPane::kInputs));
    EXPECT_TRUE(m_frameWindow->TogglePane(IhmLdPane::kInputs));
    EXPECT_FALSE(m_frameWindow->IsPaneVisible(IhmLdPane::kInputs));
    // A command overrides the rule applied on entering a run, which had left this pane hidden
    // because the program has no key.
    EXPECT_TRUE(m_frameWindow->TogglePane(IhmLdPane::kButtons));
    EXPECT_TRUE(m_frameWindow->IsPaneVisible(IhmLdPane::kButtons)) << "shown although empty";
    // Being in a run is not enough for every pane: this one is refused where the buttons pane was
    // shown.
    EXPECT_FALSE(m_frameWindow->TogglePane(IhmLdPane::kFunctionBlocks));
    // The bars of the panes, as the simulation bar's buttons name them.
    const struct
    {
        u32 bar;
        u32 pane;
    } bars[] = {{59635, IhmLdPane::kInputs},  {59633, IhmLdPane::kCoils},
                {59632, IhmLdPane::kOutputs}, {59631, IhmLdPane::kButtons},
                {59636, 0},                   {59634, 0}};
    // The last two bars expect 0, the answer for a bar that goes with no pane.
    for (const auto& c : bars)
    {
        EXPECT_EQ(IhmLdPaneOfBar(c.bar), c.pane) << c.bar;
    }
}

TEST_F(LdEditFrameTest, TheTitleBlockShowsTheProgramAndOffersItsCoherenceInEditionOnly)
{
    BuildFrame();
    // Has to succeed before the title block is asked for, as the getter returns a reference and
    // leaves no way to report a missing one.
    ASSERT_TRUE(m_frameWindow->EnsureTitleBlock());
    CIhmJ9BarCartouche& title = m_frameWindow->GetTitleBlock();
    // Only the start of the caption is compared: the document's title and the separator. What
    // follows is left free, and is printed if the check fails.
    EXPECT_TRUE(title.GetCaption(CIhmJ9BarCartouche::kProgram)
                    .startsWith(IhmToQString(Document().GetTitle() + " - ")))
        << title.GetCaption(CIhmJ9BarCartouche::kProgram).toStdString();
    CIhmN7Button* coherence = title.FindItemButton(CIhmJ9BarCartouche::kCoherence);
    ASSERT_NE(coherence, nullptr);
    EXPECT_TRUE(coherence->isEnabled());
    title.SetCoherent(false);
    Shoot(*m_frameWindow, "ladder_frame_title_block_not_coherent");
    m_frameWindow->OnModeChanged(IGfxDocument::kModeSimulation);
    EXPECT_FALSE(coherence->isEnabled());
    // The program was marked not coherent above, so this also shows that the button depends on the
    // mode and not on that mark.
    m_frameWindow->OnModeChanged(IGfxDocument::kModeEdition);
    EXPECT_TRUE(coherence->isEnabled());
}

TEST_F(LdEditFrameTest, AGroupButtonTwiceShowsThenHidesThePaletteAndAnotherGroupRefillsIt)
{
    BuildFrame();
    ClickGroup(0);
    ASSERT_TRUE(m_frameWindow->IsPaletteVisible());
    EXPECT_EQ(PaletteEntries(), m_groups.blocks[0]);
    // The palette's geometry is compared in screen coordinates, so the button's corner is mapped
    // to them. The palette opens with its left side on the button's and its top just under it.
    const QPoint button = m_frameWindow->GetGroupButton(0)->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(m_frameWindow->GetPalette().geometry().left(), button.x());
    EXPECT_EQ(m_frameWindow->GetPalette().geometry().top(),
              button.y() + m_frameWindow->GetGroupButton(0)->height());
    Shoot(m_frameWindow->GetPalette(), "ladder_group_palette");

    // A click on another group while the palette is open changes its contents and keeps it open;
    // only a second click on the group already shown closes it.
    ClickGroup(2);
    EXPECT_TRUE(m_frameWindow->IsPaletteVisible());
    EXPECT_EQ(PaletteEntries(), m_groups.blocks[2]);
    ClickGroup(2);
    EXPECT_FALSE(m_frameWindow->IsPaletteVisible());
    ClickGroup(2);
    EXPECT_TRUE(m_frameWindow->IsPaletteVisible());
    // The groups take commands 0 to 2 past the first, so 3 is one too far and is refused.
    EXPECT_FALSE(m_frameWindow->OnGroupCommand(CIhmLdEditFrame::kFirstGroupCommand + 3));
}

TEST_F(LdEditFrameTest, TheDocumentsGroupsLeaveOutTheMessagesWithoutACommunicationExtension)
{
    // Build is called and not BuildFrame, so the fake groups are never handed over and the frame
    // works from the document's own.
    Build(4, 900, 520, true);
    CFctModeFonc& mode = Document().GetModeRestrictions();
    // Empties the list first, so that the groups added below are the only ones and their order is
    // known. The message group is put in the middle to show that the others close up around it.
    mode.DeleteGroups();
    for (const auto& [type, letter] : {std::pair<u16, u32>{161, 'I'}, {174, 'X'}, {166, 'O'}})
        mode.AddGroup(type, letter)->graph = Document().GetGraphe();
    CFctBase* i1 = AddBlock(Document(), 161);
    CFctBase* i2 = AddBlock(Document(), 161);
    CFctBase* q1 = AddBlock(Document(), 166);
    ASSERT_TRUE(i1 && i2 && q1);
    // The message group is given an element, so that its absence below cannot come from its being
    // empty.
    ASSERT_NE(AddBlock(Document(), 174), nullptr);

    // The project's controller has no communication extension: no message group.
    CIhmLdDocGroups groups(Document());
    // Type 166 was added third and is now at index 1: indexes count the groups offered, not those
    // in the document's list.
    ASSERT_EQ(groups.GetGroupCount(), 2);
    EXPECT_EQ(groups.GetGroupType(0), 161);
    EXPECT_EQ(groups.GetGroupType(1), 166);
    EXPECT_EQ(groups.GetGroupBlocks(0), (std::vector<CFctBase*>{i1, i2}));
    EXPECT_EQ(groups.GetGroupBlocks(1), (std::vector<CFctBase*>{q1}));
    // Unlike the fake above, an index past the last group is accepted and gives an empty list.
    EXPECT_TRUE(groups.GetGroupBlocks(2).empty());
    // The title is taken from the group's first element.
    EXPECT_EQ(groups.GetGroupTitle(0), i1->GetName());

    // The frame takes them on its group bar, and its palette shows the group's elements.
    ASSERT_TRUE(m_frameWindow->EnsureTitleBlock());
    ASSERT_NE(m_frameWindow->GetGroupButton(1), nullptr);
    // No button exists past the last group, so callers must expect null.
    EXPECT_EQ(m_frameWindow->GetGroupButton(2), nullptr);
    ClickGroup(1);
    ASSERT_TRUE(m_frameWindow->IsPaletteVisible());
    EXPECT_EQ(PaletteEntries(), (std::vector<CFctBase*>{q1}));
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
    // A palette 200 wide opened at 1250 would end at 1450, past 1280, so it moves left to 1080.
    // One 1400 wide would need to start at -120 and is held at 0, its right part left outside. The
    // top stays at the button's bottom, 64, in each case.
    const Case cases[] = {
        {"room enough", {100, 40, 124, 64}, 100},
        {"past the right edge", {1250, 40, 1274, 64}, 1280 - 200},
        {"wider than the screen", {1250, 40, 1274, 64}, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The case that expects 0 is the one that gets the wide palette; a new case expecting 0
        // would get it too.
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
    // Only the parameters view is given a widget. The comments view has none, so the switch to it
    // just below is refused and the ladder stays.
    m_frameWindow->SetSideView(GfxViewType::kLadderParams, &params);
    EXPECT_EQ(m_frameWindow->GetViewType(), GfxViewType::kLadder);
    EXPECT_FALSE(m_frameWindow->SwitchView(CIhmLdEditFrame::kCommandCommentsView));
    ASSERT_TRUE(m_frameWindow->SwitchView(CIhmLdEditFrame::kCommandParamsView));
    EXPECT_EQ(m_frameWindow->GetViewType(), GfxViewType::kLadderParams);
    EXPECT_FALSE(m_canvas->isVisible());
    // The group buttons serve the ladder only, so they go with it and come back with it.
    EXPECT_FALSE(m_frameWindow->GetGroupButton(0)->isVisible());
    ASSERT_TRUE(m_frameWindow->SwitchView(CIhmLdEditFrame::kCommandProgramView));
    EXPECT_TRUE(m_canvas->isVisible());
    EXPECT_TRUE(m_frameWindow->GetGroupButton(0)->isVisible());
}

TEST_F(LdEditFrameTest, ASplitFrameEditsTheOneLadderSheetFromEitherPane)
{
    // Twelve rungs, so that row 9 exists and the sheet is taller than a pane, which the scrolling
    // below needs.
    BuildFrame(12);
    Rung(0, 3, 0, 0);
    Rung(9, 2, 3, 1);
    m_view->RefreshSheet();
    EXPECT_EQ(m_frameWindow->GetSplitCommandText(), IhmLoadString(35124));
    ASSERT_TRUE(m_frameWindow->Split());
    EXPECT_EQ(m_frameWindow->GetSplitCommandText(), IhmLoadString(35206));
    CIhmCanvasWidget& lower = *m_frameWindow->GetLowerPane();
    // The lower pane has a view of its own, of the clone type, whose master is the program view.
    // Selection and edits go through to the master's sheet; the scroll position belongs to the
    // pane.
    EXPECT_EQ(lower.View().GetType(), GfxViewType::kCloneLadder);
    EXPECT_EQ(&lower.View().GetMaster(), m_view);
    QCoreApplication::processEvents();

    // The lower pane scrolled down to rung 10, the upper pane left at the top.
    const RECT row9 = const_cast<CGfxLdFond&>(m_view->GetSheet()).GetRowRect(9);
    // Aims 10 pixels above row 9. The scroll range may stop it earlier, so the position reached is
    // read back and used in place of the one asked for.
    lower.SetScrollPosition(POINT{0, row9.top - 10});
    const POINT lowerScroll = lower.GetScrollPosition();
    ASSERT_GT(lowerScroll.y, 0);
    // Body gives a point on the sheet; taking off the scroll gives the point in the viewport,
    // where the mouse event is sent. The upper pane is not scrolled, so its click further down
    // needs no such step.
    const QPoint inLower = Body(&Cell(1, 9)) - QPoint(lowerScroll.x, lowerScroll.y);
    QTest::mouseClick(lower.viewport(), Qt::LeftButton, Qt::NoModifier, inLower);
    EXPECT_EQ(Selected(), (std::vector<std::pair<int, int>>{{1, 9}})) << "the one selection";
    EXPECT_EQ(m_canvas->GetScrollPosition().y, 0) << "each pane keeps its position";
    EXPECT_EQ(lower.GetScrollPosition().y, lowerScroll.y);
    Shoot(*m_frameWindow, "ladder_split_frame");

    // Taken before the key, to show that a deletion made from the clone adds one step to the
    // document's undo and not one for each view.
    const int depth = Document().GetUndoDepth();
    QTest::keyClick(lower.viewport(), Qt::Key_Delete);
    EXPECT_FALSE(Cell(1, 9).HasElement()) << "deleted from the program view's sheet";
    EXPECT_TRUE(Cell(0, 9).HasElement());
    EXPECT_EQ(Document().GetUndoDepth(), depth + 1);

    // A click in the upper pane selects on the same sheet.
    QTest::mouseClick(m_canvas->viewport(), Qt::LeftButton, Qt::NoModifier, Body(&Cell(2, 0)));
    EXPECT_EQ(Selected(), (std::vector<std::pair<int, int>>{{2, 0}}));

    // The same command splits and joins; the frame is split here, so it joins.
    m_frameWindow->OnSplitCommand();
    // An object given to deleteLater is destroyed only when its deferred delete event is
    // delivered, which normally waits for the event loop. Sending those events here makes the
    // lower pane go before the splitter's panes are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(m_frameWindow->IsSplit());
    EXPECT_EQ(m_frameWindow->GetSplitter().count(), 1);
    // The upper canvas must forget the pane just destroyed, and the view must have that canvas as
    // its window again, or later updates would go to a dead widget.
    EXPECT_EQ(m_canvas->GetTwinWindow(), nullptr);
    EXPECT_EQ(m_view->GetWindow(), m_canvas);
}

TEST_F(LdEditFrameTest, ScreenshotsOfTheFrameInEditionAndInSimulation)
{
    BuildFrame();
    Rung(0, 3, 0, 0);
    Rung(1, 2, 3, 1);
    Sheet().SetLineComment(0, "Moteur pompe");
    Sheet().SetLineComment(1, "Alarme");
    // Without a placed memory bit the coils pane would be hidden in the simulation picture.
    Place(5, 2, 156, 0);
    m_view->RefreshSheet();
    Shoot(*m_frameWindow, "ladder_frame_edition");
    // The document changes mode before the frame and the view are told, so that whatever they read
    // from it agrees with the mode they are given.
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
    // A view of the FBD type gets no ladder frame: the factory answers null, which its callers
    // must allow for.
    EXPECT_EQ(IhmCreateProgramFrame(*fbd, nullptr), nullptr);

    // The ladder's grid is itself a block of the document, type 159. It gets its three rungs
    // before the frame is made, and the sheet then shows three rows without a call to Build.
    auto* grid = dynamic_cast<CFctLdDispatcher*>(AddBlock(Document(), 159));
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->SetRungCount(3));
    // Made without a parent, so no Qt object deletes the frame and the test has to own it.
    std::unique_ptr<QMdiSubWindow> frame(IhmCreateProgramFrame(*m_view, nullptr));
    ASSERT_NE(dynamic_cast<CIhmLdEditFrame*>(frame.get()), nullptr);
    EXPECT_EQ(Sheet().GetRowCount(), 3);
    // Destroyed while the fixture's view, which the frame was made for, is still alive.
    frame.reset();
}

} // namespace
