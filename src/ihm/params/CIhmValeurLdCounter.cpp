/*
 * Edits one counter value that follows the running program until the user takes it over.
 * LoadValues has to come before OnInitDialog, which copies the loaded value into the field and
 * starts the timer. Each Refresh first reads the controls and overwrites the field only while
 * m_modified is false; focus on the field or a click on the box changes that flag. OnOK takes a
 * last reading, from which StoreValues chooses the typed or the live value.
 */
#include "ihm/params/CIhmValeurLdCounter.h"

#include "app/IhmSimulationSettings.h"
#include "fct/core/CFctBase.h"
#include "gfx/IhmQtText.h"
#include "ihm/params/CIhmSpinBox.h"
#include "shared/SBlocValeurs.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace
{

constexpr unsigned kTextCounter = 40001;      ///< "Compteur"
constexpr unsigned kTextModification = 36371; ///< "Modification"

} // namespace

CIhmValeurLdCounter::CIhmValeurLdCounter(QWidget* parent) : CIhmValeurPropPage(0, parent) {}

void CIhmValeurLdCounter::LoadValues(const SBlocValeurs& record)
{
    m_current = record.outputs[kCounterOutput].value;
}

void CIhmValeurLdCounter::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(IhmLoadQString(kTextCounter), this);
    auto* inside = new QVBoxLayout(frame);
    m_field = new CIhmSpinBox(frame);
    // These limits apply when the page has no block to ask.
    s16 minimum = 0;
    s16 maximum = 32767;
    if (CFctBase* block = GetBlock())
    {
        block->GetValueRange(kCounterOutput, &minimum, &maximum);
    }
    SetupSpin(m_field, nullptr, minimum, maximum);
    m_modifiedBox = new QCheckBox(IhmLoadQString(kTextModification), frame);
    inside->addWidget(m_field);
    inside->addWidget(m_modifiedBox);
    layout->addWidget(frame);
    layout->addStretch();
    m_value = m_current;
    m_modified = false;
    m_field->setValue(m_value);
    m_field->installEventFilter(this);
    // Focus may reach the spin box or the line edit inside it, so both are watched.
    m_field->findChild<QLineEdit*>()->installEventFilter(this);
    connect(m_modifiedBox, &QCheckBox::clicked, this, [this] { ReadControls(); });
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &CIhmValeurLdCounter::Refresh);
    m_timer->start(IhmGetRefreshPeriod());
}

bool CIhmValeurLdCounter::eventFilter(QObject* watched, QEvent* event)
{
    // Entering the field means the user is about to type the value to write.
    if (event->type() == QEvent::FocusIn && m_modifiedBox != nullptr)
    {
        // setChecked does not emit clicked, so ReadControls is not called and the flag must be set
        // here as well.
        m_modified = true;
        m_modifiedBox->setChecked(true);
    }
    return CIhmValeurPropPage::eventFilter(watched, event);
}

void CIhmValeurLdCounter::ReadControls()
{
    if (IsCancelled() || m_field == nullptr)
    {
        return;
    }
    m_value = m_field->value();
    m_modified = m_modifiedBox->isChecked();
}

s32 CIhmValeurLdCounter::LiveValue() const
{
    CFctBase* block = GetBlock();
    // Without a block the value from LoadValues stands in for the live one.
    return block != nullptr ? block->GetPinValue(kCounterOutput, kPinOutput) : m_current;
}

void CIhmValeurLdCounter::Refresh()
{
    // Reading first picks up the current tick, so a value the user has taken over is not replaced
    // below.
    ReadControls();
    if (m_modified)
    {
        return;
    }
    m_value = LiveValue();
    m_field->setValue(m_value);
}

bool CIhmValeurLdCounter::OnOK()
{
    if (m_timer != nullptr)
    {
        // Stopped before the last reading, so that no later refresh can replace the value taken
        // here.
        m_timer->stop();
    }
    ReadControls();
    return true;
}

void CIhmValeurLdCounter::StoreValues(SBlocValeurs& record)
{
    // Unticked, the counter keeps the value it has now: nothing is written for it.
    record.outputs[kCounterOutput].value = m_modified ? m_value : LiveValue();
}
