#pragma once

// What the compatibility check of the block libraries' controller binaries reads of one
// library: its name and the first two bytes of its model version.

#include "base/BaseTypes.h"

#include <string>

struct SDevLibraryVersion
{
    std::string name; ///< the name field of the library's block description
    u8 major = 0;     ///< first byte of the model version
    u8 minor = 0;     ///< second byte of the model version
};
