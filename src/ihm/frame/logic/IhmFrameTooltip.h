#pragma once

#include <cstdint>
#include <string>

class IIhmFrameProject;

/// The tooltip of a control of the main frame: none for the MDI client area (0xE900) while no
/// project is active nor for id 0; the free and total library slots for the slot gauge
/// (32775) of an active project; else the second line of the command's text. At most 80
/// bytes.
std::string IhmFrameTooltip(uint32_t controlId, const IIhmFrameProject* project);
