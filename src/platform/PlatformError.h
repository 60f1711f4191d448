#pragma once

#include <string>

/// What went wrong in a platform call that failed: the system error number (errno, 0 when the
/// failure has none) and a text for the caller's message, naming the file or device involved.
struct PlatformError
{
    int code = 0;
    std::string text;
};

/// Fills `error`, when the caller asked for it, with `code` and "<what>: <strerror(code)>".
void SetPlatformError(PlatformError* error, int code, const std::string& what);

/// Fills `error`, when the caller asked for it, with a text that has no system error number.
void SetPlatformErrorText(PlatformError* error, const std::string& text);
