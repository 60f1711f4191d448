#pragma once

// The log of the drawing failures of the program views: one file in the per-user data folder,
// kept below a fixed size, and the message 37002 shown on the first failure of the run only.

#include <string>

/// Appends the failure's text to "drawing-failures.log" of the user data folder (nothing once
/// the file holds 64 KiB) and shows 37002 the first time in the run.
void IhmReportDrawingFailure(const std::string& text);
/// The number of failures reported in this run.
unsigned IhmDrawingFailureCount();
/// The log's path.
std::string IhmDrawingFailureLogPath();
