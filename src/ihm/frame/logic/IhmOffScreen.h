#pragma once

/// TRUE when the top-left or the bottom-right corner of a window lies outside a screen of that
/// size whose origin is 0, 0: a floating bar that a saved layout left where no one can reach.
/// Right and bottom lie just past the window, as a rectangle's do.
bool IhmIsOffScreen(int left, int top, int right, int bottom, int screenWidth, int screenHeight);
