// Guards the selection frames and free texts: the handle codes and their order (a corner beats
// a midpoint), the diagonal of a line, the margin around the framed area at each zoom, a frame
// around a terminal kept on the sheet's edge, the frame and text records, and the in-place
// edit that commits by object id only to a text that still exists (it once wrote through a
// pointer to a string that could be gone).
#include "GfxFakes.h"
#include "GfxRecords.h"
#include "GfxTestCanvas.h"

#include "gfx/CGfxDC.h"
#include "gfx/CGfxGestSelection.h"
#include "gfx/CGfxGestVue.h"
#include "gfx/CGfxSelection.h"
#include "gfx/CGfxTexte.h"
#include "gfx/GfxGeometry.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// As the frames choose their handles by the type of what they hold, the type can be given here; a
// plain rectangle is the default. Placed at 1:1, so logical and device coordinates agree until a
// test rescales the object.
std::unique_ptr<CGfxObjet> Graphic(RECT logical, TYPE_OBJET type = GfxClass::kCarre)
{
    auto graphic = std::make_unique<CGfxObjet>();
    graphic->SetType(type);
    graphic->MoveTo(POINT{logical.left, logical.top});
    graphic->SetSize(POINT{GfxWidth(logical), GfxHeight(logical)});
    return graphic;
}

TEST(CGfxSelectionTest, HandleCodesAtOneToOne)
{
    struct Case
    {
        const char* name;
        POINT point;
        u32 code;
    };
    // Framed area (100, 100)-(200, 160); frame 6 zoomed units outside it, handles 6 wide
    // inset by 3: corner squares at 97..103, midpoints at the middle of each side.
    const Case atOne[] = {
        {"top-left", {98, 98}, 4},     {"top-right", {200, 98}, 5}, {"bottom-right", {201, 161}, 8},
        {"bottom-left", {99, 160}, 7}, {"top", {150, 99}, 3},       {"right", {200, 130}, 2},
        {"bottom", {149, 160}, 6},     {"left", {98, 128}, 1},      {"inside", {150, 130}, 0},
        {"outside", {90, 90}, 0},
    };
    auto shape = Graphic(RECT{100, 100, 200, 160});
    const SGfxFrameStyle style{1, 0, 1};
    std::unique_ptr<CGfxSelection> frame(GfxNewSelection(&style, 0));
    // Attach fits the frame to the shape: with a margin of 6, 100..200 by 100..160 becomes 94..206
    // by 94..166. The handle tests depend on that fit, so it must come first.
    frame->Attach(*shape);
    EXPECT_EQ(frame->GetRect(), (RECT{94, 94, 206, 166}));
    for (const Case& c : atOne)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(frame->HitHandle(c.point), c.code);
    }
}

TEST(CGfxSelectionTest, HandlesAtTwoToOneAreTwelveWide)
{
    auto shape = Graphic(RECT{100, 100, 200, 160});
    shape->Rescale(2, 1);
    const SGfxFrameStyle style{1, 0, 1};
    std::unique_ptr<CGfxSelection> frame(GfxNewSelection(&style, 0));
    // The frame has a zoom of its own and is brought to the shape's zoom before the two are
    // joined. The shape is then at 200..400 by 200..320 and the margin of 6 doubles to 12.
    frame->Rescale(2, 1);
    frame->Attach(*shape);
    EXPECT_EQ(frame->GetRect(), (RECT{188, 188, 412, 332}));
    EXPECT_EQ(frame->HitHandle(POINT{194, 194}), 4u);
    // The top-left square starts 6 pixels inside the frame, at 188 + 6 = 194, and is 12 wide. Its
    // right and bottom edges are excluded: 205 is the last pixel that hits and 206 already misses.
    EXPECT_EQ(frame->HitHandle(POINT{205, 205}), 4u);
    EXPECT_EQ(frame->HitHandle(POINT{206, 206}), 0u);
    EXPECT_EQ(frame->HitHandle(POINT{405, 325}), 8u);
    EXPECT_EQ(frame->HitHandle(POINT{300, 194}), 3u);
    // The corner returned is that of the framed shape, not the frame's own at (188, 188).
    EXPECT_EQ(frame->GetTopLeft(), (POINT{200, 200}));
}

TEST(CGfxSelectionTest, ACornerBeatsAMidpointWhereTheyOverlap)
{
    auto shape = Graphic(RECT{100, 100, 104, 104});
    const SGfxFrameStyle style{1, 0, 1};
    std::unique_ptr<CGfxSelection> frame(GfxNewSelection(&style, 0));
    frame->Attach(*shape);
    // Frame (94, 94)-(110, 110): the top-left corner square 97..103 and the top midpoint square
    // 99..105 share (100, 98).
    EXPECT_EQ(frame->HitHandle(POINT{100, 98}), 4u);
    // Here the top-left square has ended at 103, but the top midpoint, 99..105, and the top-right
    // corner, 101..107, both hold x = 104. The corner wins again.
    EXPECT_EQ(frame->HitHandle(POINT{104, 98}), 5u);
}

TEST(CGfxSelectionTest, ALineShowsTwoHandlesOnItsDiagonalAndHandlesOffGiveNone)
{
    auto line = Graphic(RECT{100, 100, 200, 160}, GfxClass::kLigne);
    for (u32 diagonal : {1u, 0u})
    {
        SCOPED_TRACE(diagonal);
        // The second field picks the diagonal: 1 puts the handles at the top left and bottom
        // right, codes 4 and 8, and 0 at the other two corners, codes 5 and 7.
        const SGfxFrameStyle style{3, diagonal, 1};
        std::unique_ptr<CGfxSelection> frame(GfxNewSelection(&style, 0));
        frame->Attach(*line);
        EXPECT_EQ(frame->HitHandle(POINT{98, 98}), diagonal != 0 ? 4u : 0u);
        EXPECT_EQ(frame->HitHandle(POINT{201, 161}), diagonal != 0 ? 8u : 0u);
        EXPECT_EQ(frame->HitHandle(POINT{200, 98}), diagonal != 0 ? 0u : 5u);
        EXPECT_EQ(frame->HitHandle(POINT{99, 160}), diagonal != 0 ? 0u : 7u);
        EXPECT_EQ(frame->HitHandle(POINT{150, 99}), 0u) << "no midpoints";
    }
    // Without a style the frame offers no handles, so a point that hit one above now gives 0.
    std::unique_ptr<CGfxSelection> plain(GfxNewSelection(nullptr, 0));
    plain->Attach(*line);
    EXPECT_EQ(plain->HitHandle(POINT{98, 98}), 0u);
}

TEST(CGfxSelectionTest, MovingTheFrameMovesWhatItFramesAndRescaleRefits)
{
    auto shape = Graphic(RECT{100, 100, 200, 160});
    std::unique_ptr<CGfxSelection> frame(GfxNewSelection(nullptr, 0));
    frame->Attach(*shape);
    // The point is where the framed shape's corner goes; the frame stays 6 outside it. The shape
    // keeps its 100 by 60 size.
    frame->MoveTo(POINT{300, 50});
    EXPECT_EQ(shape->GetRect(), (RECT{300, 50, 400, 110}));
    // Rescaling an attached frame rescales the shape too and then fits the frame again: the
    // shape's 300..400 becomes 150..200, and the margin of 6 becomes 3, giving 147..203.
    frame->Rescale(1, 2);
    EXPECT_EQ(shape->GetRect(), (RECT{150, 25, 200, 55}));
    EXPECT_EQ(frame->GetRect(), (RECT{147, 22, 203, 58}));
}

TEST(CGfxSelectionTest, FrameAroundAnInputTerminalStaysOnTheLeftEdge)
{
    CFakeGfxView view;
    CFakeGfxGrid grid(RECT{0, 0, 2100, 1400}, 12);
    view.m_grid = &grid;
    CGfxGestVue container;
    container.SetView(&view);

    /// A terminal of the input kind.
    class CInputTerminal : public CGfxObjet
    {
    public:
        CInputTerminal() { SetType(GfxClass::kPlotES); }
        u32 GetOccupancyKind() override { return 0x10000; }
    } terminal;
    terminal.SetSize(POINT{40, 20});
    terminal.MoveTo(POINT{0, 300});
    // Only the terminal joins the container. The frame stays outside it and still keeps to the
    // page of the grid that belongs to the container's view.
    container.Add(&terminal);
    std::unique_ptr<CGfxSelection> frame(GfxNewSelection(nullptr, 0));
    frame->Attach(terminal);
    // The requested x of 700 is ignored, as an input terminal belongs on the left edge: 0 - (40 -
    // 1) = -39 leaves one pixel of it over the page. The y of 500 lies within the page and is
    // taken as given.
    frame->MoveTo(POINT{700, 500});
    EXPECT_EQ(terminal.GetRect().left, -39) << "page left less the terminal width less 1";
    EXPECT_EQ(terminal.GetRect().top, 500);
    frame->MoveTo(POINT{700, 5000});
    EXPECT_EQ(terminal.GetRect().top, 1400) << "kept within the page's height";
    container.Remove(&terminal);
}

TEST(CGfxSelectionTest, FrameRecordRoundTrips)
{
    auto shape = Graphic(RECT{10, 10, 30, 30});
    const SGfxFrameStyle style{3, 1, 1};
    std::unique_ptr<CGfxSelection> frame(GfxNewSelection(&style, 0));
    frame->Attach(*shape);
    frame->SetGroupFrame(true);
    for (u32 purpose : {CBaseBuffer::kPurposeFile, CBaseBuffer::kPurposePayload})
    {
        SCOPED_TRACE(purpose);
        const std::vector<u8> written = GfxWriteRecord(*frame, purpose);
        // The frame adds 5 bytes to the root record: the style as a 16-bit value and two single
        // bytes, then the group flag.
        const std::vector<u8> tail = CGfxBytes().U16(3).U8(1).U8(1).U8(1).Get();
        // Fatal on purpose: the next check steps back 5 bytes from the end, which needs a record
        // of at least that length.
        ASSERT_EQ(written.size(), 8u + 35u + tail.size());
        EXPECT_EQ(std::vector<u8>(written.end() - 5, written.end()), tail);
        // Built without a style or group flag, so what is read back below comes from the record.
        CGfxSelection copy(0);
        GfxReadRecord(copy, written, purpose);
        SGfxFrameStyle read;
        copy.GetFrameStyle(read);
        EXPECT_EQ(read, style);
        EXPECT_TRUE(copy.IsGroupFrame());
        std::vector<u8> again = GfxWriteRecord(copy, purpose);
        std::copy(written.begin() + 4, written.begin() + 8, again.begin() + 4);
        EXPECT_EQ(GfxHex(again), GfxHex(written));
    }
}

TEST(CGfxSelectionTest, ScreenshotOfFrames)
{
    CGfxTestCanvas canvas(300, 120);
    CGfxDC dc(canvas.Painter());
    auto shape = Graphic(RECT{20, 20, 120, 90});
    const SGfxFrameStyle handles{1, 0, 1};
    std::unique_ptr<CGfxSelection> framed(GfxNewSelection(&handles, 0));
    framed->Attach(*shape);
    framed->Draw(dc);
    auto other = Graphic(RECT{160, 20, 280, 90});
    std::unique_ptr<CGfxSelection> marks(GfxNewSelection(nullptr, 0));
    marks->Attach(*other);
    marks->SetHighlight(true);
    // Only the frames are drawn, not the shapes. The first shows its handles; the second has no
    // style and shows the highlight instead.
    marks->Draw(dc);
    canvas.Save("gfx_selection_frames");
}

TEST(CGfxTexteTest, RecordCarriesItsTextAndTurnsAutoSizeOff)
{
    std::unique_ptr<CGfxTexte> text(
        GfxNewTexte(POINT{10, 20}, POINT{80, 30}, "Pompe A", false, true, 1, 0, 0xFFFFFF));
    EXPECT_EQ(text->GetAutoSize(), 0u);
    EXPECT_EQ(text->GetFormatFlags(), 0x8000u);
    EXPECT_EQ(text->GetOccupancyKind(), 0x40000004u);
    for (u32 purpose : {CBaseBuffer::kPurposeFile, CBaseBuffer::kPurposePayload})
    {
        SCOPED_TRACE(purpose);
        const std::vector<u8> written = GfxWriteRecord(*text, purpose);
        const std::vector<u8> tail = CGfxBytes().Str("Pompe A").Get();
        // The text comes last in the record and takes 8 bytes, the seven characters and one more.
        EXPECT_EQ(std::vector<u8>(written.end() - 8, written.end()), tail);
        CGfxTexte copy;
        // Set to a value other than 0 first, so that the 0 found afterwards can only come from
        // reading the record.
        copy.SetAutoSize(3);
        GfxReadRecord(copy, written, purpose);
        EXPECT_EQ(copy.GetText(), "Pompe A");
        EXPECT_EQ(copy.GetAutoSize(), 0u);
        std::vector<u8> again = GfxWriteRecord(copy, purpose);
        std::copy(written.begin() + 4, written.begin() + 8, again.begin() + 4);
        EXPECT_EQ(GfxHex(again), GfxHex(written));
    }
}

TEST(CGfxTexteTest, InPlaceEditHandsTheViewARequestAndCommitsByObjectId)
{
    CFakeGfxView view;
    view.m_scroll = POINT{5, 7};
    CGfxGestVue container;
    container.SetView(&view);
    // Held by a plain pointer because the test itself deletes the text further down, to see what a
    // late commit does.
    auto* text = GfxNewTexte(POINT{100, 50}, POINT{80, 30}, "abc", false, true, 2, 0, 0xCCFFFF);
    text->SetEditStyle(0x1084, 40);
    container.Add(text);
    const SGfxFont font{"Liberation Sans", 100, false};

    EXPECT_FALSE(text->BeginInPlaceEdit(nullptr, nullptr, "")) << "no font";
    ASSERT_TRUE(text->BeginInPlaceEdit(&font, nullptr, "abcX"));
    // One request in all: the refused call before it left none behind. The check is fatal because
    // the first element is used next.
    ASSERT_EQ(view.m_edits.size(), 1u);
    const SGfxTextEditRequest& request = view.m_edits[0];
    // The text covers 100..180 by 50..80. Less the scroll of (5, 7) that is 95..175 by 43..73, and
    // 2 taken off on each side gives 97..173 by 45..71.
    EXPECT_EQ(request.rect, (RECT{97, 45, 173, 71}));
    EXPECT_EQ(request.style, 0x1084u);
    EXPECT_EQ(request.limit, 40u);
    EXPECT_EQ(request.textObjectId, text->GetId());
    // The request carries two texts: the one the object holds now and the one the edit starts
    // with, as passed to BeginInPlaceEdit.
    EXPECT_EQ(request.text, "abc");
    EXPECT_EQ(request.initialText, "abcX");
    EXPECT_EQ(request.backgroundColour, 0xCCFFFFu);
    EXPECT_EQ(request.font, font);

    EXPECT_TRUE(GfxCommitTextEdit(request.textObjectId, "edited"));
    EXPECT_EQ(text->GetText(), "edited");
    // Saved before the delete, since the object can't be asked for its id afterwards.
    const u32 id = text->GetId();
    delete text;
    EXPECT_FALSE(GfxCommitTextEdit(id, "too late")) << "the text is gone: nothing written";
    CGfxObjet notAText;
    // This id belongs to a living object, so finding the object is not enough: it must also be a
    // text.
    EXPECT_FALSE(GfxCommitTextEdit(notAText.GetId(), "wrong object"));
}

} // namespace
