/*
 * Offers retention on power cut as a block's single option. The value lives in m_retentive from
 * LoadParams to StoreParams, so a page never shown stores what it loaded.
 */
#include "ihm/params/CIhmParamRemanence.h"

#include "ihm/params/logic/IhmParamLookups.h"

#include <QCheckBox>
#include <QVBoxLayout>

CIhmParamRemanence::CIhmParamRemanence(QWidget* parent) : CIhmParamPropPage(0, parent) {}

void CIhmParamRemanence::LoadParams(const FCTMET_DES_PARAM& record)
{
    m_retentive = IhmParamIsRetentive(record);
}

void CIhmParamRemanence::StoreParams(FCTMET_DES_PARAM& record)
{
    IhmParamSetRetentive(record, m_retentive);
}

void CIhmParamRemanence::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    m_retention = MakeRetentionBox(this);
    layout->addWidget(m_retention);
    layout->addStretch();
    // Set before the connection below, so showing the loaded value does not run the handler.
    m_retention->setChecked(m_retentive);
    // The member follows the box at every click.
    connect(m_retention, &QCheckBox::toggled, this,
            [this](bool checked)
            {
                if (!IsCancelled())
                {
                    m_retentive = checked;
                }
            });
}
