/*
 * Builds a small form with one check box and turns its state into an option value, 2 for on and 1
 * for off. The value follows the user's clicks at once, not at OK, so it may have changed even
 * after Cancel; a caller must look at the dialog's result before it reads the option.
 */
#include "ihm/dialogs/CIhmDlgPropCompileOpt.h"

#include "gfx/IhmQtText.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

constexpr unsigned kTextTitle = 35651;
constexpr unsigned kTextAccelerated = 35659;
constexpr unsigned kTextOk = 36060;
constexpr unsigned kTextCancel = 36016;

} // namespace

CIhmDlgPropCompileOpt::CIhmDlgPropCompileOpt(QWidget* parent)
    : CIhmDlgHelp(parent), m_accelerated(new QCheckBox(this)), m_ok(new QPushButton(this)),
      m_cancel(new QPushButton(this))
{
    SetHelpTopic(kHelpTopic);
    setWindowTitle(IhmLoadQString(kTextTitle));
    m_accelerated->setText(IhmLoadQString(kTextAccelerated));
    m_accelerated->setChecked(true);
    m_ok->setText(IhmLoadQString(kTextOk));
    m_ok->setDefault(true);
    m_cancel->setText(IhmLoadQString(kTextCancel));
    connect(m_accelerated, &QCheckBox::clicked, this,
            [this](bool checked) { m_option = checked ? kOptionOn : kOptionOff; });
    connect(m_ok, &QPushButton::clicked, this, &CIhmDlgPropCompileOpt::accept);
    SetCancelButton(m_cancel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_accelerated);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CIhmDlgPropCompileOpt::SetOption(int option)
{
    // Kept exactly as given. setChecked does not emit clicked, so a value such as 0 shows an
    // unchecked box and stays 0 until the user clicks.
    m_option = option;
    m_accelerated->setChecked(option == kOptionOn);
}
