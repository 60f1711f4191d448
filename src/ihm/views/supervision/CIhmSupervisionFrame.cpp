/*
 * Wraps a view in a sub-window that the user can minimise or maximise but not close: the close
 * button and menu entry are left out, and a close request only minimises it.
 */
#include "ihm/views/supervision/CIhmSupervisionFrame.h"

#include "app/IhmMessages.h"
#include "gfx/IhmQtText.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>

namespace
{

constexpr unsigned kTitleSupervision = 38004;
constexpr u32 kCommandMakeMacro = 42000;
constexpr u32 kCommandShowMacro = 42002;

} // namespace

CIhmSupervisionFrame::CIhmSupervisionFrame(QWidget* view, QWidget* parent) : QMdiSubWindow(parent)
{
    setWidget(view);
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    if (QMenu* menu = systemMenu())
    {
        // The entry is found by its text, so the comparison uses Qt's own translation of it.
        const QString close = QCoreApplication::translate("QMdiSubWindow", "&Close");
        for (QAction* action : menu->actions())
        {
            if (action->text() == close)
            {
                menu->removeAction(action);
            }
        }
    }
}

void CIhmSupervisionFrame::UpdateFrameTitle(bool addToTitle)
{
    if (addToTitle)
    {
        setWindowTitle(IhmToQString(IhmLoadString(kTitleSupervision)));
    }
}

bool CIhmSupervisionFrame::UpdatesCommand(u32 commandId, bool& enabled)
{
    // True means the command is answered here; both macro commands are shown disabled.
    if (commandId == kCommandMakeMacro || commandId == kCommandShowMacro)
    {
        enabled = false;
        return true;
    }
    return false;
}

void CIhmSupervisionFrame::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window and its view alive.
    event->ignore();
    showMinimized();
}
