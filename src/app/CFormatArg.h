#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// One argument of a numbered format text: an integer, a floating-point value or a byte string.
/// Formats come from text files, so each argument carries its kind and the formatter checks it
/// against the conversion that consumes it instead of trusting the text.
class CFormatArg
{
public:
    enum class Kind
    {
        Integer,
        Floating,
        Text
    };

    CFormatArg(int value) : m_kind(Kind::Integer), m_integer(value) {}
    CFormatArg(unsigned value) : m_kind(Kind::Integer), m_integer(value) {}
    CFormatArg(long value) : m_kind(Kind::Integer), m_integer(value) {}
    CFormatArg(unsigned long value)
        : m_kind(Kind::Integer), m_integer(static_cast<long long>(value))
    {
    }
    CFormatArg(long long value) : m_kind(Kind::Integer), m_integer(value) {}
    CFormatArg(unsigned long long value)
        : m_kind(Kind::Integer), m_integer(static_cast<long long>(value))
    {
    }
    CFormatArg(double value) : m_kind(Kind::Floating), m_floating(value) {}
    CFormatArg(const char* value) : m_kind(Kind::Text), m_text(value != nullptr ? value : "") {}
    CFormatArg(std::string_view value) : m_kind(Kind::Text), m_text(value) {}
    CFormatArg(const std::string& value) : m_kind(Kind::Text), m_text(value) {}

    Kind GetKind() const { return m_kind; }
    long long GetInteger() const { return m_integer; }
    double GetFloating() const { return m_floating; }
    std::string_view GetText() const { return m_text; }

private:
    Kind m_kind;
    long long m_integer = 0;
    double m_floating = 0.0;
    std::string_view m_text; ///< the caller's bytes; an argument lives only for one format call
};
