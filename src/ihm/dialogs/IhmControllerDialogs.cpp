/*
 * Runs the controller dialogs modally and hands back what the user chose. The controller change is
 * the new-project sheet with its choice fixed, so both share one path, while the chooser uses a
 * separate list dialog. Cancelling gives false or null.
 */
#include "ihm/dialogs/IhmControllerDialogs.h"

#include "app/IhmFolders.h"
#include "app/core/IAppWorkbench.h"
#include "dev/CDevCatalogue.h"
#include "dev/CDevJ9.h"
#include "ihm/dialogs/CIhmChoixModule.h"
#include "ihm/dialogs/CIhmDlgListContExt.h"

namespace
{

std::string PictureFolder(const std::string& given)
{
    if (!given.empty())
        return given;
    std::string folder;
    return IhmAppendCatalogueDir(folder);
}

} // namespace

bool IhmRunNewProjectSheet(QWidget* parent, const CDevCatalogue& catalogue,
                           SAppProjectChoice& choice, const CDevJ9* current, int language,
                           bool fixedChoice, const std::string& pictureFolder)
{
    CIhmChoixModule wizard(parent, catalogue, current, language, fixedChoice,
                           PictureFolder(pictureFolder));
    if (wizard.exec() != QDialog::Accepted)
        return false;
    // The caller's choice is written only after acceptance, so a cancelled wizard leaves it as it
    // was. TakeChoice hands the controller over to the choice, which outlives the wizard.
    choice.language = wizard.Model().GetLanguage();
    choice.controller = wizard.Model().TakeChoice();
    choice.withExtensions = true;
    return true;
}

std::unique_ptr<CDevJ9> IhmRunControllerChange(QWidget* parent, const CDevCatalogue& catalogue,
                                               const CDevJ9& current)
{
    // A local choice receives the result; only its controller is passed on, and the language is
    // dropped.
    SAppProjectChoice choice;
    if (!IhmRunNewProjectSheet(parent, catalogue, choice, &current,
                               CIhmChoixModuleModel::kLanguageFbd, true))
        return nullptr;
    return std::move(choice.controller);
}

// The result is a plain pointer to a controller of the catalogue, not a copy: the caller does not
// own it.
CDevJ9* IhmChooseController(QWidget* parent, const CDevCatalogue& catalogue, bool noCancel)
{
    CIhmDlgListContExt dialog(noCancel, parent);
    dialog.SetDevices(catalogue);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return dialog.GetChosen();
}
