/*
 * Reads the controller's identity bytes through the loader wrapper and decodes device codes,
 * versions and references from them on request. The object holds its own copy of the bytes, so it
 * stays usable after the link has gone.
 */
#include "ihm/doc/CIhmLoaderIdentity.h"

#include "dll/CDllDC46.h"
#include "dll/DllIdentity.h"
#include "shared/ChargeurEntry.h"

#include <cstring>

// The decoders take a record of the wrapper's size, so both sizes must stay equal.
static_assert(CIhmLoaderIdentity::kSize == kIdentitySize);

u8 CIhmLoaderIdentity::GetDeviceCode(int part) const
{
    return DllGetIdentityByte(DllIdentityRecord(m_bytes), part);
}

SDevIdentityVersions CIhmLoaderIdentity::GetVersions(int part) const
{
    const DllIdentityVersions bytes = DllDecodeIdentityVersions(DllIdentityRecord(m_bytes), part);
    SDevIdentityVersions versions;
    for (std::size_t value = 0; value < versions.values.size(); ++value)
    {
        u32 word = 0;
        for (std::size_t byte = 0; byte < 4; ++byte)
        {
            // Each value is four bytes, lowest first: 1, 2, 0, 0 give 1 + 2 * 256 = 513.
            word |= u32{bytes[value * 4 + byte]} << (8 * byte);
        }
        versions.values[value] = word;
    }
    return versions;
}

std::string CIhmLoaderIdentity::GetReference(int part) const
{
    const char* reference = DllGetIdentityReference(DllIdentityRecord(m_bytes), part);
    if (reference == nullptr)
    {
        return {};
    }
    // The reference fills at most 8 characters and may have no terminator, so the length is
    // bounded here.
    const void* end = std::memchr(reference, '\0', 8);
    return std::string(reference, end != nullptr ? static_cast<const char*>(end) - reference : 8);
}

std::unique_ptr<IDevIdentity> CIhmLoaderIdentityReader::ReadIdentity()
{
    return Read();
}

std::unique_ptr<CIhmLoaderIdentity> CIhmLoaderIdentityReader::Read()
{
    std::array<u8, CIhmLoaderIdentity::kSize> bytes{};
    int result = 0;
    if (!g_DllLoader.ReadIdentity(CHARGEUR_CIBLE_CONTROLEUR, bytes.data(), &result))
    {
        return nullptr;
    }
    return std::make_unique<CIhmLoaderIdentity>(bytes);
}
