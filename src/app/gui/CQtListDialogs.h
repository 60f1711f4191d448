#pragma once

#include "dll/IDllMetierDialogs.h"

/// The modal dialogs through which the checks and the installers ask the user, as Qt dialogs:
/// the list dialog (a title, an explanation, the listed items and an optional question answered
/// by OK or Cancel) and the block-library chooser (one check box per offered library).
class CQtListDialogs : public IDllMetierDialogs
{
public:
    bool ShowList(const std::string& title, const std::string& text,
                  const std::vector<std::string>& items, const std::string& question) override;
    bool ChooseLibraries(const std::string& title, const std::string& prompt,
                         const CDllGestMetier& offer, CBaseGestObjet& chosen) override;
};
