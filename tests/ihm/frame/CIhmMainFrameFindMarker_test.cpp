// Guards the search marker when a docking bar goes: with a program window active the marker is
// hidden, deleted and held by no view; without one it stays. A marker left behind by a bar that
// was hidden shows here.
#include "ihm/frame/CIhmFrameBars.h"
#include "ihm/frame/CIhmMainFrame.h"
#include "ihm/frame/IIhmFrameBars.h"

#include "FrameWidgetTest.h"

#include "gfx/CGfxPlotES.h"
#include "ihm/views/search/IIhmSearchMarkerHost.h"

#include <QMdiArea>
#include <QWidget>

#include <memory>

namespace
{

class CHeldMarker : public IIhmSearchMarkerHost
{
public:
    CGfxObjFound* GetSearchMarker() const override { return marker.get(); }
    void RemoveSearchMarker() override { marker.reset(); }
    void SetSearchMarker(CGfxObjFound* found) override { marker.reset(found); }
    void SetMarkerViewType(u32 type) override { viewType = type; }
    bool IsFrameActive(const CIhmBaseView&) const override { return true; }
    void ActivateFrame(CIhmBaseView&) override {}

    std::unique_ptr<CGfxObjFound> marker{GfxNewObjFound(POINT{0, 0}, POINT{10, 10}, 0xFF0000, 1, 2)};
    u32 viewType = 0x10000040;
};

class FrameFindMarker : public FrameWidgetTest
{
};

TEST_F(FrameFindMarker, AHiddenDockingBarTakesTheMarkerWithItOnlyOverAProgramWindow)
{
    std::unique_ptr<CIhmMainFrame> frame = MakeFrame();
    CIhmFrameBars bars(*frame);
    CHeldMarker host;
    frame->SetSearchMarkerHost(&host);
    frame->show();
    const auto showAndHideTheFunctionBar = [&frame]
    {
        frame->ShowBar(IIhmFrameBars::kFunctionBar, true);
        frame->ShowBar(IIhmFrameBars::kFunctionBar, false);
    };

    // No program window: the marker stays.
    showAndHideTheFunctionBar();
    EXPECT_NE(host.marker, nullptr);
    EXPECT_EQ(host.viewType, 0x10000040u);

    frame->AddProgramFrame(new QWidget, nullptr);
    ASSERT_NE(frame->GetMdiArea()->activeSubWindow(), nullptr);
    showAndHideTheFunctionBar();
    EXPECT_EQ(host.marker, nullptr);
    EXPECT_EQ(host.viewType, 0x10000000u) << "a view still holds the marker";
    frame->SetSearchMarkerHost(nullptr);
}

} // namespace
