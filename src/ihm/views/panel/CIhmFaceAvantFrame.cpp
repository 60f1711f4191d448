/*
 * Wraps a front-panel widget in an MDI sub-window that takes its size from the content and refuses
 * to close. The constructor strips the window buttons and menu entries, event() takes back a flag
 * that can return with a new parent, and closeEvent() turns down any close request that still
 * arrives.
 */
#include "ihm/views/panel/CIhmFaceAvantFrame.h"

#include "app/IhmMessages.h"
#include "gfx/IhmQtText.h"
#include "ihm/views/panel/CIhmFaceAvantWidget.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLayout>
#include <QMenu>

namespace
{

constexpr unsigned kTitlePanel = 38005;
constexpr unsigned kTitleRemotePanel = 38093;

} // namespace

CIhmFaceAvantFrame::CIhmFaceAvantFrame(CIhmFaceAvantWidget* panel, QWidget* parent)
    : QMdiSubWindow(parent), m_panel(panel)
{
    setWidget(panel);
    // A title and a minimise button only: no close, maximise or size commands.
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMinimizeButtonHint);
    if (QMenu* menu = systemMenu())
    {
        // The sub-window's own entries, by the texts it gives them in the running language.
        const QStringList removed{QCoreApplication::translate("QMdiSubWindow", "&Close"),
                                  QCoreApplication::translate("QMdiSubWindow", "Ma&ximize"),
                                  QCoreApplication::translate("QMdiSubWindow", "&Size")};
        for (QAction* action : menu->actions())
        {
            // The texts must match exactly, the & included; an entry with any other text stays in
            // the menu.
            if (removed.contains(action->text()))
            {
                menu->removeAction(action);
            }
        }
    }
    // The layout now holds the frame at its size hint, so a new fixed size of the panel widget
    // also resizes the frame.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void CIhmFaceAvantFrame::UpdateFrameTitle(bool addToTitle, bool remoteFrontPanel)
{
    // With both flags false the title stays as it was.
    if (remoteFrontPanel)
    {
        setWindowTitle(IhmToQString(IhmLoadString(kTitleRemotePanel)));
    }
    else if (addToTitle)
    {
        setWindowTitle(IhmToQString(IhmLoadString(kTitlePanel)));
    }
}

bool CIhmFaceAvantFrame::event(QEvent* event)
{
    // The base class handles the event first, so the flags tested below are the ones it leaves
    // behind.
    const bool handled = QMdiSubWindow::event(event);
    if (event->type() == QEvent::ParentChange && parentWidget() != nullptr &&
        windowFlags().testFlag(Qt::WindowSystemMenuHint))
    {
        setWindowFlags(windowFlags() & ~Qt::WindowSystemMenuHint);
    }
    return handled;
}

void CIhmFaceAvantFrame::closeEvent(QCloseEvent* event)
{
    // An ignored event leaves the window open and makes close() return false.
    event->ignore();
}
