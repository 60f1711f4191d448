/*
 * Shows the simulation clock and passes its buttons on to the model. Clicks on the strip and timer
 * ticks go into the model, which calls back through the window interface to start or stop the
 * timer, redraw or show a message. The window keeps no clock state of its own: Refresh copies the
 * date, format and pause state out of the model each time.
 */
#include "ihm/dialogs/CIhmWndMagneto.h"

#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "ihm/dialogs/CIhmMagnetoControlWnd.h"
#include "ihm/dialogs/CIhmMagnetoDisplayWnd.h"
#include "ihm/dialogs/CIhmN7Button.h"
#include "ihm/dialogs/logic/IIhmMagnetoContext.h"

#include <QPainter>

namespace
{

// The control strip at the top, wide enough for its third button (at x = 133, 38 wide) with the
// margin left of its first; the date display below it.
const QRect kStripRect(0, 0, 190, 60);
const QRect kDisplayRect(4, 85, 348, 60);

} // namespace

// The model receives this window before the child widgets exist, so its start-up work waits for
// Create, called once the timer is connected and both children are in place. The closing Refresh
// then shows the initial state.
CIhmWndMagneto::CIhmWndMagneto(IIhmMagnetoContext& context, ISimulationRateTarget& loader,
                               QWidget* parent)
    : QWidget(parent), m_model(*this, context, loader)
{
    setFixedSize(kWidth, kHeight);
    m_timer.setInterval(kTickMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { m_model.OnClockTick(); });

    m_strip = new CIhmMagnetoControlWnd(
        [this, &context](u32 id)
        {
            if (id == CIhmMagnetoControlWnd::kClockSetting)
                context.OpenClockSettings();
            else if (id == CIhmMagnetoControlWnd::kPause)
                m_model.OnPauseClicked();
            else if (id == CIhmMagnetoControlWnd::kNextEvent)
                m_model.HandleChildEvent(CIhmMagnetoModel::kSenderControlStrip,
                                         CIhmMagnetoModel::kEventNextEvent);
        },
        this);
    m_strip->setGeometry(kStripRect);
    m_display = new CIhmMagnetoDisplayWnd(this);
    m_display->setGeometry(kDisplayRect);
    m_model.Create();
    Refresh();
}

// The result is above zero even if Qt reports no positive timer id, in which case 1 stands in for
// it.
int CIhmWndMagneto::StartClockTimer()
{
    m_timer.start();
    return m_timer.timerId() > 0 ? m_timer.timerId() : 1;
}

void CIhmWndMagneto::KillClockTimer()
{
    m_timer.stop();
}

void CIhmWndMagneto::Refresh()
{
    // Without the strip there is nothing to update yet, so an early call returns here.
    if (m_strip == nullptr)
        return;
    m_strip->SetPauseState(m_model.IsPauseEnabled(), m_model.IsPauseChecked());
    if (m_display != nullptr)
    {
        m_display->SetDateFormat(m_model.GetDateFormat());
        m_display->SetDate(m_model.GetDisplayedDate());
        m_display->SetStateIcon(m_model.GetDisplayState());
    }
    update();
}

void CIhmWndMagneto::ShowMessage(int textId)
{
    IhmMessageBoxId(static_cast<unsigned>(textId), MB_OK);
}

void CIhmWndMagneto::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().button());
}
