#pragma once

// One group of ladder elements of a ladder program: the elements of one type and letter,
// created together. The mode limits keep the groups; the ladder function bar makes a button of
// each with the group's four pictures.

#include "base/BaseTypes.h"

class CBaseGestObjet;
class CFctGestFonction;

/// The id of the index-th picture (0 to 3) of a ladder letter's group; 460 for a letter without
/// entry.
u32 FctGroupPicture(u32 letter, int index);

class CFctGroupe
{
public:
    CFctGroupe() = default;
    virtual ~CFctGroupe() = default;

    /// With a graph, adds every block of the element type, inside macros too.
    void CollectElements(CBaseGestObjet* container) const;
    u32 GetPicture(int index) const { return FctGroupPicture(letter, index); }

    u16 elementType = 0;
    u16 groupIndex = 0;
    u32 letter = 0;
    CFctGestFonction* graph = nullptr; ///< not owned
};
