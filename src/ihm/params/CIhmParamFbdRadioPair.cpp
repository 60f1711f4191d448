/*
 * Shows a choice between two radio buttons, for either a latch or a zone comparison, and keeps it
 * in m_model. The kind given to the constructor settles the texts, the frame and whether the model
 * has retention. Each click copies the controls to the model at once, so StoreParams has only to
 * write the model and the page needs no reading at OK.
 */
#include "ihm/params/CIhmParamFbdRadioPair.h"

#include "gfx/IhmQtText.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace
{

constexpr unsigned kTextPriority = 34006;   ///< "Priorité"
constexpr unsigned kTextSetFirst = 34007;   ///< "SET prioritaire"
constexpr unsigned kTextResetFirst = 34008; ///< "RESET prioritaire"
constexpr unsigned kTextOnInZone = 34021;   ///< "MARCHE dans la zone"
constexpr unsigned kTextOffInZone = 34022;  ///< "ARRET dans la zone"

} // namespace

CIhmParamFbdRadioPair::CIhmParamFbdRadioPair(EKind kind, QWidget* parent)
    : CIhmParamPropPage(0, parent), m_kind(kind), m_model(kind == EKind::kSetReset)
{
}

void CIhmParamFbdRadioPair::LoadParams(const FCTMET_DES_PARAM& record)
{
    m_model.Load(record);
}

void CIhmParamFbdRadioPair::StoreParams(FCTMET_DES_PARAM& record)
{
    m_model.Store(record);
}

void CIhmParamFbdRadioPair::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    const bool latch = m_kind == EKind::kSetReset;
    // The zone comparison's buttons sit directly on the page; the latch's get a titled group box,
    // which then becomes both their parent and the owner of their layout.
    QWidget* frame = this;
    QVBoxLayout* buttons = layout;
    if (latch)
    {
        auto* group = new QGroupBox(IhmLoadQString(kTextPriority), this);
        buttons = new QVBoxLayout(group);
        layout->addWidget(group);
        frame = group;
    }
    m_first = new QRadioButton(IhmLoadQString(latch ? kTextSetFirst : kTextOnInZone), frame);
    m_second = new QRadioButton(IhmLoadQString(latch ? kTextResetFirst : kTextOffInZone), frame);
    buttons->addWidget(m_first);
    buttons->addWidget(m_second);
    auto* group = new QButtonGroup(this);
    // The button ids are the model's own choice values, so checkedId can be stored without
    // translation.
    group->addButton(m_first, CIhmRadioPairModel::kFirst);
    group->addButton(m_second, CIhmRadioPairModel::kSecond);
    SelectRadio(*group, m_model.choice);
    // idClicked reports clicks only, not a selection made by code.
    connect(group, &QButtonGroup::idClicked, this, [this] { ReadControls(); });
    if (m_model.HasRetention())
    {
        m_retention = MakeRetentionBox(this);
        m_retention->setChecked(m_model.retentive);
        layout->addWidget(m_retention);
        connect(m_retention, &QCheckBox::clicked, this, [this] { ReadControls(); });
    }
    layout->addStretch();
}

void CIhmParamFbdRadioPair::ReadControls()
{
    if (IsCancelled())
    {
        return;
    }
    m_model.choice = m_first->group()->checkedId();
    // The retention box exists only if the model has retention; otherwise m_model.retentive keeps
    // its value.
    if (m_retention != nullptr)
    {
        m_model.retentive = m_retention->isChecked();
    }
}
