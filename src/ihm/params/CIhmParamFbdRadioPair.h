#pragma once

// The page of two radio buttons over "P1": the set-reset latch's priority (SET or RESET, with
// retention) and the zone comparison's output inside the zone (ON or OFF). Its rules are
// CIhmRadioPairModel's.

#include "ihm/params/CIhmParamPropPage.h"
#include "ihm/params/logic/CIhmRadioPairModel.h"

class QCheckBox;
class QRadioButton;

class CIhmParamFbdRadioPair : public CIhmParamPropPage
{
public:
    enum class EKind
    {
        kSetReset,
        kZoneCmp,
    };

    explicit CIhmParamFbdRadioPair(EKind kind, QWidget* parent = nullptr);

    void LoadParams(const FCTMET_DES_PARAM& record) override;
    void StoreParams(FCTMET_DES_PARAM& record) override;

    const CIhmRadioPairModel& Model() const { return m_model; }

    // ---- Controls, for the tests ----
    QRadioButton* FirstButton() const { return m_first; }
    QRadioButton* SecondButton() const { return m_second; }
    /// Null on the zone comparison's page.
    QCheckBox* RetentionBox() const { return m_retention; }

private:
    void OnInitDialog() override;
    void ReadControls();

    EKind m_kind;
    CIhmRadioPairModel m_model;
    QRadioButton* m_first = nullptr;
    QRadioButton* m_second = nullptr;
    QCheckBox* m_retention = nullptr;
};
