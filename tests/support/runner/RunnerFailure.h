#pragma once

// Where the headless runner reports a step that did not go as its caller asked (a block class
// missing from the factory, a link that did not connect, a kernel error in a run). The runner
// links no test framework: a test installs a handler that fails the test, a benchmark one that
// stops the measurement. Without a handler the message goes to the error output and the
// process aborts, so that no failure passes unseen.

#include <functional>
#include <string>

using RunnerFailureHandler = std::function<void(const std::string& message)>;

/// Replaces the handler for the whole process; an empty handler restores the default.
void SetRunnerFailureHandler(RunnerFailureHandler handler);

/// Hands the message to the handler.
void ReportRunnerFailure(const std::string& message);
