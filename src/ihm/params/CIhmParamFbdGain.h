#pragma once

// The page of the gain block, y = (A/B) x + C limited to a range: the five numbers, and whether
// the front panel may change them. OK is refused while B is 0 or the lower limit is above the
// upper one. Its rules are CIhmGainModel's.

#include "ihm/params/CIhmParamPropPage.h"
#include "ihm/params/logic/CIhmGainModel.h"

#include <array>

class CIhmSpinBox;
class QCheckBox;

class CIhmParamFbdGain : public CIhmParamPropPage
{
public:
    explicit CIhmParamFbdGain(QWidget* parent = nullptr);

    void LoadParams(const FCTMET_DES_PARAM& record) override;
    void StoreParams(FCTMET_DES_PARAM& record) override;
    bool Validate() override;
    bool OnOK() override;

    const CIhmGainModel& Model() const { return m_model; }

    // ---- Controls, for the tests ----
    /// The field of a number (CIhmGainModel::kA to kLower).
    CIhmSpinBox* Field(int number) const { return m_fields[number]; }
    QCheckBox* ModificationBox() const { return m_modification; }

private:
    void OnInitDialog() override;
    void ReadControls();

    CIhmGainModel m_model;
    std::array<CIhmSpinBox*, 5> m_fields{};
    QCheckBox* m_modification = nullptr;
};
