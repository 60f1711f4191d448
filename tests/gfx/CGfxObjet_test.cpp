// Guards the graphic root: the zoom arithmetic (MulDiv rounding away from zero, truncation back
// to logical units), moves that drag the subscribers by the same logical amount, the depth
// rule of the area notifications, the root record byte for byte, and a zero zoom byte refused
// with the offset named instead of dividing by zero later.
#include "GfxFakes.h"
#include "GfxRecords.h"

#include "base/BaseSubscriptions.h"
#include "base/CBaseLoadException.h"
#include "gfx/CGfxGestVue.h"
#include "gfx/CGfxObjet.h"
#include "gfx/GfxGeometry.h"
#include "gfx/GfxNotifications.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Builds an object whose logical rectangle is the one given. MoveTo takes device coordinates, and
// these equal logical ones only while the object is still at 1:1, so a test has to call Rescale
// after this helper and not before.
std::unique_ptr<CGfxObjet> Graphic(RECT logical)
{
    auto graphic = std::make_unique<CGfxObjet>();
    graphic->MoveTo(POINT{logical.left, logical.top});
    graphic->SetSize(POINT{GfxWidth(logical), GfxHeight(logical)});
    return graphic;
}

TEST(CGfxObjetTest, MulDivRoundsHalvesAwayFromZero)
{
    // 5 * 3 / 2 is 7.5 and gives 8, while -7.5 gives -8, so a negative coordinate rounds as the
    // mirror of its positive twin. A zero divisor returns -1 instead of trapping. In the last row
    // the product is 10,000,000,000, more than 32 bits hold, so the multiplication needs a wider
    // type.
    struct Case
    {
        s32 a, b, c, expected;
    } cases[] = {{5, 3, 2, 8},
                 {-5, 3, 2, -8},
                 {7, 1, 2, 4},
                 {-7, 1, 2, -4},
                 {6, 2, 3, 4},
                 {5, 3, 0, -1},
                 {100000, 100000, 100000, 100000}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.a);
        EXPECT_EQ(GfxMulDiv(c.a, c.b, c.c), c.expected);
    }
}

TEST(CGfxObjetTest, RescaleThreeHalvesRoundsLogicalFiveToDeviceEight)
{
    CGfxObjet graphic;
    graphic.SetSize(POINT{5, 5});
    graphic.MoveBy(POINT{-5, -5}, true);
    EXPECT_EQ(graphic.GetRect(), (RECT{-5, -5, 0, 0})) << "1:1: device equals logical";
    // With true the offset is in logical units, so the square goes to 5..10 and at 3:2 its edges
    // become 7.5, rounded to 8, and 15. The move back gives -5..0 and thus -8..0; shifting the
    // rounded device edge 8 by 15 pixels would have given -7.
    graphic.MoveBy(POINT{10, 10}, true);
    graphic.Rescale(3, 2);
    EXPECT_EQ(graphic.GetRect(), (RECT{8, 8, 15, 15}));
    graphic.MoveBy(POINT{-10, -10}, true);
    EXPECT_EQ(graphic.GetRect(), (RECT{-8, -8, 0, 0}));
}

TEST(CGfxObjetTest, DeviceMoveAtTwoToOneTruncatesAndTheSubscribersFollow)
{
    auto publisher = Graphic(RECT{10, 10, 20, 20});
    auto follower = Graphic(RECT{40, 40, 50, 50});
    publisher->Rescale(2, 1);
    follower->Rescale(2, 1);
    publisher->AddSubscriber(follower.get());

    // With false the offset is in device pixels. At 2:1 three pixels are 1.5 logical units,
    // truncated to 1, so the publisher's device rectangle advances by 2 pixels, not 3, and the
    // follower receives that same single unit.
    publisher->MoveBy(POINT{3, 3}, false);

    EXPECT_EQ(publisher->GetLogicalRect(), (RECT{11, 11, 21, 21}));
    EXPECT_EQ(publisher->GetRect(), (RECT{22, 22, 42, 42}));
    EXPECT_EQ(follower->GetLogicalRect(), (RECT{41, 41, 51, 51}));
}

TEST(CGfxObjetTest, MoveToTakesTheDeviceTopLeftAndKeepsTheSize)
{
    auto publisher = Graphic(RECT{10, 10, 30, 20});
    auto follower = Graphic(RECT{0, 0, 5, 5});
    publisher->AddSubscriber(follower.get());
    publisher->Rescale(2, 1);
    // Device (41, 61) is (20.5, 30.5) at 2:1 and truncates to (20, 30), a logical move of (10,
    // 20). The follower is still at 1:1 and moves by exactly (10, 20), which shows that the offset
    // handed on is logical.
    publisher->MoveTo(POINT{41, 61});
    EXPECT_EQ(publisher->GetLogicalRect(), (RECT{20, 30, 40, 40}));
    EXPECT_EQ(follower->GetLogicalRect(), (RECT{10, 20, 15, 25}));

    publisher->PlaceAt(POINT{0, 0});
    EXPECT_EQ(publisher->GetLogicalRect(), (RECT{0, 0, 20, 10}));
    EXPECT_EQ(follower->GetLogicalRect(), (RECT{10, 20, 15, 25})) << "PlaceAt tells no one";
}

/// A chain A <- B <- C <- D, each subscribed to the one before, each at its own place.
struct SChain
{
    SChain()
    {
        // The links are 10 wide and 100 apart, so the right edge of a collected area tells how far
        // along the chain the notification got.
        for (int i = 0; i < 4; ++i)
        {
            links[i] = Graphic(RECT{i * 100, 0, i * 100 + 10, 10});
        }
        for (int i = 1; i < 4; ++i)
        {
            links[i - 1]->AddSubscriber(links[i].get());
        }
    }
    std::unique_ptr<CGfxObjet> links[4];
};

TEST(CGfxObjetTest, AreaDepthReachesAsManyLevels)
{
    struct Case
    {
        u32 depth;
        s32 right;
    } cases[] = {{0, 10}, {1, 110}, {2, 210}, {3, 310}, {0xFFFF, 310}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.depth);
        SChain chain;
        RECT area{};
        // Depth 0 takes A alone and each further level adds one link: depth 2 reaches C, whose
        // right edge is 210. The huge depth ends at D, because nothing subscribes to it.
        chain.links[0]->GetInvalidRect(area, c.depth);
        EXPECT_EQ(area, (RECT{0, 0, c.right, 10}));
    }
}

TEST(CGfxObjetTest, TypeFilterHoldsAtTheFirstLevelOnly)
{
    SChain chain;
    chain.links[1]->SetType(GfxClass::kNote);
    RECT area{};
    SGfxAreaPayload collect{&area, nullptr};
    // The notification goes straight to A's subscribers, so A itself is not in the area. B at
    // level 1 is a note and fails the type filter; C at level 2 is collected without its type
    // being compared.
    BaseNotifySubscribers(chain.links[0].get(), GfxNotify::kCollectArea, &collect, sizeof collect,
                          2, GfxClass::kForme);
    EXPECT_EQ(area, (RECT{200, 0, 210, 10})) << "B skipped by the filter, C reached through it";
}

TEST(CGfxObjetTest, HiddenObjectAddsNoAreaButPassesTheNotificationOn)
{
    SChain chain;
    chain.links[0]->SetVisible(false);
    RECT area{};
    chain.links[0]->GetInvalidRect(area, 1);
    // Had A added its own rectangle, the left edge would be 0 instead of 100.
    EXPECT_EQ(area, (RECT{100, 0, 110, 10}));
}

TEST(CGfxObjetTest, HighlightedBlockInAnFbdViewWidensItsArea)
{
    CFakeGfxView view;
    CGfxGestVue container;
    container.SetView(&view);
    auto graphic = Graphic(RECT{100, 100, 130, 130});
    container.Add(graphic.get());
    view.m_dependencyDisplay = true;
    view.m_highlighted.insert(graphic.get());
    // At 1:2 the rectangle 100..130 becomes 50..65. The margin is zoomed as well, so 6 on each
    // side gives 44..71.
    graphic->Rescale(1, 2);
    RECT area{};
    graphic->GetInvalidRect(area, 0);
    EXPECT_EQ(area, (RECT{44, 44, 71, 71})) << "12 zoomed to 6";
    view.m_type = GfxViewType::kSupervision;
    // Cleared so that nothing of the wider first result can remain in the second.
    area = RECT{};
    graphic->GetInvalidRect(area, 0);
    EXPECT_EQ(area, (RECT{50, 50, 65, 65}));
}

TEST(CGfxObjetTest, ContainsOrInsideNeedsOneToHoldTheOther)
{
    auto line = Graphic(RECT{50, 10, 50, 90});
    EXPECT_TRUE(line->ContainsOrInside(RECT{90, 100, 10, 0})) << "normalised, zero width widened";
    auto box = Graphic(RECT{0, 0, 40, 40});
    // The two squares share 20..40, but neither holds the other, so an overlap alone is not enough
    // here.
    EXPECT_FALSE(box->ContainsOrInside(RECT{20, 20, 60, 60}));
    EXPECT_TRUE(box->ContainsOrInside(RECT{10, 10, 20, 20}));
    // The corners are given in reverse order. Normalised they are 20..60, which overlaps the box;
    // a plain comparison of left with right would see an empty rectangle.
    EXPECT_TRUE(box->IntersectsRect(RECT{60, 60, 20, 20}));
    EXPECT_FALSE(box->HitTest(POINT{40, 20})) << "right edge excluded";
}

TEST(CGfxObjetTest, TooltipIdZeroGivesNoText)
{
    CGfxObjet graphic;
    EXPECT_EQ(graphic.GetTooltip(), nullptr);
}

TEST(CGfxObjetTest, RootRecordRoundTripsByteForByte)
{
    auto graphic = Graphic(RECT{-7, 3, 20, 41});
    graphic->Rescale(3, 4);
    graphic->SetVisible(false);
    // Class and object id take 8 bytes; the device rectangle, the logical rectangle, the two zoom
    // bytes and the visible flag take 16 + 16 + 3 = 35. At 3:4 the logical edges -7, 3, 20 and 41
    // give -5.25, 2.25, 15 and 30.75, hence -5, 2, 15 and 31.
    const std::vector<u8> expected = CGfxBytes()
                                         .U32(GfxClass::kObjet)
                                         .U32(graphic->GetId())
                                         .Rect(RECT{-5, 2, 15, 31})
                                         .Rect(RECT{-7, 3, 20, 41})
                                         .U8(3)
                                         .U8(4)
                                         .U8(0)
                                         .Get();
    for (u32 purpose : {CBaseBuffer::kPurposeFile, CBaseBuffer::kPurposePayload})
    {
        SCOPED_TRACE(purpose);
        const std::vector<u8> written = GfxWriteRecord(*graphic, purpose);
        EXPECT_EQ(GfxHex(written), GfxHex(expected));
        EXPECT_EQ(written.size(), 8u + 35u);
        CGfxObjet copy;
        EXPECT_EQ(GfxReadRecord(copy, written, purpose), written.size());
        std::vector<u8> again = GfxWriteRecord(copy, purpose);
        // Bytes 4 to 7 hold the object id, which belongs to the object and not to its content, so
        // the original's id is patched in before the two records are compared.
        std::copy(written.begin() + 4, written.begin() + 8, again.begin() + 4);
        EXPECT_EQ(GfxHex(again), GfxHex(written));
        EXPECT_FALSE(copy.IsVisible());
    }
}

TEST(CGfxObjetTest, ZeroZoomByteIsALoadErrorNamingItsOffset)
{
    for (int zeroAt : {0, 1})
    {
        SCOPED_TRACE(zeroAt);
        const std::vector<u8> record = CGfxBytes()
                                           .U32(GfxClass::kObjet)
                                           .U32(1)
                                           .Rect(RECT{})
                                           .Rect(RECT{})
                                           .U8(zeroAt == 0 ? 0 : 1)
                                           .U8(zeroAt == 1 ? 0 : 1)
                                           .U8(1)
                                           .Get();
        CGfxObjet graphic;
        try
        {
            GfxReadRecord(graphic, record, CBaseBuffer::kPurposeFile);
            FAIL() << "a zero zoom byte was accepted";
        }
        catch (const CBaseLoadException& error)
        {
            // The zoom bytes follow 8 bytes of class and id and 32 bytes of rectangles, so the
            // numerator sits at offset 40 and the denominator at 41.
            EXPECT_NE(std::string(error.what()).find("@ " + std::to_string(40 + zeroAt)),
                      std::string::npos)
                << error.what();
        }
    }
}

} // namespace
