#pragma once

// Building the texts that blocks write beside and inside their frames: the program's own formats
// filled with numbered texts and values. A numbered text is only ever an argument here, never a
// format.

#include <string>

/// The program's own format (a literal) filled like printf.
std::string FctPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// The numbered text, loaded anew on every call.
std::string FctText(unsigned id);
