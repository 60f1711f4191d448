/*
 * Keeps one process-wide set of object addresses that the takers of a load fill and query, and
 * takes containers out of the loader.
 */
#include "fct/diagram/FctLoadTakings.h"

#include "base/BaseLoader.h"
#include "base/CBaseGestObjet.h"

#include <unordered_set>

namespace
{

std::unordered_set<const CBaseObjet*>& Taken()
{
    static std::unordered_set<const CBaseObjet*> taken;
    return taken;
}

} // namespace

void FctBeginTakingFromLoad()
{
    Taken().clear();
}

void FctNoteTakenFromLoad(const CBaseObjet* object)
{
    Taken().insert(object);
}

bool FctIsTakenFromLoad(const CBaseObjet* object)
{
    return Taken().count(object) != 0;
}

CBaseGestObjet* FctTakeLoadedContainer(u32 streamId)
{
    CBaseObjet* const filed = BaseFindLoadedObject(streamId);
    auto* const container = dynamic_cast<CBaseGestObjet*>(filed);
    // The cast alone would also let a derived container through; the exact type code rejects it
    // before anything leaves the load.
    if (container == nullptr || filed->GetType() != CBaseGestObjet::kTypeCode)
    {
        return nullptr;
    }
    BaseTakeLoadedObject(streamId);
    return container;
}
