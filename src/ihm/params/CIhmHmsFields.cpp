/*
 * Provides the time entry of three wrapping spin boxes and the texts of the time units. Every
 * change of a box leads to UpdateMaxima, which recomputes the limits of the smaller units from the
 * larger ones, so the boxes themselves hold the time and its rules.
 */
#include "ihm/params/CIhmHmsFields.h"

#include "gfx/IhmQtText.h"
#include "ihm/params/CIhmSpinBox.h"
#include "ihm/params/logic/IhmSpinSteps.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include <array>

namespace
{

constexpr unsigned kTextHours = 41370;        ///< "Heures"
constexpr unsigned kTextMinutes = 41371;      ///< "Minutes"
constexpr unsigned kTextSeconds = 41372;      ///< "Secondes"
constexpr unsigned kTextUnitSeconds = 38200;  ///< "s"
constexpr unsigned kTextCycle = 41359;        ///< "Cycle"
constexpr unsigned kTextTenthsLabel = 41375;  ///< "x 0,1 s"
constexpr unsigned kTextCyclesLabel = 41376;  ///< "x durée du cycle"
constexpr unsigned kTextMinutesLabel = 41377; ///< "x 1 min"
constexpr unsigned kTextUnitMinutes = 38201;  ///< "min"
constexpr int kMostHours = 9;
constexpr int kMostMinutes = 59;

CIhmSpinBox* TimeSpin(QWidget* parent, int maximum)
{
    auto* spin = new CIhmSpinBox(parent);
    spin->SetSteps(kIhmTimeSpinSteps);
    spin->setRange(0, maximum);
    // Up from the top gives 0, down from 0 the top.
    spin->setWrapping(true);
    return spin;
}

} // namespace

// The items carry no data, so a unit is known by its position alone; minutes come last and leave
// the other positions unchanged.
void IhmFillTimeUnits(QComboBox& box, bool withMinutes)
{
    box.addItem(IhmLoadQString(kTextUnitSeconds));
    box.addItem(QStringLiteral("0.1") + IhmLoadQString(kTextUnitSeconds));
    box.addItem(IhmLoadQString(kTextCycle));
    if (withMinutes)
    {
        box.addItem(QStringLiteral("1 ") + IhmLoadQString(kTextUnitMinutes));
    }
}

QString IhmTimeUnitLabel(EIhmTimeUnit unit)
{
    switch (unit)
    {
    case EIhmTimeUnit::kCycles:
        return IhmLoadQString(kTextCyclesLabel);
    case EIhmTimeUnit::kMinutes:
        return IhmLoadQString(kTextMinutesLabel);
    default:
        return IhmLoadQString(kTextTenthsLabel);
    }
}

CIhmHmsFields::CIhmHmsFields(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_hours = TimeSpin(this, kMostHours);
    m_minutes = TimeSpin(this, kMostMinutes);
    m_seconds = TimeSpin(this, kMostMinutes);
    const std::array<std::pair<unsigned, CIhmSpinBox*>, 3> columns = {
        {{kTextHours, m_hours}, {kTextMinutes, m_minutes}, {kTextSeconds, m_seconds}}};
    for (int column = 0; column < 3; ++column)
    {
        layout->addWidget(new QLabel(IhmLoadQString(columns[column].first), this), 0, column);
        layout->addWidget(columns[column].second, 1, column);
        // Connected only once all three boxes exist, because UpdateMaxima reads all of them
        // whichever one changed.
        connect(columns[column].second, &QSpinBox::valueChanged, this, [this] { UpdateMaxima(); });
    }
}

void CIhmHmsFields::SetNeverZero()
{
    m_neverZero = true;
    // Applied at once: if the fields show 0:00:00, raising the minimum moves the seconds to 1.
    UpdateMaxima();
}

void CIhmHmsFields::SetTime(const SIhmHms& time)
{
    // Each field in turn, so that the maxima let the next one take its value.
    m_hours->setValue(time.hours);
    // Going from 9:00:00 to 2:30:00, the hours set first lift the minutes' maximum from 6 to 59;
    // in the other order 30 would be cut to 6.
    m_minutes->setValue(time.minutes);
    m_seconds->setValue(time.seconds);
}

SIhmHms CIhmHmsFields::Time() const
{
    return SIhmHms{m_hours->value(), m_minutes->value(), m_seconds->value()};
}

void CIhmHmsFields::UpdateMaxima()
{
    int maxMinutes = kMostMinutes;
    int maxSeconds = kMostMinutes;
    IhmHmsMaxima(m_hours->value(), m_minutes->value(), maxMinutes, maxSeconds);
    m_minutes->setMaximum(maxMinutes);
    // Asked again because the line above may have lowered the minutes. With 0:30:50 shown,
    // entering 9 hours cuts the minutes to 6, and only then does the seconds' maximum come out as
    // 7, giving 9:06:07.
    IhmHmsMaxima(m_hours->value(), m_minutes->value(), maxMinutes, maxSeconds);
    m_seconds->setMaximum(maxSeconds);
    // At 0:00 the seconds start at 1, while at 0:01 they may be 0 again.
    m_seconds->setMinimum(m_neverZero && m_hours->value() == 0 && m_minutes->value() == 0 ? 1 : 0);
}
