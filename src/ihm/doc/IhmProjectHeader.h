#pragma once

// The header of a project file: the magic of the file's generation, the program language
// (absent in files of the previous generation), the file version and the format bytes, then
// reserved bytes. 83 bytes as written, 81 in a file of the previous generation.

#include "base/BaseTypes.h"

class CBaseBuffer;

/// Kinds of project file, from the magic.
enum class EIhmFileKind : u8
{
    kUnknown = 0,
    kPreviousGeneration = 1, ///< "ORVANEL_J8", a .pj8 file
    kPartner = 2,            ///< "VERNAQUIL_N7", refused
    kCurrent = 3,            ///< "ORVANEL_J9"
};

struct SIhmProjectHeader
{
    static constexpr u32 kSize = 83;
    static constexpr u32 kSizePreviousGeneration = 81;
    /// Longest magic read: the longest known one and its NUL.
    static constexpr u32 kMagicLimit = 13;
    static constexpr u8 kCurrentVersion = 32;
    static constexpr u8 kFormatMajor = 2;
    static constexpr u8 kFormatMinor = 3;

    EIhmFileKind kind = EIhmFileKind::kCurrent;
    u16 language = 2; ///< 2 FBD, 1 ladder
    u8 version = kCurrentVersion;
    u8 formatMajor = kFormatMajor;
    u8 formatMinor = kFormatMinor;
};

/// Writes today's header for the program language.
void IhmWriteProjectHeader(CBaseBuffer& stream, u16 language);
/// Reads a header: the magic (at most kMagicLimit bytes), the language word of a current file,
/// the version and format bytes, the reserved bytes. Throws the stream's error when the
/// data end early; the kind is kUnknown for a magic that is no project file's.
SIhmProjectHeader IhmReadProjectHeader(CBaseBuffer& stream);
