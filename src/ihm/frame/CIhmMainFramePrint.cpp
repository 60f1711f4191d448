// CIhmMainFrame: the print commands, run on the program view of the active window.
#include "ihm/frame/CIhmMainFrame.h"

#include "ihm/views/CIhmCanvasWidget.h"
#include "ihm/views/IhmPrintCommands.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace
{

constexpr uint32_t kCommandPrintDirect = 57608;
constexpr uint32_t kCommandPreview = 57609;

} // namespace

void CIhmMainFrame::OnPrint(uint32_t commandId)
{
    QMdiSubWindow* window = m_mdiArea->activeSubWindow();
    if (window == nullptr)
        return;
    // The views' canvases carry no meta-object of their own: they are told apart by type.
    for (QWidget* widget : window->findChildren<QWidget*>())
    {
        if (auto* canvas = dynamic_cast<CIhmCanvasWidget*>(widget))
        {
            if (commandId == kCommandPreview)
                IhmPreviewProject(canvas->View(), this);
            else
                IhmPrintProject(canvas->View(), this, commandId == kCommandPrintDirect);
            return;
        }
    }
}
