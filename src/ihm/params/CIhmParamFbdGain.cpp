/*
 * Edits the five numbers of a gain through one array of fields indexed like the model's values.
 * OnInitDialog fills the fields from the model, and ReadControls copies them all back before each
 * check. The checks are split: Validate refuses limits that do not fit together, OnOK refuses the
 * denominator. In both, the model answers with the id of the message to show, or 0 when the
 * numbers are accepted.
 */
#include "ihm/params/CIhmParamFbdGain.h"

#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "gfx/IhmQtText.h"
#include "ihm/params/CIhmSpinBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace
{

constexpr unsigned kTextGain = 34064;        ///< "Gain :  y = (A/B) x + C"
constexpr unsigned kTextNumerator = 34065;   ///< "Numérateur de Gain (A)"
constexpr unsigned kTextDenominator = 34066; ///< "Dénominateur de Gain (B)"
constexpr unsigned kTextOffset = 34067;      ///< "Offset (C)"
constexpr unsigned kTextRange = 34068;       ///< "Plage"
constexpr unsigned kTextUpper = 34069;       ///< "Limite supérieure "
constexpr unsigned kTextLower = 34070;       ///< "Limite inférieure"
constexpr unsigned kTextNonZero = 34144;     ///< "et (non nul)"

} // namespace

CIhmParamFbdGain::CIhmParamFbdGain(QWidget* parent) : CIhmParamPropPage(0, parent) {}

void CIhmParamFbdGain::LoadParams(const FCTMET_DES_PARAM& record)
{
    m_model.Load(record);
}

void CIhmParamFbdGain::StoreParams(FCTMET_DES_PARAM& record)
{
    m_model.Store(record);
}

void CIhmParamFbdGain::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    struct SRow
    {
        // Index into both m_model.values and m_fields, so the order of the rows on the page is
        // free.
        int number;
        unsigned textId;
    };
    const auto addGroup = [this, layout](unsigned titleId, std::initializer_list<SRow> rows)
    {
        auto* group = new QGroupBox(IhmLoadQString(titleId), this);
        auto* grid = new QGridLayout(group);
        int line = 0;
        for (const SRow& row : rows)
        {
            grid->addWidget(new QLabel(IhmLoadQString(row.textId), group), line, 0);
            auto* field = new CIhmSpinBox(group);
            // A plain number field: the page has no arrows.
            field->setButtonSymbols(QAbstractSpinBox::NoButtons);
            auto* range = new QLabel(group);
            SetupSpin(field, range, CIhmGainModel::kMinimum, CIhmGainModel::kMaximum);
            // The note is added after SetupSpin, which has just filled the range label. B gets the
            // same limits as the other numbers, so the field itself does not single out 0; that is
            // left to OnOK.
            if (row.number == CIhmGainModel::kB)
            {
                range->setText(range->text() + QLatin1Char(' ') + IhmLoadQString(kTextNonZero));
            }
            field->setValue(m_model.values[row.number]);
            grid->addWidget(field, line, 1);
            grid->addWidget(range, line, 2);
            m_fields[row.number] = field;
            ++line;
        }
        grid->setColumnStretch(3, 1);
        layout->addWidget(group);
    };
    addGroup(kTextGain, {{CIhmGainModel::kA, kTextNumerator},
                         {CIhmGainModel::kB, kTextDenominator},
                         {CIhmGainModel::kC, kTextOffset}});
    addGroup(kTextRange,
             {{CIhmGainModel::kUpper, kTextUpper}, {CIhmGainModel::kLower, kTextLower}});
    m_modification = MakeModificationBox(this);
    m_modification->setChecked(m_model.modificationAllowed);
    layout->addWidget(m_modification);
    layout->addStretch();
}

// The check box is the last control made, so once it exists all five fields do too, and the loop
// can use them without a test.
void CIhmParamFbdGain::ReadControls()
{
    if (IsCancelled() || m_modification == nullptr)
    {
        return;
    }
    for (std::size_t i = 0; i < m_fields.size(); ++i)
    {
        m_model.values[i] = m_fields[i]->value();
    }
    m_model.modificationAllowed = m_modification->isChecked();
}

// Returning false refuses the page after the error message. The entries stay as typed, in the
// fields and in the model.
bool CIhmParamFbdGain::Validate()
{
    ReadControls();
    if (const unsigned text = m_model.CheckLimits())
    {
        IhmMessageBoxId(text, MB_OK | MB_ICONERROR);
        return false;
    }
    return true;
}

// Reads the fields again, so the check does not depend on Validate having run just before. On
// refusal the focus goes to B with its text selected, ready to be typed over.
bool CIhmParamFbdGain::OnOK()
{
    ReadControls();
    if (const unsigned text = m_model.CheckDenominator())
    {
        IhmMessageBoxId(text, MB_OK | MB_ICONEXCLAMATION);
        m_fields[CIhmGainModel::kB]->setFocus();
        m_fields[CIhmGainModel::kB]->selectAll();
        return false;
    }
    return true;
}
