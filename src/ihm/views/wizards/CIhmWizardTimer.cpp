/*
 * Runs a dialog in which one index, the checked radio button, drives everything: it picks the row
 * that supplies both pictures, decides whether the setpoint box is enabled, and forms the answer
 * on OK. A ladder dialog stores a kind for the caller to read after exec; otherwise OK builds the
 * block in the caller's result object. The caller therefore has to look at the dialog result
 * first, since a failed placement ends as a rejection.
 */
#include "ihm/views/wizards/CIhmWizardTimer.h"

#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "gfx/CGfxPixmap.h"
#include "gfx/IhmQtText.h"
#include "ihm/views/wizards/CIhmTimerWizardLogic.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace
{

constexpr unsigned kTextTitle = 41378;
constexpr unsigned kTextChoices[5] = {41379, 41380, 41381, 41382, 41383};
constexpr unsigned kTextSymbol = 41384;
constexpr unsigned kTextSetpoint = 41385;
constexpr unsigned kTextOk = 36060;
constexpr unsigned kTextCancel = 36016;
constexpr QSize kSymbolSize(72, 72);
constexpr QSize kDiagramSize(268, 88);

QString Text(unsigned id)
{
    return IhmToQString(IhmLoadString(id));
}

} // namespace

CIhmWizardTimer::CIhmWizardTimer(bool ladder, CBaseGestObjet* result, QWidget* parent)
    : QDialog(parent), m_ladder(ladder), m_result(result), m_setpoint(new QCheckBox(this)),
      m_symbolGroup(new QGroupBox(this)), m_symbol(new QLabel(m_symbolGroup)),
      m_diagram(new QLabel(this))
{
    setWindowTitle(Text(kTextTitle));
    auto* layout = new QGridLayout(this);
    auto* group = new QButtonGroup(this);
    auto* choices = new QVBoxLayout;
    // The button id equals the loop index, which is also the index into the texts and into the row
    // table. The text and button arrays hold five entries, so kChoices must not exceed five.
    for (int i = 0; i < CIhmTimerWizardLogic::kChoices; ++i)
    {
        m_choices[i] = new QRadioButton(Text(kTextChoices[i]), this);
        group->addButton(m_choices[i], i);
        choices->addWidget(m_choices[i]);
    }
    // Checking a button from code does not emit idClicked, so the constructor has to call
    // UpdatePictures itself at the end to show the first row.
    m_choices[0]->setChecked(true);
    m_setpoint->setText(Text(kTextSetpoint));
    choices->addWidget(m_setpoint);
    layout->addLayout(choices, 0, 0);

    m_symbolGroup->setTitle(Text(kTextSymbol));
    auto* symbolLayout = new QVBoxLayout(m_symbolGroup);
    m_symbol->setFixedSize(kSymbolSize);
    symbolLayout->addWidget(m_symbol);
    layout->addWidget(m_symbolGroup, 0, 1);
    m_diagram->setFixedSize(kDiagramSize);
    layout->addWidget(m_diagram, 1, 0, 1, 2);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(Text(kTextOk), QDialogButtonBox::AcceptRole);
    buttons->addButton(Text(kTextCancel), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons, 2, 0, 1, 2);
    QObject::connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    QObject::connect(group, &QButtonGroup::idClicked, this, [this](int) { UpdatePictures(); });

    if (m_ladder)
    {
        m_setpoint->hide();
        m_symbolGroup->hide();
    }
    UpdatePictures();
}

// Scans the buttons in order; the group is exclusive, so at most one is checked. Falls back to 0,
// which keeps the result a valid row index.
int CIhmWizardTimer::GetChoice() const
{
    for (int i = 0; i < CIhmTimerWizardLogic::kChoices; ++i)
    {
        if (m_choices[i]->isChecked())
        {
            return i;
        }
    }
    return 0;
}

bool CIhmWizardTimer::GetExternalSetpoint() const
{
    return m_setpoint->isChecked();
}

void CIhmWizardTimer::UpdatePictures()
{
    const int choice = GetChoice();
    const CIhmTimerWizardLogic::SChoice& row = CIhmTimerWizardLogic::Choices()[choice];
    m_symbol->setPixmap(GfxLoadPicture(row.symbolPicture));
    m_diagram->setPixmap(GfxLoadPicture(row.diagramPicture));
    m_setpoint->setEnabled(CIhmTimerWizardLogic::OffersSetpoint(choice));
}

void CIhmWizardTimer::accept()
{
    const int choice = GetChoice();
    // The ladder path returns before m_result is looked at, which is why a null result is fine
    // there.
    if (m_ladder)
    {
        m_ladderAnswer = CIhmTimerWizardLogic::LadderKind(choice);
        QDialog::accept();
        return;
    }
    // A block that cannot be made is a failure the caller must see, not an empty success.
    if (m_result == nullptr ||
        !CIhmTimerWizardLogic::PlaceFbdTimer(choice, GetExternalSetpoint(), *m_result))
    {
        // The dialog closes as rejected after the message, so exec does not report Accepted for a
        // block that was not placed.
        IhmMessageBoxId(CIhmTimerWizardLogic::kTextBlockNotMade, MB_ICONERROR);
        QDialog::reject();
        return;
    }
    QDialog::accept();
}

// Reads the ladder answer only after acceptance, because m_ladderAnswer starts at 1 and would look
// like a real choice.
u32 IhmAskTimerTypes(QWidget* parent)
{
    CIhmWizardTimer wizard(true, nullptr, parent);
    return wizard.exec() == QDialog::Accepted ? wizard.GetLadderAnswer()
                                              : CIhmTimerWizardLogic::kLadderKindCancelled;
}
