/*
 * Tries three sources in turn and returns the first hit; the last is a scan of the top-level
 * widgets that accepts only a visible QMainWindow.
 */
#include "ihm/dialogs/IhmDialogOwner.h"

#include <QApplication>
#include <QMainWindow>

QWidget* IhmDialogOwner()
{
    if (QWidget* active = QApplication::activeWindow())
    {
        return active;
    }
    if (QWidget* modal = QApplication::activeModalWidget())
    {
        return modal;
    }
    for (QWidget* window : QApplication::topLevelWidgets())
    {
        if (window->isVisible() && qobject_cast<QMainWindow*>(window) != nullptr)
        {
            return window;
        }
    }
    return nullptr;
}
