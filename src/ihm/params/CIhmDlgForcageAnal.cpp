/*
 * Runs a small dialog that asks for one number within a range. The spin box holds the number being
 * edited, while m_value holds the last one proposed or accepted; the two meet in SetValue and
 * accept, so typing alone does not change what GetValue gives. Both accept and reject record the
 * dialog's screen area before the base class closes it.
 */
#include "ihm/params/CIhmDlgForcageAnal.h"

#include "gfx/IhmQtText.h"
#include "ihm/dialogs/IhmDialogPalette.h"
#include "ihm/params/CIhmPropPage.h"
#include "ihm/params/CIhmSpinBox.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

constexpr unsigned kTextTitle = 36034;  ///< "Valeur analogique"
constexpr unsigned kTextOk = 36060;     ///< "OK"
constexpr unsigned kTextCancel = 36016; ///< "Annuler"

} // namespace

CIhmDlgForcageAnal::CIhmDlgForcageAnal(int minimum, int maximum, QWidget* parent)
    : QDialog(parent), m_value(minimum), m_field(new CIhmSpinBox(this))
{
    IhmApplyDialogPalette(*this);
    setWindowTitle(IhmLoadQString(kTextTitle));
    m_field->SetSteps(kIhmForcingSpinSteps);
    CIhmPropPage::SetupSpin(m_field, nullptr, minimum, maximum);
    m_field->setValue(m_value);
    auto* ok = new QPushButton(IhmLoadQString(kTextOk), this);
    auto* cancel = new QPushButton(IhmLoadQString(kTextCancel), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CIhmDlgForcageAnal::accept);
    connect(cancel, &QPushButton::clicked, this, &CIhmDlgForcageAnal::reject);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_field);
    auto* buttons = new QVBoxLayout();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
}

void CIhmDlgForcageAnal::SetValue(int value)
{
    m_field->setValue(value);
    // Read back, as the spin box may have limited the number to its range.
    m_value = m_field->value();
}

void CIhmDlgForcageAnal::KeepRect()
{
    const QRect area = frameGeometry();
    // QRect::right() is left plus width minus 1, so 1 is added for an exclusive edge: left 100 and
    // width 50 give 149, kept as 150.
    m_lastRect = {area.left(), area.top(), area.right() + 1, area.bottom() + 1};
}

void CIhmDlgForcageAnal::accept()
{
    // The field keeps its number within the range; text it cannot read is taken back first.
    m_field->interpretText();
    m_value = m_field->value();
    KeepRect();
    QDialog::accept();
}

void CIhmDlgForcageAnal::reject()
{
    KeepRect();
    QDialog::reject();
}
