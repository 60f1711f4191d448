#pragma once

// The standard tool bar of the main window: new, open, save, cut, copy, paste, print, about.

#include "ihm/frame/bars/CIhmJ9ToolBar.h"

class CIhmJ9BarMain : public CIhmJ9ToolBar
{
public:
    static constexpr u32 kBarId = 59392;
    /// "Barre d'outils standard".
    static constexpr u32 kTitleText = 34332;
    static constexpr u32 kStrip = 128;

    explicit CIhmJ9BarMain(QWidget* parent = nullptr);
};
