#pragma once

#include "app/CFormatArg.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// printf-style formatting of texts that come from files. The format is parsed here, every
/// conversion is checked against the kind of the argument it consumes, and only a conversion
/// rebuilt from the parsed parts reaches the C library, so a translated text with a wrong or
/// extra conversion can never read a missing argument.
class CTextFormat
{
public:
    /// The conversions of a format in order, each as its length modifier and conversion letter
    /// ("s", "d", "ld", "02d" gives "d"); "%%" is not a conversion. Empty when the format holds
    /// a conversion this formatter refuses (positional, "*" width, "%n", "%p", unknown letter);
    /// IsValid tells the two cases apart.
    static std::vector<std::string> Conversions(std::string_view format);

    /// TRUE when every conversion of the format is one this formatter accepts.
    static bool IsValid(std::string_view format);

    /// Formats into out. FALSE (out unchanged) when the format is not valid, when an argument
    /// is missing or when an argument's kind does not fit its conversion. Arguments beyond the
    /// last conversion are ignored, as printf ignores them.
    static bool Format(std::string_view format, std::span<const CFormatArg> args, std::string& out);
};
