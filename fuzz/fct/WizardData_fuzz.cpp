// A wizard's data file on any bytes: its payload header, then the object records through the
// stream loader with the function model's rows and the program's own block classes. A read
// either goes through or stops with a message, leaving nothing of the file alive or registered.

#include "FctManagerTestSupport.h"
#include "FuzzBlockClasses.h"
#include "FuzzSupport.h"
#include "base/BaseDeletedFunctions.h"
#include "base/BaseLoader.h"
#include "base/CBaseGestObjet.h"
#include "base/CBaseObjectIdMap.h"
#include "fct/wizard/CFctWizardMacro.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace
{

/// Deletes every object made since that identifier and still alive, containers emptied first.
void DeleteMadeSince(u32 lastBefore)
{
    std::vector<u32> ids;
    for (u32 id = lastBefore + 1; id <= g_NextObjectId; ++id)
    {
        if (CBaseObjet* object = g_ObjectsById.Find(id))
        {
            if (auto* container = dynamic_cast<CBaseGestObjet*>(object))
            {
                container->RemoveAll();
            }
            ids.push_back(id);
        }
    }
    for (u32 id : ids)
    {
        delete g_ObjectsById.Find(id);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzQuietProgram();
    FuzzRegisterBlockClasses();
    BaseSetDeletedFunctionsDisplay(
        {[](const std::string&) {}, [](const std::vector<std::string>&, bool) {}});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool initialised = LLVMFuzzerInitialize(nullptr, nullptr) == 0;
    (void)initialised;
    std::vector<uint8_t> bytes(data, data + size);
    const u32 lastBefore = g_NextObjectId;
    CFctWizardMacro::LoadPayload(bytes, nullptr);
    if (BaseIsLoading())
    {
        std::abort();
    }
    BaseClearDeletedFunctions();
    DeleteMadeSince(lastBefore);
    return 0;
}
