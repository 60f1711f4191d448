/*
 * Adds the cut-off frequency to the analogue input's page: a list of frequencies, their unit, and
 * a label with the range they span. AddOwnControls supplies the row that goes above the wiring and
 * needs a loaded m_model, from which it takes the entry to select. The choice goes back into that
 * inherited model as a list index, not as a frequency.
 */
#include "ihm/params/CIhmParamFbdInAnaF.h"

#include "fct/blocks/io/FctCutoffFrequencies.h"
#include "gfx/IhmQtText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace
{

constexpr unsigned kTextCutoff = 34158; ///< "Fréquence de coupure"
constexpr unsigned kTextHertz = 34159;  ///< "Hz"

} // namespace

CIhmParamFbdInAnaF::CIhmParamFbdInAnaF(QWidget* parent) : CIhmParamFbdInAna(true, parent) {}

void CIhmParamFbdInAnaF::AddOwnControls(QVBoxLayout& layout)
{
    auto* grid = new QGridLayout();
    grid->addWidget(new QLabel(IhmLoadQString(kTextCutoff), this), 0, 0);
    m_filters = new QComboBox(this);
    grid->addWidget(m_filters, 0, 1);
    grid->addWidget(new QLabel(IhmLoadQString(kTextHertz), this), 0, 2);
    m_range = new QLabel(this);
    grid->addWidget(m_range, 1, 1, 1, 2);
    grid->setColumnStretch(3, 1);
    layout.addLayout(grid);

    std::vector<std::string> frequencies;
    double lowest = 0;
    double highest = 0;
    FctBuildCutoffFrequencyList(frequencies, lowest, highest);
    for (const std::string& frequency : frequencies)
    {
        m_filters->addItem(IhmToQString(frequency));
    }
    m_range->setText(IhmToQString(FctFormatCutoffRange(lowest, highest)));
    // Qt selects entry 0 by itself when the first item is added. The model's filter is therefore
    // selected once the list is full, and the signal connected only afterwards, or filling the
    // list would overwrite m_model.filter with 0.
    m_filters->setCurrentIndex(m_model.SelectedFilter(m_filters->count()));
    // The filter follows the list at once.
    connect(m_filters, &QComboBox::currentIndexChanged, this,
            [this](int index)
            {
                if (!IsCancelled() && index >= 0)
                {
                    m_model.filter = index;
                }
            });
}
