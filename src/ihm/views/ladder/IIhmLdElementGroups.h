#pragma once

// The element groups of the document's operating mode as the ladder frame's group bar shows
// them: a title per group (its button's tooltip) and the elements the controller's extensions
// allow in it (the palette's entries). The document side implements it; tests give a fake.

#include <string>
#include <vector>

class IIhmLdElementGroups
{
public:
    virtual ~IIhmLdElementGroups() = default;
    virtual int GetGroupCount() const = 0;
    virtual std::string GetGroupTitle(int group) const = 0;
    virtual std::vector<std::string> GetGroupElements(int group) const = 0;
};
