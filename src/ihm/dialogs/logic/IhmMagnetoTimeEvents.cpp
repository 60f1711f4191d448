/*
 * Gathers the program's time-switch blocks with a lookup chosen by language, copies the parameters
 * of each block into a vector and passes them to BuildEventList, which adds to the caller's list.
 * The list is not cleared here, so a caller wanting a fresh result must pass an empty one.
 */
#include "ihm/dialogs/logic/IhmMagnetoTimeEvents.h"

#include "base/CBaseGestObjet.h"
#include "fct/core/CFctBase.h"
#include "fct/core/IFctProjectDocument.h"
#include "fct/diagram/CFctGraphe.h"

namespace
{

constexpr u16 kTypeFbdTimeSwitch = 29;
constexpr u16 kTypeLadderClock = 155;

} // namespace

void IhmMagnetoCollectTimeEvents(CFctGraphe& graph, int language, const SFctTimeEvent& defaults,
                                 std::vector<SFctTimeEvent>& events)
{
    const bool ladder = language == IFctProjectDocument::kLanguageLadder;
    if (!ladder && language != IFctProjectDocument::kLanguageFbd)
        return;
    CBaseGestObjet blocks;
    if (ladder)
        graph.CollectPlacedElements(&blocks, kTypeLadderClock);
    else
        graph.CollectByType(&blocks, kTypeFbdTimeSwitch);
    const int maxNumber = ladder ? kFctTimeEventMaxLadder : kFctTimeEventMaxFbd;
    for (POSITION p = blocks.GetHeadPosition(); p != nullptr;)
    {
        // GetNext moves p on before the type test, so skipping an object that is not a CFctBase
        // still advances the loop.
        auto* block = dynamic_cast<CFctBase*>(blocks.GetNext(p));
        if (block == nullptr)
            continue;
        std::vector<s32> params(static_cast<std::size_t>(block->GetParamCount()));
        for (std::size_t k = 0; k < params.size(); ++k)
            params[k] = block->GetParamForMode(static_cast<int>(k));
        CFctTimeProgBase::BuildEventList(params, maxNumber, defaults, events);
    }
}
