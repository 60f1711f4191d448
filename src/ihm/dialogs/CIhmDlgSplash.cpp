/*
 * Shows a fixed-size text box that accepts itself when a single-shot timer runs out. exec calls
 * the virtual OnInitDialog, which starts the timer, before the modal loop; a derived box can
 * replace both the opening and the timeout. The delay is read at that start, so a later SetDelay
 * waits for the next run.
 */
#include "ihm/dialogs/CIhmDlgSplash.h"

#include "ihm/dialogs/IhmDialogUnits.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

CIhmDlgSplash::CIhmDlgSplash(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint), m_text(new QLabel(this)),
      m_cancel(new QPushButton(this))
{
    setFixedSize(IhmDialogUnits(0, 0, 289, 54).size());
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32));
    icon->setGeometry(IhmDialogUnits(7, 7, 24, 24));
    m_text->setGeometry(IhmDialogUnits(35, 7, 248, 40));
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);
    m_text->setTextFormat(Qt::PlainText);
    m_cancel->setGeometry(IhmDialogUnits(232, 33, 50, 14));
    // Cancel overlaps the text: it starts at 232 while the text spans 35 to 283.
    m_cancel->hide();
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &CIhmDlgSplash::OnTimer);
    connect(m_cancel, &QPushButton::clicked, this, &CIhmDlgSplash::reject);
}

void CIhmDlgSplash::SetText(const QString& text)
{
    m_text->setText(text);
}

void CIhmDlgSplash::OnInitDialog()
{
    m_cancel->hide();
    m_timer.start(static_cast<int>(m_delayMs));
}

int CIhmDlgSplash::exec()
{
    OnInitDialog();
    return QDialog::exec();
}

void CIhmDlgSplash::OnTimer()
{
    m_timer.stop();
    accept();
}
