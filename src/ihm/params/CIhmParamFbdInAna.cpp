/*
 * Lets the user choose how an analogue input is wired, with two radio buttons whose ids are the
 * model's wiring values. A click updates the model at once, so StoreParams needs no earlier
 * reading of the controls.
 */
#include "ihm/params/CIhmParamFbdInAna.h"

#include "gfx/IhmQtText.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace
{

constexpr unsigned kTextWiring = 34154;        ///< "Connexion électrique à l'entrée"
constexpr unsigned kTextVoltage = 34155;       ///< "0 - 10 V"
constexpr unsigned kTextPotentiometer = 34156; ///< "Potentiomètre"

} // namespace

// The public form of the page is the unfiltered one; the other constructor lets the model be made
// for a filtered input.
CIhmParamFbdInAna::CIhmParamFbdInAna(QWidget* parent) : CIhmParamFbdInAna(false, parent) {}

CIhmParamFbdInAna::CIhmParamFbdInAna(bool filtered, QWidget* parent)
    : CIhmParamPropPage(0, parent), m_model(filtered)
{
}

void CIhmParamFbdInAna::LoadParams(const FCTMET_DES_PARAM& record)
{
    m_model.Load(record);
}

void CIhmParamFbdInAna::StoreParams(FCTMET_DES_PARAM& record)
{
    m_model.Store(record);
}

void CIhmParamFbdInAna::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    // Called before the wiring group is added, so whatever it puts in the layout stands above that
    // group.
    AddOwnControls(*layout);
    auto* wiring = new QGroupBox(IhmLoadQString(kTextWiring), this);
    auto* buttons = new QVBoxLayout(wiring);
    m_voltage = new QRadioButton(IhmLoadQString(kTextVoltage), wiring);
    m_potentiometer = new QRadioButton(IhmLoadQString(kTextPotentiometer), wiring);
    buttons->addWidget(m_voltage);
    buttons->addWidget(m_potentiometer);
    layout->addWidget(wiring);
    layout->addStretch();
    auto* group = new QButtonGroup(this);
    group->addButton(m_voltage, CIhmAnalogueInputModel::kVoltage);
    group->addButton(m_potentiometer, CIhmAnalogueInputModel::kPotentiometer);
    SelectRadio(*group, m_model.wiring);
    connect(group, &QButtonGroup::idClicked, this,
            [this](int id)
            {
                // Once the page is cancelled, a click no longer changes the model.
                if (!IsCancelled())
                {
                    m_model.wiring = id;
                }
            });
}
