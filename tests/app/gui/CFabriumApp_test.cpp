// Guards the program shell: the main window carries the product's title.
#include "app/gui/CFabriumApp.h"
#include "ihm/frame/CIhmMainFrame.h"

#include <gtest/gtest.h>

TEST(CIhmMainFrame, CarriesTheProductTitle)
{
    int argc = 1;
    char name[] = "FabriumWorkbenchJ9";
    char* argv[] = {name, nullptr};
    CFabriumApp app(argc, argv);
    CIhmMainFrame frame;
    EXPECT_EQ(frame.windowTitle().toStdString(), "Fabrium Workbench J9");
}
