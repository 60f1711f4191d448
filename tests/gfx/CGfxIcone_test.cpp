// Guards the ladder element palette entries: the layout of the number box, the contact and the
// coil buttons (one unit of overlap, the later button taken on it), a coil type already used in
// the grid greyed and not draggable, an element without bit outputs, the drags each button
// makes, the header titles over repeated columns, and a screenshot of them.

#include "GfxLadderFixture.h"
#include "GfxTestCanvas.h"

#include "fct/templates/IFctActiveProject.h"
#include "gfx/CGfxDC.h"
#include "gfx/CGfxIcone.h"
#include "gfx/CGfxIconeEnTete.h"
#include "gfx/CGfxPixmap.h"
#include "gfx/GfxGeometry.h"
#include "gfx/GfxText.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Builds a ladder grid and measures the font once, so that the expected rectangles follow from
// real text sizes instead of fixed numbers that would change with the installed fonts.
class GfxIconeTest : public GfxLadderTest
{
protected:
    void SetUp() override
    {
        GfxLadderTest::SetUp();
        // Qt needs its application object before fonts can be measured, so this comes ahead of the
        // measuring below.
        GfxTestEnsureApplication();
        Build(3);
        FctSetActiveProject(&project);
        const QFont font = GfxMakeFont(m_font);
        const u32 format = GfxDT::kCalcRect | GfxDT::kSingleLine;
        wN = GfxWidth(GfxMeasureText(font, nullptr, "XXX", format));
        wX = GfxWidth(GfxMeasureText(font, nullptr, "X", format));
        wXX = GfxWidth(GfxMeasureText(font, nullptr, "XX", format));
        h = GfxHeight(GfxMeasureText(font, nullptr, "XXX", format));
    }
    void TearDown() override
    {
        // The active project is a global pointer to the fixture's own project and is cleared
        // before the base class takes its things down.
        FctSetActiveProject(nullptr);
        GfxLadderTest::TearDown();
    }
    // Neighbouring buttons share one unit, the first of the later one. One unit in from the corner
    // is therefore past the overlap and belongs to this button alone.
    static POINT Inside(const RECT& rect) { return POINT{rect.left + 1, rect.top + 1}; }

    SGfxFont m_font{"Liberation Sans", 80, false};
    s32 wN = 0;
    s32 wX = 0;
    s32 wXX = 0;
    s32 h = 0;
};

TEST_F(GfxIconeTest, AnElementsButtonsAndACoilAlreadyUsed)
{
    CFctBase* m1 = Element(156, 0);
    // The S coil (type 2) of M1 is already in the grid.
    BaseSubscribe(m1, &Cell(5, 1));
    // Two presses of the space key take the coil from type 0 to type 2.
    Cell(5, 1).OnKey(' ');
    Cell(5, 1).OnKey(' ');
    CGfxIcone icon;
    icon.SetBlock(m1, &m_font);
    const auto& items = icon.GetItems();
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[0].rect, (RECT{0, 0, wN, h}));
    EXPECT_EQ(items[0].background, CGfxIcone::kFace);
    EXPECT_EQ(items[1].rect, (RECT{wN - 1, 0, wN - 1 + 2 * wN, h}));
    EXPECT_EQ(items[1].text, "M1");
    // Each button starts on the last unit of the one before it. With widths of 3 * wX, the starts
    // are 3 * wX - 1 apart, which is the amount added at the end of the loop.
    s32 x = items[1].rect.right - 1;
    const char coils[] = {static_cast<char>(250), 18, 'S', 'R'};
    for (int k = 0; k < 4; ++k)
    {
        SCOPED_TRACE(k);
        const auto& coil = items[static_cast<std::size_t>(2 + k)];
        EXPECT_EQ(coil.rect, (RECT{x, 0, x + 3 * wX, h}));
        EXPECT_EQ(coil.text, std::string(1, coils[k]));
        EXPECT_TRUE(coil.coil);
        EXPECT_EQ(coil.variant, k);
        // The S coil is the third of the four, so k == 2 is the one greyed by the cell prepared
        // above.
        EXPECT_EQ(coil.disabled, k == 2);
        x += 3 * wX - 1;
    }
    EXPECT_EQ(icon.GetDeviceRect(), (RECT{0, 0, items[5].rect.right - 2, h}));

    // On the one-unit overlap of two buttons the later one is taken.
    EXPECT_EQ(icon.HitItem(nullptr, POINT{items[3].rect.left, 2}), 3u);
    EXPECT_EQ(icon.HitItem(nullptr, Inside(items[4].rect)), 0u) << "greyed";
    EXPECT_EQ(icon.HitItem(nullptr, Inside(items[0].rect)), 0u) << "the number box";
    EXPECT_EQ(icon.HitItem(nullptr, Inside(items[1].rect)), 1u);

    // Drags: the contact a cell of column 0, a coil one of column 5 with its type.
    std::unique_ptr<CGfxObjet> contact(icon.CreateDragObject(Inside(items[1].rect)));
    auto* contactCell = dynamic_cast<CGfxLdCellule*>(contact.get());
    ASSERT_NE(contactCell, nullptr);
    EXPECT_EQ(contactCell->GetColumn(), 0);
    EXPECT_TRUE(contactCell->IsDragCell());
    EXPECT_EQ(contactCell->GetElement(), m1);
    EXPECT_EQ(contactCell->GetDeviceRect(), (RECT{0, 0, 10, 10}));
    std::unique_ptr<CGfxObjet> reset(icon.CreateDragObject(Inside(items[5].rect)));
    auto* resetCell = dynamic_cast<CGfxLdCellule*>(reset.get());
    ASSERT_NE(resetCell, nullptr);
    EXPECT_EQ(resetCell->GetColumn(), 5);
    // Item 5 is the fourth coil, as the coils start at index 2: 5 - 2 = 3.
    EXPECT_EQ(resetCell->GetVariant(), 3);
    EXPECT_EQ(icon.CreateDragObject(Inside(items[4].rect)), nullptr) << "greyed";
    // The drag cells are not cells of the grid: the grid's words stay.
    EXPECT_EQ(m_grid->GetCell(0, 0), 0);
    std::string label;
    // The tooltip of a coil button is the label of the matching bit input, counted from 0, so the
    // fourth coil goes with input 3.
    m1->GetInputLabel(m1->FindNthBitPin(kPinInput, 3), label);
    EXPECT_EQ(*icon.GetTooltipAt(Inside(items[5].rect)), label);
}

TEST_F(GfxIconeTest, AnElementWithoutBitOutputsHasNoContact)
{
    CFctBase* l1 = Element(167, 0);
    ASSERT_EQ(l1->CountBitOutputs(), 0);
    CGfxIcone icon;
    icon.SetBlock(l1, &m_font);
    const auto& items = icon.GetItems();
    ASSERT_EQ(items.size(), 3u);
    // The contact keeps its place in the list with no width, its left and right both wN - 1, so
    // the coils still start at index 2.
    EXPECT_EQ(items[1].rect, (RECT{wN - 1, 0, wN - 1, h}));
    EXPECT_EQ(items[2].rect, (RECT{wN - 1, 0, wN - 1 + 3 * wXX, h}));
    EXPECT_EQ(items[2].text, "T" + l1->GetLabel(true));
    // The unit wN - 1 lies in the number box as well as in the coil, and the later item wins. One
    // unit further left there is the number box alone, which gives no drag.
    EXPECT_EQ(icon.HitItem(nullptr, POINT{wN - 1, 2}), 2u);
    EXPECT_EQ(icon.CreateDragObject(POINT{wN - 2, 2}), nullptr);
}

TEST_F(GfxIconeTest, HeaderTitlesOverRepeatedColumns)
{
    CFctBase* m1 = Element(156, 0);
    CGfxIconeEnTete header;
    header.SetBlock(m1, nullptr);
    header.SetRepeatCount(2);
    header.BuildItems(m_font);
    const auto& items = header.GetItems();
    ASSERT_EQ(items.size(), 8u);
    // Four coil buttons that overlap by one unit: if wX were 8, each would be 24 wide and start 23
    // after the last, 23 × 4 + 1 = 93 in all. The single title has to cover exactly that width.
    const s32 coils = (3 * wX - 1) * 4 + 1;
    const RECT first[] = {{0, 0, wN, h},
                          {wN - 1, 0, wN - 1 + 2 * wN, h},
                          {3 * wN - 2, 0, 3 * wN - 2 + coils, h},
                          {3 * wN - 3 + coils, 0, 3 * wN - 3 + coils + 100, h}};
    const u32 backgrounds[] = {CGfxIcone::kFace, CGfxIcone::kWhite, CGfxIcone::kGreen,
                               CGfxIcone::kFace};
    // The second group starts at the right edge of the first, without the one-unit overlap used
    // inside a group.
    const s32 repeat = first[3].right;
    for (int i = 0; i < 8; ++i)
    {
        SCOPED_TRACE(i);
        const RECT expected = GfxOffsetRect(first[i % 4], i < 4 ? 0 : repeat, 0);
        EXPECT_EQ(items[static_cast<std::size_t>(i)].rect, expected);
        EXPECT_EQ(items[static_cast<std::size_t>(i)].background, backgrounds[i % 4]);
    }
    EXPECT_EQ(Utf8(items[0].text), "No");
    EXPECT_EQ(Utf8(items[3].text), "Commentaire");
    EXPECT_EQ(items[1].text, "");
}

TEST_F(GfxIconeTest, ScreenshotOfTheElementPalette)
{
    m_document.m_views.push_back(&m_view);
    CFctBase* m1 = Element(156, 0);
    BaseSubscribe(m1, &Cell(5, 1));
    Cell(5, 1).OnKey(' ');
    Cell(5, 1).OnKey(' ');
    CGfxIconeEnTete header;
    header.SetBlock(m1, nullptr);
    header.SetRepeatCount(1);
    header.BuildItems(m_font);
    CGfxIcone icons[3];
    icons[0].SetBlock(m1, &m_font);
    icons[1].SetBlock(Element(152, 0), &m_font);
    icons[2].SetBlock(Element(167, 0), &m_font);
    CGfxTestCanvas canvas(260, 90);
    CGfxDC dc(canvas.Painter());
    header.MoveTo(POINT{5, 5});
    header.Draw(dc);
    for (int i = 0; i < 3; ++i)
    {
        // The header takes the first row and the icons the next three, each h + 4 below the last.
        icons[i].MoveTo(POINT{5, 5 + (i + 1) * (h + 4)});
        icons[i].Draw(dc);
    }
    // The R coil of C1 pressed.
    const auto& items = icons[1].GetItems();
    // The item rectangles are relative to the icon's own corner, so the position of icons[1], in
    // row 2, is added to get a point on the canvas.
    const RECT reset = GfxOffsetRect(items.back().rect, 5, 5 + 2 * (h + 4));
    EXPECT_EQ(icons[1].HitItem(&dc, POINT{reset.left + 2, reset.top + 2}),
              static_cast<u32>(items.size() - 1));
    canvas.Save("gfx_ladder_palette_icons");
}

} // namespace

namespace
{

TEST_F(GfxIconeTest, ABlockIconDrawsItsPictureCentredInABlackFrame)
{
    const QPixmap picture = GfxLoadPicture(357);
    ASSERT_FALSE(picture.isNull());
    CGfxPixmap bitmap(picture);
    CGfxIcone icon;
    icon.SetPicture(&bitmap);
    // The frame is 60 units larger than the picture both ways, which leaves 30 on each side. The
    // right edge is not part of the rectangle, so the last frame column is 69 + width.
    icon.SetRect(RECT{10, 10, 70 + picture.width(), 70 + picture.height()});
    CGfxTestCanvas canvas(100 + picture.width(), 100 + picture.height());
    CGfxDC dc(canvas.Painter());
    icon.Draw(dc);
    const QImage& image = canvas.Finish();
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(69 + picture.width(), 40), QColor(Qt::black));
    // Centred: the 30 units on each side stay white inside the frame.
    EXPECT_EQ(image.pixelColor(25, 25), QColor(Qt::white));
    const QRect ink = canvas.InkBounds();
    EXPECT_EQ(ink.left(), 10);
    EXPECT_EQ(icon.GetTooltip(), nullptr) << "no block and no wizard";
    // Point (40, 40) is where the picture begins, 10 + 30, and yet nothing is taken: a picture
    // icon has no buttons.
    EXPECT_EQ(icon.HitItem(nullptr, POINT{40, 40}), 0u);
}

} // namespace
