/*
 * Runs the list question and the block-library chooser as modal dialogs owned by whatever
 * IhmDialogOwner returns. Both block until the user answers, and false means that the user did not
 * accept.
 */
#include "app/gui/CQtListDialogs.h"

#include "app/gui/CIhmSplashWnd.h"
#include "base/CBaseGestObjet.h"
#include "dll/CDllGestMetier.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/CIhmDlgChoixMetier.h"
#include "ihm/dialogs/CIhmDlgListBox.h"
#include "ihm/dialogs/IhmDialogOwner.h"


bool CQtListDialogs::ShowList(const std::string& title, const std::string& text,
                              const std::vector<std::string>& items, const std::string& question)
{
    return CIhmDlgListBox::ShowList(IhmDialogOwner(), title, text, items, question);
}

bool CQtListDialogs::ChooseLibraries(const std::string& title, const std::string& prompt,
                                     const CDllGestMetier& offer, CBaseGestObjet& chosen)
{
    // The question must not open behind the start-up window.
    CIhmSplashWnd::HideSplash();
    // The ticks edit a copy: the caller's choice changes only on OK.
    CBaseGestObjet ticked(chosen);
    CIhmDlgChoixMetier dialog(IhmDialogOwner());
    dialog.SetTitle(title);
    dialog.SetInstruction(prompt);
    dialog.SetLibraries(CIhmLibraryChoiceLogic::Entries(offer.GetLibraries()));
    // The dialog is given the address of the copy, which is declared before it and so outlives it.
    dialog.SetChosen(&ticked);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Emptied first so that the ticked set replaces the old choice; appending alone would keep
    // libraries the user has unticked.
    chosen.RemoveAll();
    chosen.Append(ticked);
    return true;
}
