#pragma once

// What the element search bar lists: the three texts of a row for a ladder cell or a
// supervision panel, the objects last given with the rule that decides when the rows are
// built again, and the application-wide flag that forces one rebuild (a contact turned from
// direct to negated keeps its cell object but changes its row).

#include "base/BaseTypes.h"

#include <array>
#include <string>
#include <vector>

class CBaseObjet;

/// The next SetElements rebuilds the rows even for the same objects.
void IhmForceFindBarRefresh();

class CIhmFindBarRows
{
public:
    using SRowTexts = std::array<std::string, 3>;

    /// Function, label (a coil's starts with its coil character) and window of the object's
    /// row; three empty texts for an object that is neither a ladder cell nor a panel.
    static SRowTexts BuildRowTexts(CBaseObjet* object);
    /// A label starts with a coil character, drawn in the LCD font.
    static bool StartsWithCoil(const std::string& label);

    /// True when the objects are to be listed again: another count, another object at a
    /// position, or a forced refresh. A rebuild keeps the objects and clears the flag.
    bool SetElements(const std::vector<CBaseObjet*>& objects);
    const std::vector<CBaseObjet*>& GetKept() const { return m_kept; }
    void Clear() { m_kept.clear(); }

private:
    std::vector<CBaseObjet*> m_kept; ///< not owned
};
