#pragma once

// The work-in-progress box of a compile: its text and, when asked, a Cancel button; it closes
// itself when the compile has ended (OK, or Cancel after a cancel) and asks the compile's
// slow-compile question at its 300 ms tick. Enter, Escape and the close box do nothing. Its
// rules are CIhmCompileWait.

#include "ihm/dialogs/CIhmDlgHelp.h"
#include "ihm/dialogs/logic/CIhmCompileWait.h"

#include <functional>
#include <string>

class QLabel;
class QPushButton;
class QTimer;

class CIhmDlgAnim : public CIhmDlgHelp, public IIhmCompileQuestions
{
public:
    static constexpr int kTickMs = 300;

    CIhmDlgAnim(QWidget* parent, bool cancelVisible, CIhmCompileWait& wait);

    /// Before the box opens; empty: 36267.
    void SetText(std::string text) { m_text = std::move(text); }
    /// Lays the box out and starts its tick; exec() calls it.
    void OnInitDialog();
    int exec() override;
    void reject() override {}
    void accept() override {}

    /// One tick of the timer (the tests call it).
    void OnTick();

    /// The questions, replaceable in tests; by default the slow-compile dialog and message 37701.
    std::function<int()> askSlowCompile;
    std::function<bool()> confirmAccelerated;
    int AskSlowCompile() override;
    bool ConfirmAcceleratedCompile() override;

    QLabel* Text() const { return m_label; }
    QPushButton* CancelButton() const { return m_cancel; }
    QTimer* Timer() const { return m_timer; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    CIhmCompileWait& m_wait;
    bool m_cancelVisible;
    std::string m_text;
    QLabel* m_label;
    QPushButton* m_cancel;
    QTimer* m_timer;
};
