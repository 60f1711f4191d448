#include "dev/DevReference.h"

#include <algorithm>
#include <cstring>

std::string DevRefToString(const char (&field)[kDevReferenceLength])
{
    const char* end = std::find(field, field + kDevReferenceLength, '\0');
    return std::string(field, end);
}

bool DevStringToRef(std::string_view text, char (&field)[kDevReferenceLength])
{
    if (text.size() > kDevReferenceLength)
    {
        return false;
    }
    std::memset(field, 0, kDevReferenceLength);
    std::memcpy(field, text.data(), text.size());
    return true;
}
