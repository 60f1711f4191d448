/*
 * Lets a supervision block take one of the address ranges left free by the other blocks.
 * OnInitDialog asks the active program's graph for the addresses in use and lists the ranges the
 * model offers; a selection is copied to m_model.range at once. OnOK then derives the picture from
 * the model and passes it to the common page.
 */
#include "ihm/params/CIhmParamFbdSupervision.h"

#include "fct/templates/IFctActiveProject.h"
#include "gfx/IhmQtText.h"
#include "ihm/params/CIhmParamCommun.h"
#include "ihm/params/CIhmParamPropSheet.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace
{

constexpr unsigned kTextInputRanges = 41390;  ///< "Plage d'adresse des entrées"
constexpr unsigned kTextOutputRanges = 41391; ///< "Plage d'adresse des sorties"

} // namespace

CIhmParamFbdSupervision::CIhmParamFbdSupervision(int direction, QWidget* parent)
    : CIhmParamPropPage(0, parent), m_direction(direction), m_model(direction)
{
}

void CIhmParamFbdSupervision::LoadParams(const FCTMET_DES_PARAM& record)
{
    m_model.Load(record);
}

void CIhmParamFbdSupervision::StoreParams(FCTMET_DES_PARAM& record)
{
    m_model.Store(record);
}

void CIhmParamFbdSupervision::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* line = new QHBoxLayout();
    m_title = new QLabel(this);
    m_ranges = new QComboBox(this);
    line->addWidget(m_title);
    line->addWidget(m_ranges);
    line->addStretch();
    layout->addLayout(line);
    layout->addStretch();

    // Without a program there is nothing to choose among.
    IFctActiveProject* project = FctGetActiveProject();
    CFctGestFonction* graph = project != nullptr ? project->GetGraphe() : nullptr;
    if (graph == nullptr)
    {
        // The list and the title stay empty and nothing is connected, so the loaded range is kept.
        return;
    }
    for (const std::string& text :
         m_model.OfferedRanges(m_model.AddressesOfOthers(*graph, GetBlock())))
    {
        m_ranges->addItem(IhmToQString(text));
    }
    m_title->setText(IhmLoadQString(
        m_direction == CIhmSupervisionModel::kOutput ? kTextOutputRanges : kTextInputRanges));
    // findText gives -1 for a range that is not in the list, which leaves nothing selected instead
    // of the first entry that Qt selects while filling.
    m_ranges->setCurrentIndex(m_ranges->findText(IhmToQString(m_model.range)));
    connect(m_ranges, &QComboBox::currentIndexChanged, this,
            [this](int index)
            {
                if (!IsCancelled() && index >= 0)
                {
                    // The text is kept rather than the index, because the list depends on the
                    // other blocks: the same index can mean another range next time.
                    m_model.range = IhmFromQString(m_ranges->itemText(index));
                }
            });
}

bool CIhmParamFbdSupervision::OnOK()
{
    m_model.UpdatePictureChoice();
    CIhmParamPropSheet* sheet = GetSheet();
    // The common page is expected first in the sheet. Without a sheet, or with another kind of
    // page there, the cast gives null and the picture is not passed on.
    auto* common = sheet != nullptr ? dynamic_cast<CIhmParamCommun*>(sheet->widget(0)) : nullptr;
    if (common != nullptr)
    {
        common->SetPictureChoice(m_model.pictureChoice);
    }
    return true;
}
