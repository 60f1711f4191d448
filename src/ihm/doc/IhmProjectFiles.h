#pragma once

#include <string>

/// True when the extension after the last dot is "pj8", without regard to case: a project of
/// the previous controller generation.
bool IhmIsPreviousGenerationFile(const std::string& path);
