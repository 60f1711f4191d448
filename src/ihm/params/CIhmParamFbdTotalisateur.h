#pragma once

// The totalising timer's page, for the FBD blocks and the ladder timer element: the totalising
// mode with its picture, the time unit and the setpoint (hidden when the block takes it from an
// input), retention and whether the front panel may change them. Its rules are
// CIhmTotaliserModel's.

#include "ihm/params/CIhmParamPropPage.h"
#include "ihm/params/logic/CIhmTotaliserModel.h"

#include <array>

class CIhmTimeEntry;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

class CIhmParamFbdTotalisateur : public CIhmParamPropPage
{
public:
    /// `pageMode`: CIhmTotaliserModel::kSetpointOnPage or kSetpointFromInput.
    explicit CIhmParamFbdTotalisateur(int pageMode = CIhmTotaliserModel::kSetpointOnPage,
                                      QWidget* parent = nullptr);

    void LoadParams(const FCTMET_DES_PARAM& record) override;
    void StoreParams(FCTMET_DES_PARAM& record) override;
    bool OnOK() override;

    const CIhmTotaliserModel& Model() const { return m_model; }

    // ---- Controls, for the tests ----
    QRadioButton* ModeButton(int mode) const { return m_modes[mode]; }
    QComboBox* UnitBox() const { return m_unit; }
    CIhmTimeEntry* Setpoint() const { return m_setpoint; }
    QCheckBox* ModificationBox() const { return m_modification; }

private:
    void OnInitDialog() override;
    void ShowFields();
    void ReadControls();
    bool FbdKeys() const;

    CIhmTotaliserModel m_model;
    std::array<QRadioButton*, CIhmTotaliserModel::kModeCount> m_modes{};
    QButtonGroup* m_modeGroup = nullptr;
    QLabel* m_picture = nullptr;
    QComboBox* m_unit = nullptr;
    QLabel* m_setpointTitle = nullptr;
    CIhmTimeEntry* m_setpoint = nullptr;
    QCheckBox* m_retention = nullptr;
    QCheckBox* m_modification = nullptr;
};
