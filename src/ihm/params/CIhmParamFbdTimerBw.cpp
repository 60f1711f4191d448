/*
 * Builds one framed column of radio buttons and keeps the chosen edge in m_model. LoadParams and
 * StoreParams carry the edge between the record and the model, each time telling it whether the
 * active program is in FBD. OnInitDialog shows the edge the model holds at that moment, and a
 * click then writes straight into the model.
 */
#include "ihm/params/CIhmParamFbdTimerBw.h"

#include "app/IActiveDocument.h"
#include "gfx/IhmQtText.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace
{

constexpr unsigned kTextPulseWhen = 34026; ///< "Impulsion quand l'entrée passe"
/// "de MARCHE à ARRET", "de ARRET à MARCHE", "de ARRET à MARCHE et de MARCHE à ARRET".
constexpr unsigned kTextEdges[] = {34027, 34028, 34029};

} // namespace

CIhmParamFbdTimerBw::CIhmParamFbdTimerBw(QWidget* parent) : CIhmParamPropPage(0, parent) {}

void CIhmParamFbdTimerBw::LoadParams(const FCTMET_DES_PARAM& record)
{
    m_model.Load(record, ActiveProgramLanguage() == IActiveDocument::kLanguageFbd);
}

void CIhmParamFbdTimerBw::StoreParams(FCTMET_DES_PARAM& record)
{
    m_model.Store(record, ActiveProgramLanguage() == IActiveDocument::kLanguageFbd);
}

void CIhmParamFbdTimerBw::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(IhmLoadQString(kTextPulseWhen), this);
    auto* inside = new QVBoxLayout(frame);
    auto* group = new QButtonGroup(this);
    // The edge value is at once the index into kTextEdges and m_buttons and the button's id, so
    // the constants must stay within 0 to 2.
    for (int edge = CIhmTimerBwModel::kFalling; edge <= CIhmTimerBwModel::kBoth; ++edge)
    {
        m_buttons[edge] = new QRadioButton(IhmLoadQString(kTextEdges[edge]), frame);
        inside->addWidget(m_buttons[edge]);
        group->addButton(m_buttons[edge], edge);
    }
    layout->addWidget(frame);
    layout->addStretch();
    SelectRadio(*group, m_model.edge);
    connect(group, &QButtonGroup::idClicked, this,
            [this](int edge)
            {
                if (!IsCancelled())
                {
                    m_model.edge = edge;
                }
            });
}
