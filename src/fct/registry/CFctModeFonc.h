#pragma once

// The block rules of the program's operating mode, as the project document keeps them: one
// CFctInfo per block type of the registry (FBD programs), and the groups of ladder elements
// (ladder programs). The block manager asks it when a block is added or loaded, the palettes
// when they filter their entries.

#include "base/CBaseGestObjet.h"

#include <memory>
#include <vector>

class CFctGroupe;
class CFctInfo;
class IFctProjectDocument;

class CFctModeFonc : public CBaseGestObjet
{
public:
    CFctModeFonc();
    /// Deletes the groups, then the infos.
    ~CFctModeFonc() override;

    /// Keeps the document; an FBD document gets one info per element of the prototypes, in
    /// their order, with the element's type (the container then owns them).
    void BuildFromDocument(IFctProjectDocument* document, const CBaseGestObjet& prototypes);
    IFctProjectDocument* GetDocument() const { return m_document; }
    CFctInfo* FindInfo(u16 type) const;
    /// Every info becomes free, without maximum, available and without properties; the
    /// instance counts stay.
    void ResetInfos();

    u32 GetGroupCount() const { return static_cast<u32>(m_groups.size()); }
    CFctGroupe* FindGroup(u16 index) const;
    /// The group of that element type; a new one (index = the group count) when none exists.
    CFctGroupe* AddGroup(u16 elementType, u32 letter);
    void RemoveGroup(u16 elementType);
    void DeleteGroups();
    void CollectGroupElements(u16 index, CBaseGestObjet* container) const;

private:
    std::vector<std::unique_ptr<CFctGroupe>> m_groups;
    IFctProjectDocument* m_document = nullptr;
};
