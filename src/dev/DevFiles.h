#pragma once

#include <string>

/// The path of an installed file: the path as given when it names a file, else the file of its
/// folder whose name differs only by case (installed names were looked up on a case-blind file
/// system); the path as given when neither exists.
std::string DevResolveInstalledFile(const std::string& path);

/// The entry of that name in the program folder, its name looked up as DevResolveInstalledFile
/// does; without a trailing '/'.
std::string DevProgramEntry(const std::string& name);
