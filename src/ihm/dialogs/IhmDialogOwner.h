#pragma once

// The window that a box or dialog asked for without a parent opens over. The active window is
// not always known: with no window manager, or while no window has the focus, there is none,
// and a box without an owner opens where the desktop puts it, away from the workbench or over
// its menus. The box then opens over the dialog open, else over the main window.

class QWidget;

/// The active window, else the modal dialog open, else the program's main window shown;
/// null when none is.
QWidget* IhmDialogOwner();
