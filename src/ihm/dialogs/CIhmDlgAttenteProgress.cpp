/*
 * Keeps the caller in a modal box until a loader operation is over. WaitForOperation leaves it to
 * CIhmTransferProgress whether the box is needed at all. Showing the box registers m_progress with
 * the process-wide relay and starts the timer; each tick then asks m_progress for the bar, the
 * retry line and whether to close. The destructor ends the registration.
 */
#include "ihm/dialogs/CIhmDlgAttenteProgress.h"

#include "app/IhmMessages.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/CIhmCtrlProgress.h"
#include "ihm/dialogs/IhmDialogUnits.h"
#include "ihm/doc/CIhmProgressRelay.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>

CIhmDlgAttenteProgress::CIhmDlgAttenteProgress(QWidget* parent, const std::string& text,
                                               std::function<bool()> ended)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint), m_progress(text, std::move(ended)),
      m_main(new QLabel(this)), m_bar(new CIhmCtrlProgress(this)), m_warning(new QLabel(this))
{
    setModal(true);
    // The template's 203 x 82 units, a little wider so that the retry line fits the font.
    setFixedSize(IhmDialogUnits(0, 0, 230, 86).size());
    m_main->setGeometry(IhmDialogUnits(2, 12, 226, 30));
    m_main->setAlignment(Qt::AlignCenter);
    m_main->setWordWrap(true);
    m_bar->setGeometry(IhmDialogUnits(44, 46, 142, 15));
    m_warning->setGeometry(IhmDialogUnits(1, 66, 228, 18));
    m_warning->setAlignment(Qt::AlignCenter);
    m_warning->setWordWrap(true);
    m_timer.setInterval(CIhmTransferProgress::kTickMs);
    connect(&m_timer, &QTimer::timeout, this, &CIhmDlgAttenteProgress::OnTimer);
}

CIhmDlgAttenteProgress::~CIhmDlgAttenteProgress()
{
    // The relay was given m_progress itself, so it must let go of it here, while the member still
    // exists.
    CIhmProgressRelay::Instance().Unregister(m_progress);
}

void CIhmDlgAttenteProgress::WaitForOperation(QWidget* parent, unsigned textId,
                                              const std::function<bool(int)>& ended)
{
    CIhmTransferProgress::WaitForOperation(ended,
                                           [&]
                                           {
                                               // The box is built only if this callback runs, and
                                               // it is destroyed when exec() returns. ended(0)
                                               // makes the check at each tick a poll that does not
                                               // block the window.
                                               CIhmDlgAttenteProgress box(
                                                   parent, textId == 0 ? "" : IhmLoadString(textId),
                                                   [&] { return ended(0); });
                                               box.exec();
                                           });
}

void CIhmDlgAttenteProgress::showEvent(QShowEvent* event)
{
    m_main->setText(IhmToQString(m_progress.GetMainText()));
    m_warning->setText(IhmToQString(m_progress.GetWarningText()));
    // Registration comes before the timer starts, so that values can already be there at the first
    // tick.
    CIhmProgressRelay::Instance().Register(m_progress);
    m_timer.start();
    m_bar->update();
    QDialog::showEvent(event);
}

void CIhmDlgAttenteProgress::OnTimer()
{
    // Tick() runs first because the getters below give the state it leaves. Its answer is kept
    // until the end, so the last values reach the widgets before the box closes.
    const bool closes = m_progress.Tick();
    // The logic keeps the bar's rules; the bar only shows its total and position.
    m_bar->SetRange(m_progress.GetTotal());
    m_bar->SetPos(m_progress.GetPosition());
    m_warning->setText(IhmToQString(m_progress.GetWarningText()));
    // repaint() draws at once, while update() leaves the drawing to the event loop.
    if (m_progress.TakeRepaintRequest())
        m_bar->repaint();
    else
        m_bar->update();
    if (closes)
    {
        m_timer.stop();
        // Set before accept(), so that closeEvent lets through a close event that comes from now
        // on.
        m_closing = true;
        accept();
    }
}

void CIhmDlgAttenteProgress::keyPressEvent(QKeyEvent* event)
{
    // QDialog would turn Escape into reject() and end the wait early; other keys keep their usual
    // handling.
    if (event->key() == Qt::Key_Escape)
    {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CIhmDlgAttenteProgress::closeEvent(QCloseEvent* event)
{
    if (!m_closing)
        event->ignore();
}
