#pragma once

// The dialogs through which the block-library installer asks the user: the list dialog and the
// block-library chooser of the user interface, or fakes in tests.

#include "dev/IDevListDialog.h"

#include <string>

class CBaseGestObjet;
class CDllGestMetier;

class IDllMetierDialogs : public IDevListDialog
{
public:
    /// The block-library chooser: shows the title and the prompt, offers the libraries of
    /// `offer` and edits `chosen`, which refers to some of them without owning them. True on
    /// OK.
    virtual bool ChooseLibraries(const std::string& title, const std::string& prompt,
                                 const CDllGestMetier& offer, CBaseGestObjet& chosen) = 0;
};
