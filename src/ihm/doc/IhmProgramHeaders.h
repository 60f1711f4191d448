#pragma once

// The program header (the first 357 bytes of the program image and of the diagram) as the
// compare and the read-back see it: which fields tell that two programs differ and which only
// that their parameters do, what the read-back takes from the controller's header, and which
// project path in it a read-back may open.

#include "base/BaseTypes.h"

#include <string>

/// Bytes of the header that the compare and the copy read.
inline constexpr std::size_t kIhmProgramHeaderSize = 357;

/// Results of IhmCompareProgramHeaders.
inline constexpr int kIhmHeadersSame = 1;
inline constexpr int kIhmProgramsDiffer = 2;
inline constexpr int kIhmParametersDiffer = 3;

/// 2 when an extension's key, name or version bytes differ, else 3 when a setting, a text or
/// one of the program's options differs, else 1.
int IhmCompareProgramHeaders(const u8* read, const u8* document);

/// Copies into `document` the fields of `read` that a read-back of parameters only takes:
/// extension settings, author, title, version, the controller's name, key and version bytes,
/// password, module flag, cycle factor, watchdog, PWM, filter, date format, the program sizes,
/// byte 256 and the extensions' keys, names and versions.
void IhmCopyHeaderFields(const u8* read, u8* document);

/// The project file the controller's header names (its first 128 bytes, up to a NUL), for a
/// read-back to open: only an existing regular file whose name ends in ".pj9" (any case) and
/// that holds no control character; else empty. A short name is taken in the user folder.
std::string IhmReadBackProjectPath(const u8* header, const std::string& userFolder);
