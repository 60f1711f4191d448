#include "ihm/frame/bars/CIhmJ9BarMain.h"

#include "app/IhmMessages.h"
#include "gfx/IhmQtText.h"

CIhmJ9BarMain::CIhmJ9BarMain(QWidget* parent)
    : CIhmJ9ToolBar(IhmToQString(IhmLoadString(kTitleText)), kBarId, parent)
{
    // The file, edit, print and about commands of the program, images 0-7 of the strip.
    AddItems(MakeItems({{57600, 0},
                        {57601, 1},
                        {57603, 2},
                        {0},
                        {57635, 3},
                        {57634, 4},
                        {57637, 5},
                        {0},
                        {57607, 6},
                        {57664, 7}},
                       kStrip, {}));
}
