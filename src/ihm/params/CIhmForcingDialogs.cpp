/*
 * Opens the two forcing dialogs modally and writes the chosen value only on acceptance, whereas
 * the dialog's last rectangle is returned in both cases.
 */
#include "ihm/params/CIhmForcingDialogs.h"

#include "ihm/params/CIhmDlgForcageAnal.h"
#include "ihm/params/CIhmDlgForcagePermanent.h"

bool CIhmForcingDialogs::AskPermanentForcing(IGfxView*, int proposed, int& chosen, RECT& dialogArea)
{
    CIhmDlgForcagePermanent dialog;
    dialog.SetChoice(proposed);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Copied before the test, so that a cancelled dialog also reports its area.
    dialogArea = dialog.GetLastRect();
    if (accepted)
    {
        chosen = dialog.GetChoice();
    }
    return accepted;
}

bool CIhmForcingDialogs::AskAnalogueForcing(IGfxView*, s16 minimum, s16 maximum, s16 current,
                                            s16& chosen, RECT& dialogArea)
{
    CIhmDlgForcageAnal dialog(minimum, maximum);
    dialog.SetValue(current);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    dialogArea = dialog.GetLastRect();
    if (accepted)
    {
        // Narrowed to s16, the type of the bounds given to the dialog.
        chosen = static_cast<s16>(dialog.GetValue());
    }
    return accepted;
}
