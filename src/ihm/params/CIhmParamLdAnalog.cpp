/*
 * Lets the user set up an analogue comparison, with m_model as the one holder of its values.
 * OnInitDialog builds the controls, collects the input names from the ladder project and shows the
 * model; each later change of a list or volts field goes into the model at once and Refresh brings
 * the rest of the page into line. The modification box is the one control left to ReadControls.
 */
#include "ihm/params/CIhmParamLdAnalog.h"

#include "app/IhmSimulationSettings.h"
#include "fct/blocks/io/FctAnalogVolts.h"
#include "fct/core/FctLabels.h"
#include "fct/templates/IFctLadderProject.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/CIhmCtrlMaskEdit.h"
#include "ihm/params/IhmLdComparePage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace
{

constexpr unsigned kTextValue1 = 36307;        ///< "Valeur 1"
constexpr unsigned kTextValue2 = 36308;        ///< "Valeur 2"
constexpr unsigned kTextReference = 36309;     ///< "Valeur de référence (Volts)"
constexpr unsigned kTextHysteresis = 36310;    ///< "Hystérésis (Volts)"
constexpr unsigned kTextReferenceItem = 36318; ///< "Valeur de Référence"
constexpr int kFormulaLines = 5;

CIhmCtrlMaskEdit* MakeVoltsEdit(QWidget* parent)
{
    auto* edit = new CIhmCtrlMaskEdit(parent);
    // The mask has one digit on each side of the point, so the text runs from 0.0 to 9.9.
    edit->SetMask("0.0", "9.9", "_._", "0123456789");
    edit->SetValue("0.0");
    return edit;
}

/// Selects the item whose data is the value, none when no item has it.
void SelectData(QComboBox& list, int value)
{
    // Without the blocker a selection made by Refresh would fire currentIndexChanged, whose
    // handler calls Refresh again.
    const QSignalBlocker quiet(list);
    // findData gives -1 for a value no item has, and index -1 clears the selection.
    list.setCurrentIndex(list.findData(value));
}

} // namespace

CIhmParamLdAnalog::CIhmParamLdAnalog(QWidget* parent) : CIhmParamLdComparePage(parent) {}

void CIhmParamLdAnalog::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    AddCompareControls(*layout, CIhmLdAnalogModel::kOperators, kFormulaLines);

    auto* grid = new QGridLayout();
    grid->addWidget(new QLabel(IhmLoadQString(kTextValue1), this), 0, 0);
    m_value1 = new QComboBox(this);
    grid->addWidget(m_value1, 0, 1);
    grid->addWidget(new QLabel(IhmLoadQString(kTextValue2), this), 1, 0);
    m_value2 = new QComboBox(this);
    grid->addWidget(m_value2, 1, 1);
    m_referenceTitle = new QLabel(IhmLoadQString(kTextReference), this);
    m_reference = MakeVoltsEdit(this);
    grid->addWidget(m_referenceTitle, 2, 0);
    grid->addWidget(m_reference, 2, 1);
    m_hysteresisTitle = new QLabel(IhmLoadQString(kTextHysteresis), this);
    m_hysteresis = MakeVoltsEdit(this);
    grid->addWidget(m_hysteresisTitle, 3, 0);
    grid->addWidget(m_hysteresis, 3, 1);
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid);
    m_modification = MakeModificationBox(this);
    layout->addWidget(m_modification);
    layout->addStretch();

    // The reference value first, then the controller's analogue inputs in their order.
    if (const IFctLadderProject* project = FctGetLadderProject())
    {
        // With no ladder project the names stay empty, and both lists offer the reference value
        // alone.
        project->CollectS16Inputs(m_inputs);
    }
    for (std::string& name : m_inputs)
    {
        FctLowercaseSecondChar(name);
    }
    // Each item carries the model's value as its data, since the row differs from it: the
    // reference takes row 0, so input 0 is on row 1 and input 1 on row 2. The selection is
    // therefore looked up by data and not by row.
    for (QComboBox* list : {m_value1, m_value2})
    {
        list->addItem(IhmLoadQString(kTextReferenceItem), CIhmLdAnalogModel::kReference);
        for (std::size_t i = 0; i < m_inputs.size(); ++i)
        {
            list->addItem(IhmToQString(m_inputs[i]), static_cast<int>(i));
        }
        list->setEnabled(GetDocumentMode() == kModeEdition);
    }
    m_modification->setChecked(m_model.modificationAllowed);
    // The formatter is given a byte, so the model's raw value is expected to lie within 0 to 255.
    m_reference->SetValue(FctFormatAnalogVolts(static_cast<u8>(m_model.reference)));
    m_hysteresis->SetValue(FctFormatAnalogVolts(static_cast<u8>(m_model.hysteresis)));
    Refresh();
    // Set once the fields show the model's values; until then onVolts ignores text changes, which
    // would otherwise be taken for typing.
    m_ready = true;

    const auto onList = [this](QComboBox* list, int& value)
    {
        // A list with nothing selected has no data to give, so the model keeps its last value.
        if (!IsCancelled() && list->currentIndex() >= 0)
        {
            value = list->currentData().toInt();
            Refresh();
        }
    };
    connect(m_value1, &QComboBox::currentIndexChanged, this,
            [this, onList] { onList(m_value1, m_model.value1); });
    connect(m_value2, &QComboBox::currentIndexChanged, this,
            [this, onList] { onList(m_value2, m_model.value2); });
    // Every change of a volts field is taken at once (its text is the field's value).
    const auto onVolts = [this](CIhmCtrlMaskEdit* edit, int& raw)
    {
        if (!m_ready || IsCancelled())
            return;
        // The model keeps the raw value and not the text, so the formula that Refresh writes out
        // comes from the converted number.
        raw = CIhmLdAnalogModel::RawFromVoltsText(edit->Value());
        Refresh();
    };
    connect(m_reference, &QLineEdit::textChanged, this,
            [this, onVolts] { onVolts(m_reference, m_model.reference); });
    connect(m_hysteresis, &QLineEdit::textChanged, this,
            [this, onVolts] { onVolts(m_hysteresis, m_model.hysteresis); });
    connect(m_modification, &QCheckBox::clicked, this, [this] { ReadControls(); });
}

void CIhmParamLdAnalog::Refresh()
{
    // The volts texts are left alone here: this also runs from their own textChanged, and writing
    // them back would disturb the typing.
    SelectData(*m_value1, m_model.value1);
    SelectData(*m_value2, m_model.value2);
    // The model decides from the present comparison whether the reference and the hysteresis
    // count. A field that does not is greyed, title included, and keeps its text.
    const bool reference = m_model.ReferenceEnabled();
    m_referenceTitle->setEnabled(reference);
    m_reference->setEnabled(reference);
    const bool hysteresis = m_model.HysteresisEnabled();
    m_hysteresisTitle->setEnabled(hysteresis);
    m_hysteresis->setEnabled(hysteresis);
    m_formula->setPlainText(IhmToQString(m_model.Formula(m_inputs)));
}

void CIhmParamLdAnalog::ReadControls()
{
    // The lists and volts are already in the model by their signals, so the check box is all there
    // is to read. It is null until OnInitDialog has run.
    if (!IsCancelled() && m_modification != nullptr)
    {
        m_model.modificationAllowed = m_modification->isChecked();
    }
}
