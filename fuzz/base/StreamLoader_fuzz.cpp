// The stream loader on any bytes, as a project file, an undo snapshot or a pasted payload
// reaches it: a load either goes through with every container and subscription resolved, or
// stops with a stream error after which nothing it built is left alive, registered or
// subscribed and the document's view is as it was. The first input byte chooses the purpose,
// the format family, the load kind and whether the document has the view; the rest is the
// stream, read with the object model's rows and small node, group and view classes.

#include "BaseLoadTestTypes.h"
#include "base/BaseDeletedFunctions.h"
#include "base/BaseLoader.h"
#include "base/BaseObjectFactory.h"
#include "base/BaseSubscriptions.h"
#include "base/CBaseAbonne.h"
#include "base/CBaseBuffer.h"
#include "base/CBaseBufferTaille.h"
#include "base/CBaseException.h"
#include "base/CBaseObjectIdMap.h"
#include "base/CBaseSubscriptionRegistry.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace
{

class CViewer : public CBaseAbonne
{
public:
    int Notify(CBaseObjet*, u32, void*, u32) override { return 0; }
};

std::vector<CBaseObjet*> Elements(const CBaseGestObjet& container)
{
    std::vector<CBaseObjet*> elements;
    for (POSITION position = container.GetHeadPosition(); position != nullptr;)
        elements.push_back(container.GetNext(position));
    return elements;
}

/// Deletes every object made since that identifier that is still alive: the containers first
/// give up their elements, so that each object is deleted once.
void DeleteMadeSince(u32 lastBefore, CBaseGestObjet& view, CBaseObjet& kept)
{
    std::vector<CBaseObjet*> made;
    for (u32 id = lastBefore + 1; id <= g_NextObjectId; ++id)
        if (CBaseObjet* object = g_ObjectsById.Find(id))
            made.push_back(object);
    for (CBaseObjet* object : made)
        if (auto* container = dynamic_cast<CBaseGestObjet*>(object))
            container->RemoveAll();
    view.RemoveAll();
    view.Add(&kept);
    std::vector<u32> ids;
    for (CBaseObjet* object : made)
        ids.push_back(object->GetId());
    for (u32 id : ids)
        delete g_ObjectsById.Find(id);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static CTestTypesRegistration types;
    BaseSetDeletedFunctionsDisplay(
        {[](const std::string&) {}, [](const std::vector<std::string>&, bool) {}});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool initialised = LLVMFuzzerInitialize(nullptr, nullptr) == 0;
    (void)initialised;
    if (size == 0)
        return 0;
    const uint8_t choice = data[0];
    std::vector<uint8_t> bytes(data + 1, data + size);

    CBaseGestObjet view;
    view.SetType(kTestViewType);
    CBaseObjet kept;
    view.Add(&kept);
    CViewer viewer;
    BaseSubscribe(&view, &viewer);
    BaseSetTestView((choice & 0x08) != 0 ? &view : nullptr);

    CBaseBuffer stream(false, (choice & 0x01) != 0 ? CBaseBuffer::kPurposeFile
                                                   : CBaseBuffer::kPurposePayload);
    stream.Attach(bytes.data(), static_cast<u32>(bytes.size()));
    stream.SetVersionByte(2, (choice & 0x02) != 0 ? 1 : 3);
    const u32 loadKind = (choice & 0x04) != 0 ? kLoadKindSupervision : 0;

    const u32 lastBefore = g_NextObjectId;
    const int aliveBefore = TestObjectsAlive();
    const std::size_t registeredBefore = g_ObjectsById.GetCount();
    const std::size_t subscriptionsBefore = g_Abonnements.GetCount();
    bool loaded = false;
    // The first object's own identifier: the load may delete what it returned (a list is
    // deleted at the end of the load), so it is looked up again afterwards.
    u32 firstObjectId = 0;
    try
    {
        u32 firstId = 0;
        if (CBaseObjet* first = BaseReadObject(stream, firstId))
            firstObjectId = first->GetId();
        BaseLoadObjects(stream, loadKind, nullptr);
        BaseEndLoad(stream);
        loaded = true;
    }
    catch (const CBaseException&)
    {
    }
    if (BaseIsLoading())
        std::abort();
    if (!loaded)
    {
        // Nothing the load built is left, and the document's view is as it was.
        if (TestObjectsAlive() != aliveBefore || g_ObjectsById.GetCount() != registeredBefore ||
            g_Abonnements.GetCount() != subscriptionsBefore)
            std::abort();
        if (Elements(view) != std::vector<CBaseObjet*>{&kept} ||
            BaseGetFirstSubscriber(&view) != &viewer || BaseCountSubscribers(&view, 0) != 1)
            std::abort();
        BaseCancelLoad();
    }
    else
    {
        // What was loaded can be walked and written again.
        BaseClearDeletedFunctions();
        if (auto* container = dynamic_cast<CBaseGestObjet*>(g_ObjectsById.Find(firstObjectId)))
        {
            CBaseBufferTaille size(CBaseBuffer::kPurposeFile);
            try
            {
                container->Serialize(size);
                container->SerializeMembers(size, 1);
            }
            catch (const CBaseException&)
            {
            }
        }
        DeleteMadeSince(lastBefore, view, kept);
        if (TestObjectsAlive() != aliveBefore || g_ObjectsById.GetCount() != registeredBefore)
            std::abort();
    }
    BaseSetTestView(nullptr);
    return 0;
}
