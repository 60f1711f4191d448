/*
 * Images 7, 8, 9 are the unlit set, and modes 3, 2, 1 swap in 10, 11, 12 respectively.
 */
#include "ihm/frame/logic/IhmModeButtonImages.h"

std::array<int, 3> IhmModeButtonImages(int mode)
{
    switch (mode)
    {
    case 1:
        return {7, 8, 12};
    case 2:
        return {7, 11, 9};
    case 3:
        return {10, 8, 9};
    default:
        return {7, 8, 9};
    }
}
