// Guards the values of a running program as a technician changes them through the workbench's
// window: a new FBD project with a counter and an analogue input on the controller's
// first analogue input, put into simulation from the Mode menu; the simulation bar's
// function-block button lists the program's blocks, a double click on the counter's current
// value opens its values page, 123 typed there and OK make the simulated counter count from
// 123; the bar's analogue-input button shows a slider for the input, dragged to 500 the
// simulated controller reads the converter's count for half the scale (511 of 1023, or 2047 of
// 4095 for a 12-bit input).
//
// Simulated time moves only when the test lets the polling thread tick; no step waits on the
// clock.
#include "E2eFbdRoad.h"
#include "E2eSimulatedWorkbench.h"

#include "fct/core/CFctBase.h"
#include "gfx/CGfxFonction.h"
#include "ihm/dialogs/CIhmCtrlGrid.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/frame/CIhmProgramSimulationWindows.h"
#include "ihm/frame/bars/CIhmBlocBarreFonct.h"
#include "ihm/frame/bars/CIhmDialogBar.h"
#include "ihm/frame/bars/CIhmFonctUtilListCtrl.h"
#include "ihm/frame/bars/logic/IhmFunctionListRules.h"
#include "ihm/params/CIhmDlgParam.h"
#include "ihm/params/CIhmParamPropSheet.h"
#include "ihm/params/CIhmSimuAiSlider.h"
#include "ihm/params/CIhmSimuAiWnd.h"
#include "ihm/params/CIhmValeurFbd.h"
#include "ihm/views/CIhmCanvasWidget.h"
#include "ihm/views/fbd/CIhmEditView.h"
#include "shared/SModeleLogique.h"

#include <QAbstractButton>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest/QTest>

namespace
{

const QString kCounterEntry = QStringLiteral("Counter");
/// The simulation bar's buttons of the analogue inputs and of the function-block list.
constexpr u32 kAnalogueInputsButton = 2064;
constexpr u32 kFunctionListButton = 2065;

class ValuesRoad : public E2eSimulated<E2eFbdRoad>
{
protected:
    CIhmProjetDoc& Document() const { return *ActiveCanvas()->View().GetProjectDocument(); }
    CIhmProjetDoc& RunDocument() const override { return Document(); }

    QAbstractButton& SimulationBarButton(u32 id) const
    {
        auto* button = qobject_cast<QAbstractButton*>(SimulationBar().Control(id));
        EXPECT_NE(button, nullptr) << id;
        return *button;
    }

    /// The first word output of the block; -1 when it has none.
    static int WordOutput(CFctBase& block)
    {
        for (int i = 0; i < block.GetOutputCount(); ++i)
            if (block.GetOutputDataType(i) == kTypeWord)
                return i;
        return -1;
    }

    /// Where the centre of the slider's handle is when the slider holds that value.
    static QPoint HandleAt(QSlider& slider, int value)
    {
        QStyleOptionSlider option;
        option.initFrom(&slider);
        option.orientation = slider.orientation();
        option.minimum = slider.minimum();
        option.maximum = slider.maximum();
        option.sliderPosition = slider.sliderPosition();
        option.sliderValue = slider.value();
        QStyle* style = slider.style();
        const QRect groove =
            style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, &slider);
        const QRect handle =
            style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider);
        const int span = groove.width() - handle.width();
        const int x =
            groove.x() +
            QStyle::sliderPositionFromValue(slider.minimum(), slider.maximum(), value, span) +
            handle.width() / 2;
        return QPoint(x, handle.center().y());
    }
};

TEST_F(ValuesRoad, ATypedWordAndADraggedSliderReachTheSimulatedController)
{
    ASSERT_NO_FATAL_FAILURE(NewFbdProject());
    ActiveSubWindow()->showMaximized();
    CGfxFonction* input = PlaceAnalogueInput();
    ASSERT_NE(input, nullptr);
    ASSERT_TRUE(ChoosePaletteTab("FBD"));
    const RECT in = input->GetRect();
    ASSERT_TRUE(
        DragPaletteEntry(kCounterEntry, Canvas(), OnCanvas(POINT{in.right + 250, in.top + 20})))
        << PaletteTooltips().join(" | ").toStdString();
    CGfxFonction* counterFrame = BlockNamed(kCounterEntry.toStdString());
    ASSERT_NE(counterFrame, nullptr);
    CFctBase& counter = *counterFrame->GetBlock();
    const int count = WordOutput(counter);
    ASSERT_GE(count, 0) << "the counter shows no count";
    Screenshot("values_01_program");

    ExpectModal([](QDialog& dialog) { dialog.accept(); }); // the compile results, read and closed
    ASSERT_TRUE(ChooseMenu({"Mode", "Simulation"}));
    ASSERT_EQ(Document().GetMode(), CIhmProjetDoc::kModeSimulation);
    Tick(2);
    EXPECT_EQ(counter.GetPinValue(count, kPinOutput), 0);

    // The function-block list, its counter's current value double-clicked: the values page.
    CIhmProgramSimulationWindows* windows = RunHost().GetSimulationWindows();
    ASSERT_NE(windows, nullptr);
    QAbstractButton& functions = SimulationBarButton(kFunctionListButton);
    ASSERT_TRUE(functions.isEnabled());
    QTest::mouseClick(&functions, Qt::LeftButton);
    ASSERT_TRUE(windows->GetFunctionBar()->isVisible());
    EXPECT_TRUE(functions.isChecked());
    CIhmFonctUtilListCtrl& list = windows->GetFunctionList().List();
    const int row = list.FindRow(&counter);
    ASSERT_LT(row, list.topLevelItemCount()) << "the list does not show the counter";
    const int valueColumn = list.ColumnOfKind(IhmFunctionList::kCurrentValue);
    ASSERT_GE(valueColumn, 0);
    const QModelIndex valueCell = list.model()->index(row, valueColumn);
    list.scrollTo(valueCell);
    const QRect cell = list.visualRect(valueCell);
    ASSERT_TRUE(list.viewport()->rect().contains(cell.center())) << "the value cell is not shown";
    Screenshot("values_02_function_blocks", windows->GetFunctionBar());
    bool shown = false;
    ExpectModal(
        [&](QDialog& dialog)
        {
            shown = true;
            auto* parameters = dynamic_cast<CIhmDlgParam*>(&dialog);
            ASSERT_NE(parameters, nullptr) << dialog.windowTitle().toStdString();
            auto* page = dynamic_cast<CIhmValeurFbd*>(parameters->GetSheet().currentWidget());
            ASSERT_NE(page, nullptr) << "no values page";
            int pageRow = -1;
            for (int r = 0; r < page->Rows().GetRowCount(); ++r)
                if (page->Rows().GetRow(r).output.output == count)
                    pageRow = r;
            ASSERT_GE(pageRow, 0);
            CIhmCtrlGrid* grid = page->Grid();
            DoubleClick(*grid->viewport(), grid->visualItemRect(grid->item(pageRow, 2)).center());
            auto* editor = grid->findChild<QLineEdit*>();
            ASSERT_NE(editor, nullptr) << "the value cell opened no editor";
            editor->selectAll();
            Type("123", editor);
            Screenshot("values_03_values_page", &dialog);
            ASSERT_TRUE(ClickButton(dialog, "OK"));
        });
    DoubleClick(*list.viewport(), cell.center());
    ASSERT_EQ(PendingModals(), 0u);
    ASSERT_TRUE(shown) << "no dialog opened";
    // The simulated counter counts from there: its count stays 123 from tick to tick.
    Tick(2);
    EXPECT_EQ(counter.GetPinValue(count, kPinOutput), 123) << "the simulated count";

    // The analogue inputs' window: the input's slider dragged from 0 to half the scale.
    QTest::mouseClick(&SimulationBarButton(kAnalogueInputsButton), Qt::LeftButton);
    ASSERT_TRUE(windows->GetAnalogueInputBar()->isVisible());
    ASSERT_EQ(windows->GetAnalogueInputs().GetGroupCount(), 1);
    CIhmSimuAiSlider& group = windows->GetAnalogueInputs().GetGroup(0);
    QSlider& slider = *group.Slider();
    QCoreApplication::processEvents();
    ASSERT_EQ(slider.value(), 0);
    Drag(slider, HandleAt(slider, 0), HandleAt(slider, 500));
    ASSERT_EQ(slider.value(), 500);
    Screenshot("values_04_slider", &windows->GetAnalogueInputs());
    Tick(2);
    const int fullScale = group.GetInput().fullScale;
    ASSERT_TRUE(fullScale == 1023 || fullScale == 4095) << fullScale;
    EXPECT_EQ(input->GetBlock()->GetPinValue(0, kPinOutput), fullScale == 1023 ? 511 : 2047)
        << "the simulated input";

    // Back to edition, the new values not kept as the program's.
    AllowModal([](QDialog& dialog) { return ClickButton(dialog, "No"); });
    ASSERT_TRUE(ChooseMenu({"Mode", "Edit"}));
}

} // namespace
