#pragma once

// The element groups of a ladder project as its frame's group bar, palette and comments view
// show them: the groups of the document's operating mode in their order, less the message
// group when the controller has no communication extension; each group's elements are the
// program's blocks of its type that the controller's extensions allow.

#include "ihm/views/ladder/IIhmLdElementGroups.h"

class CFctGroupe;
class CIhmProjetDoc;

class CIhmLdDocGroups : public IIhmLdElementGroups
{
public:
    /// The group type of the communication message element.
    static constexpr u16 kTypeMessage = 174;

    /// The document must outlive the groups; the groups are those it holds now.
    explicit CIhmLdDocGroups(CIhmProjetDoc& document);

    int GetGroupCount() const override { return static_cast<int>(m_groups.size()); }
    /// The name of the group's first element; empty for a group without element.
    std::string GetGroupTitle(int group) const override;
    u16 GetGroupType(int group) const override;
    std::vector<CFctBase*> GetGroupBlocks(int group) const override;

private:
    const CFctGroupe* Group(int group) const;

    CIhmProjetDoc& m_document;
    std::vector<const CFctGroupe*> m_groups;
};
