#pragma once

// A wait of the user-interface thread that keeps the window alive: the link commands let the
// controller settle this way (a run is confirmed by reading the state some time after the
// order), while the window goes on painting and its timers run. The user's input waits until
// it ends, so that no other command starts in the middle of one.

/// Returns once that many milliseconds have passed, the events other than the user's handled
/// meanwhile.
void IhmWaitOnEventLoop(unsigned milliseconds);
