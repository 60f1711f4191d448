/*
 * Fills a caller's optional error record; a null record is skipped, and otherwise code and text
 * are replaced together, so neither stays stale.
 */
#include "platform/PlatformError.h"

#include <cstring>

void SetPlatformError(PlatformError* error, int code, const std::string& what)
{
    if (error == nullptr)
    {
        return;
    }
    error->code = code;
    error->text = what + ": " + std::strerror(code);
}

void SetPlatformErrorText(PlatformError* error, const std::string& text)
{
    if (error == nullptr)
    {
        return;
    }
    error->code = 0;
    error->text = text;
}
