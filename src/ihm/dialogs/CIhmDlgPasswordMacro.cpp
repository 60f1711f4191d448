/*
 * Builds a warning-style prompt for a macro password, complete with texts and layout in the
 * constructor, so no filling step is needed before it runs. accept sends the typed text through
 * the model's check and closes the dialog only when it passes. The dialog keeps no password of its
 * own: the getter reads it from the model that ran the check.
 */
#include "ihm/dialogs/CIhmDlgPasswordMacro.h"

#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "gfx/IhmQtText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>

namespace
{

constexpr unsigned kTextTitle = 36035;
constexpr unsigned kTextPrompt = 36088;
constexpr unsigned kTextExplanation = 35679;
constexpr unsigned kTextProtected = 35680;
constexpr unsigned kTextOk = 36060;
constexpr unsigned kTextCancel = 36016;

} // namespace

CIhmDlgPasswordMacro::CIhmDlgPasswordMacro(QWidget* parent)
    : CIhmDlgHelp(parent), m_password(new QLineEdit(this)), m_ok(new QPushButton(this)),
      m_cancel(new QPushButton(this))
{
    setWindowTitle(IhmLoadQString(kTextTitle));
    m_password->setEchoMode(QLineEdit::Password);
    // The length cap and the digit pattern limit what can be typed, but an empty or too short
    // entry still gets through to the check in accept.
    m_password->setMaxLength(CIhmMacroPasswordModel::kDigits);
    m_password->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9]*"), m_password));
    m_password->setMaximumWidth(80);
    m_ok->setText(IhmLoadQString(kTextOk));
    m_ok->setDefault(true);
    m_cancel->setText(IhmLoadQString(kTextCancel));
    connect(m_ok, &QPushButton::clicked, this, &CIhmDlgPasswordMacro::accept);
    SetCancelButton(m_cancel);

    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32));
    auto* explanation = new QLabel(IhmLoadQString(kTextExplanation), this);
    explanation->setWordWrap(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0, Qt::AlignTop);
    layout->addWidget(new QLabel(IhmLoadQString(kTextProtected), this), 0, 1, 1, 2);
    layout->addWidget(explanation, 1, 1, 1, 2);
    layout->addWidget(new QLabel(IhmLoadQString(kTextPrompt), this), 2, 1);
    layout->addWidget(m_password, 2, 2, Qt::AlignLeft);
    // The button row spans all three columns, under the icon as well.
    layout->addLayout(buttons, 3, 0, 1, 3);
    // The last column takes the spare width, while the password field stays left-aligned and at
    // most 80 pixels wide.
    layout->setColumnStretch(2, 1);
    setMinimumWidth(420);
}

void CIhmDlgPasswordMacro::accept()
{
    const SIhmDialogCheck check = m_model.Check(IhmFromQString(m_password->text()));
    if (!check.Passed())
    {
        IhmMessageBox(check.message, MB_OK | check.icon);
        m_password->setFocus();
        m_password->selectAll();
        // Returning before the base class's accept is what keeps the dialog open.
        return;
    }
    CIhmDlgHelp::accept();
}
