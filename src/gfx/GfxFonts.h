#pragma once

// The text face the program draws and measures with. It comes with the project (a Debian font
// package that `make` installs) and is named, never left to whatever face fontconfig matches on a
// machine, so that a text measures the same wherever the program runs.

#include <QFont>

/// The face of the windows, dialogs and sheet texts.
inline constexpr const char kGfxTextFace[] = "Liberation Sans";

/// The program's text face at that size in points.
QFont GfxTextFont(double points);
