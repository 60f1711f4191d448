/*
 * Builds the simulation controls on one fixed-height panel and keeps each widget in a map under
 * its id. Button clicks send that id to the host, and spin changes call the change handler.
 * SetState loads the values, then shows, hides and enables controls for the mode and language. The
 * packing object holds order, visibility and x positions, and Repack copies its result to the
 * widgets while the bar is visible.
 */
#include "ihm/frame/bars/CIhmJ9BarSimu.h"

#include "app/IhmMessages.h"
#include "app/IhmSimulationSettings.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/IhmBarPictures.h"
#include "ihm/frame/bars/CIhmUpDown.h"
#include "ihm/frame/bars/IIhmBarHost.h"
#include "ihm/frame/bars/logic/IhmSimulationBarState.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using namespace IhmSimuBar;

namespace
{

constexpr int kEditWidth = 44;
constexpr int kLeft = 4;

} // namespace

CIhmJ9BarSimu::CIhmJ9BarSimu(QWidget* parent)
    : QToolBar(IhmToQString(IhmLoadString(kTitleText)), parent), m_panel(new QWidget(this))
{
    setObjectName(QStringLiteral("bar%1").arg(kBarId));
    setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    setFloatable(false);
    addWidget(m_panel);

    auto label = [this](u32 text)
    {
        auto* shown = new QLabel(IhmToQString(IhmLoadString(text)), m_panel);
        shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // No layout sizes the panel's children, so the label takes the size of its text here,
        // before the packing loop reads its width and height.
        shown->adjustSize();
        return shown;
    };
    // Makes an edit field and the up-down bound to it. The edit comes back through the reference
    // so that the caller can register both under their own ids.
    auto spin = [this](std::span<const SIhmAcceleration> table, int minimum, int maximum, int start,
                       QLineEdit*& edit)
    {
        edit = new QLineEdit(m_panel);
        edit->setFixedWidth(kEditWidth);
        auto* upDown = new CIhmUpDown(*edit, m_panel);
        upDown->SetRange(minimum, maximum);
        upDown->SetAcceleration(table);
        upDown->SetPosition(start);
        // m_changed is tested at each change, so the handler may be set after construction or left
        // empty.
        upDown->SetChangeHandler(
            [this](int)
            {
                if (m_changed)
                {
                    m_changed();
                }
            });
        return upDown;
    };
    QLineEdit* periodEdit = nullptr;
    QLineEdit* stepEdit = nullptr;
    AddControl(kPeriodLabel, label(kPeriodLabelText));
    m_period = spin(kIhmRefreshAcceleration, 100, 2000, 100, periodEdit);
    AddControl(kPeriodEdit, periodEdit);
    AddControl(kPeriodSpin, m_period);
    AddControl(kStepLabel, label(kStepLabelText));
    m_step = spin(kIhmCycleAcceleration, 1, 255, 10, stepEdit);
    AddControl(kStepEdit, stepEdit);
    AddControl(kStepSpin, m_step);
    AddButton(kPause, 752, 16);
    // The one-step command has its button beside the pause: a push, as the step ends by itself.
    AddButton(kStep, 753, 16, false);
    AddButton(kMainsCut, 1008, 16);
    AddButton(kTimeProgram, 1071, 32);
    AddButton(kSummary, 1079, 32);
    AddButton(kInputs, 1099, 32);
    AddButton(kAnalogue, 1072, 32);
    AddButton(kKeys, 1100, 32);
    AddButton(kCoils, 1101, 32);
    AddButton(kOutputs, 1102, 32);

    // Side by side in packing order, 3 apart, every one remembered as shown.
    std::vector<SIhmPackedControl> packed;
    int x = kLeft;
    for (u32 id : kPackingOrder)
    {
        // at() throws for an id without a control, so each id of the packing order must have been
        // registered above.
        QWidget* control = m_controls.at(id);
        // Centres the control in the height of 38: a button with a 16-pixel icon is 22 high and
        // sits at y 8, one with a 32-pixel icon is 38 high and sits at y 0.
        control->move(x, (kHeight - control->height()) / 2);
        packed.push_back({id, x, control->width(), true});
        // A 22-pixel control at x 4 puts the next one at 29.
        x += control->width() + CIhmControlPacking::kGap;
    }
    m_packing = CIhmControlPacking(std::move(packed));
    m_width = m_packing.GetBarWidth();
    m_panel->setFixedSize(m_width, kHeight);
}

void CIhmJ9BarSimu::AddControl(u32 id, QWidget* control)
{
    m_controls[id] = control;
}

QAbstractButton* CIhmJ9BarSimu::AddButton(u32 id, u32 picture, int iconSize, bool checkable)
{
    auto* button = new QToolButton(m_panel);
    button->setCheckable(checkable);
    button->setIcon(IhmLoadBarIcon(picture));
    button->setIconSize(QSize(iconSize, iconSize));
    button->setFixedSize(iconSize + 6, iconSize + 6);
    // setChecked does not emit clicked, so releasing the pause button in SetState sends no
    // command. The host is read at the click and may be set later; without one the click is
    // dropped.
    QObject::connect(button, &QToolButton::clicked, this,
                     [this, id]
                     {
                         if (m_host != nullptr)
                         {
                             m_host->SendCommand(id);
                         }
                     });
    AddControl(id, button);
    return button;
}

// Gives null for an unknown id; callers that pass an id from outside must test for it.
QWidget* CIhmJ9BarSimu::Control(u32 id) const
{
    const auto found = m_controls.find(id);
    return found != m_controls.end() ? found->second : nullptr;
}

// Either pointer may be null to skip that value; the result is true in every case.
bool CIhmJ9BarSimu::GetValues(int* refreshPeriod, int* simulationStep) const
{
    if (refreshPeriod != nullptr)
    {
        *refreshPeriod = m_period->GetPosition();
    }
    if (simulationStep != nullptr)
    {
        *simulationStep = m_step->GetPosition();
    }
    return true;
}

void CIhmJ9BarSimu::LoadValues()
{
    m_period->SetPosition(IhmGetRefreshPeriod());
    m_step->SetPosition(IhmGetSimulationStep());
}

void CIhmJ9BarSimu::SetState(int mode, int programLanguage)
{
    LoadValues();
    const SIhmSimulationBarState state = IhmSimulationBarState(mode, programLanguage);
    for (const SIhmControlChange& change : state.shown)
    {
        ShowControl(change.id, change.show);
    }
    // These three ids are registered in the constructor, so Control cannot return null here.
    Control(kPause)->setEnabled(state.pauseAndMainsEnabled);
    Control(kStep)->setEnabled(state.pauseAndMainsEnabled);
    Control(kMainsCut)->setEnabled(state.pauseAndMainsEnabled);
    if (state.uncheckPause)
    {
        // The cast holds because AddButton stored a QToolButton under this id.
        static_cast<QAbstractButton*>(Control(kPause))->setChecked(false);
    }
}

void CIhmJ9BarSimu::ShowControl(u32 id, bool show)
{
    QWidget* control = Control(id);
    if (control == nullptr)
    {
        return;
    }
    control->setVisible(show);
    // The packing records the visibility even while the bar is hidden and Repack returns early;
    // the repack on showing relies on it.
    m_packing.SetVisible(id, show);
    Repack();
}

// The shift is not recorded in m_packing: the next Repack sets x from the packing again but keeps
// the shifted y.
void CIhmJ9BarSimu::MoveControl(u32 id, int dx, int dy)
{
    if (QWidget* control = Control(id))
    {
        control->move(control->x() + dx, control->y() + dy);
    }
}

void CIhmJ9BarSimu::Repack()
{
    // Only a shown bar packs; a hidden one catches up when it is shown.
    if (!isVisible())
    {
        return;
    }
    m_width = m_packing.Repack();
    for (const SIhmPackedControl& packed : m_packing.GetControls())
    {
        QWidget* control = m_controls.at(packed.id);
        // Only x comes from the packing; y stays as the constructor centred it or MoveControl left
        // it.
        control->move(packed.x, control->y());
    }
    m_panel->setFixedSize(m_width, kHeight);
}

void CIhmJ9BarSimu::showEvent(QShowEvent* event)
{
    QToolBar::showEvent(event);
    // The bar already counts as visible when its show event arrives, so this call gets past the
    // test in Repack.
    Repack();
}
