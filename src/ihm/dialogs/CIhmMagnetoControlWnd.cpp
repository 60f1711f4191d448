/*
 * Builds a strip of picture buttons from one table and passes each click to a single handler with
 * the button's control id. The same table serves the lookup by id and the tooltips, so a button's
 * data is kept in one place. The pause button's state is set from outside through SetPauseState.
 */
#include "ihm/dialogs/CIhmMagnetoControlWnd.h"

#include "app/IhmMessages.h"
#include "ihm/dialogs/CIhmN7Button.h"

#include <QPainter>

namespace
{

/// A button: its control id, its pictures (normal, pressed, hover, disabled), its place in the
/// strip and its tooltip.
struct SButtonRow
{
    u32 id;
    u32 pictures[4];
    int x;
    int y;
    unsigned tooltip;
};

// Row i describes m_buttons[i], so the number of rows must match the size of that array. The first
// and third pictures are the same in each row, which means that hovering does not change a
// button's look.
constexpr SButtonRow kButtons[] = {
    {CIhmMagnetoControlWnd::kClockSetting, {4131, 4132, 4131, 4133}, 19, 15, 36294},
    {CIhmMagnetoControlWnd::kPause, {4070, 4071, 4070, 4072}, 76, 15, 41210},
    {CIhmMagnetoControlWnd::kNextEvent, {4082, 4083, 4082, 4084}, 133, 15, 41223},
};

/// Pure red is cut out of the buttons' pictures.
constexpr QRgb kKeyColour = 0xFFFF0000;

} // namespace

CIhmMagnetoControlWnd::CIhmMagnetoControlWnd(std::function<void(u32 id)> onClick,
                                             QWidget* parent)
    : QWidget(parent)
{
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
    {
        const SButtonRow& row = kButtons[i];
        auto* button = new CIhmN7Button(this);
        button->SetOwnerBar(this);
        button->CreateWithPictures(row.x, row.y, kKeyColour, row.id, row.pictures[0],
                                   row.pictures[1], row.pictures[2], row.pictures[3]);
        const u32 id = row.id;
        // The handler and the id are copied into the connection, so neither depends on the
        // constructor's arguments afterwards. Whatever the handler itself refers to must still
        // live as long as the buttons can be clicked.
        connect(button, &CIhmN7Button::clicked, this, [onClick, id] { onClick(id); });
        m_buttons[i] = button;
    }
    // The lookup works only once the loop has filled m_buttons. Qt ignores setChecked on a button
    // that is not checkable, so this must come before SetPauseState can have its full effect.
    Button(kPause)->setCheckable(true);
    SetPauseState(false, false);
}

void CIhmMagnetoControlWnd::SetPauseState(bool enabled, bool checked)
{
    CIhmN7Button* pause = Button(kPause);
    pause->setEnabled(enabled);
    pause->setChecked(checked);
}

CIhmN7Button* CIhmMagnetoControlWnd::Button(u32 id) const
{
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
    {
        if (kButtons[i].id == id)
        {
            return m_buttons[i];
        }
    }
    return nullptr;
}

std::string CIhmMagnetoControlWnd::GetButtonTooltip(u32 commandId)
{
    for (const SButtonRow& row : kButtons)
    {
        if (row.id == commandId)
        {
            return IhmLoadString(row.tooltip);
        }
    }
    // An unknown id gives an empty tooltip.
    return {};
}

void CIhmMagnetoControlWnd::paintEvent(QPaintEvent*)
{
    // Two sunken frames, the button face inside.
    QPainter painter(this);
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    // The bottom and right lines are drawn last and so take the corners they share with the
    // others.
    const auto frame = [&painter](const QRect& r, const QColor& topLeft, const QColor& bottomRight)
    {
        painter.setPen(topLeft);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    };
    frame(outer, palette().color(QPalette::Mid), palette().color(QPalette::Light));
    frame(inner, palette().color(QPalette::Shadow), palette().color(QPalette::Midlight));
    painter.fillRect(inner.adjusted(1, 1, 0, 0), palette().color(QPalette::Button));
}
