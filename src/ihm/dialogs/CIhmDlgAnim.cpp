/*
 * Shows a frameless box while a compile runs and polls that compile from a timer. exec() lays the
 * box out and starts the timer; each tick hands control to m_wait, whose answer keeps the box open
 * or ends it with Accepted or Rejected. The box passes itself along as the question interface, so
 * m_wait can put its questions through it during a tick. Cancel only informs m_wait, and the box
 * closes at a later tick.
 */
#include "ihm/dialogs/CIhmDlgAnim.h"

#include "app/IhmMessages.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/CIhmDlgCompilationLente.h"
#include "ihm/dialogs/IhmDialogUnits.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace
{

constexpr unsigned kTextDefault = 36267;
constexpr unsigned kTextCancel = 36016;
constexpr unsigned kTextAccelerated = 37701;
/// The template's size; the box keeps half its height without the animation.
constexpr int kWidthUnits = 186;
constexpr int kHeightUnits = 94;

} // namespace

// wait is kept by reference and must outlive the box. The label, button and timer are children of
// the box, so Qt deletes them with it.
CIhmDlgAnim::CIhmDlgAnim(QWidget* parent, bool cancelVisible, CIhmCompileWait& wait)
    : CIhmDlgHelp(parent), m_wait(wait), m_cancelVisible(cancelVisible), m_label(new QLabel(this)),
      m_cancel(new QPushButton(IhmLoadQString(kTextCancel), this)), m_timer(new QTimer(this))
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_wait.OnCancel(); });
    connect(m_timer, &QTimer::timeout, this, &CIhmDlgAnim::OnTick);
}

int CIhmDlgAnim::exec()
{
    OnInitDialog();
    return CIhmDlgHelp::exec();
}

void CIhmDlgAnim::OnInitDialog()
{
    m_label->setText(m_text.empty() ? IhmLoadQString(kTextDefault) : IhmToQString(m_text));
    // The label is centred on one third of the height and the button 4 pixels below two thirds:
    // with a height of 90, at 30 and 64.
    const int width = IhmDialogUnitsX(kWidthUnits);
    const int height = IhmDialogUnitsY(kHeightUnits) / 2;
    setFixedSize(width, height);
    const QSize text(width - 20, IhmDialogUnitsY(20));
    m_label->setGeometry((width - text.width()) / 2, height / 3 - text.height() / 2, text.width(),
                         text.height());
    const QSize button(IhmDialogUnitsX(50), IhmDialogUnitsY(14));
    m_cancel->setGeometry((width - button.width()) / 2, 2 * height / 3 - button.height() / 2 + 4,
                          button.width(), button.height());
    m_cancel->setVisible(m_cancelVisible);
    m_timer->start(kTickMs);
}

void CIhmDlgAnim::OnTick()
{
    // A question runs its own event loop, in which a running timer would enter OnTick again before
    // this call has returned.
    if (m_wait.IsQuestionPending())
    {
        // No other tick while the question is shown.
        m_timer->stop();
        m_cancel->setEnabled(false);
    }
    const CIhmCompileWait::ETick tick = m_wait.OnTick(*this);
    m_cancel->setEnabled(true);
    if (tick == CIhmCompileWait::ETick::kRunning)
    {
        // The timer is inactive here only after a question stopped it; an ordinary tick leaves its
        // period undisturbed.
        if (!m_timer->isActive())
            m_timer->start(kTickMs);
        return;
    }
    m_timer->stop();
    // done() is called directly because accept() and reject() are overridden to do nothing.
    done(tick == CIhmCompileWait::ETick::kEnded ? QDialog::Accepted : QDialog::Rejected);
}

int CIhmDlgAnim::AskSlowCompile()
{
    if (askSlowCompile)
        return askSlowCompile();
    CIhmDlgCompilationLente question(this);
    return question.Ask();
}

bool CIhmDlgAnim::ConfirmAcceleratedCompile()
{
    if (confirmAccelerated)
        return confirmAccelerated();
    // Closing the message by anything but OK counts as a refusal.
    return IhmMessageBoxId(kTextAccelerated, MB_OKCANCEL | MB_ICONWARNING) == IDOK;
}

void CIhmDlgAnim::keyPressEvent(QKeyEvent* event)
{
    // Enter and Escape leave the box as it is: only the compile's end closes it.
    event->accept();
}

void CIhmDlgAnim::closeEvent(QCloseEvent* event)
{
    event->ignore();
}
