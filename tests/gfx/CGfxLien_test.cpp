// Guards the links: plain routes forward and backward at several zooms, the route between the
// cell edges in a view, a vertical moved to a free column when frames block it, the bends kept
// through a frozen group move, the end segments that cannot be dragged, the hit band, junction
// dots only where links part, and link records whose point lists do not fit the route (they
// were once trusted by the drag, the rescale and the drawing): such a link is routed again.
#include "GfxFakes.h"
#include "GfxRecords.h"
#include "GfxTestCanvas.h"

#include "base/CBaseException.h"
#include "gfx/CGfxConnexion.h"
#include "gfx/CGfxDC.h"
#include "gfx/CGfxGestLien.h"
#include "gfx/CGfxGestVue.h"
#include "gfx/CGfxLien.h"
#include "gfx/CIhmZone.h"
#include "gfx/GfxGeometry.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

/// A pin without block whose anchor (middle of its right edge) is the point. At 1:1 it has its
/// logical place; at another zoom only its device rectangle is set.
std::unique_ptr<CGfxConnexion> PinAt(u32 kind, POINT anchor, u8 numerator = 1, u8 denominator = 1)
{
    auto pin = std::make_unique<CGfxConnexion>();
    pin->SetKind(kind);
    if (numerator == 1 && denominator == 1)
    {
        pin->SetSize(POINT{6, 11});
        pin->MoveTo(POINT{anchor.x - 6, anchor.y - 5});
        return pin;
    }
    pin->SetZoom(numerator, denominator);
    pin->SetRect(RECT{anchor.x - 6, anchor.y - 5, anchor.x, anchor.y + 6});
    return pin;
}

/// Two pins and the link between them; optionally in a view with grid and mask.
struct SLinkScene
{
    SLinkScene(POINT s, POINT t, bool inView, u8 numerator = 1, u8 denominator = 1)
        : grid(RECT{0, 0, 2000, 1500}, static_cast<u16>(12 * numerator / denominator))
    {
        view.m_numerator = numerator;
        view.m_denominator = denominator;
        view.m_grid = &grid;
        container.SetView(&view);
        container.SetMaskZone(&zone);
        if (numerator != 1 || denominator != 1)
        {
            container.RescaleAll(numerator, denominator);
        }
        source = PinAt(CGfxConnexion::kOutput, s, numerator, denominator);
        destination = PinAt(CGfxConnexion::kInput, t, numerator, denominator);
        if (inView)
        {
            container.Add(source.get());
            container.Add(destination.get());
        }
        link.reset(GfxNewLink(source.get(), destination.get(), false));
        link->SetZoom(numerator, denominator);
        link->Reset();
    }
    ~SLinkScene()
    {
        link.reset();
        container.RemoveAll();
    }
    std::vector<POINT> Inner() const
    {
        const auto& points = link->GetDevicePoints();
        return std::vector<POINT>(points.begin() + 1, points.end() - 1);
    }

    CFakeGfxView view;
    CFakeGfxGrid grid;
    CIhmZone zone;
    CGfxGestVue container;
    std::unique_ptr<CGfxConnexion> source;
    std::unique_ptr<CGfxConnexion> destination;
    std::unique_ptr<CGfxLien> link;
};

TEST(CGfxLienTest, PlainRoutesAtEachZoom)
{
    struct Case
    {
        const char* name;
        u8 numerator, denominator;
        POINT s, t;
        std::vector<POINT> inner;
    } cases[] = {
        {"forward 1:1", 1, 1, {100, 50}, {200, 50}, {{150, 50}, {150, 50}}},
        {"forward down 1:1", 1, 1, {100, 50}, {201, 90}, {{150, 50}, {150, 90}}},
        {"backward 1:1", 1, 1, {100, 50}, {99, 80}, {{115, 50}, {115, 65}, {78, 65}, {78, 80}}},
        {"backward 2:1",
         2,
         1,
         {200, 100},
         {198, 160},
         {{230, 100}, {230, 130}, {156, 130}, {156, 160}}},
        {"backward 1:2", 1, 2, {50, 25}, {49, 40}, {{57, 25}, {57, 32}, {39, 32}, {39, 40}}},
        {"backward 3:2",
         3,
         2,
         {150, 75},
         {148, 120},
         {{172, 75}, {172, 97}, {117, 97}, {117, 120}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SLinkScene scene(c.s, c.t, false, c.numerator, c.denominator);
        EXPECT_EQ(scene.link->GetDevicePoints().front(), c.s);
        EXPECT_EQ(scene.link->GetDevicePoints().back(), c.t);
        EXPECT_EQ(scene.Inner(), c.inner);
        EXPECT_EQ(scene.link->IsBackward(), c.inner.size() == 4);
    }
}

TEST(CGfxLienTest, InAViewTheVerticalRunsBetweenTheCellEdges)
{
    SLinkScene scene({100, 50}, {200, 50}, true);
    EXPECT_EQ(scene.Inner(), (std::vector<POINT>{{144, 50}, {144, 50}}));
}

TEST(CGfxLienTest, BlockingFramesMoveTheVerticalToAFreeColumn)
{
    SLinkScene scene({100, 50}, {300, 150}, true);
    EXPECT_EQ(scene.Inner(), (std::vector<POINT>{{192, 50}, {192, 150}})) << "free at first";
    CGfxObjet frame;
    frame.SetType(GfxClass::kFonction);
    frame.SetSize(POINT{36, 40});
    frame.MoveTo(POINT{180, 80});
    scene.container.Add(&frame);
    scene.link->Reset();
    EXPECT_EQ(scene.Inner(), (std::vector<POINT>{{168, 50}, {168, 150}}));
    scene.container.Remove(&frame);
}

TEST(CGfxLienTest, BackwardRouteAroundAFrameTakesTheCheaperSideAndAboveOnATie)
{
    // S (300, 96) back to T (100, 96), a frame over the straight middle (columns 15..18 of the
    // 12-unit cells). First vertical at snapped 315 = 312, last at snapped 79 = 84, y0 = 108:
    // the middle search has no room (|108 - 96| is one cell), so the sides are compared, each
    // at the first free row: cost |y - 96| twice plus the middle's 228.
    struct Case
    {
        const char* name;
        RECT frame;
        std::vector<POINT> inner;
    } cases[] = {
        // Rows 7..10: above 72 costs 276, below 132 costs 300.
        {"above cheaper", {180, 84, 216, 124}, {{312, 96}, {312, 72}, {84, 72}, {84, 96}}},
        // Rows 4..9: above 36 costs 348, below 120 costs 276.
        {"below cheaper", {180, 48, 216, 108}, {{312, 96}, {312, 120}, {84, 120}, {84, 96}}},
        // Rows 7..9: 72 and 120 both cost 276; the upper one stays.
        {"tie keeps above", {180, 84, 216, 108}, {{312, 96}, {312, 72}, {84, 72}, {84, 96}}},
        // Rows 0..9: nothing free above the sheet's top, the lower one is taken.
        {"none above", {180, 0, 216, 108}, {{312, 96}, {312, 120}, {84, 120}, {84, 96}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SLinkScene scene({300, 96}, {100, 96}, true);
        CGfxObjet frame;
        frame.SetType(GfxClass::kFonction);
        frame.SetSize(POINT{c.frame.right - c.frame.left, c.frame.bottom - c.frame.top});
        frame.MoveTo(POINT{c.frame.left, c.frame.top});
        scene.container.Add(&frame);
        scene.link->Reset();
        EXPECT_TRUE(scene.link->IsBackward());
        EXPECT_EQ(scene.Inner(), c.inner);
        scene.container.Remove(&frame);
    }
}

TEST(CGfxLienTest, ZeroGridStepRoutesAsWithoutGrid)
{
    SLinkScene scene({100, 50}, {300, 150}, true);
    scene.grid.m_zone.SetSteps(0);
    CGfxObjet frame;
    frame.SetType(GfxClass::kFonction);
    frame.SetSize(POINT{36, 40});
    frame.MoveTo(POINT{180, 80});
    scene.container.Add(&frame);
    scene.link->Reset();
    ASSERT_EQ(scene.Inner().size(), 2u) << "the search ended";
    EXPECT_EQ(scene.Inner()[0].x, 168);
    scene.container.Remove(&frame);
}

TEST(CGfxLienTest, FrozenGroupMoveKeepsTheBends)
{
    SLinkScene scene({100, 50}, {300, 150}, false);
    ASSERT_TRUE(scene.link->HitTest(POINT{200, 100}));
    ASSERT_EQ(scene.link->GetDragAxis(), 0);
    POINT dragged[4] = {{100, 50}, {250, 50}, {250, 150}, {300, 150}};
    ASSERT_TRUE(scene.link->DragSegment(dragged));
    EXPECT_EQ(scene.Inner(), (std::vector<POINT>{{250, 50}, {250, 150}}));

    scene.link->TakeRoutePoints(true);
    scene.source->MoveBy(POINT{10, 20}, true);
    scene.destination->MoveBy(POINT{10, 20}, true);
    EXPECT_EQ(scene.Inner(), (std::vector<POINT>{{260, 70}, {260, 170}}));
}

TEST(CGfxLienTest, MovingOnlyThePinsKeepsAUserVerticalWhileItStaysBetween)
{
    SLinkScene scene({100, 50}, {300, 150}, false);
    ASSERT_TRUE(scene.link->HitTest(POINT{200, 100}));
    POINT dragged[4] = {{100, 50}, {250, 50}, {250, 150}, {300, 150}};
    ASSERT_TRUE(scene.link->DragSegment(dragged));
    scene.destination->MoveBy(POINT{20, 0}, true);
    EXPECT_EQ(scene.Inner()[0].x, 250) << "still between the pins";
    scene.destination->MoveBy(POINT{-70, 0}, true);
    EXPECT_EQ(scene.Inner()[0].x, 175) << "T.x < cached x + 6: routed half-way again";
}

TEST(CGfxLienTest, EndSegmentsCannotBeDraggedAndTheBandIsFourZoomedUnits)
{
    for (u8 numerator : {u8{1}, u8{2}})
    {
        SCOPED_TRACE(numerator);
        const s32 z = numerator;
        SLinkScene scene({100 * z, 50 * z}, {300 * z, 150 * z}, false, numerator, 1);
        // The vertical at x = 200 (zoomed), its band 4 zoomed units each side.
        EXPECT_TRUE(scene.link->HitTest(POINT{200 * z + 4 * z - 1, 100 * z}));
        EXPECT_EQ(scene.link->GetDragAxis(), 0);
        EXPECT_FALSE(scene.link->HitTest(POINT{200 * z + 4 * z + 1, 100 * z}));
        EXPECT_EQ(scene.link->GetDragAxis(), 2) << "no hit";
        ASSERT_TRUE(scene.link->HitTest(POINT{150 * z, 50 * z}));
        EXPECT_EQ(scene.link->GetDragAxis(), 2) << "first segment";
        POINT context[4];
        EXPECT_EQ(scene.link->GetHitSegment(context), 2);
        EXPECT_FALSE(scene.link->DragSegment(context));
        ASSERT_TRUE(scene.link->HitTest(POINT{250 * z, 150 * z}));
        EXPECT_EQ(scene.link->GetDragAxis(), 2) << "last segment";
    }
}

TEST(CGfxLienTest, TwoLinksGetTheTurnAwayDotAndOneLinkNone)
{
    auto source = PinAt(CGfxConnexion::kOutput, {100, 50});
    auto first = PinAt(CGfxConnexion::kInput, {300, 150});
    auto second = PinAt(CGfxConnexion::kInput, {300, 250});
    std::unique_ptr<CGfxLien> a(GfxNewLink(source.get(), first.get(), false));
    ASSERT_NE(source->GetLinkSet(), nullptr);
    EXPECT_TRUE(source->GetLinkSet()->ComputeJunctions().empty()) << "one link, no dot";
    std::unique_ptr<CGfxLien> b(GfxNewLink(source.get(), second.get(), false));
    const std::vector<POINT>& dots = source->GetLinkSet()->ComputeJunctions();
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dots[0], (POINT{200, 150})) << "where the longer one turns away";
}

TEST(CGfxLienTest, LastLinkRemovedDeletesTheSetAndTheNextStartsWired)
{
    auto source = PinAt(CGfxConnexion::kOutput, {100, 50});
    auto destination = PinAt(CGfxConnexion::kInput, {300, 150});
    std::unique_ptr<CGfxLien> link(GfxNewLink(source.get(), destination.get(), false));
    source->GetLinkSet()->SetWired(false);
    source->GetLinkSet()->SetLabel("PUMP");
    link.reset();
    EXPECT_EQ(source->GetLinkSet(), nullptr);
    link.reset(GfxNewLink(source.get(), destination.get(), false));
    ASSERT_NE(source->GetLinkSet(), nullptr);
    EXPECT_TRUE(source->GetLinkSet()->IsWired());
    EXPECT_EQ(source->GetLinkSet()->GetLabel(), "");
}

TEST(CGfxLienTest, RecordRoundTripsAndABadPointListIsRoutedAgain)
{
    SLinkScene scene({100, 50}, {99, 80}, false);
    for (u32 purpose : {CBaseBuffer::kPurposeFile, CBaseBuffer::kPurposePayload})
    {
        SCOPED_TRACE(purpose);
        const std::vector<u8> written = GfxWriteRecord(*scene.link, purpose);
        CGfxLien copy;
        EXPECT_EQ(GfxReadRecord(copy, written, purpose), written.size());
        EXPECT_EQ(copy.GetDevicePoints(), scene.link->GetDevicePoints());
        std::vector<u8> again = GfxWriteRecord(copy, purpose);
        std::copy(written.begin() + 4, written.begin() + 8, again.begin() + 4);
        EXPECT_EQ(GfxHex(again), GfxHex(written));
    }
    // The record claims a backward route but holds the four points of a forward one.
    CGfxBytes bad;
    bad.U32(GfxClass::kLien).U32(1).Rect(RECT{}).Rect(RECT{}).U8(1).U8(1).U8(1);
    bad.U8(1).U8(2).U8(0).U8(1).U32(0).U32(0xFFFFFF).U8(1);
    bad.U16(4);
    for (int i = 0; i < 4; ++i)
    {
        bad.U32(10).U32(20);
    }
    bad.U16(4);
    for (int i = 0; i < 4; ++i)
    {
        bad.U32(10).U32(20);
    }
    CGfxLien broken;
    GfxReadRecord(broken, bad.Get(), CBaseBuffer::kPurposeFile);
    EXPECT_TRUE(broken.GetDevicePoints().empty()) << "dropped, to be routed from the pins";
    POINT points[4] = {};
    EXPECT_FALSE(broken.DragSegment(points));
}

TEST(CGfxLienTest, AShortRecordIsAStreamError)
{
    CGfxBytes cut;
    cut.U32(GfxClass::kLien).U32(1).Rect(RECT{}).Rect(RECT{}).U8(1).U8(1).U8(1);
    cut.U8(1).U8(2).U8(0).U8(1).U32(0).U32(0xFFFFFF).U8(0);
    cut.U16(60000).U32(1);
    CGfxLien link;
    EXPECT_THROW(GfxReadRecord(link, cut.Get(), CBaseBuffer::kPurposeFile), CBaseException);
}

} // namespace
