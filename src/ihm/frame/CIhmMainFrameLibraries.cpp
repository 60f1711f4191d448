// CIhmMainFrame: the list of the workbench's block libraries, which chooses those the palette's
// library tab shows.
#include "ihm/frame/CIhmMainFrame.h"

#include "app/IhmFolders.h"
#include "app/IhmMessages.h"
#include "app/IhmUserFiles.h"
#include "base/CBaseGestObjet.h"
#include "dll/CDllGestMetier.h"
#include "ihm/dialogs/CIhmDlgChoixMetier.h"
#include "ihm/frame/IIhmFrameBars.h"
#include "ihm/frame/logic/CIhmVisibleLibraries.h"
#include "platform/IniFile.h"

namespace
{

constexpr unsigned kTitleWorkbenchLibraries = 36182;
constexpr unsigned kTextChooseShown = 36183;

} // namespace

void CIhmMainFrame::OnLibraryList(uint32_t commandId)
{
    ChooseVisibleLibraries(commandId, true);
}

void CIhmMainFrame::ChooseVisibleLibraries(uint32_t commandId, bool editable)
{
    if (commandId != kCommandWorkbenchLibraries)
        return;
    const std::vector<CDllMetier*> installed = g_GestMetier.GetLibraries();
    IniFile visibility(IhmGetLibraryVisibilityPath());
    CBaseGestObjet chosen(false);
    CIhmVisibleLibraries::Preselect(visibility, installed, chosen);
    CIhmDlgChoixMetier dialog(this);
    dialog.SetTitle(IhmLoadString(kTitleWorkbenchLibraries));
    dialog.SetInstruction(editable ? IhmLoadString(kTextChooseShown) : std::string());
    dialog.SetLibraries(CIhmLibraryChoiceLogic::Entries(installed));
    dialog.SetChosen(&chosen);
    dialog.SetCheckBoxes(editable);
    if (dialog.exec() != QDialog::Accepted || !editable)
        return;
    CIhmVisibleLibraries::Apply(installed, chosen, visibility);
    // The choice is the user's own: the copy shipped with the program stays as installed.
    IhmSaveUserFile(IhmGetUserLibraryVisibilityPath(), visibility.Text());
    if (m_bars != nullptr)
        m_bars->RefillLibraryPalette();
}
