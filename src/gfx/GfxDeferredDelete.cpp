/*
 * Keeps doomed objects in a first-in, first-out queue until a flush deletes them. Each is paired
 * with its identifier, which must still lead to the same object at the flush.
 */
#include "gfx/GfxDeferredDelete.h"

#include "base/CBaseObjectIdMap.h"
#include "base/CBaseObjet.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{

/// The queued objects by identifier, so that one destroyed meanwhile is never deleted again.
std::vector<std::pair<u32, CBaseObjet*>> g_queue;
void (*g_request)() = nullptr;

} // namespace

void GfxDeferDelete(CBaseObjet* object)
{
    if (object == nullptr ||
        std::any_of(g_queue.begin(), g_queue.end(),
                    [object](const auto& entry) { return entry.second == object; }))
    {
        return;
    }
    g_queue.emplace_back(object->GetId(), object);
    if (g_request != nullptr)
    {
        g_request();
    }
}

int GfxFlushDeferredDeletes()
{
    int deleted = 0;
    while (!g_queue.empty())
    {
        // A copy, because the erase destroys the entry. Erasing before the delete lets a
        // destructor queue further objects, which this same loop then takes.
        const auto [id, object] = g_queue.front();
        g_queue.erase(g_queue.begin());
        if (g_ObjectsById.Find(id) == object)
        {
            delete object;
            ++deleted;
        }
    }
    return deleted;
}

void GfxSetDeferredDeleteRequest(void (*request)())
{
    g_request = request;
}
