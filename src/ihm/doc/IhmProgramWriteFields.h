#pragma once

// What a program write puts into the controller besides the program: the project path in the
// first 128 bytes of the image header, the block libraries' controller binaries, and the
// controller clock set from the PC's local time.

#include "shared/SHorlogeCible.h"

struct SBinaireMetier;

#include <ctime>
#include <string>

/// Bytes of the image header's path field.
inline constexpr std::size_t kIhmProjectPathField = 128;

/// The field cleared, then: an empty path leaves it empty; a path shorter than the field is
/// copied with its NUL. A longer one under the user folder loses the folder; when it is still
/// 128 characters or more only its file name (after the last '/') is kept, at most 128 bytes
/// of it, without a NUL when it fills the field. The path keeps its own case.
void IhmStoreProjectPath(char (&field)[kIhmProjectPathField], const std::string& path,
                         const std::string& userFolder);

/// The controller's clock of a local time: weekday 0 Monday to 6 Sunday, year after 2000 (0
/// outside 2000-2255); the summer-time rule and the drift are zero.
SHorlogeCible IhmClockFromLocalTime(const std::tm& local);

/// A block library's binary file into the entry: its payload and size. A file whose payload
/// does not fit the entry's 16384 bytes, is cut short or fails its checksum is corrupt: 37185
/// with the path, false, the size 0.
bool IhmReadLibraryBinary(const std::string& path, SBinaireMetier& entry);
