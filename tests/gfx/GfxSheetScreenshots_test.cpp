// Draws sheets of graphics into PNG files of the build folder for a person to look at: the
// four link styles (bit, number, step token, textual) with a selected link and its handles,
// macro pins with their names, and blocks with their pins, labels, comments and values in
// simulation. Each also checks that the drawing reached the places it should.
#include "GfxFakes.h"
#include "GfxTestCanvas.h"
#include "templates/FctTypeFixture.h"

#include "base/BaseSubscriptions.h"
#include "fct/core/CFctBase.h"
#include "fct/drawing/FctBitmapCache.h"
#include "gfx/CGfxConnexion.h"
#include "gfx/CGfxDC.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxGestLien.h"
#include "gfx/CGfxGestVue.h"
#include "gfx/CGfxLien.h"
#include "gfx/CGfxMacroConnexion.h"
#include "gfx/CGfxPixmap.h"
#include "gfx/CIhmZone.h"
#include "gfx/GfxBlockGraphics.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

/// A pin without block of a given signal kind.
class CSignalPin : public CGfxConnexion
{
public:
    // Takes the pin's rectangle in sheet coordinates and splits it into a size and a top left
    // corner.
    CSignalPin(u32 kind, u32 signal, RECT rect) : m_signal(signal)
    {
        SetKind(kind);
        SetSize(POINT{rect.right - rect.left, rect.bottom - rect.top});
        MoveTo(POINT{rect.left, rect.top});
    }
    u32 GetSignalKind() override { return m_signal; }
    std::string GetPinName() override { return "L07"; }

private:
    u32 m_signal;
};

// Two pins and the link between them, with s and t the points where the link meets its pins. A
// step token's pins are 11 wide and 8 high and end at the point's y, for a link that runs
// downwards; the others are 6 wide and 11 high and end at its x. With s at 40, 30 a bit's source
// pin covers 34 to 40 across and 25 to 36 down.
struct SLinkPair
{
    SLinkPair(CGfxGestVue& container, u32 signal, POINT s, POINT t)
        : source(kOutputKind, signal,
                 signal == GfxSignal::kStepToken ? RECT{s.x - 5, s.y - 8, s.x + 6, s.y}
                                                 : RECT{s.x - 6, s.y - 5, s.x, s.y + 6}),
          destination(kInputKind, signal,
                      signal == GfxSignal::kStepToken ? RECT{t.x - 5, t.y - 8, t.x + 6, t.y}
                                                      : RECT{t.x - 6, t.y - 5, t.x, t.y + 6})
    {
        container.Add(&source);
        container.Add(&destination);
        link.reset(GfxNewLink(&source, &destination, false));
        // The width goes with the signal: 1 for a number, 3 for a step token, 2 for a bit.
        link->SetPenWidth(signal == GfxSignal::kNumber      ? 1
                          : signal == GfxSignal::kStepToken ? 3
                                                            : 2);
        link->Reset();
    }
    // The link goes while both pins it joins still exist; the order of the members below would
    // give the same.
    ~SLinkPair() { link.reset(); }
    static constexpr u32 kOutputKind = CGfxConnexion::kOutput;
    static constexpr u32 kInputKind = CGfxConnexion::kInput;
    CSignalPin source;
    CSignalPin destination;
    std::unique_ptr<CGfxLien> link;
};

TEST(GfxSheetScreenshotTest, TheFourLinkStylesAndASelectedLink)
{
    CFakeGfxDocument document;
    CActiveDocumentScope active(document);
    CGfxTestCanvas canvas(420, 260);
    CGfxDC dc(canvas.Painter());
    CFakeGfxView view;
    CGfxGestVue container;
    container.SetView(&view);
    SLinkPair bit(container, GfxSignal::kBit, {40, 30}, {180, 70});
    SLinkPair number(container, GfxSignal::kNumber, {40, 110}, {180, 150});
    SLinkPair step(container, GfxSignal::kStepToken, {300, 20}, {360, 160});
    SLinkPair text(container, GfxSignal::kBit, {40, 200}, {180, 230});
    // The wired flag belongs to the link set, which is reached through the source pin; without it
    // the link shows as labels at its ends.
    text.source.GetLinkSet()->SetWired(false);
    // The destination lies to the left of the source, so this link has to turn back, which gives
    // the selected link more than a plain route to show.
    SLinkPair selected(container, GfxSignal::kBit, {230, 200}, {210, 240});
    selected.link->SetSelected(true);
    // Only the pins are drawn here, never a link directly, so the links in the picture come out
    // through their pins.
    for (SLinkPair* pair : {&bit, &number, &step, &text, &selected})
    {
        pair->source.Draw(dc);
        pair->destination.Draw(dc);
    }
    // The bit link's pins end at x 40 and begin again at x 174, so ink between 100 and 120 can
    // only be the link's.
    EXPECT_GT(canvas.CountNonWhite(100, 30, 120, 70), 0) << "the bit link's vertical";
    // The step pins cover y 12 to 20 and 152 to 160; this area lies between them.
    EXPECT_GT(canvas.CountNonWhite(300, 60, 380, 120), 10) << "the hatched band";
    const RECT label = text.link->GetLabelRect(1);
    EXPECT_GT(canvas.CountNonWhite(label.left, label.top, label.right, label.bottom), 0)
        << "the textual link's label at its source";
    // The pairs are declared after the container and so are destroyed before it; it must let their
    // pins go first.
    container.RemoveAll();
    canvas.Save("gfx_link_styles");
}

class GfxBlockScreenshotTest : public FctTypeTest
{
protected:
    // The type graphics, the bitmap loader and the active document are global settings that point
    // at members of this fixture, so TearDown has to clear them before the members go.
    void SetUp() override
    {
        FctTypeTest::SetUp();
        GfxTestEnsureApplication();
        FctSetTypeGraphics(&m_typeGraphics);
        FctSetBitmapLoader(&m_loader);
        GfxSetActiveDocument(&m_document);
        m_view.m_document = &m_document;
        m_container.SetView(&m_view);
        m_container.SetMaskZone(&m_zone);
    }
    void TearDown() override
    {
        // First of all, because the frames are destroyed before the container, which is declared
        // ahead of them.
        m_container.RemoveAll();
        GfxSetActiveDocument(nullptr);
        FctSetBitmapLoader(nullptr);
        FctSetTypeGraphics(nullptr);
        FctTypeTest::TearDown();
    }
    // Creates the block's graphics, places the frame and puts it into the container with what
    // hangs on it. The fixture keeps the frame until the test ends, so the returned pointer stays
    // good throughout the test.
    CGfxFonction* Show(CFctBase& block, POINT at)
    {
        CGfxFonction* frame = GfxCreateGraphics(block);
        frame->MoveTo(at);
        m_container.Add(frame);
        // Pins and labels are subscribers of the frame, not members of it, so they are collected
        // and added to the container one by one.
        CBaseGestObjet hanging(false);
        BaseCollectSubscribers(frame, &hanging, 1, 0);
        for (POSITION position = hanging.GetHeadPosition(); position != nullptr;)
        {
            m_container.Add(hanging.GetNext(position));
        }
        m_frames.emplace_back(frame);
        return frame;
    }
    // Gives the first pin of that kind, so for a block with several inputs the first one found;
    // null if the frame has none of that kind.
    CGfxConnexion* Pin(CGfxFonction& frame, u32 kind)
    {
        CBaseGestObjet pins(false);
        BaseCollectSubscribers(&frame, &pins, 1, GfxClass::kConnexion);
        for (POSITION position = pins.GetHeadPosition(); position != nullptr;)
        {
            auto* pin = dynamic_cast<CGfxConnexion*>(pins.GetNext(position));
            if (pin->GetKind() == kind)
            {
                return pin;
            }
        }
        return nullptr;
    }

    CGfxTypeGraphics m_typeGraphics;
    CGfxPixmapLoader m_loader;
    CFakeGfxDocument m_document;
    CFakeGfxView m_view;
    CIhmZone m_zone;
    CGfxGestVue m_container;
    std::vector<std::unique_ptr<CGfxFonction>> m_frames;
};

// Uses a container of its own, since these pins need a view of the macro kind and the fixture's
// view is not made as one.
TEST_F(GfxBlockScreenshotTest, MacroPinsWithTheirNames)
{
    CFakeGfxView view(GfxViewType::kMacro);
    CGfxGestVue container;
    container.SetView(&view);
    CGfxTestCanvas canvas(300, 120);
    CGfxDC dc(canvas.Painter());
    std::unique_ptr<CGfxMacroConnexion> left(
        GfxNewMacroConnexion(CGfxConnexion::kInput, 0, POINT{6, 11}, POINT{10, 20}));
    std::unique_ptr<CGfxMacroConnexion> right(
        GfxNewMacroConnexion(CGfxConnexion::kOutput, 0, POINT{6, 11}, POINT{280, 70}));
    right->SetSignalKind(GfxSignal::kNumber);
    container.Add(left.get());
    container.Add(right.get());
    left->Draw(dc);
    right->Draw(dc);
    // The left pin starts at x 10 and is 6 wide, so ink from x 20 on belongs to the name.
    EXPECT_GT(canvas.CountNonWhite(20, 15, 130, 30), 0) << "the left pin's name";
    container.RemoveAll();
    canvas.Save("gfx_macro_pins");
}

TEST_F(GfxBlockScreenshotTest, ALitBlockHasABorderRoundItsFaceWithOrWithoutAPicture)
{
    auto gate = Make(2);
    auto input = Make(35);
    CGfxFonction* shown = Show(*gate, POINT{60, 60});
    CGfxFonction* bare = Show(*input, POINT{240, 60});
    // A picture choice past the input's nine: the frame shows no picture.
    input->SetIconMode(15);
    m_view.m_dependencyDisplay = true;
    m_view.m_highlighted = {shown, bare};
    // A colour other than white, so that a face filled with white can be told from one that lets
    // the sheet show through.
    const QColor sheet(255, 255, 192);
    CGfxTestCanvas canvas(360, 200);
    canvas.Painter().fillRect(0, 0, 360, 200, sheet);
    CGfxDC dc(canvas.Painter());
    m_container.DrawAll(dc);
    const QImage& image = canvas.Finish();
    const auto isBlue = [](QColor c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; };
    for (CGfxFonction* frame : {shown, bare})
    {
        // The points 6 outside the frame must be blue and the point 3 inside must not: the border
        // surrounds the face and does not cover it.
        const RECT r = frame->GetRect();
        const int middle = (r.top + r.bottom) / 2;
        EXPECT_TRUE(isBlue(image.pixelColor(r.left - 6, middle))) << "the border on the left";
        EXPECT_TRUE(isBlue(image.pixelColor((r.left + r.right) / 2, r.bottom + 6))) << "below";
        EXPECT_FALSE(isBlue(image.pixelColor(r.left + 3, middle))) << "inside the frame";
    }
    const RECT r = bare->GetRect();
    EXPECT_EQ(image.pixelColor((r.left + r.right) / 2, (r.top + r.bottom) / 2), sheet)
        << "a frame without a picture shows the sheet inside, as it does unlit";
    canvas.Save("gfx_blocks_lit");
}

TEST_F(GfxBlockScreenshotTest, BlocksInEditionAndWithValuesInSimulation)
{
    auto input = Make(35);
    auto analog = Make(33);
    auto gate = Make(2);
    auto output = Make(38);
    input->SetComment("Start button");
    input->SetCommentVisible(true);
    CGfxFonction* in = Show(*input, POINT{60, 60});
    CGfxFonction* ana = Show(*analog, POINT{60, 180});
    CGfxFonction* andGate = Show(*gate, POINT{240, 60});
    CGfxFonction* out = Show(*output, POINT{420, 72});
    std::vector<std::unique_ptr<CGfxLien>> links;
    links.emplace_back(
        GfxNewLink(Pin(*in, CGfxConnexion::kOutput), Pin(*andGate, CGfxConnexion::kInput), true));
    links.emplace_back(
        GfxNewLink(Pin(*andGate, CGfxConnexion::kOutput), Pin(*out, CGfxConnexion::kInput), true));
    // A missing link has to be caught here, as the ink check below looks at a value label only.
    for (const auto& link : links)
    {
        ASSERT_NE(link, nullptr);
    }
    // The same sheet is drawn in both modes with the same values set, so the mode alone makes the
    // difference between the two pictures.
    for (int mode : {IGfxDocument::kModeEdition, IGfxDocument::kModeSimulation})
    {
        SCOPED_TRACE(mode);
        m_document.m_mode = mode;
        input->SetPinValue(0, CGfxConnexion::kOutput, 1, false);
        analog->SetPinValue(0, CGfxConnexion::kOutput, -123, false);
        CGfxTestCanvas canvas(560, 300);
        CGfxDC dc(canvas.Painter());
        m_container.DrawAll(dc);
        const RECT value = Pin(*ana, CGfxConnexion::kOutput)->GetValueRect(GfxValueLabelSize());
        const int ink = canvas.CountNonWhite(value.left, value.top, value.right, value.bottom);
        // Only the simulation has a check on the label; the edition picture is just saved.
        if (mode == IGfxDocument::kModeSimulation)
        {
            EXPECT_GT(ink, 0) << "the number's value label";
        }
        canvas.Save(mode == IGfxDocument::kModeSimulation ? "gfx_blocks_simulation"
                                                          : "gfx_blocks_edition");
    }
    // The links go while the frames and pins they join are still there.
    links.clear();
}

} // namespace
