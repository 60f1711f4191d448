#pragma once

// The page of the analogue input: how the input is wired, a 0 - 10 V signal or a potentiometer.
// CIhmParamFbdInAnaF adds the filtered input's cut-off frequency. Its rules are
// CIhmAnalogueInputModel's.

#include "ihm/params/CIhmParamPropPage.h"
#include "ihm/params/logic/CIhmInputModels.h"

class QRadioButton;
class QVBoxLayout;

class CIhmParamFbdInAna : public CIhmParamPropPage
{
public:
    explicit CIhmParamFbdInAna(QWidget* parent = nullptr);

    void LoadParams(const FCTMET_DES_PARAM& record) override;
    void StoreParams(FCTMET_DES_PARAM& record) override;

    const CIhmAnalogueInputModel& Model() const { return m_model; }

    // ---- Controls, for the tests ----
    QRadioButton* VoltageButton() const { return m_voltage; }
    QRadioButton* PotentiometerButton() const { return m_potentiometer; }

protected:
    CIhmParamFbdInAna(bool filtered, QWidget* parent);
    /// The controls a derived page puts above the wiring.
    virtual void AddOwnControls(QVBoxLayout&) {}

    CIhmAnalogueInputModel m_model;

private:
    void OnInitDialog() override;

    QRadioButton* m_voltage = nullptr;
    QRadioButton* m_potentiometer = nullptr;
};
