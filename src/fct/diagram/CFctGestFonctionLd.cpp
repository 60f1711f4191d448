/*
 * Answers questions about the elements placed in the ladder grid by scanning the manager's block
 * list at each call, so nothing here has to be kept up to date. An element counts as placed when
 * at least one ladder cell subscribes to it; the grid block itself is not consulted.
 */
#include "fct/diagram/CFctGestFonctionLd.h"

#include "base/BaseSubscriptions.h"
#include "fct/core/CFctBase.h"
#include "fct/core/FctBlockKinds.h"

#include <algorithm>

namespace
{

constexpr u16 kCompareType = 151;

bool IsPlaced(const CFctBase& block)
{
    return BaseCountSubscribers(&block, kTypeLadderCell) != 0;
}

} // namespace

CFctBase* CFctGestFonctionLd::FindDispatcher() const
{
    for (CFctBase* block : GetBlocks())
    {
        if (block->GetType() == kDispatcherType)
        {
            return block;
        }
    }
    return nullptr;
}

int CFctGestFonctionLd::HasPlacedElement(u16 type) const
{
    for (CFctBase* block : GetBlocks())
    {
        if (block->GetType() == type && block->IsLadderElement() && IsPlaced(*block))
        {
            return 1;
        }
    }
    return 0;
}

void CFctGestFonctionLd::CollectPlacedElements(CBaseGestObjet* container, u16 type) const
{
    if (container == nullptr)
    {
        return;
    }
    for (CFctBase* block : GetBlocks())
    {
        if (block->IsLadderElement() && (type == 0 || block->GetType() == type) && IsPlaced(*block))
        {
            container->Add(block);
        }
    }
}

void CFctGestFonctionLd::CollectCompareInputNames(const std::vector<std::string>& names,
                                                  std::vector<std::string>& result) const
{
    std::vector<CFctBase*> compares;
    for (CFctBase* block : GetBlocks())
    {
        if (block->GetType() == kCompareType && IsPlaced(*block))
        {
            compares.push_back(block);
        }
    }
    for (std::size_t i = 0; i < names.size(); ++i)
    {
        // Input parameters number the names from 2: names[0] answers to a parameter of 2 and
        // names[3] to one of 5, while 0 and 1 match no name.
        const s32 wanted = static_cast<s32>(i + 2);
        const bool used =
            std::any_of(compares.begin(), compares.end(),
                        [&](CFctBase* block)
                        { return block->GetParam(1) == wanted || block->GetParam(2) == wanted; });
        // The search also covers what the caller already had in the result, so a name present
        // before the call is not added again.
        if (used && std::find(result.begin(), result.end(), names[i]) == result.end())
        {
            result.push_back(names[i]);
        }
    }
}
