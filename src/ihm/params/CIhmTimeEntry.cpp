/*
 * Builds both forms of a time entry once, stacked in one column, and switches between them by
 * visibility. The constructor creates the number row and the hours, minutes and seconds fields,
 * ShowUnit leaves one of the two visible, and SetValues fills both whatever the unit.
 */
#include "ihm/params/CIhmTimeEntry.h"

#include "ihm/params/CIhmHmsFields.h"
#include "ihm/params/CIhmPropPage.h"
#include "ihm/params/CIhmSpinBox.h"
#include "ihm/params/logic/IhmSpinSteps.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CIhmTimeEntry::CIhmTimeEntry(int minimum, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_numberRow = new QWidget(this);
    auto* numberLayout = new QHBoxLayout(m_numberRow);
    numberLayout->setContentsMargins(0, 0, 0, 0);
    m_number = new CIhmSpinBox(m_numberRow);
    m_number->SetSteps(kIhmTimeSpinSteps);
    // The longest unit label to begin with, so that the page is measured wide enough for all.
    m_unitLabel = new QLabel(IhmTimeUnitLabel(EIhmTimeUnit::kCycles), m_numberRow);
    auto* range = new QLabel(m_numberRow);
    CIhmPropPage::SetupSpin(m_number, range, minimum, kMaximum);
    numberLayout->addWidget(m_number);
    numberLayout->addWidget(m_unitLabel);
    numberLayout->addWidget(range);
    numberLayout->addStretch();
    layout->addWidget(m_numberRow);
    m_hms = new CIhmHmsFields(this);
    if (minimum > 0)
    {
        m_hms->SetNeverZero();
    }
    layout->addWidget(m_hms);
}

void CIhmTimeEntry::ShowUnit(EIhmTimeUnit unit)
{
    // The constructor hides neither form, so this has to run before the entry is shown.
    const bool seconds = unit == EIhmTimeUnit::kSeconds;
    m_hms->setVisible(seconds);
    m_numberRow->setVisible(!seconds);
    m_unitLabel->setText(IhmTimeUnitLabel(unit));
}

void CIhmTimeEntry::SetValues(int number, const SIhmHms& time)
{
    // The hidden form is filled too, so a later ShowUnit finds its value already there.
    m_number->setValue(number);
    m_hms->SetTime(time);
}
