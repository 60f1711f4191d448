#pragma once

// The program's set of folder wizards, loaded once at start-up from the sub-folders "J9Wizard*"
// of the program's "J9Wizard/" folder; ids 1001 to 4000 in load order. It owns its wizards.

#include "base/CBaseGestObjet.h"

#include <string>

class CFctWizardMacro;

class CFctGestWizard : public CBaseGestObjet
{
public:
    static constexpr u16 kFirstId = 1001;
    static constexpr u16 kLastId = 4000;
    static constexpr const char* kWizardFolder = "J9Wizard";
    static constexpr const char* kFolderPattern = "J9Wizard*";
    static constexpr unsigned kTextTooManyWizards = 37688; ///< "Le nombre maximum de wizard..."

    CFctGestWizard();

    /// Loads every wizard folder under programFolder + "J9Wizard/": a folder without its icon,
    /// data file or text file, or that fails to load, is reported and left out.
    void LoadWizards(const std::string& programFolder);
    /// The first id from 1001 to 4000 that no wizard of the set has; 0 when none is free.
    u16 AllocWizardId() const;
    /// The wizard of that id; null when none.
    CFctWizardMacro* FindWizard(u32 id) const;

private:
    /// Reports the missing file; true when it exists.
    static bool CheckFile(const std::string& path);
    void LoadFolder(const std::string& folder);
};

/// The program's set, made on first use and never destroyed: the shut-down empties it; after an
/// exit() without it a destructor would free the wizards' pictures after the toolkit.
CFctGestWizard& FctGetWizardSet();

/// Start-up: loads the wizard folders of the program folder into the program's set.
void FctLoadWizards();
