#pragma once

// The toolkit's application of the benchmarks that draw the sheets, offscreen, with the program
// loaded as the sheets need it. These benchmarks run under the main() of
// BenchDrawingApplication.cpp, which destroys the application once the benchmarks have run and
// before the program exits: left to the exit handlers, its destructor would reach the toolkit's
// own statics made after it, which those handlers destroy first.

/// Once per process: the application, the program folder, the block model library, the object
/// types, the French texts and the graphics' colours.
void BenchStartDrawing();
