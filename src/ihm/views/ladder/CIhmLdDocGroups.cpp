/*
 * Takes a filtered list of element groups from the document once, at construction, and answers
 * questions about a group by its place in that list. Blocks are collected anew at each call, so
 * titles and contents follow the program while the list of groups stays fixed.
 */
#include "ihm/views/ladder/CIhmLdDocGroups.h"

#include "base/CBaseGestObjet.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGroupe.h"
#include "ihm/doc/CIhmProjetDoc.h"

CIhmLdDocGroups::CIhmLdDocGroups(CIhmProjetDoc& document) : m_document(document)
{
    CFctModeFonc& mode = document.GetModeRestrictions();
    const bool messages = document.FindCommExtension() != nullptr;
    for (u32 index = 0; index < mode.GetGroupCount(); ++index)
    {
        // Skipped groups leave no gap: if group 2 is dropped, the mode's group 3 becomes group 2
        // here.
        const CFctGroupe* group = mode.FindGroup(static_cast<u16>(index));
        if (group != nullptr && (messages || group->elementType != kTypeMessage))
        {
            m_groups.push_back(group);
        }
    }
}

const CFctGroupe* CIhmLdDocGroups::Group(int group) const
{
    return group >= 0 && group < GetGroupCount() ? m_groups[static_cast<std::size_t>(group)]
                                                 : nullptr;
}

std::string CIhmLdDocGroups::GetGroupTitle(int group) const
{
    // The title comes from the filtered blocks, so a group whose elements are all refused has an
    // empty title.
    const std::vector<CFctBase*> blocks = GetGroupBlocks(group);
    return blocks.empty() ? std::string() : blocks.front()->GetName();
}

u16 CIhmLdDocGroups::GetGroupType(int group) const
{
    const CFctGroupe* found = Group(group);
    return found != nullptr ? found->elementType : 0;
}

std::vector<CFctBase*> CIhmLdDocGroups::GetGroupBlocks(int group) const
{
    std::vector<CFctBase*> blocks;
    const CFctGroupe* found = Group(group);
    if (found == nullptr)
    {
        return blocks;
    }
    CBaseGestObjet elements(false);
    found->CollectElements(&elements);
    for (POSITION at = elements.GetHeadPosition(); at != nullptr;)
    {
        auto* block = dynamic_cast<CFctBase*>(elements.GetNext(at));
        if (block != nullptr &&
            !m_document.IsUnmatchedExtensionElement(*block, m_document.GetController()))
        {
            blocks.push_back(block);
        }
    }
    return blocks;
}
