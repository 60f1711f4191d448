/*
 * Keeps pictures in a list that owns them and hands out plain pointers to its entries. Adding by
 * path first compares the file's present bytes with those held, so an edited file gets a second
 * entry beside the old one. Lookups walk the list from the front and return the first match or
 * null. Storing skips entries without users, while loading adds its records behind those already
 * held.
 */
#include "gfx/CGfxGestBitmap.h"

#include "base/CBaseBuffer.h"
#include "base/CBaseException.h"
#include "gfx/CGfxBitmapInfo.h"
#include "platform/FileContent.h"

// Defined here and not in the header because destroying the entries needs the complete
// CGfxBitmapInfo, which the header only declares.
CGfxGestBitmap::CGfxGestBitmap() = default;
CGfxGestBitmap::~CGfxGestBitmap() = default;

CGfxBitmapInfo* CGfxGestBitmap::GetOrAdd(const std::string& path)
{
    if (CGfxBitmapInfo* same = FindSameFile(path))
    {
        return same;
    }
    auto entry = std::make_unique<CGfxBitmapInfo>();
    entry->SetSourcePath(path);
    entry->LoadFromFile(path);
    return Append(std::move(entry));
}

CGfxBitmapInfo* CGfxGestBitmap::FindById(u32 id) const
{
    for (const auto& entry : m_entries)
    {
        if (entry->GetPictureId() == id)
        {
            return entry.get();
        }
    }
    return nullptr;
}

CGfxBitmapInfo* CGfxGestBitmap::FindByPathAndId(const std::string& path, u32 id) const
{
    for (const auto& entry : m_entries)
    {
        if (entry->GetSourcePath() == path && entry->GetPictureId() == id)
        {
            return entry.get();
        }
    }
    return nullptr;
}

CGfxBitmapInfo* CGfxGestBitmap::FindSame(const CGfxBitmapInfo& wanted) const
{
    for (const auto& entry : m_entries)
    {
        // The entry passed in may itself be in the store, so it is left out by address; otherwise
        // it would match itself.
        if (entry.get() != &wanted && entry->IsSame(wanted))
        {
            return entry.get();
        }
    }
    return nullptr;
}

CGfxBitmapInfo* CGfxGestBitmap::FindSameFile(const std::string& path) const
{
    std::string content;
    // An unreadable file matches nothing, even when an entry has the same path.
    if (!ReadWholeFile(path, content))
    {
        return nullptr;
    }
    for (const auto& entry : m_entries)
    {
        const std::vector<u8>& bytes = entry->GetBytes();
        // The sizes must be compared first, as std::equal would otherwise read past a shorter
        // content. The cast matters where char is signed: byte 0xE9 is 233 as u8 but -23 as char.
        if (entry->GetSourcePath() == path && bytes.size() == content.size() &&
            std::equal(bytes.begin(), bytes.end(), content.begin(),
                       [](u8 a, char b) { return a == static_cast<u8>(b); }))
        {
            return entry.get();
        }
    }
    return nullptr;
}

u32 CGfxGestBitmap::CountUsed() const
{
    u32 count = 0;
    for (const auto& entry : m_entries)
    {
        count += entry->GetUserCount() > 0;
    }
    return count;
}

CGfxBitmapInfo* CGfxGestBitmap::Append(std::unique_ptr<CGfxBitmapInfo> entry)
{
    m_entries.push_back(std::move(entry));
    return m_entries.back().get();
}

void CGfxGestBitmap::Serialize(CBaseBuffer& stream)
{
    if (stream.IsStoring())
    {
        stream.WriteU32(kTypeCode);
        // CountUsed must apply the same test as the loop below, since the loader reads exactly
        // this number of records.
        stream.WriteU32(CountUsed());
        for (const auto& entry : m_entries)
        {
            if (entry->GetUserCount() > 0)
            {
                entry->Serialize(stream);
            }
        }
        return;
    }
    u32 code = 0;
    stream.ReadU32(code);
    if (code != kTypeCode)
    {
        BaseThrowBufferError(CBaseException::kUnexpectedData);
    }
    u32 count = 0;
    stream.ReadU32(count);
    // Read aside: a record that fails leaves the store as it was.
    std::vector<std::unique_ptr<CGfxBitmapInfo>> read;
    for (u32 i = 0; i < count; ++i)
    {
        auto entry = std::make_unique<CGfxBitmapInfo>();
        entry->Serialize(stream);
        read.push_back(std::move(entry));
    }
    for (auto& entry : read)
    {
        m_entries.push_back(std::move(entry));
    }
}
