// Windows-1252 conversion both ways on any bytes: every byte string comes back from UTF-8 as it
// was, what is made as UTF-8 is well-formed, and any text read as UTF-8 gives at most one byte
// per byte.

#include "platform/Cp1252.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const std::string utf8 = Cp1252ToUtf8(text);
    if (!IsValidUtf8(utf8) || Utf8ToCp1252(utf8) != text)
        std::abort();

    const std::string bytes = Utf8ToCp1252(text);
    if (bytes.size() > text.size() || !IsValidUtf8(Cp1252ToUtf8(bytes)))
        std::abort();

    for (uint8_t byte : text)
        if (CodePointToCp1252(Cp1252ToCodePoint(byte)) != byte)
            std::abort();
    return 0;
}
