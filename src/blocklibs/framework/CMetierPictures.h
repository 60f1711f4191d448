#pragma once

// The pictures a library hands out (METIER_LIT_BITMAPS): loaded at METIER_INIT from the
// pictures built into the library, by the numbers of its data record, into the 33-entry handle
// table. A handle points to a picture record the library owns until the picture is freed.

#include "shared/MetierEntry.h"
#include "shared/SMetierPicture.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>

class CMetierPictures
{
public:
    /// For each entry i of the first set whose number is not 0: that picture, then entry i of
    /// the second set when its number is not 0, stopping at the first that cannot be loaded;
    /// then the face picture in any case. True when every load tried worked; what was loaded
    /// stays loaded.
    bool Load(const uint32_t (&numbers)[kMetierPictureCount],
              std::span<const SMetierPicture> builtIn);
    /// Frees every loaded picture; their handles become null.
    void Free();
    /// The 33 handles, null where no picture is loaded.
    void CopyHandles(MetierPicture* out) const;

private:
    bool LoadOne(int index, uint32_t number, std::span<const SMetierPicture> builtIn);

    std::array<std::unique_ptr<SMetierPicture>, kMetierPictureCount> m_loaded;
};
