#pragma once

// Error of a stream: not enough room to write, no memory block, or data that ends before what
// the reader expects. Thrown by value; what() gives the text to show.

#include "base/BaseTypes.h"

#include <cstddef>
#include <exception>
#include <string>
#include <utility>

class CBaseException : public std::exception
{
public:
    static constexpr u32 kNotEnoughRoom = 0;  ///< text 37199
    static constexpr u32 kNoMemoryBlock = 1;  ///< text 37200
    static constexpr u32 kUnexpectedData = 2; ///< text 37201: a read past the end

    CBaseException() : CBaseException(kNotEnoughRoom) {}
    explicit CBaseException(u32 code);

    u32 GetCode() const { return m_code; }

    /// Copies the text of the code, at most size - 1 bytes and a NUL. For a code without a text
    /// the buffer is left untouched. Returns true in every case.
    bool GetErrorMessage(char* buffer, u32 size, u32* helpContext = nullptr) const;

    const char* what() const noexcept override { return m_text.c_str(); }

protected:
    /// An error of that code whose text says more than the code's own text.
    CBaseException(u32 code, std::string text) : m_code(code), m_text(std::move(text)) {}

private:
    u32 m_code;
    std::string m_text; ///< empty for a code without a text
};

/// Throws a CBaseException with the code.
[[noreturn]] void BaseThrowBufferError(u32 code);

/// The number of elements as the u16 count field of a record holds it. A CBaseException
/// kNotEnoughRoom when the field cannot hold it: every element is still written after the
/// count, so a wrapped count would make the reader lose its place in the stream. Records call
/// it before they write anything, so that a refused record leaves the stream as it was.
u16 BaseCount16(std::size_t count);
