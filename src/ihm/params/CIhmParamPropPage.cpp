/*
 * Gives the parameter pages their shared check boxes, a way to check a radio button by id, and the
 * language of the active program.
 */
#include "ihm/params/CIhmParamPropPage.h"

#include "app/IActiveDocument.h"
#include "app/IhmSimulationSettings.h"
#include "gfx/IhmQtText.h"

#include <QButtonGroup>
#include <QCheckBox>

namespace
{

constexpr unsigned kTextRetention = 36350;    ///< "Sauvegarde sur coupure secteur"
constexpr unsigned kTextModification = 36349; ///< "Modification autorisée"

} // namespace

CIhmParamPropPage::CIhmParamPropPage(unsigned captionId, QWidget* parent)
    : CIhmPropPage(captionId, parent)
{
}

QCheckBox* CIhmParamPropPage::MakeRetentionBox(QWidget* parent)
{
    return new QCheckBox(IhmLoadQString(kTextRetention), parent);
}

QCheckBox* CIhmParamPropPage::MakeModificationBox(QWidget* parent)
{
    auto* box = new QCheckBox(IhmLoadQString(kTextModification), parent);
    // The mode is read by Initialise just before OnInitDialog, so make this box from there:
    // earlier, GetDocumentMode still answers its default, edition.
    box->setEnabled(GetDocumentMode() == kModeEdition);
    return box;
}

void CIhmParamPropPage::SelectRadio(QButtonGroup& group, int id)
{
    // An exclusive group cannot be left with no button checked.
    group.setExclusive(false);
    // With ids 0 and 1 in the group, id 1 checks the second button and id 7 clears both.
    for (QAbstractButton* button : group.buttons())
    {
        button->setChecked(group.id(button) == id);
    }
    group.setExclusive(true);
}

int CIhmParamPropPage::ActiveProgramLanguage()
{
    const IActiveDocument* document = IhmGetActiveDocument();
    return document != nullptr ? document->GetProgramLanguage() : 0;
}
