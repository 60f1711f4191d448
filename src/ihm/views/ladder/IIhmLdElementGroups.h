#pragma once

// The element groups of the document's operating mode as the ladder frame's group bar and the
// comments view show them: a title per group (its button's tooltip, its title row), its block
// type and the elements the controller's extensions allow in it (the palette's entries). The
// document side implements it; tests give a fake.

#include "base/BaseTypes.h"

#include <string>
#include <vector>

class CFctBase;

class IIhmLdElementGroups
{
public:
    virtual ~IIhmLdElementGroups() = default;
    virtual int GetGroupCount() const = 0;
    virtual std::string GetGroupTitle(int group) const = 0;
    virtual u16 GetGroupType(int group) const = 0;
    virtual std::vector<CFctBase*> GetGroupBlocks(int group) const = 0;
};
