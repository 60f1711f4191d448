#pragma once

#include <cstdint>
#include <span>
#include <string>

/// The project file that a program read back from a controller names, as a path to offer the
/// user (38101) before anything is opened; empty when it names none that may be opened. The
/// name is the image's file-name field (128 bytes, upper-cased by the controller, maybe without
/// a terminating NUL), read up to its first NUL and with '\' taken as '/'; it is looked up
/// without regard to case. A relative name is taken in the user folder and must stay inside it
/// ("..", links); an absolute one must name an existing file.
std::string IhmReadBackProjectPath(std::span<const uint8_t> field, const std::string& userFolder);
