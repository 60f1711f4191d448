// The records of the graphic objects on any bytes, read through the stream loader as a project
// file or a payload reaches them: the sheet's own (pins, link sets, links, macro pins, block
// frames, selection frames and sets, free texts: target SheetRecords) and the others (notes,
// comments, number labels, shapes, pictures, terminals, panels, wizard entries: ObjectRecords).
// The load either goes through, or stops with a stream error leaving nothing alive; a record
// read once writes its own fields back as it read them. The first input byte chooses the
// purpose, the format family and the file version.

#include "FuzzSupport.h"
#include "base/BaseDeletedFunctions.h"
#include "base/BaseLoader.h"
#include "base/BaseObjectFactory.h"
#include "base/CBaseBuffer.h"
#include "base/CBaseException.h"
#include "base/CBaseGestObjet.h"
#include "base/CBaseObjectIdMap.h"
#include "gfx/CGfxObjet.h"
#include "gfx/GfxDeferredDelete.h"
#include "gfx/GfxRegistration.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace
{

constexpr u32 kBlockSize = 1 << 20;

/// The record as written into a stream of that purpose.
std::vector<u8> Written(CBaseObjet& object, u32 purpose)
{
    std::vector<u8> block(kBlockSize);
    CBaseBuffer stream(true, purpose);
    stream.SetVersionByte(2, 3);
    stream.SetVersionByte(3, 32);
    stream.Attach(block.data(), kBlockSize);
    try
    {
        object.Serialize(stream);
    }
    catch (const CBaseException&)
    {
        return {};
    }
    block.resize(stream.GetPosition());
    return block;
}

/// A graphic's own fields read back from its record write the same bytes (the identifier
/// apart): the record is read into a fresh object of its class.
void CheckRewrites(CGfxObjet& graphic, u32 purpose)
{
    std::vector<u8> first = Written(graphic, purpose);
    const SBaseObjectType* row = BaseFindObjectType(graphic.GetType());
    if (first.size() < 8 || row == nullptr)
    {
        return;
    }
    CBaseBuffer reader(false, purpose);
    reader.SetVersionByte(2, 3);
    reader.SetVersionByte(3, 32);
    reader.Attach(first.data(), static_cast<u32>(first.size()));
    SBaseReadContext context{reader, graphic.GetType(), 0, 0, nullptr};
    std::unique_ptr<CBaseObjet> copy(row->obtain(context));
    reader.Skip8();
    try
    {
        copy->Serialize(reader);
    }
    catch (const CBaseException&)
    {
        std::abort();
    }
    const u32 consumed = reader.GetPosition();
    std::vector<u8> second = Written(*copy, purpose);
    if (second.size() < consumed ||
        std::memcmp(first.data() + 8, second.data() + 8, consumed - 8) != 0 ||
        std::memcmp(first.data(), second.data(), 4) != 0)
    {
        std::abort();
    }
}

void DeleteMadeSince(u32 lastBefore)
{
    GfxFlushDeferredDeletes();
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
    GfxRegisterObjectTypes();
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
    const u32 purpose =
        (choice & 0x01) != 0 ? CBaseBuffer::kPurposeFile : CBaseBuffer::kPurposePayload;
    CBaseBuffer stream(false, purpose);
    stream.Attach(bytes.data(), static_cast<u32>(bytes.size()));
    stream.SetVersionByte(2, (choice & 0x02) != 0 ? 1 : 3);
    stream.SetVersionByte(3, (choice & 0x04) != 0 ? 9 : 32);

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
        BaseCancelLoad();
        GfxFlushDeferredDeletes();
        if (g_ObjectsById.GetCount() != registeredBefore)
        {
            std::abort();
        }
        return 0;
    }
    BaseClearDeletedFunctions();
    GfxFlushDeferredDeletes();
    const u32 lastMade = g_NextObjectId;
    for (u32 id = lastBefore + 1; id <= lastMade; ++id)
    {
        if (auto* graphic = dynamic_cast<CGfxObjet*>(g_ObjectsById.Find(id)))
        {
            CheckRewrites(*graphic, purpose);
        }
    }
    DeleteMadeSince(lastBefore);
    if (g_ObjectsById.GetCount() != registeredBefore)
    {
        std::abort();
    }
    return 0;
}
