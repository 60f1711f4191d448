// Guards the search marker when a docking bar goes: with a program window active the marker is
// hidden and its holder clears it, and the active view forgets its found object; without one it
// stays. A marker left behind by a bar that was hidden shows here.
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
    u32 GetMarkerViewType() const override { return viewType; }
    void ClearFindMarker() override
    {
        hiddenWhenCleared = marker != nullptr && !marker->IsVisible();
        ++cleared;
    }
    bool IsFrameActive(const CIhmBaseView&) const override { return true; }
    void ActivateFrame(CIhmBaseView&) override {}

    std::unique_ptr<CGfxObjFound> marker{GfxNewObjFound(POINT{0, 0}, POINT{10, 10}, 0xFF0000, 1, 2)};
    u32 viewType = 0x10000040;
    bool hiddenWhenCleared = false;
    int cleared = 0;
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
    EXPECT_EQ(host.cleared, 0);
    EXPECT_TRUE(host.marker->IsVisible());

    CFakeFrameView view(0x10000040);
    frame->AddProgramFrame(new QWidget, &view);
    ASSERT_NE(frame->GetMdiArea()->activeSubWindow(), nullptr);
    showAndHideTheFunctionBar();
    EXPECT_EQ(host.cleared, 1);
    EXPECT_TRUE(host.hiddenWhenCleared);
    EXPECT_EQ(view.forgotten, 1) << "the active view still records the found object";
    frame->SetSearchMarkerHost(nullptr);
}

} // namespace
