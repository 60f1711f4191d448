#pragma once

#include "CompilTestDiagram.h"

#include <span>

/// One of the small programs whose compiled images tests/data/compiler holds: its image file,
/// its language and the builder of its diagram (header included), for the compiler's golden
/// tests and for every test that needs the diagram behind a golden image.
struct SCompilGoldenProgram
{
    const char* file;
    bool ladder; ///< compiled with command 8 and the program's index characters
    void (*build)(CompilTestDiagram& diagram);
};

/// The FBD programs, then the ladder programs.
std::span<const SCompilGoldenProgram> CompilGoldenPrograms();
