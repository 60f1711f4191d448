#pragma once

// A small modal box with a text and the information icon that closes by itself after a delay:
// the messages that need no answer.

#include <QDialog>
#include <QTimer>

class QLabel;
class QPushButton;

class CIhmDlgSplash : public QDialog
{
public:
    static constexpr unsigned kDefaultDelayMs = 1500;

    explicit CIhmDlgSplash(QWidget* parent = nullptr);

    void SetText(const QString& text);
    /// In ms; 0 gives the default delay.
    void SetDelay(unsigned delayMs) { m_delayMs = delayMs == 0 ? kDefaultDelayMs : delayMs; }
    unsigned GetDelay() const { return m_delayMs; }

    /// Starts the delay (Cancel hidden); the box's opening.
    virtual void OnInitDialog();
    int exec() override;
    /// The delay is over.
    virtual void OnTimer();

    QLabel* TextLine() const { return m_text; }
    QPushButton* CancelButton() const { return m_cancel; }
    QTimer& Timer() { return m_timer; }

protected:
    QLabel* m_text;
    QPushButton* m_cancel;
    QTimer m_timer;

private:
    unsigned m_delayMs = kDefaultDelayMs;
};
