/*
 * Checks two opposite corners, which suffices because a rectangle with both inside lies wholly
 * inside.
 */
#include "ihm/frame/logic/IhmOffScreen.h"

namespace
{
bool Inside(int x, int y, int width, int height)
{
    return x >= 0 && y >= 0 && x < width && y < height;
}
} // namespace

bool IhmIsOffScreen(int left, int top, int right, int bottom, int screenWidth, int screenHeight)
{
    // A window with right at 1920 on a screen 1920 wide ends at pixel 1919, so it counts as
    // inside.
    return !Inside(left, top, screenWidth, screenHeight) ||
           !Inside(right - 1, bottom - 1, screenWidth, screenHeight);
}
