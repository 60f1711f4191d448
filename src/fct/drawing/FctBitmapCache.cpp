// The bitmap cache by picture number.

#include "fct/drawing/FctBitmapCache.h"

#include "fct/drawing/IFctBitmap.h"

#include <map>

namespace
{

// The entry owns the picture, and callers hold plain pointers to it. These stay valid while other
// entries come and go, until the last user releases the picture.
struct CachedBitmap
{
    std::unique_ptr<IFctBitmap> bitmap;
    u16 uses = 0;
};

IFctBitmapLoader* s_loader = nullptr;
std::unique_ptr<std::map<u32, CachedBitmap>> s_cache;

} // namespace

void FctSetBitmapLoader(IFctBitmapLoader* loader)
{
    // Pictures already cached stay as they are; a new loader serves only later loads.
    s_loader = loader;
}

const IFctBitmap* FctAcquireBitmap(u32 number)
{
    if (s_cache == nullptr)
    {
        s_cache = std::make_unique<std::map<u32, CachedBitmap>>();
    }
    auto found = s_cache->find(number);
    if (found == s_cache->end())
    {
        std::unique_ptr<IFctBitmap> bitmap =
            s_loader != nullptr ? s_loader->LoadBitmap(number) : nullptr;
        // A failed load leaves no entry, so the next request for the number asks the loader again.
        if (bitmap == nullptr)
        {
            return nullptr;
        }
        // Entered with 0 users because the shared step below counts this caller, giving 1 after
        // the first request.
        found = s_cache->emplace(number, CachedBitmap{std::move(bitmap), 0}).first;
    }
    // The count is 16 bits: past its top a picture stays until the program ends.
    if (found->second.uses < 0xFFFF)
    {
        ++found->second.uses;
    }
    return found->second.bitmap.get();
}

int FctReleaseBitmap(const IFctBitmap* bitmap)
{
    if (s_cache == nullptr || bitmap == nullptr)
    {
        return 0;
    }
    // The map is keyed by number and the caller has only the pointer, so the entries are searched
    // one by one.
    for (auto entry = s_cache->begin(); entry != s_cache->end(); ++entry)
    {
        if (entry->second.bitmap.get() != bitmap)
        {
            continue;
        }
        // At 65535 further users were no longer counted, so the count can't tell when the last one
        // leaves and must not go down.
        if (entry->second.uses == 0xFFFF)
        {
            return 1;
        }
        if (entry->second.uses <= 1)
        {
            // This frees the picture and invalidates the iterator; the function returns below
            // without advancing the loop.
            s_cache->erase(entry);
            if (s_cache->empty())
            {
                s_cache.reset();
            }
        }
        else
        {
            --entry->second.uses;
        }
        return 1;
    }
    return 0;
}

int FctBitmapUseCount(u32 number)
{
    if (s_cache == nullptr)
    {
        return 0;
    }
    const auto found = s_cache->find(number);
    return found != s_cache->end() ? found->second.uses : 0;
}

std::unique_ptr<IFctBitmap> FctLoadBitmapFile(const std::string& path)
{
    return s_loader != nullptr ? s_loader->LoadBitmapFile(path) : nullptr;
}

std::unique_ptr<IFctBitmap> FctLoadBitmapBytes(std::span<const u8> bytes)
{
    return s_loader != nullptr ? s_loader->LoadBitmapBytes(bytes) : nullptr;
}
