// The block manager on any bytes, as a project file or a pasted payload
// reaches them through the stream loader: a load either goes through, with every block owned
// by its manager, no block left with a pending message, and managers that can be written
// again, or stops with a stream error leaving nothing alive or registered. The first input
// byte chooses the purpose, the format family and minor and the program language; the rest is
// the stream, read with the function model's rows and the program's own block classes.

#include "FctManagerTestSupport.h"
#include "FuzzBlockClasses.h"
#include "FuzzSupport.h"
#include "base/BaseDeletedFunctions.h"
#include "base/BaseLoader.h"
#include "base/BaseObjectFactory.h"
#include "base/CBaseBufferTaille.h"
#include "base/CBaseException.h"
#include "base/CBaseObjectIdMap.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace
{

/// The identifiers of the managers the load made (the load may delete one, for instance when a
/// later record has the same stream identifier).
std::vector<u32>& Managers()
{
    static std::vector<u32> managers;
    return managers;
}

CFctGestFonction* FindManager(u32 id)
{
    return dynamic_cast<CFctGestFonction*>(g_ObjectsById.Find(id));
}

CFakeProjectDocument& Document()
{
    static CFakeProjectDocument document;
    return document;
}

/// Deletes every object made since that identifier still alive: the managers first (their
/// blocks and member containers go with them), then the rest, containers emptied first.
void DeleteMadeSince(u32 lastBefore)
{
    for (u32 id : Managers())
    {
        delete FindManager(id);
    }
    Managers().clear();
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

void CheckLoaded(CFctGestFonction& manager)
{
    for (CFctBase* block : manager.GetBlocks())
    {
        if (block->GetOwner() != &manager || block->GetPendingMessage() != nullptr)
        {
            std::abort();
        }
    }
    CBaseBufferTaille size(CBaseBuffer::kPurposeFile);
    size.SetVersionByte(2, 3);
    size.SetVersionByte(3, 32);
    try
    {
        manager.Serialize(size);
    }
    catch (const CBaseException&)
    {
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzQuietProgram();
    FuzzRegisterBlockClasses();
    SBaseObjectType manager;
    manager.obtain = [](SBaseReadContext&) -> CBaseObjet*
    {
        auto* created = new CFctGestFonction;
        created->SetOwner(&Document());
        Managers().push_back(created->GetId());
        return created;
    };
    BaseRegisterObjectType(CFctGestFonction::kTypeCode, manager);
    BaseSetDeletedFunctionsDisplay(
        {[](const std::string&) {}, [](const std::vector<std::string>&, bool) {}});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool initialised = LLVMFuzzerInitialize(nullptr, nullptr) == 0;
    (void)initialised;
    if (size == 0)
    {
        return 0;
    }
    const uint8_t choice = data[0];
    std::vector<uint8_t> bytes(data + 1, data + size);
    Document().language = (choice & 0x08) != 0 ? IFctProjectDocument::kLanguageLadder
                                               : IFctProjectDocument::kLanguageFbd;
    CBaseBuffer stream(false, (choice & 0x01) != 0 ? CBaseBuffer::kPurposeFile
                                                   : CBaseBuffer::kPurposePayload);
    stream.Attach(bytes.data(), static_cast<u32>(bytes.size()));
    stream.SetVersionByte(2, (choice & 0x02) != 0 ? 1 : 3);
    stream.SetVersionByte(3, (choice & 0x04) != 0 ? 14 : 32);

    const u32 lastBefore = g_NextObjectId;
    const std::size_t registeredBefore = g_ObjectsById.GetCount();
    bool loaded = false;
    try
    {
        BaseLoadObjects(stream, 0, nullptr);
        BaseEndLoad(stream);
        loaded = true;
    }
    catch (const CBaseException&)
    {
    }
    if (BaseIsLoading())
    {
        std::abort();
    }
    if (!loaded)
    {
        // The cancelled load deleted the managers it made.
        Managers().clear();
        if (g_ObjectsById.GetCount() != registeredBefore)
        {
            std::abort();
        }
        BaseCancelLoad();
        return 0;
    }
    BaseClearDeletedFunctions();
    for (u32 id : Managers())
    {
        if (CFctGestFonction* manager = FindManager(id))
        {
            CheckLoaded(*manager);
        }
    }
    DeleteMadeSince(lastBefore);
    if (g_ObjectsById.GetCount() != registeredBefore)
    {
        std::abort();
    }
    return 0;
}
