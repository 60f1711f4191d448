#pragma once

// The modal waiting box of a long loader operation: its text, a progress bar fed by the
// loader's progress on the worker thread, and the retry line. It has no button and closes by
// itself about one second after the operation has ended. The values reach it through the
// process's progress relay while it is shown and are applied at each tick of its 100 ms timer.

#include "ihm/doc/CIhmTransferProgress.h"

#include <QDialog>
#include <QTimer>

#include <functional>
#include <string>

class CIhmCtrlProgress;
class QLabel;

class CIhmDlgAttenteProgress : public QDialog
{
public:
    /// `ended` tells without waiting whether the operation is over; an empty text shows 41230.
    CIhmDlgAttenteProgress(QWidget* parent, const std::string& text, std::function<bool()> ended);
    /// No value reaches the box once it is destroyed.
    ~CIhmDlgAttenteProgress() override;

    /// The caller's side of every long loader operation: waits 100 ms for it (`ended` waits at
    /// most its argument in ms), then shows the box with the text of that number (0: 41230)
    /// until it closes.
    static void WaitForOperation(QWidget* parent, unsigned textId,
                                 const std::function<bool(int timeoutMs)>& ended);

    /// One tick of the 100 ms timer: the values come in, the box closes 10 ticks after the end.
    void OnTimer();

    CIhmTransferProgress& Progress() { return m_progress; }
    CIhmCtrlProgress* Bar() const { return m_bar; }
    QLabel* MainLine() const { return m_main; }
    QLabel* WarningLine() const { return m_warning; }
    /// The timer of the shown box; tests stop it and tick by hand.
    QTimer& Timer() { return m_timer; }

protected:
    /// The opening: texts, registration with the relay, the timer started.
    void showEvent(QShowEvent* event) override;
    /// Neither Escape nor the window's close ends the wait.
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    CIhmTransferProgress m_progress;
    QLabel* m_main;
    CIhmCtrlProgress* m_bar;
    QLabel* m_warning;
    QTimer m_timer;
    bool m_closing = false;
};
