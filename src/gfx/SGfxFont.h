#pragma once

// A text font as the graphics and the views exchange it: a face name and a size in tenths of a
// point. The graphics make the painter's font from it.

#include <string>

struct SGfxFont
{
    std::string face;    ///< Windows-1252 bytes
    int pointTenths = 0; ///< 100 = 10 points
    bool bold = false;

    friend bool operator==(const SGfxFont&, const SGfxFont&) = default;
};
