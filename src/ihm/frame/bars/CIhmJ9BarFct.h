#pragma once

// The docking bar of the main window that holds the block palette.

#include "ihm/frame/bars/CIhmDialogBar.h"

class CIhmJ9FctWnd;

class CIhmJ9BarFct : public CIhmDialogBar
{
public:
    static constexpr u32 kBarId = 59647;
    /// "Barre de fonctions".
    static constexpr u32 kTitleText = 36010;

    explicit CIhmJ9BarFct(QWidget* parent = nullptr);

    /// The palette, made and hosted by the bar (sized from it).
    CIhmJ9FctWnd& Palette() const { return *m_palette; }

private:
    CIhmJ9FctWnd* m_palette;
};
