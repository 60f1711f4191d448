#pragma once

#include <cstdint>
#include <vector>

/// One request as the virtual controller received it, in the order of arrival.
struct SVirtualRequest
{
    uint8_t slave = 0;
    uint8_t function = 0; ///< 0x03 read, 0x10 write, 0 for the escape sequence
    uint32_t address = 0;
    int count = 0;
    std::vector<uint8_t> data; ///< the bytes of a write
    bool faulted = false;      ///< an injected fault changed its handling
};
