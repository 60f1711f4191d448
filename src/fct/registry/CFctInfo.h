#pragma once

// The operating mode's rule for one block type: free, forbidden or limited to a maximum, with
// the number of blocks of the type in the program and the limit's properties.

#include "base/CBaseObjet.h"
#include "dev/CDevRemarqBloc.h"

#include <vector>

class CFctInfo : public CBaseObjet
{
public:
    enum Rule : u32
    {
        kFree = 0,
        kForbidden = 1,
        kLimited = 2,
    };

    explicit CFctInfo(u16 type);

    /// Counts one more block of the type in; true when the rule allows it (the count grows
    /// also when it does not: the refused block is counted out when it goes).
    bool TakeInstance();
    /// Counts one block out (never below 0).
    void ReleaseInstance();

    u16 GetBlockType() const { return m_blockType; }

    u32 instances = 0;
    u32 maximum = 0;
    u32 rule = kFree;
    u32 available = 1; ///< 0 takes the type out of the choices offered to the user
    std::vector<SPropVal> properties;

private:
    u16 m_blockType;
};
