#pragma once

// The list of parameter pages that a block hands to the block-parameter dialog: five page
// pointers, then the count of those in use. It crosses only between our own code in one process
// and keeps native pointers: its size differs from the 32-bit one (24 bytes).

#include <cstddef>
#include <cstdint>

class IParamPage;

inline constexpr int kParamPageListSize = 5;

struct SParamPageList
{
    IParamPage* pages[kParamPageListSize]; ///< the first `count` are used
    uint32_t count;
};

static_assert(offsetof(SParamPageList, count) == kParamPageListSize * sizeof(IParamPage*));
