/*
 * Runs a modem call inside the splash box and closes with the call's outcome. Opening queues the
 * dialling, the call logic reports back through Refresh, and the inherited timer delays the
 * closing. Every way out sets m_ending, so that the logic's Cancel is called at most once, and not
 * after the box has begun to close by itself.
 */
#include "ihm/dialogs/CIhmDlgSplashModem.h"

#include "gfx/IhmQtText.h"
#include "ihm/dialogs/IhmDialogUnits.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace
{

constexpr unsigned kTextCancel = 36016;

} // namespace

CIhmDlgSplashModem::CIhmDlgSplashModem(IIhmModemLine& line, std::string number, std::string modem,
                                       std::vector<u8> settings, QWidget* parent)
    : CIhmDlgSplash(parent), m_logic(line, std::move(number), std::move(modem), std::move(settings))
{
}

void CIhmDlgSplashModem::OnInitDialog()
{
    m_cancel->setText(IhmLoadQString(kTextCancel));
    // The base opening is not called, as it would hide Cancel and start the close delay at once.
    m_cancel->show();
    // The text reaches down to the bottom of the Cancel button.
    QRect text = m_text->geometry();
    text.setBottom(m_cancel->geometry().bottom());
    text.setRight(m_cancel->geometry().left() - IhmDialogUnitsX(4));
    m_text->setGeometry(text);
    m_text->setText(IhmLoadQString(m_logic.GetTextId()));
    // The dialling starts once the box runs, as a message it posts to itself.
    QMetaObject::invokeMethod(this, &CIhmDlgSplashModem::OnStartDialling, Qt::QueuedConnection);
}

void CIhmDlgSplashModem::OnStartDialling()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const CIhmModemCallLogic::EAction action = m_logic.Start([this] { Refresh(); });
    QApplication::restoreOverrideCursor();
    if (action == CIhmModemCallLogic::EAction::Cancel)
    {
        m_ending = true;
        // Goes straight to QDialog, past the override here, which would act as a user's cancel.
        QDialog::reject();
    }
}

void CIhmDlgSplashModem::Refresh()
{
    m_text->setText(IhmLoadQString(m_logic.GetTextId()));
    // Starting a running timer restarts it, so the delay counts from the latest report.
    if (m_logic.IsCloseTimerArmed() && !m_ending)
        m_timer.start(CIhmModemCallLogic::kCloseDelayMs);
}

void CIhmDlgSplashModem::OnTimer()
{
    m_timer.stop();
    if (m_logic.OnCloseTimer() == CIhmModemCallLogic::EAction::Ok)
    {
        m_ending = true;
        accept();
        return;
    }
    m_ending = true;
    QDialog::reject();
}

// The base constructor's Cancel connection also lands here, because reject is virtual.
void CIhmDlgSplashModem::reject()
{
    m_timer.stop();
    if (!m_ending)
    {
        m_ending = true;
        m_logic.Cancel();
    }
    QDialog::reject();
}
