#pragma once

// The colour set of every page, sheet and dialog: text in the application's window-text colour
// on its button-face colour, both read once at start-up by the drawing layer.

class QWidget;

void IhmApplyDialogPalette(QWidget& widget);
