#pragma once

// The function model set up for a load as the program sets it up: the real logic model library
// of the build's program folder, the built-in block classes, the macro instance and library
// block classes and the stored object types, so that a stream reaches the real blocks' own parts
// (display, text, supervision, message, macro instance, library block).

/// Once per process; aborts when the logic model library cannot be loaded.
void FuzzRegisterBlockClasses();
