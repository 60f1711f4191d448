/*
 * Converts catalogue references between text and their fixed record field.
 */
#include "dev/DevReference.h"

#include "dev/DevText.h"

#include <cstring>

std::string DevRefToString(const char (&field)[kDevReferenceLength])
{
    return DevFieldText(field);
}

bool DevStringToRef(std::string_view text, char (&field)[kDevReferenceLength])
{
    if (text.size() > kDevReferenceLength)
    {
        return false;
    }
    // Clearing first leaves the padding: a 3-character text is followed by five NULs.
    std::memset(field, 0, kDevReferenceLength);
    std::memcpy(field, text.data(), text.size());
    return true;
}
