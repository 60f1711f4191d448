/*
 * Runs a dialog that turns an ON and an OFF radio into a choice of 1 or 0. SetChoice proposes a
 * choice, accept reads the radios back into m_choice, and reject leaves m_choice as it was. Both
 * accept and reject go through KeepRect to record the frame's screen area.
 */
#include "ihm/params/CIhmDlgForcagePermanent.h"

#include "gfx/IhmQtText.h"
#include "ihm/dialogs/IhmDialogPalette.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace
{

constexpr unsigned kTextTitle = 36109;  ///< "Forçage permanent"
constexpr unsigned kTextOn = 36110;     ///< "ON / Actif"
constexpr unsigned kTextOff = 36111;    ///< "OFF / Inactif"
constexpr unsigned kTextOk = 36060;     ///< "OK"
constexpr unsigned kTextCancel = 36016; ///< "Annuler"

} // namespace

CIhmDlgForcagePermanent::CIhmDlgForcagePermanent(QWidget* parent)
    : QDialog(parent), m_on(new QRadioButton(IhmLoadQString(kTextOn), this)),
      m_off(new QRadioButton(IhmLoadQString(kTextOff), this))
{
    IhmApplyDialogPalette(*this);
    setWindowTitle(IhmLoadQString(kTextTitle));
    // No radio is set until a choice is proposed.
    auto* group = new QButtonGroup(this);
    // The group makes the two radios exclusive, so setting one clears the other.
    group->addButton(m_on);
    group->addButton(m_off);
    auto* ok = new QPushButton(IhmLoadQString(kTextOk), this);
    auto* cancel = new QPushButton(IhmLoadQString(kTextCancel), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CIhmDlgForcagePermanent::accept);
    connect(cancel, &QPushButton::clicked, this, &CIhmDlgForcagePermanent::reject);
    auto* layout = new QHBoxLayout(this);
    auto* radios = new QVBoxLayout();
    radios->addWidget(m_off);
    radios->addWidget(m_on);
    layout->addLayout(radios);
    auto* buttons = new QVBoxLayout();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
}

void CIhmDlgForcagePermanent::SetChoice(int choice)
{
    m_choice = choice;
    // Going from 1 to 0, it is setting OFF that clears ON, because an exclusive group does not let
    // its checked radio simply be unset.
    m_on->setChecked(choice == 1);
    m_off->setChecked(choice == 0);
}

void CIhmDlgForcagePermanent::KeepRect()
{
    const QRect area = frameGeometry();
    // The kept edges are exclusive, one past QRect's own: a frame with top 20 and height 80 has
    // bottom() 99, kept as 100.
    m_lastRect = {area.left(), area.top(), area.right() + 1, area.bottom() + 1};
}

void CIhmDlgForcagePermanent::accept()
{
    m_choice = m_off->isChecked() ? 0 : 1;
    // Taken before the base call, which hides the dialog.
    KeepRect();
    QDialog::accept();
}

void CIhmDlgForcagePermanent::reject()
{
    KeepRect();
    QDialog::reject();
}
