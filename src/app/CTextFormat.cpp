#include "app/CTextFormat.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace
{

/// One parsed "%..." conversion.
struct SConversion
{
    std::string flags;
    std::string width;
    std::string precision; ///< with its leading '.' when present
    std::string length;    ///< "", "hh", "h", "l", "ll", "z", "j", "t" or "L"
    char letter = 0;
    size_t end = 0; ///< offset just past the conversion letter
};

constexpr size_t kMaxWidthDigits = 3;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

/// Parses the conversion that starts at format[start] == '%'. Refuses what a text file must not
/// ask for: positional arguments, widths or precisions taken from the arguments, "%n" and "%p".
std::optional<SConversion> ParseConversion(std::string_view format, size_t start)
{
    SConversion conv;
    size_t i = start + 1;
    while (i < format.size() && std::string_view("-+ #0'").find(format[i]) != std::string::npos)
        conv.flags += format[i++];
    while (i < format.size() && IsDigit(format[i]))
        conv.width += format[i++];
    if (i < format.size() && format[i] == '$')
        return std::nullopt;
    if (i < format.size() && format[i] == '.')
    {
        conv.precision += format[i++];
        while (i < format.size() && IsDigit(format[i]))
            conv.precision += format[i++];
    }
    // No message needs a field wider than this; a huge one would only inflate the output.
    if (conv.width.size() > kMaxWidthDigits || conv.precision.size() > kMaxWidthDigits + 1)
        return std::nullopt;
    for (std::string_view len : {"hh", "ll", "h", "l", "z", "j", "t", "L"})
    {
        if (format.substr(i, len.size()) == len)
        {
            conv.length = len;
            i += len.size();
            break;
        }
    }
    if (i >= format.size())
        return std::nullopt;
    conv.letter = format[i];
    conv.end = i + 1;
    if (std::string_view("diouxXcsfFeEgGaA").find(conv.letter) == std::string::npos)
        return std::nullopt;
    return conv;
}

bool IsIntegerLetter(char letter)
{
    return std::string_view("diouxXc").find(letter) != std::string::npos;
}

bool IsFloatingLetter(char letter)
{
    return std::string_view("fFeEgGaA").find(letter) != std::string::npos;
}

/// The format of one conversion rebuilt from its checked parts, with the length modifier that
/// matches the C type the value is passed as.
std::string Rebuild(const SConversion& conv, const char* length)
{
    return "%" + conv.flags + conv.width + conv.precision + length + conv.letter;
}

template <typename T> void AppendPrintf(std::string& out, const std::string& spec, T value)
{
    char small[128];
    int n = std::snprintf(small, sizeof small, spec.c_str(), value);
    if (n < 0)
        return;
    if (static_cast<size_t>(n) < sizeof small)
    {
        out.append(small, static_cast<size_t>(n));
        return;
    }
    std::string big(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(big.data(), big.size(), spec.c_str(), value);
    big.resize(static_cast<size_t>(n));
    out += big;
}

/// An integer printed as the C type its length modifier names, so that "%u" of -1 and "%hd" of
/// 40000 print what the 32-bit program printed.
void AppendInteger(std::string& out, const SConversion& conv, long long value)
{
    bool isSigned = conv.letter == 'd' || conv.letter == 'i';
    if (conv.letter == 'c')
    {
        AppendPrintf(out, Rebuild(conv, ""), static_cast<int>(static_cast<unsigned char>(value)));
        return;
    }
    if (conv.length == "hh")
    {
        if (isSigned)
            AppendPrintf(out, Rebuild(conv, ""), static_cast<int>(static_cast<signed char>(value)));
        else
            AppendPrintf(out, Rebuild(conv, ""),
                         static_cast<unsigned>(static_cast<unsigned char>(value)));
    }
    else if (conv.length == "h")
    {
        if (isSigned)
            AppendPrintf(out, Rebuild(conv, ""), static_cast<int>(static_cast<short>(value)));
        else
            AppendPrintf(out, Rebuild(conv, ""),
                         static_cast<unsigned>(static_cast<unsigned short>(value)));
    }
    else if (conv.length.empty() || conv.length == "l")
    {
        // "long" was 32 bits wide in the program these texts were written for.
        if (isSigned)
            AppendPrintf(out, Rebuild(conv, ""), static_cast<int>(value));
        else
            AppendPrintf(out, Rebuild(conv, ""), static_cast<unsigned>(value));
    }
    else
    {
        if (isSigned)
            AppendPrintf(out, Rebuild(conv, "ll"), value);
        else
            AppendPrintf(out, Rebuild(conv, "ll"), static_cast<unsigned long long>(value));
    }
}

void AppendText(std::string& out, const SConversion& conv, std::string_view text)
{
    size_t size = text.size();
    if (!conv.precision.empty())
    {
        size_t precision = conv.precision.size() > 1 ? std::stoul(conv.precision.substr(1)) : 0;
        size = std::min(size, precision);
    }
    std::string_view shown = text.substr(0, size);
    size_t width = conv.width.empty() ? 0 : std::stoul(conv.width);
    bool left = conv.flags.find('-') != std::string::npos;
    std::string pad(width > shown.size() ? width - shown.size() : 0, ' ');
    if (!left)
        out += pad;
    out += shown;
    if (left)
        out += pad;
}

} // namespace

namespace
{

/// Walks the conversions of a format ("%%" is none), giving each to `visit`; false at the first
/// one that does not parse.
template <typename Visit> bool WalkConversions(std::string_view format, Visit visit)
{
    for (size_t i = 0; i < format.size(); ++i)
    {
        if (format[i] != '%')
            continue;
        if (i + 1 < format.size() && format[i + 1] == '%')
        {
            ++i;
            continue;
        }
        std::optional<SConversion> conv = ParseConversion(format, i);
        if (!conv)
            return false;
        visit(*conv);
        i = conv->end - 1;
    }
    return true;
}

} // namespace

std::vector<std::string> CTextFormat::Conversions(std::string_view format)
{
    std::vector<std::string> result;
    if (!WalkConversions(format, [&result](const SConversion& conv)
                         { result.push_back(conv.length + conv.letter); }))
        return {};
    return result;
}

bool CTextFormat::IsValid(std::string_view format)
{
    return WalkConversions(format, [](const SConversion&) {});
}

bool CTextFormat::Format(std::string_view format, std::span<const CFormatArg> args,
                         std::string& out)
{
    std::string result;
    size_t next = 0;
    size_t i = 0;
    while (i < format.size())
    {
        size_t percent = format.find('%', i);
        if (percent == std::string_view::npos)
        {
            result += format.substr(i);
            break;
        }
        result += format.substr(i, percent - i);
        if (percent + 1 < format.size() && format[percent + 1] == '%')
        {
            result += '%';
            i = percent + 2;
            continue;
        }
        std::optional<SConversion> conv = ParseConversion(format, percent);
        if (!conv || next >= args.size())
            return false;
        const CFormatArg& arg = args[next++];
        if (conv->letter == 's')
        {
            if (arg.GetKind() != CFormatArg::Kind::Text || !conv->length.empty())
                return false;
            AppendText(result, *conv, arg.GetText());
        }
        else if (IsIntegerLetter(conv->letter))
        {
            if (arg.GetKind() != CFormatArg::Kind::Integer || conv->length == "L")
                return false;
            AppendInteger(result, *conv, arg.GetInteger());
        }
        else if (IsFloatingLetter(conv->letter))
        {
            if (arg.GetKind() != CFormatArg::Kind::Floating || !conv->length.empty())
                return false;
            AppendPrintf(result, Rebuild(*conv, ""), arg.GetFloating());
        }
        else
        {
            return false;
        }
        i = conv->end;
    }
    out = std::move(result);
    return true;
}
