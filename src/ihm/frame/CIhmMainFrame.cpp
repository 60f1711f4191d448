#include "ihm/frame/CIhmMainFrame.h"

CIhmMainFrame::CIhmMainFrame(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Fabrium Workbench J9"));
    resize(1024, 768);
}
