// The image store's section of a project file on any bytes: it is read whole or not at all (a
// failed read leaves the store empty), every length is bounded by the bytes left, and a section
// read writes back byte for byte once its pictures have users. The first input byte chooses the
// file version (9 without picture ids, else 32).

#include "FuzzSupport.h"
#include "base/CBaseBuffer.h"
#include "base/CBaseException.h"
#include "base/CBaseObjet.h"
#include "gfx/CGfxBitmapInfo.h"
#include "gfx/CGfxGestBitmap.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{

/// A user that keeps every entry written.
struct SUser : CBaseObjet
{
};

std::vector<u8> Written(CGfxGestBitmap& store, u8 version)
{
    std::vector<u8> block(1 << 24);
    CBaseBuffer stream(true, CBaseBuffer::kPurposeFile);
    stream.SetVersionByte(3, version);
    stream.Attach(block.data(), static_cast<u32>(block.size()));
    store.Serialize(stream);
    block.resize(stream.GetPosition());
    return block;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzQuietProgram();
    static int argc = 1;
    static char name[] = "ImageStore_fuzz";
    static char* argv[] = {name, nullptr};
    // The image readers of the plug-ins need an application; no display is used.
    static QCoreApplication* application = new QCoreApplication(argc, argv);
    (void)application;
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
    const u8 version = (data[0] & 0x01) != 0 ? 9 : 32;
    std::vector<u8> bytes(data + 1, data + size);
    CGfxGestBitmap store;
    CBaseBuffer stream(false, CBaseBuffer::kPurposeFile);
    stream.SetVersionByte(3, version);
    stream.Attach(bytes.data(), static_cast<u32>(bytes.size()));
    try
    {
        store.Serialize(stream);
    }
    catch (const CBaseException&)
    {
        if (store.GetCount() != 0)
        {
            std::abort();
        }
        return 0;
    }
    if (version != 32)
    {
        return 0;
    }
    SUser user;
    for (u32 i = 0; i < store.GetCount(); ++i)
    {
        store.GetEntry(i)->AddUser(&user);
    }
    const std::vector<u8> first = Written(store, 32);
    CGfxGestBitmap again;
    {
        std::vector<u8> copy = first;
        CBaseBuffer reader(false, CBaseBuffer::kPurposeFile);
        reader.SetVersionByte(3, 32);
        reader.Attach(copy.data(), static_cast<u32>(copy.size()));
        again.Serialize(reader);
    }
    for (u32 i = 0; i < again.GetCount(); ++i)
    {
        again.GetEntry(i)->AddUser(&user);
    }
    if (again.GetCount() != store.GetCount() || Written(again, 32) != first)
    {
        std::abort();
    }
    return 0;
}
