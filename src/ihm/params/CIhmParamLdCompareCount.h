#pragma once

// The page of the ladder counter comparator: the comparison written out as a formula, its
// operator chosen with a row of buttons, the counter (or a constant) on each side, chosen in a
// list that links it to the element at once, and the offset (or constant) of each side. Its
// rules are CIhmLdCompareCountModel's.

#include "ihm/params/IhmLdComparePage.h"
#include "ihm/params/logic/CIhmLdCompareCountModel.h"

#include <vector>

class CIhmSpinBox;
class QComboBox;
class QLabel;

class CIhmParamLdCompareCount : public CIhmParamLdComparePage<CIhmLdCompareCountModel>
{
public:
    /// The operators of the counter comparator: the first six.
    static constexpr int kOperators = 6;

    explicit CIhmParamLdCompareCount(QWidget* parent = nullptr);

    // ---- Controls, for the tests ----
    QComboBox* CounterList(int side) const { return side == 0 ? m_listX : m_listY; }
    CIhmSpinBox* OffsetField(int side) const { return side == 0 ? m_offsetX : m_offsetY; }
    QLabel* OffsetTitle(int side) const { return side == 0 ? m_titleX : m_titleY; }

private:
    void OnInitDialog() override;
    /// The formula and the offsets' titles, from the model and the element's links.
    void Refresh() override;
    void ReadControls() override;
    /// The list's choice becomes the source of that input of the element, at once.
    void OnList(int side);
    /// The label of the counter linked to that input, empty for none.
    std::string LinkedCounter(int side) const;

    CFctGestFonction* m_graph = nullptr;
    /// The counters' word outputs, in list order after "Constante".
    std::vector<SDescES> m_outputs;
    QComboBox* m_listX = nullptr;
    QComboBox* m_listY = nullptr;
    QLabel* m_titleX = nullptr;
    QLabel* m_titleY = nullptr;
    CIhmSpinBox* m_offsetX = nullptr;
    CIhmSpinBox* m_offsetY = nullptr;
};
