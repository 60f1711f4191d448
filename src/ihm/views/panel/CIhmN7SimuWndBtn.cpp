/*
 * Draws a small square button for one block and flips the block's output at a click. Value() gives
 * the state both to paintEvent and to Toggle, which writes the opposite, while Press picks the
 * write mode. Without a block or a run the button paints nothing and ignores clicks.
 */
#include "ihm/views/panel/CIhmN7SimuWndBtn.h"

#include "fct/core/CFctBase.h"
#include "gfx/IhmQtText.h"
#include "ihm/views/panel/IIhmFrontPanelRun.h"
#include "shared/SBlocDiagramme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace
{

/// The button's face, pixels.
constexpr int kFaceSide = 30;
/// Redraw of the block after a write: its values, at once.
constexpr int kRedrawValues = 2;
constexpr int kRedrawNow = 1;

QColor ColourOf(u32 rgb)
{
    // Red is the low byte: 0x0000FF is pure red and 0xFF0000 pure blue.
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

} // namespace

CIhmN7SimuWndBtn::CIhmN7SimuWndBtn(QWidget* parent) : QWidget(parent)
{
    resize(kFaceSide, kFaceSide);
}

s32 CIhmN7SimuWndBtn::Value() const
{
    if (m_block == nullptr || m_run == nullptr)
    {
        return 0;
    }
    // In simulation an input block is read through its physical output state; all other cases read
    // the output pin's value.
    if (m_run->GetMode() == IIhmFrontPanelRun::kModeSimulation && m_block->GetType() == kInputType)
    {
        s32 state = 0;
        m_block->GetPhysicalOutputState(state, 0);
        return state;
    }
    return m_block->GetPinValue(0, kPinOutput);
}

void CIhmN7SimuWndBtn::Toggle(int mode)
{
    if (m_block == nullptr || m_run == nullptr)
    {
        return;
    }
    // Only 1 counts as pressed: 1 becomes 0, while 0 or a value such as 5 becomes 1.
    const s32 value = Value() == 1 ? 0 : 1;
    // The hold covers everything from the refresh to the redraw. An early return added in between
    // would leave it on.
    m_run->SetHold(true);
    m_run->RefreshLiveValues();
    m_block->ForcePinValue(0, kPinOutput, mode, value, 0);
    m_block->Redraw(kRedrawValues, kRedrawNow);
    m_run->SetHold(false);
    update();
}

void CIhmN7SimuWndBtn::paintEvent(QPaintEvent*)
{
    if (m_block == nullptr || m_run == nullptr)
    {
        return;
    }
    QPainter painter(this);
    const QRect face(0, 0, kFaceSide, kFaceSide);
    const bool pressed = Value() == 1;
    const QColor fill = pressed ? ColourOf(kPressedColour) : palette().color(QPalette::Button);
    painter.fillRect(face, fill);
    // A sunken edge (dark on top and left) when pressed, raised otherwise.
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    painter.setPen(pressed ? dark : light);
    painter.drawLine(face.topLeft(), face.topRight());
    painter.drawLine(face.topLeft(), face.bottomLeft());
    painter.setPen(pressed ? light : dark);
    painter.drawLine(face.bottomLeft(), face.bottomRight());
    painter.drawLine(face.topRight(), face.bottomRight());
    painter.setPen(pressed ? Qt::white : Qt::black);
    // The label starts 30 / 3 - 2 = 8 pixels below the top edge.
    const QRect text = face.translated(0, kFaceSide / 3 - 2);
    painter.drawText(text, Qt::AlignHCenter | Qt::AlignTop | Qt::TextExpandTabs,
                     IhmToQString(m_block->GetLabel(true)));
}

void CIhmN7SimuWndBtn::Press(Qt::MouseButton button)
{
    if (button == Qt::LeftButton)
    {
        // Only a left press on an input block writes the input channel. A null block gets
        // kModeValue here, and Toggle then returns.
        Toggle(m_block != nullptr && m_block->GetType() == kInputType ? kModeInputChannel
                                                                      : kModeValue);
    }
    else if (button == Qt::RightButton)
    {
        Toggle(kModeValue);
    }
}

void CIhmN7SimuWndBtn::mousePressEvent(QMouseEvent* event)
{
    Press(event->button());
}

void CIhmN7SimuWndBtn::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends a double click in place of the second press, so two quick clicks flip the value
    // twice.
    Press(event->button());
}
