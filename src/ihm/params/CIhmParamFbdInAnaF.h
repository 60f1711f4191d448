#pragma once

// The page of the filtered analogue input: its wiring as the analogue input's, and its cut-off
// frequency chosen in the list of those the program's cycle time gives.

#include "ihm/params/CIhmParamFbdInAna.h"

class QComboBox;
class QLabel;

class CIhmParamFbdInAnaF : public CIhmParamFbdInAna
{
public:
    explicit CIhmParamFbdInAnaF(QWidget* parent = nullptr);

    // ---- Controls, for the tests ----
    QComboBox* FilterList() const { return m_filters; }
    QLabel* RangeLabel() const { return m_range; }

private:
    void AddOwnControls(QVBoxLayout& layout) override;

    QComboBox* m_filters = nullptr;
    QLabel* m_range = nullptr;
};
