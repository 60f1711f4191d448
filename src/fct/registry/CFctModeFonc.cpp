/*
 * Holds one rule record per block type in the inherited list, and the ladder element groups in a
 * vector of its own. BuildFromDocument fills the records from the prototypes, and lookups then
 * walk the list by type. For a null document or one that is not FBD the list gets no records, so
 * FindInfo finds nothing there unless records were added by other means. Groups are made on demand
 * by AddGroup.
 */
#include "fct/registry/CFctModeFonc.h"

#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGroupe.h"
#include "fct/registry/CFctInfo.h"
#include "fct/core/IFctProjectDocument.h"

#include <algorithm>

CFctModeFonc::CFctModeFonc() = default;

CFctModeFonc::~CFctModeFonc()
{
    DeleteGroups();
}

void CFctModeFonc::BuildFromDocument(IFctProjectDocument* document,
                                     const CBaseGestObjet& prototypes)
{
    m_document = document;
    if (document == nullptr || document->GetProgramLanguage() != IFctProjectDocument::kLanguageFbd)
    {
        return;
    }
    // The records are created with new just below and have no other owner, so the container must
    // delete them.
    SetOwnsObjects(true);
    for (POSITION at = prototypes.GetHeadPosition(); at != nullptr;)
    {
        if (auto* prototype = dynamic_cast<CFctBase*>(prototypes.GetNext(at)))
        {
            Add(new CFctInfo(prototype->GetType()));
        }
    }
}

CFctInfo* CFctModeFonc::FindInfo(u16 type) const
{
    for (POSITION at = GetHeadPosition(); at != nullptr;)
    {
        auto* info = dynamic_cast<CFctInfo*>(GetNext(at));
        if (info != nullptr && info->GetBlockType() == type)
        {
            return info;
        }
    }
    return nullptr;
}

void CFctModeFonc::ResetInfos()
{
    for (POSITION at = GetHeadPosition(); at != nullptr;)
    {
        if (auto* info = dynamic_cast<CFctInfo*>(GetNext(at)))
        {
            // The instance count is left alone because it follows the blocks present, not the
            // rule.
            info->rule = CFctInfo::kFree;
            info->maximum = 0;
            info->available = 1;
            info->properties.clear();
        }
    }
}

CFctGroupe* CFctModeFonc::FindGroup(u16 index) const
{
    for (const auto& group : m_groups)
    {
        if (group->groupIndex == index)
        {
            return group.get();
        }
    }
    return nullptr;
}

CFctGroupe* CFctModeFonc::AddGroup(u16 elementType, u32 letter)
{
    // One group per element type: a second call returns the first group and ignores the letter
    // passed.
    for (const auto& group : m_groups)
    {
        if (group->elementType == elementType)
        {
            return group.get();
        }
    }
    auto group = std::make_unique<CFctGroupe>();
    group->elementType = elementType;
    group->letter = letter;
    group->groupIndex = static_cast<u16>(m_groups.size());
    m_groups.push_back(std::move(group));
    // The pointer survives growth of the vector, since only the unique_ptr moves; it ends with
    // RemoveGroup or DeleteGroups.
    return m_groups.back().get();
}

void CFctModeFonc::RemoveGroup(u16 elementType)
{
    const auto found =
        std::find_if(m_groups.begin(), m_groups.end(),
                     [&](const auto& group) { return group->elementType == elementType; });
    if (found != m_groups.end())
    {
        m_groups.erase(found);
    }
}

void CFctModeFonc::DeleteGroups()
{
    m_groups.clear();
}

void CFctModeFonc::CollectGroupElements(u16 index, CBaseGestObjet* container) const
{
    if (CFctGroupe* group = FindGroup(index))
    {
        group->CollectElements(container);
    }
}
