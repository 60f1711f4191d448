#pragma once

// The page of the timer that gives a pulse on an edge of its input, for the FBD block and the
// ladder timer element: which edge starts the pulse. Its rules are CIhmTimerBwModel's.

#include "ihm/params/CIhmParamPropPage.h"
#include "ihm/params/logic/CIhmTimerBwModel.h"

#include <array>

class QRadioButton;

class CIhmParamFbdTimerBw : public CIhmParamPropPage
{
public:
    explicit CIhmParamFbdTimerBw(QWidget* parent = nullptr);

    void LoadParams(const FCTMET_DES_PARAM& record) override;
    void StoreParams(FCTMET_DES_PARAM& record) override;

    const CIhmTimerBwModel& Model() const { return m_model; }
    /// The radio button of an edge (CIhmTimerBwModel::kFalling to kBoth), for the tests.
    QRadioButton* EdgeButton(int edge) const { return m_buttons[edge]; }

private:
    void OnInitDialog() override;

    CIhmTimerBwModel m_model;
    std::array<QRadioButton*, 3> m_buttons{};
};
