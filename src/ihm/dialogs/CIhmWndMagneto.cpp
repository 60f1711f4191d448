#include "ihm/dialogs/CIhmWndMagneto.h"

#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/CIhmMagnetoDisplayWnd.h"
#include "ihm/dialogs/logic/IIhmMagnetoContext.h"

#include <QPainter>
#include <QStyle>
#include <QToolButton>

namespace
{

constexpr unsigned kTextClockSetting = 36294;
constexpr unsigned kTextPause = 41210;
constexpr unsigned kTextNextEvent = 41223;

// The control strip at the top, the date display below it.
const QRect kStripRect(0, 0, 150, 60);
const QRect kDisplayRect(4, 85, 348, 60);
constexpr int kButtonSize = 40;

QToolButton* MakeButton(QWidget* parent, QStyle::StandardPixmap icon, unsigned tip, int index)
{
    auto* button = new QToolButton(parent);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setIconSize(QSize(24, 24));
    button->setToolTip(IhmToQString(IhmLoadString(tip)));
    button->setGeometry(kStripRect.x() + 8 + index * (kButtonSize + 8), kStripRect.y() + 10,
                        kButtonSize, kButtonSize);
    return button;
}

} // namespace

CIhmWndMagneto::CIhmWndMagneto(IIhmMagnetoContext& context, ISimulationRateTarget& loader,
                               QWidget* parent)
    : QWidget(parent), m_model(*this, context, loader)
{
    setFixedSize(kWidth, kHeight);
    m_timer.setInterval(kTickMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { m_model.OnClockTick(); });

    m_clock = MakeButton(this, QStyle::SP_FileDialogDetailedView, kTextClockSetting, 0);
    m_pause = MakeButton(this, QStyle::SP_MediaPause, kTextPause, 1);
    m_pause->setCheckable(true);
    m_next = MakeButton(this, QStyle::SP_MediaSkipForward, kTextNextEvent, 2);
    connect(m_clock, &QToolButton::clicked, this, [&context] { context.OpenClockSettings(); });
    connect(m_pause, &QToolButton::clicked, this, [this] { m_model.OnPauseClicked(); });
    connect(m_next, &QToolButton::clicked, this,
            [this]
            {
                m_model.HandleChildEvent(CIhmMagnetoModel::kSenderControlStrip,
                                         CIhmMagnetoModel::kEventNextEvent);
            });
    m_display = new CIhmMagnetoDisplayWnd(this);
    m_display->setGeometry(kDisplayRect);
    m_model.Create();
    Refresh();
}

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
    if (m_pause == nullptr)
        return;
    m_pause->setEnabled(m_model.IsPauseEnabled());
    m_pause->setChecked(m_model.IsPauseChecked());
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
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(kStripRect.adjusted(0, 0, -1, -1));
}
