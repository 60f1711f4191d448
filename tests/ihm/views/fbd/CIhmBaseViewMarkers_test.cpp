// Guards the markers of the FBD sheet: the red frames a failed compilation leaves round the
// blocks it marked in error (only those, only where this sheet shows them, at the sheet's zoom,
// drawn over everything), and a press that takes a marker away before it acts on what lies
// below. The screenshot shows two blocks framed in error beside a sound one.
#include "FbdFixture.h"

#include "base/CBaseGestObjet.h"
#include "fct/core/CFctBase.h"
#include "gfx/CGfxConnexion.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxPlotES.h"
#include "gfx/GfxClassCodes.h"

#include <QImage>
#include <QtTest/QTest>

namespace
{

constexpr u16 kAnd = 2;

class CIhmBaseViewMarkersTest : public FbdTest
{
protected:
    /// The markers of the sheet, head to tail.
    std::vector<CGfxObjFound*> Markers() const
    {
        std::vector<CGfxObjFound*> found;
        CGfxGestVue& graphics = View().GetGraphics();
        for (POSITION at = graphics.GetHeadPosition(); at != nullptr;)
        {
            if (auto* marker = dynamic_cast<CGfxObjFound*>(graphics.GetNext(at)))
                found.push_back(marker);
        }
        return found;
    }
    /// Three AND blocks; the compiler's work flag says the first and last are in error.
    void PlaceThreeAndMarkTwo()
    {
        for (s32 x : {120, 240, 360})
        {
            CGfxFonction* frame = PlaceBlock(*harness->document, View(), kAnd, POINT{x, 120});
            ASSERT_NE(frame, nullptr);
            frames.push_back(frame);
            ASSERT_NE(frame->GetBlock()->GetBlocDiagramme(), nullptr);
        }
        for (std::size_t i = 0; i < frames.size(); ++i)
        {
            frames[i]->GetBlock()->GetBlocDiagramme()->compilerFlag1 = i == 1 ? 1 : 0;
            blocks.Add(frames[i]->GetBlock());
        }
    }

    std::vector<CGfxFonction*> frames;
    CBaseGestObjet blocks{false};
};

TEST_F(CIhmBaseViewMarkersTest, BlocksInErrorGetARedFrameInsideTheirFrameDrawnLast)
{
    PlaceThreeAndMarkTwo();
    ASSERT_FALSE(HasFatalFailure());
    View().MarkFunctionsInError(blocks);
    const std::vector<CGfxObjFound*> markers = Markers();
    ASSERT_EQ(markers.size(), 2u);
    const RECT first = frames[0]->GetRect();
    const RECT last = frames[2]->GetRect();
    EXPECT_EQ(markers[0]->GetRect(),
              (RECT{first.left + 1, first.top + 1, first.right - 1, first.bottom - 1}));
    EXPECT_EQ(markers[1]->GetRect(),
              (RECT{last.left + 1, last.top + 1, last.right - 1, last.bottom - 1}));
    EXPECT_EQ(View().GetGraphics().GetTail(), markers[1]) << "the frames are not drawn last";
    EXPECT_TRUE(markers[0]->IsVisible());

    // On the canvas: red on the framed block's edge, none on the sound one's.
    const QImage shown = canvas->viewport()->grab().toImage();
    const POINT scroll = View().GetScrollPosition();
    const auto redNear = [&](const RECT& frame)
    {
        const int y = (frame.top + frame.bottom) / 2 - scroll.y;
        for (int x = frame.left - scroll.x; x <= frame.left + 2 - scroll.x; ++x)
        {
            if (shown.pixelColor(x, y) == QColor(255, 0, 0))
                return true;
        }
        return false;
    };
    EXPECT_TRUE(redNear(first));
    EXPECT_FALSE(redNear(frames[1]->GetRect()));
    Screenshot(*canvas, "fbd_blocks_in_error");
}

TEST_F(CIhmBaseViewMarkersTest, AtHalfSizeTheFrameFollowsTheBlock)
{
    PlaceThreeAndMarkTwo();
    ASSERT_FALSE(HasFatalFailure());
    View().SetZoom(1, 2);
    View().MarkFunctionsInError(blocks);
    const std::vector<CGfxObjFound*> markers = Markers();
    ASSERT_EQ(markers.size(), 2u);
    // 1 logical unit inside the frame, which is a half unit at 1:2 and truncates to the frame.
    const RECT first = frames[0]->GetRect();
    const RECT marked = markers[0]->GetRect();
    EXPECT_GE(marked.left, first.left);
    EXPECT_LE(marked.left, first.left + 1);
    EXPECT_GE(marked.right, first.right - 1);
    EXPECT_LE(marked.right, first.right);
    // Back at 1:1 it sits where a frame made at 1:1 does.
    View().SetZoom(1, 1);
    const RECT whole = frames[0]->GetRect();
    EXPECT_EQ(markers[0]->GetRect(),
              (RECT{whole.left + 1, whole.top + 1, whole.right - 1, whole.bottom - 1}));
}

TEST_F(CIhmBaseViewMarkersTest, APressOnAFrameInErrorRemovesItAndSelectsTheBlock)
{
    PlaceThreeAndMarkTwo();
    ASSERT_FALSE(HasFatalFailure());
    View().MarkFunctionsInError(blocks);
    ASSERT_EQ(Markers().size(), 2u);
    Press(Centre(*frames[0]));
    Release(Centre(*frames[0]));
    const std::vector<CGfxObjFound*> left = Markers();
    ASSERT_EQ(left.size(), 1u) << "the press kept the marker it was on";
    EXPECT_EQ(left[0]->GetRect().left, frames[2]->GetRect().left + 1);
    EXPECT_NE(View().FindFrameOf(*frames[0]), nullptr) << "the press did not reach the block";

    // With no marker given, every marker goes, and the answer says none was given.
    EXPECT_FALSE(View().RemoveFoundMarkers(nullptr));
    EXPECT_TRUE(Markers().empty());
}

TEST_F(CIhmBaseViewMarkersTest, AnEditUndoneWhileFramesInErrorShowReadsThemBack)
{
    // The frames are on the sheet when the next edit keeps the sheet for its undo: the undo
    // reads them back with the sheet, where the reader did not know them and the undo failed.
    PlaceThreeAndMarkTwo();
    ASSERT_FALSE(HasFatalFailure());
    View().MarkFunctionsInError(blocks);
    ASSERT_EQ(Markers().size(), 2u);
    const int depth = UndoDepth();
    Wire(*Pin(*frames[0], CGfxConnexion::kOutput), *Pin(*frames[1], CGfxConnexion::kInput, 0));
    ASSERT_EQ(Links().size(), 1u);
    ASSERT_EQ(UndoDepth(), depth + 1);
    ASSERT_TRUE(harness->document->Undo());
    EXPECT_TRUE(Links().empty());
    std::size_t blocksShown = 0;
    CGfxGestVue& graphics = View().GetGraphics();
    for (POSITION at = graphics.GetHeadPosition(); at != nullptr;)
    {
        if (dynamic_cast<CGfxFonction*>(graphics.GetNext(at)) != nullptr)
            ++blocksShown;
    }
    EXPECT_EQ(blocksShown, 3u);
    EXPECT_EQ(Markers().size(), 2u) << "the frames in error come back with the sheet";
}

TEST_F(CIhmBaseViewMarkersTest, ABlockNotOnThisSheetGetsNoFrame)
{
    PlaceThreeAndMarkTwo();
    ASSERT_FALSE(HasFatalFailure());
    View().GetGraphics().Remove(frames[0]);
    View().MarkFunctionsInError(blocks);
    const std::vector<CGfxObjFound*> markers = Markers();
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0]->GetRect().left, frames[2]->GetRect().left + 1);
    View().GetGraphics().Add(frames[0]);
}

} // namespace
