#include "fct/diagram/FctLoadTakings.h"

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
