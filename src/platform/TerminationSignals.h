#pragma once

// The signals that ask the program to end (SIGTERM, SIGHUP, SIGINT), turned into a byte on a
// pipe that the event loop watches, so that the normal shut-down runs on the program's own
// thread and never inside a signal handler.

/// Installs the handlers (once; a later call returns the same descriptor), then unblocks the
/// three signals, which the parent may have left blocked. The read end of the pipe, readable once
/// one of them arrived; -1 when no pipe can be made (the signals then keep their default action).
int InstallTerminationSignals();

/// Reads what the handlers wrote, so that the descriptor is no longer readable.
void DrainTerminationSignals(int descriptor);
