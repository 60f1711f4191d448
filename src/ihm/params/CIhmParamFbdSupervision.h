#pragma once

// The page of the supervision input and output blocks: the range of eight addresses the block
// stands for, among those no other block of its type holds, or "?" for none. The range chosen
// also chooses the block's picture, which the common page applies with the rest at OK. Its rules
// are CIhmSupervisionModel's.

#include "ihm/params/CIhmParamPropPage.h"
#include "ihm/params/logic/CIhmSupervisionModel.h"

class QComboBox;
class QLabel;

class CIhmParamFbdSupervision : public CIhmParamPropPage
{
public:
    /// `direction`: CIhmSupervisionModel::kInput or kOutput.
    explicit CIhmParamFbdSupervision(int direction = CIhmSupervisionModel::kInput,
                                     QWidget* parent = nullptr);

    void LoadParams(const FCTMET_DES_PARAM& record) override;
    void StoreParams(FCTMET_DES_PARAM& record) override;
    /// The range read, its picture handed to the common page.
    bool OnOK() override;

    const CIhmSupervisionModel& Model() const { return m_model; }

    // ---- Controls, for the tests ----
    QComboBox* RangeList() const { return m_ranges; }
    QLabel* Title() const { return m_title; }

private:
    void OnInitDialog() override;

    int m_direction;
    CIhmSupervisionModel m_model;
    QComboBox* m_ranges = nullptr;
    QLabel* m_title = nullptr;
};
