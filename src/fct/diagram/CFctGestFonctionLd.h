#pragma once

// The layer between the block manager and the program graph with what the ladder editor needs:
// the ladder grid and the elements placed in it.

#include "fct/diagram/CFctGestFonction.h"

#include <string>
#include <vector>

class CFctGestFonctionLd : public CFctGestFonction
{
public:
    /// The type of the ladder grid block.
    static constexpr u16 kDispatcherType = 159;

    /// The ladder grid block, null when none.
    CFctBase* FindDispatcher() const;
    /// 1 when an element of that type has a ladder cell in the grid.
    int HasPlacedElement(u16 type) const;
    /// Adds every element of that type (every element for 0) placed in the grid.
    void CollectPlacedElements(CBaseGestObjet* container, u16 type) const;
    /// The names that some placed compare element (type 151) uses as input: name i when
    /// parameter 1 or 2 is i + 2; each once, in list order.
    void CollectCompareInputNames(const std::vector<std::string>& names,
                                  std::vector<std::string>& result) const;
};
