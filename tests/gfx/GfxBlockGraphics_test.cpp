// Guards the graphics of real blocks: a block's frame made with its pins, number label and
// comment; the occupancy kinds by block kind and terminal binding; the frame's record in a
// project file (no block) and in a payload (with the block); pin sides and sizes; value labels
// by signal; values changed by click and forcing with the dialogs' answers; the 65th target of
// an output refused with 37019; and the link graphics of a wired diagram.
#include "GfxFakes.h"
#include "GfxRecords.h"
#include "GfxTestCanvas.h"
#include "templates/FctTypeFixture.h"

#include "base/BaseSubscriptions.h"
#include "fct/core/CFctBase.h"
#include "fct/drawing/FctBitmapCache.h"
#include "gfx/CGfxComment.h"
#include "gfx/CGfxConnexion.h"
#include "gfx/CGfxDC.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxGestLien.h"
#include "gfx/CGfxGestVue.h"
#include "gfx/CGfxLien.h"
#include "gfx/CGfxNumBlock.h"
#include "gfx/CGfxPixmap.h"
#include "gfx/CIhmZone.h"
#include "gfx/GfxBlockGraphics.h"
#include "gfx/GfxGeometry.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

// Block type numbers handed to Make. The tests rely on what each type gives: the first pin of 33
// carries a number and that of 35 a bit, the first pin of 38 is an input, and 42 has pins on its
// top and bottom.
constexpr u16 kAnd = 2;
constexpr u16 kAnalogInput = 33;
constexpr u16 kDiscreteInput = 35;
constexpr u16 kDiscreteOutput = 38;
constexpr u16 kInitialStep = 42;

/// A pin that shows what its value label would say.
class CPinProbe : public CGfxConnexion
{
public:
    using CGfxConnexion::ValueText;
};

// Builds real blocks and their graphics around one fake document, view and grid. SetUp points the
// program's globals at members of the fixture and TearDown clears them, since each test gets a new
// fixture. Blocks are locals of the test body and die before TearDown, while their frames stay in
// m_frames until the fixture itself is destroyed.
class GfxBlockGraphicsTest : public FctTypeTest
{
protected:
    void SetUp() override
    {
        FctTypeTest::SetUp();
        // Pixmaps need a QGuiApplication, so this comes before the bitmap loader is registered.
        GfxTestEnsureApplication();
        FctSetTypeGraphics(&m_typeGraphics);
        FctSetBitmapLoader(&m_loader);
        GfxSetForcingDialogs(&m_dialogs);
        GfxSetActiveDocument(&m_document);
        m_view.m_document = &m_document;
        m_view.m_grid = &m_grid;
        // The view already has its document and grid when the container receives it.
        m_container.SetView(&m_view);
        m_container.SetMaskZone(&m_zone);
    }
    void TearDown() override
    {
        // Emptied first, while the frames it shows still exist and the document and loader are
        // still registered.
        m_container.RemoveAll();
        GfxSetActiveDocument(nullptr);
        GfxSetForcingDialogs(nullptr);
        FctSetBitmapLoader(nullptr);
        FctSetTypeGraphics(nullptr);
        FctTypeTest::TearDown();
    }

    /// The frame of a new block, placed and shown in the view with its pins and labels.
    CGfxFonction* Show(CFctBase& block, POINT at)
    {
        // The new frame is a bare pointer until m_frames takes it at the end of this method.
        CGfxFonction* frame = GfxCreateGraphics(block);
        frame->MoveTo(at);
        m_container.Add(frame);
        // The pins and labels are used long after this local list is gone, so the list is made
        // with false and does not delete them.
        CBaseGestObjet hanging(false);
        // Type 0 collects the pins and both labels in one pass, where Hanging below asks for a
        // single class.
        BaseCollectSubscribers(frame, &hanging, 1, 0);
        // GetNext returns the current object and moves the position on, so the loop needs no step
        // of its own.
        for (POSITION position = hanging.GetHeadPosition(); position != nullptr;)
        {
            m_container.Add(hanging.GetNext(position));
        }
        // The vector owns the frame from here. Its growth moves the smart pointers, not the
        // frames, so the returned pointer stays good for the whole test.
        m_frames.emplace_back(frame);
        return frame;
    }
    // Finds the graphics of one class subscribed to a frame or a block, by collecting subscribers
    // and casting each one. T must be the C++ class that goes with the type: a mismatch puts null
    // pointers in the result instead of shortening it.
    template <typename T> std::vector<T*> Hanging(CBaseObjet& publisher, TYPE_OBJET type)
    {
        CBaseGestObjet collected(false);
        BaseCollectSubscribers(&publisher, &collected, 1, type);
        std::vector<T*> found;
        for (POSITION position = collected.GetHeadPosition(); position != nullptr;)
        {
            found.push_back(dynamic_cast<T*>(collected.GetNext(position)));
        }
        return found;
    }

    // Members are destroyed in reverse order: m_frames goes first, while the container, view,
    // document and loader declared above it still exist.
    CGfxTypeGraphics m_typeGraphics;
    CGfxPixmapLoader m_loader;
    CFakeForcingDialogs m_dialogs;
    CFakeGfxDocument m_document;
    CFakeGfxView m_view;
    CFakeGfxGrid m_grid;
    CIhmZone m_zone;
    CGfxGestVue m_container;
    /// Frames made by the test; deleting one outside an FBD view leaves its block.
    std::vector<std::unique_ptr<CGfxFonction>> m_frames;
};

TEST_F(GfxBlockGraphicsTest, CreateGraphicsGivesAFrameWithPinsNumberLabelAndComment)
{
    auto block = Make(kAnd);
    ASSERT_NE(block, nullptr);
    CGfxFonction* frame = GfxCreateGraphics(*block);
    m_frames.emplace_back(frame);
    int width = 0;
    int height = 0;
    block->GetSize(width, height);
    EXPECT_EQ(frame->GetBlock(), block.get());
    // The frame has not been moved, so its logical rectangle starts at the origin and has exactly
    // the size the block reports.
    EXPECT_EQ(frame->GetLogicalRect(), (RECT{0, 0, width, height}));
    const auto pins = Hanging<CGfxConnexion>(*frame, GfxClass::kConnexion);
    EXPECT_EQ(pins.size(),
              static_cast<std::size_t>(block->GetInputCount() + block->GetOutputCount()));
    for (CGfxConnexion* pin : pins)
    {
        EXPECT_EQ(pin->GetBlock(), block.get());
        const RECT rect = pin->GetLogicalRect();
        EXPECT_EQ(GfxWidth(rect), 6);
        EXPECT_EQ(GfxHeight(rect), 11);
        // An input ends at -1, just short of the frame's left edge at 0; an output starts at the
        // frame's width.
        EXPECT_EQ(pin->IsInput() ? rect.right : rect.left, pin->IsInput() ? -1 : width)
            << "inputs left of the frame, outputs right of it";
    }
    const auto numbers = Hanging<CGfxNumBlock>(*frame, GfxClass::kNumBlock);
    const auto comments = Hanging<CGfxComment>(*frame, GfxClass::kComment);
    // These two stop the test on failure because element 0 is read next.
    ASSERT_EQ(numbers.size(), 1u);
    ASSERT_EQ(comments.size(), 1u);
    EXPECT_EQ(numbers[0]->GetFollowedFrame(), frame);
    EXPECT_EQ(comments[0]->GetFollowedFrame(), frame);
    EXPECT_EQ(numbers[0]->GetText(), block->GetLabel(true));
    // Both labels subscribe to the block as well as to the frame, so either one leads to them.
    EXPECT_EQ(Hanging<CGfxNumBlock>(*block, GfxClass::kNumBlock).size(), 1u);
    EXPECT_EQ(Hanging<CGfxComment>(*block, GfxClass::kComment).size(), 1u);
}

TEST_F(GfxBlockGraphicsTest, NumberLabelSitsCentredOnTheFrameTop)
{
    auto block = Make(kAnd);
    CGfxFonction* frame = Show(*block, POINT{120, 240});
    CGfxNumBlock* number = Hanging<CGfxNumBlock>(*frame, GfxClass::kNumBlock).at(0);
    const RECT label = number->GetRect();
    const RECT box = frame->GetRect();
    EXPECT_EQ(label.bottom, box.top);
    // The division drops the half: a frame 5 wider than its label puts the label 2 to the right of
    // the frame's left edge.
    EXPECT_EQ(label.left - box.left, (GfxWidth(box) - GfxWidth(label)) / 2);
}

TEST_F(GfxBlockGraphicsTest, OccupancyKindsByBlockKindAndTerminal)
{
    CGfxFonction empty;
    EXPECT_EQ(empty.GetOccupancyKind(), 0u) << "no block";
    // "free" is the kind without a terminal on the frame, "bound" the kind with one. Binding
    // changes the kind of the input and output blocks, while kAnd keeps the same value in both.
    struct Case
    {
        u16 type;
        u32 free;
        u32 bound;
    } cases[] = {{kDiscreteInput, 0x100000, 0x40000},
                 {kDiscreteOutput, 0x200000, 0x80000},
                 {kAnd, 0x40000020, 0x40000020}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        auto block = Make(c.type);
        CGfxFonction* frame = GfxCreateGraphics(*block);
        m_frames.emplace_back(frame);
        EXPECT_EQ(frame->GetOccupancyKind(), c.free);
        // A plain graphic object with the terminal's type is enough, as the kind changes on its
        // subscription alone.
        CGfxObjet terminal;
        terminal.SetType(GfxClass::kPlotES);
        BaseSubscribe(&terminal, frame);
        EXPECT_EQ(frame->GetOccupancyKind(), c.bound);
        // The terminal dies at the end of this pass while the frame lives on in m_frames, so it
        // must unsubscribe. The check after it shows that the kind follows the present
        // subscriptions and is not remembered.
        BaseUnsubscribe(&terminal, frame);
        EXPECT_EQ(frame->GetOccupancyKind(), c.free);
    }
}

TEST_F(GfxBlockGraphicsTest, FrameRecordCarriesItsBlockOnlyInAPayload)
{
    auto block = Make(kAnd);
    CGfxFonction* frame = GfxCreateGraphics(*block);
    m_frames.emplace_back(frame);
    const std::vector<u8> file = GfxWriteRecord(*frame, CBaseBuffer::kPurposeFile);
    // 44 bytes in all.
    EXPECT_EQ(file.size(), 8u + 35u + 1u) << "root record and picture index";
    const std::vector<u8> payload = GfxWriteRecord(*frame, CBaseBuffer::kPurposePayload);
    // Guarantees that the 8 bytes compared below, after the first 44, exist in the payload; a
    // shorter one stops the test before reading past its end.
    ASSERT_GT(payload.size(), file.size() + 8);
    // The payload starts with the very bytes of the file form, and the block's record follows
    // them.
    EXPECT_TRUE(std::equal(file.begin(), file.end(), payload.begin()));
    const std::vector<u8> blockHead = CGfxBytes().U32(0x20000004).U32(block->GetId()).Get();
    EXPECT_TRUE(std::equal(blockHead.begin(), blockHead.end(), payload.begin() + file.size()));
    CGfxFonction copy;
    // The read must consume the whole record, picture index included.
    EXPECT_EQ(GfxReadRecord(copy, file, CBaseBuffer::kPurposeFile), file.size());
    EXPECT_EQ(copy.GetRect(), frame->GetRect());
}

TEST_F(GfxBlockGraphicsTest, FlatShapeIsDrawnTwoHighAndAThinPenAtHalfZoomIsOnePixel)
{
    CGfxTestCanvas canvas(60, 60);
    CGfxDC dc(canvas.Painter());
    CGfxForme shape;
    shape.SetSize(POINT{30, 1});
    shape.MoveTo(POINT{10, 10});
    shape.SetNoFill(true);
    shape.Draw(dc);
    // The height of 1 becomes 2, so the bottom is 10 + 2 = 12; the width of 30 is kept and the
    // right is 40.
    EXPECT_EQ(shape.GetLogicalRect(), (RECT{10, 10, 40, 12}));
    CGfxForme half;
    half.SetSize(POINT{40, 40});
    // Halves the size to 20 by 20. The position set afterwards is not halved, so the shape starts
    // at 30.
    half.Rescale(1, 2);
    half.MoveTo(POINT{30, 30});
    half.SetNoFill(true);
    half.Draw(dc);
    // The ink covers both shapes, but the first ends before x = 40, so the right edge found
    // belongs to the half-size one: 30 + 20 - 1 = 49.
    const QRect ink = canvas.InkBounds();
    EXPECT_EQ(ink.right(), 30 + 20 - 1) << "not shrunk, one pixel";
}

TEST_F(GfxBlockGraphicsTest, TimerFacesAreDrawnInsideTheirFrames)
{
    // Every timer and totaliser, with and without an external setpoint: the frame draws its
    // picture, and nothing of it lands outside the frame, where the pins and links are.
    for (const u16 type : {6, 8, 24, 26, 90, 91, 92, 93, 94})
    {
        SCOPED_TRACE(type);
        auto block = Make(type);
        ASSERT_NE(block, nullptr);
        CGfxFonction* frame = GfxCreateGraphics(*block);
        m_frames.emplace_back(frame);
        // Leaves a margin on the left and above, so that ink spilling out there would still land
        // on the canvas and be seen.
        frame->MoveTo(POINT{60, 40});
        const RECT box = frame->GetRect();
        CGfxTestCanvas canvas(200, 200);
        CGfxDC dc(canvas.Painter());
        frame->Draw(dc);
        const QRect ink = canvas.InkBounds();
        EXPECT_GE(ink.left(), box.left);
        EXPECT_GE(ink.top(), box.top);
        // The right and bottom of a RECT lie one past its last pixel, hence left plus width and
        // not the last inked column.
        EXPECT_LE(ink.left() + ink.width(), box.right);
        EXPECT_LE(ink.top() + ink.height(), box.bottom);
        // Pixels of a one-pixel outline, less the four corners counted twice: a 50 by 40 frame
        // gives 2 * 90 - 4 = 176. The count below leaves the outline out and must exceed a quarter
        // of this, here 44, so the bar grows with the frame.
        const int outline = 2 * (GfxWidth(box) + GfxHeight(box)) - 4;
        EXPECT_GT(canvas.CountNonWhite(box.left + 1, box.top + 1, box.right - 1, box.bottom - 1),
                  outline / 4)
            << "the face is drawn inside the outline";
        if (type == 6)
        {
            canvas.Save("gfx_timer_frame");
        }
    }
}

TEST_F(GfxBlockGraphicsTest, PinsOnTheTopAndBottomOfAStep)
{
    auto block = Make(kInitialStep);
    ASSERT_NE(block, nullptr);
    CGfxFonction* frame = GfxCreateGraphics(*block);
    m_frames.emplace_back(frame);
    // Without these flags the loop would pass even if the step had no pin on its top or bottom.
    bool sawTop = false;
    bool sawBottom = false;
    for (CGfxConnexion* pin : Hanging<CGfxConnexion>(*frame, GfxClass::kConnexion))
    {
        const char side = pin->GetSide();
        if (side == 'U' || side == 'D')
        {
            sawTop |= side == 'U';
            sawBottom |= side == 'D';
            EXPECT_EQ(GfxWidth(pin->GetRect()), 11);
            EXPECT_EQ(GfxHeight(pin->GetRect()), 8);
            const RECT pinRect = pin->GetPinRect();
            EXPECT_EQ(pinRect.top, pin->GetRect().top - 1) << "lengthened along its axis";
            EXPECT_EQ(pinRect.left, pin->GetRect().left);
            EXPECT_EQ(pin->GetSignalKind(), GfxSignal::kStepToken);
            // The anchor is the middle of the bottom edge for top and bottom pins alike. With left
            // 10 and right 21, x is 31 / 2 = 15.
            EXPECT_EQ(pin->GetAnchor(), (POINT{(pin->GetRect().left + pin->GetRect().right) / 2,
                                               pin->GetRect().bottom}));
        }
    }
    EXPECT_TRUE(sawTop);
    EXPECT_TRUE(sawBottom);
}

TEST_F(GfxBlockGraphicsTest, PinAtAQuarterIsTwoByTwo)
{
    auto block = Make(kAnd);
    CGfxFonction* frame = GfxCreateGraphics(*block);
    m_frames.emplace_back(frame);
    CGfxConnexion* pin = Hanging<CGfxConnexion>(*frame, GfxClass::kConnexion).at(0);
    // A 6 by 11 pin at a quarter would be 1 by 2 by whole division, or 2 by 3 if rounded; 2 by 2
    // is what the pin must keep.
    pin->Rescale(1, 4);
    EXPECT_EQ(GfxWidth(pin->GetRect()), 2);
    EXPECT_EQ(GfxHeight(pin->GetRect()), 2);
}

TEST_F(GfxBlockGraphicsTest, ValueLabelsBySignal)
{
    CPinProbe probe;
    EXPECT_EQ(probe.ValueText(GfxSignal::kBit, 1, false), "ON");
    EXPECT_EQ(probe.ValueText(GfxSignal::kBit, 0, false), "OFF");
    // The third argument switches a bit to the wording of a step.
    EXPECT_EQ(Utf8(probe.ValueText(GfxSignal::kBit, 1, true)), "Etape active");
    // The 16-bit word is read as signed, so 0xFFFF is -1 and not 65535.
    EXPECT_EQ(probe.ValueText(GfxSignal::kNumber, 0xFFFF, false), "-1");
    EXPECT_EQ(probe.ValueText(GfxSignal::kNumber, 1234, false), "1234");
    EXPECT_EQ(probe.ValueText(GfxSignal::kStepToken, 1, false), "");
}

TEST_F(GfxBlockGraphicsTest, UnconnectedInputShowsNoValueAndIgnoresClicks)
{
    auto output = Make(kDiscreteOutput);
    CGfxFonction* frame = Show(*output, POINT{300, 120});
    CGfxConnexion* input = Hanging<CGfxConnexion>(*frame, GfxClass::kConnexion).at(0);
    ASSERT_TRUE(input->IsInput());
    // With the simulation mode in both the document and the call, the missing link is what remains
    // to make the click do nothing.
    m_document.m_mode = IGfxDocument::kModeSimulation;
    EXPECT_FALSE(input->IsConnected());
    input->UpdateState(1, IGfxDocument::kModeSimulation);
    EXPECT_TRUE(m_document.m_forcingChanges.empty());
    EXPECT_TRUE(m_dialogs.m_permanentProposals.empty());
}

TEST_F(GfxBlockGraphicsTest, ChangeValueByTypeForceStateAndAnswer)
{
    auto input = Make(kDiscreteInput);
    auto analog = Make(kAnalogInput);
    CGfxFonction* bitFrame = Show(*input, POINT{60, 60});
    CGfxFonction* wordFrame = Show(*analog, POINT{60, 200});
    CGfxConnexion* bit = Hanging<CGfxConnexion>(*bitFrame, GfxClass::kConnexion).at(0);
    CGfxConnexion* word = Hanging<CGfxConnexion>(*wordFrame, GfxClass::kConnexion).at(0);
    ASSERT_EQ(bit->GetSignalKind(), GfxSignal::kBit);
    ASSERT_EQ(word->GetSignalKind(), GfxSignal::kNumber);
    m_document.m_mode = IGfxDocument::kModeSimulation;
    // Type 1 is a click and type 2 a forcing; "force" is the state the pin has beforehand. A
    // forced pin ignores a click without opening a dialog, but a forcing still asks, as the last
    // row shows with state 2. Bits ask through the permanent dialog, numbers through the analogue
    // one.
    struct Case
    {
        const char* name;
        CGfxConnexion* pin;
        int type;
        s32 force;
        bool confirm;
        bool noDialog;
        std::size_t permanentAsked;
        std::size_t analogueAsked;
        bool written;
    } cases[] = {
        {"bit click", bit, 1, 0, true, false, 0, 0, true},
        {"forced bit ignores a click", bit, 1, 2, true, false, 0, 0, false},
        {"bit forcing asks", bit, 2, 0, true, false, 1, 0, true},
        {"bit forcing cancelled sends nothing", bit, 2, 0, false, false, 1, 0, false},
        {"bit forcing without dialog", bit, 2, 0, true, true, 0, 0, true},
        {"number click asks", word, 1, 0, true, false, 0, 1, true},
        {"forced number ignores a click", word, 1, 1, true, false, 0, 0, false},
        {"number forcing cancelled", word, 2, 2, false, false, 0, 1, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A fresh fake drops the proposals recorded by the previous row. It is assigned in place,
        // so the address registered in SetUp remains valid.
        m_dialogs = CFakeForcingDialogs();
        m_dialogs.m_confirm = c.confirm;
        m_document.m_forcingChanges.clear();
        c.pin->SetForceState(c.force);
        c.pin->ChangeValue(c.type, IGfxDocument::kModeSimulation, c.noDialog);
        EXPECT_EQ(m_dialogs.m_permanentProposals.size(), c.permanentAsked);
        EXPECT_EQ(m_dialogs.m_analogueAsked.size(), c.analogueAsked);
        // A written value reports a forcing change twice, true and then false; a refused or
        // cancelled one reports nothing.
        const std::vector<bool> expected =
            c.written ? std::vector<bool>{true, false} : std::vector<bool>{};
        EXPECT_EQ(m_document.m_forcingChanges, expected);
    }
    m_dialogs = CFakeForcingDialogs();
    // The last row left this pin forced with state 2 and the dialog cancelling; both are reset
    // before the limits are checked.
    word->SetForceState(0);
    word->ChangeValue(2, IGfxDocument::kModeSimulation, false);
    ASSERT_EQ(m_dialogs.m_analogueAsked.size(), 1u);
    EXPECT_EQ(m_dialogs.m_analogueAsked[0].minimum, 0) << "the 10-bit input narrows it";
    // Ten bits give 0 to 2^10 - 1 = 1023.
    EXPECT_EQ(m_dialogs.m_analogueAsked[0].maximum, 1023);
}

TEST_F(GfxBlockGraphicsTest, TheSixtyFifthTargetIsRefusedWithTheModelsMessage)
{
    auto source = Make(kDiscreteInput);
    CGfxFonction* sourceFrame = Show(*source, POINT{24, 24});
    CGfxConnexion* output = Hanging<CGfxConnexion>(*sourceFrame, GfxClass::kConnexion).at(0);
    // Declared before the links, so that if an assertion ends the test early the links are
    // destroyed first, while the source and target blocks still exist.
    std::vector<std::unique_ptr<CFctBase>> targets;
    std::vector<std::unique_ptr<CGfxLien>> links;
    for (int i = 0; i < 65; ++i)
    {
        targets.push_back(Make(kDiscreteOutput));
        CGfxFonction* frame = Show(*targets.back(), POINT{240, 24 + 48 * i});
        CGfxConnexion* input = Hanging<CGfxConnexion>(*frame, GfxClass::kConnexion).at(0);
        CGfxLien* link = GfxNewLink(output, input, true);
        // Indexes 0 to 63 are the 64 accepted targets; index 64 is the sixty-fifth.
        if (i < 64)
        {
            ASSERT_NE(link, nullptr) << i;
            EXPECT_TRUE(input->IsConnected());
            links.emplace_back(link);
        }
        else
        {
            // A refusal leaves nothing half made: no link is returned and the input stays
            // unconnected.
            EXPECT_EQ(link, nullptr);
            EXPECT_FALSE(input->IsConnected());
        }
    }
    ASSERT_FALSE(Messages().empty());
    EXPECT_NE(Messages().back().find("Impossible de modifier le graphe"), std::string::npos);
    EXPECT_EQ(source->GetOutputLinks(0)->count, 64);
    // Done while the source is alive, so that its count can be read back.
    links.clear();
    EXPECT_EQ(source->GetOutputLinks(0)->count, 0) << "deleting the links unwires the model";
}

TEST_F(GfxBlockGraphicsTest, CreateLinkGraphicLinksTheWiredPins)
{
    auto source = Make(kDiscreteInput);
    auto target = Make(kDiscreteOutput);
    CGfxFonction* sourceFrame = Show(*source, POINT{24, 24});
    CGfxFonction* targetFrame = Show(*target, POINT{240, 96});
    CGfxConnexion* output = Hanging<CGfxConnexion>(*sourceFrame, GfxClass::kConnexion).at(0);
    CGfxConnexion* input = Hanging<CGfxConnexion>(*targetFrame, GfxClass::kConnexion).at(0);
    std::unique_ptr<CGfxLien> wiring(GfxNewLink(output, input, true));
    ASSERT_NE(wiring, nullptr);
    // Taken while the link exists; the new graphic is later built from this model record.
    const SBlocSource* record = target->GetInputSource(0);
    // The graphic goes, the model keeps the wiring: as after a load.
    CGfxGestLien* set = output->GetLinkSet();
    // The link leaves the set and drops its subscriptions before it is deleted. Deleting a link
    // that is still attached unwires the model, as the previous test shows, and there would be no
    // wiring left to draw.
    set->Remove(wiring.get());
    BaseUnsubscribeFromAll(wiring.get());
    wiring.reset();
    // Made with false because the pins belong to their frames' graphics and must outlive this
    // list.
    CBaseGestObjet pins(false);
    pins.Add(output);
    pins.Add(input);
    std::unique_ptr<CGfxLien> made(
        GfxCreateLinkGraphic(pins, source->GetOutputLinks(0), nullptr, record));
    ASSERT_NE(made, nullptr);
    // Each end is found among the pins offered: the source from the block's output links, the
    // destination from the target's input record.
    EXPECT_EQ(made->GetSource(), output);
    EXPECT_EQ(made->GetDestination(), input);
    // Without the source's output links nothing is made, even though the input record is given.
    EXPECT_EQ(GfxCreateLinkGraphic(pins, nullptr, nullptr, record), nullptr);
}

} // namespace
