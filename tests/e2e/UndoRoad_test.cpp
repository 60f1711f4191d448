// Edit > Undo and Redo of a block dropped on the FBD sheet away from the terminals, through the
// main window: the terminals keep their labels (I1.., O1..) and the sheet is painted again
// where the block stood, its outline and handles gone.
#include "E2eFbdRoad.h"
#include "E2ePaintSpy.h"

#include "base/BaseSubscriptions.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxNote.h"
#include "gfx/CGfxPlotES.h"
#include "gfx/GfxClassCodes.h"
#include "ihm/views/CIhmCanvasWidget.h"
#include "ihm/views/fbd/CIhmEditView.h"

#include <QApplication>

#include <string>
#include <vector>

namespace
{

using UndoRoad = E2eFbdRoad;

/// The label each terminal shows beside its box, in the sheet's order of terminals.
std::vector<std::string> TerminalLabels(CIhmEditView& view)
{
    std::vector<std::string> labels;
    for (POSITION at = view.GetTerminals().GetHeadPosition(); at != nullptr;)
    {
        CBaseGestObjet notes(false);
        BaseCollectSubscribers(view.GetTerminals().GetNext(at), &notes, 1, GfxClass::kNote);
        auto* note = dynamic_cast<CGfxNote*>(notes.GetHead());
        labels.push_back(note != nullptr ? note->GetText() : "(no label)");
    }
    return labels;
}

TEST_F(UndoRoad, UndoAndRedoOfADropAwayFromTheTerminalsKeepTheLabelsAndRepaintTheSheet)
{
    ASSERT_NO_FATAL_FAILURE(NewFbdProject());
    const std::vector<std::string> built = TerminalLabels(View());
    ASSERT_GE(built.size(), 2u);
    ASSERT_EQ(built.front().substr(0, 2), "I1") << "the first terminal is the first input";
    for (const std::string& label : built)
        ASSERT_FALSE(label.empty());

    // A digital input dropped in the middle of the sheet, on no terminal.
    const RECT sheet = View().GetGrille().GetRect();
    const POINT middle{(sheet.left + sheet.right) / 2, sheet.top + 150};
    ASSERT_EQ(View().GetGraphics().HitTest(middle), nullptr);
    ASSERT_TRUE(ChoosePaletteTab("IN"));
    ASSERT_TRUE(DragPaletteEntry("Digital input", Canvas(), OnCanvas(middle)));
    CGfxFonction* dropped = BlockNamed("Digital input");
    ASSERT_NE(dropped, nullptr);
    ASSERT_EQ(dropped->GetTerminal(), nullptr) << "the block went onto a terminal";
    const RECT stood = dropped->GetRect();
    QApplication::processEvents();

    // The area the block and its handles took, in the canvas's viewport.
    bool repainted = false;
    CPaintSpy spy;
    spy.onPaint = [&](const QRegion& region)
    {
        const QPoint topLeft = OnCanvas(POINT{stood.left - 8, stood.top - 8});
        const QPoint bottomRight = OnCanvas(POINT{stood.right + 8, stood.bottom + 8});
        const QRect area = QRect(topLeft, bottomRight) & Canvas().viewport()->rect();
        repainted = repainted || (QRegion(area) - region).isEmpty();
    };
    Canvas().viewport()->installEventFilter(&spy);
    ASSERT_TRUE(ChooseMenu({"Edit", "Undo Drop"}));
    QApplication::processEvents();
    Canvas().viewport()->removeEventFilter(&spy);
    EXPECT_TRUE(Blocks().empty());
    EXPECT_EQ(TerminalLabels(View()), built) << "the undo blanked the terminals' labels";
    EXPECT_TRUE(repainted) << "the sheet was not painted again where the block stood";
    Screenshot("undo_drop_undone");

    repainted = false;
    Canvas().viewport()->installEventFilter(&spy);
    ASSERT_TRUE(ChooseMenu({"Edit", "Redo Drop"}));
    QApplication::processEvents();
    Canvas().viewport()->removeEventFilter(&spy);
    EXPECT_EQ(Blocks().size(), 1u);
    EXPECT_EQ(TerminalLabels(View()), built) << "the redo blanked the terminals' labels";
    EXPECT_TRUE(repainted) << "the sheet was not painted again where the block comes back";
    Screenshot("undo_drop_redone");
}

} // namespace
