#pragma once

// What the front-panel views showed last, for the whole process (one project is open at a
// time, and both front-panel views show its run): the four LCD lines, the lamp word and the
// run-indicator phase. A record is compared with it to repaint only what changed.

#include "base/BaseTypes.h"

#include <array>
#include <string>

struct SIhmFaceAvantMemory
{
    std::array<std::string, 4> lines;
    u32 lampWord = 0;
    u8 phase = 0;
};

/// The process's display memory, shared by the front-panel views.
SIhmFaceAvantMemory& IhmFaceAvantMemory();
