// The macro view of a macro made from the FBD sheet, over views whose macro views are the real
// ones: its macro pins and their checks (one table), a spare pin joined to an inner pin making
// a new pin of the instance, and the document's lookup of the FBD view never finding it.
#include "ViewFixture.h"

#include "base/BaseSubscriptions.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGestFonction.h"
#include "fct/macro/CFctMacro.h"
#include "fct/macro/CFctMacroDef.h"
#include "gfx/CGfxConnexion.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxLien.h"
#include "gfx/CGfxMacroConnexion.h"
#include "gfx/GfxClassCodes.h"
#include "gfx/GfxViewTypes.h"
#include "ihm/views/IhmInputFlags.h"
#include "ihm/views/IhmViewFactory.h"
#include "ihm/views/fbd/CIhmEditView.h"
#include "ihm/views/fbd/CIhmMacroFrame.h"
#include "ihm/views/fbd/CIhmMacroView.h"

#include <QComboBox>
#include <QDir>

namespace
{

// Block type codes given to PlaceBlock. InnerGate also finds the copied gate by comparing with
// kAnd.
constexpr u16 kBitInput = 35;
constexpr u16 kAnd = 2;
constexpr u16 kBitOutput = 38;

/// Headless views whose macro views are the program's, taking the graphics a macro takes.
class CMacroViews : public CIhmHeadlessViews
{
public:
    CIhmViewObject* CreateMacroView(u32 controlId) override
    {
        // The document is set before the initial update, so owner must be filled in before the
        // first macro is created. AddView takes ownership of the view, and the pointer returned is
        // only borrowed.
        auto view = std::make_unique<CIhmMacroView>(controlId);
        view->SetProjectDocument(owner);
        view->OnInitialUpdate();
        return &AddView(std::move(view));
    }
    void MoveGraphicsToMacroView(CIhmViewObject& view, CBaseGestObjet& graphics) override
    {
        // The cast is unchecked: it holds because the macro views handed out by this class are
        // made by CreateMacroView.
        auto& macro = static_cast<CIhmMacroView&>(view);
        for (POSITION at = graphics.GetHeadPosition(); at != nullptr;)
        {
            // The graphics are added to the macro's list, and the list passed in is left as it is.
            macro.GetGraphics().Add(graphics.GetNext(at));
        }
    }
    void TakeGraphicsFromMacroView(CIhmViewObject& view, CBaseGestObjet& graphics) override
    {
        auto& macro = static_cast<CIhmMacroView&>(view);
        for (POSITION at = graphics.GetHeadPosition(); at != nullptr;)
        {
            // GetNext moves the position on before Remove runs. The loop walks the caller's list
            // while the removal is made in the macro view's list.
            macro.GetGraphics().Remove(graphics.GetNext(at));
        }
    }
    // Borrowed from the fixture, which sets it in SetUp as soon as the document exists.
    CIhmProjetDoc* owner = nullptr;
};

void Screenshot(QWidget& widget, const char* name)
{
    // The folder is created if needed, and a picture that can't be saved fails the test.
    QDir().mkpath(J9_SCREENSHOT_DIR);
    EXPECT_TRUE(widget.grab().save(QString(J9_SCREENSHOT_DIR "/") + name + ".png", "PNG"));
}

class MacroViewTest : public ViewTest
{
protected:
    // Builds a sheet with input, AND gate and output in a row, then turns the gate alone into a
    // macro. The views come first because the document attaches to them, and the document has to
    // be complete before blocks are placed.
    void SetUp() override
    {
        ViewTest::SetUp();
        views = std::make_unique<CMacroViews>();
        for (u32 type : {GfxViewType::kFbd, GfxViewType::kSupervision, GfxViewType::kFrontPanel})
        {
            std::unique_ptr<CIhmBaseView> view = IhmCreateView(type);
            view->OnInitialUpdate();
            views->AddView(std::move(view));
        }
        document = std::make_unique<CIhmProjetDoc>();
        document->Attach(*views, host, dialogs);
        views->owner = document.get();
        // These views were created before the document, so they get their pointer to it only now.
        // Later macro views get it in CreateMacroView.
        for (CIhmViewObject* view : views->GetViews())
        {
            static_cast<CIhmBaseView*>(view)->SetProjectDocument(document.get());
        }
        ASSERT_TRUE(document->OnNewDocument());
        document->InitialiseViews();
        fbd = dynamic_cast<CIhmEditView*>(document->FindEditView());
        ASSERT_NE(fbd, nullptr);
        ASSERT_TRUE(fbd->SetSheetSize(RECT{80, 20, 900, 600}));

        in = PlaceBlock(*document, *fbd, kBitInput, POINT{120, 96});
        gate = PlaceBlock(*document, *fbd, kAnd, POINT{336, 96});
        out = PlaceBlock(*document, *fbd, kBitOutput, POINT{600, 96});
        ASSERT_TRUE(in && gate && out);
        // Only input 0 of the gate is linked. Inputs 1 and 2 stay free, and the tests below use
        // them as targets inside the macro.
        Join(*fbd, Pin(*in, CGfxConnexion::kOutput), Pin(*gate, CGfxConnexion::kInput, 0));
        Join(*fbd, Pin(*gate, CGfxConnexion::kOutput), Pin(*out, CGfxConnexion::kInput));
        CGfxGestObjet objects(false);
        // With only the gate selected, both links cross the edge of the macro. They are what gives
        // it one linked input pin and one linked output pin.
        fbd->SelectObject(*gate);
        fbd->GetSelection().CollectSubscribers(objects, 3, 0);
        instance = fbd->CreateMacroFromSelection(objects, true, 0);
        ASSERT_NE(instance, nullptr);
        macro = dynamic_cast<CIhmMacroView*>(instance->GetMacroDef()->GetMacroView());
        ASSERT_NE(macro, nullptr);
        // Messages from the set-up are dropped, so a test sees only its own.
        sink.Clear();
    }
    void TearDown() override
    {
        // The views are emptied while the document still exists, then the document goes, and the
        // views it was attached to go last.
        for (CIhmViewObject* view : views->GetViews())
        {
            view->ResetContents();
        }
        document.reset();
        views.reset();
        ViewTest::TearDown();
    }

    // Collects the pins subscribed to the block's frame and returns the one matching both kind and
    // index, or null if there is none.
    static CGfxConnexion* Pin(CGfxFonction& frame, u32 kind, u32 index = 0)
    {
        CBaseGestObjet pins(false);
        BaseCollectSubscribers(&frame, &pins, 1, GfxClass::kConnexion);
        for (POSITION position = pins.GetHeadPosition(); position != nullptr;)
        {
            auto* pin = dynamic_cast<CGfxConnexion*>(pins.GetNext(position));
            if (pin->GetKind() == kind && pin->GetIndex() == index)
            {
                return pin;
            }
        }
        return nullptr;
    }
    static int Join(CIhmEditView& view, CGfxConnexion* from, CGfxConnexion* to)
    {
        EXPECT_TRUE(from && to);
        // CreateLink takes its other end from the view's start pin, so that is set first. It is
        // cleared afterwards so that the next link or check doesn't begin from an old pin.
        view.SetStartPin(from);
        const int answer = view.CreateLink(*to);
        view.SetStartPin(nullptr);
        return answer;
    }
    /// The macro pin of that kind, linked or spare, of the bit type.
    CGfxMacroConnexion* MacroPin(u32 kind, bool linked) const
    {
        // A pin counts as linked when it has a first link. The pins are read from the view on each
        // call, so a call after a new link sees the new state.
        for (CGfxMacroConnexion* pin : macro->GetMacroPins())
        {
            if (pin->GetKind() == kind && (pin->GetFirstLink() != nullptr) == linked &&
                pin->GetSignalKind() == 2)
            {
                return pin;
            }
        }
        return nullptr;
    }
    /// The inner copy of the gate, shown in the macro view.
    CGfxFonction* InnerGate() const
    {
        // Searches the graphics of the macro view, not those of the FBD sheet, and returns the
        // first frame whose block is an AND. Graphics that are not block frames, or have no block,
        // are passed over.
        for (POSITION at = macro->GetGraphics().GetHeadPosition(); at != nullptr;)
        {
            auto* frame = dynamic_cast<CGfxFonction*>(macro->GetGraphics().GetNext(at));
            if (frame != nullptr && frame->GetBlock() != nullptr &&
                frame->GetBlock()->GetType() == kAnd)
            {
                return frame;
            }
        }
        return nullptr;
    }

    // Owned here together with the document. The raw pointers further down are borrowed from these
    // two and are valid only until TearDown.
    std::unique_ptr<CMacroViews> views;
    CIhmHeadlessHost host;
    CIhmHeadlessDialogs dialogs;
    std::unique_ptr<CIhmProjetDoc> document;
    CIhmEditView* fbd = nullptr;
    CGfxFonction* in = nullptr;
    CGfxFonction* gate = nullptr;
    CGfxFonction* out = nullptr;
    CFctMacro* instance = nullptr;
    CIhmMacroView* macro = nullptr;
};

} // namespace

TEST_F(MacroViewTest, IsNeverTheFbdViewAndShowsTheMacroWithItsPins)
{
    // The macro view already exists at this point, so the lookup has a chance to pick the wrong
    // view.
    EXPECT_NE(document->FindEditView(), static_cast<CIhmViewObject*>(macro));
    EXPECT_EQ(macro->GetType(), 0x10004000u);
    EXPECT_EQ(macro->GetShownMacro(), instance);
    ASSERT_NE(InnerGate(), nullptr);
    EXPECT_NE(MacroPin(0, true), nullptr) << "the macro input";
    EXPECT_NE(MacroPin(1, true), nullptr) << "the macro output";
    EXPECT_NE(MacroPin(0, false), nullptr) << "a spare input";
    EXPECT_NE(MacroPin(1, false), nullptr) << "a spare output";
}

TEST_F(MacroViewTest, MacroPinChecks)
{
    CGfxFonction* inner = InnerGate();
    ASSERT_NE(inner, nullptr);
    struct SCase
    {
        const char* name;
        CGfxConnexion* start;
        CGfxConnexion* target;
        // The number of the expected message, or 0 when the link is allowed.
        unsigned message;
    };
    // The pins are looked up once, before the first check, so the table relies on no check adding
    // or removing one. The linked macro input is aimed at free input 1, so that the refusal comes
    // from the macro pin and not from an occupied target.
    const SCase cases[] = {
        {"macro input to macro output", MacroPin(0, false), MacroPin(1, false), 37659},
        {"a linked macro output", MacroPin(1, true), Pin(*inner, CGfxConnexion::kOutput), 37660},
        {"an exported output to a second macro output", MacroPin(1, false),
         Pin(*inner, CGfxConnexion::kOutput), 37661},
        {"a linked macro input", MacroPin(0, true), Pin(*inner, CGfxConnexion::kInput, 1), 37662},
        {"a spare macro input to a free inner input", MacroPin(0, false),
         Pin(*inner, CGfxConnexion::kInput, 1), 0},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.start && c.target);
        // Cleared for each case, so that the comparison below sees exactly one message, or none
        // for the allowed link.
        sink.Clear();
        macro->SetStartPin(c.start);
        // The answer is 1 for an allowed link and 0 for a refused one.
        EXPECT_EQ(macro->CheckLink(*c.target, true), c.message == 0 ? 1 : 0);
        if (c.message == 0)
        {
            EXPECT_TRUE(Messages().empty());
        }
        else
        {
            EXPECT_EQ(Messages(), (std::vector<std::string>{Text(c.message)}));
        }
        macro->SetStartPin(nullptr);
    }
}

TEST_F(MacroViewTest, ASpareInputJoinedToAnInnerPinIsANewPinOfTheInstance)
{
    CGfxFonction* inner = InnerGate();
    ASSERT_NE(inner, nullptr);
    const u8 inputsBefore = instance->GetInputCount();
    const size_t externals = instance->GetMacroDef()->GetExternalLinks().size();
    // The spare pin is aimed at input 1, since input 0 already carries the link from outside.
    ASSERT_EQ(Join(*macro, MacroPin(0, false), Pin(*inner, CGfxConnexion::kInput, 1)), 1);
    EXPECT_EQ(instance->GetMacroDef()->GetExternalLinks().size(), externals + 1);
    EXPECT_EQ(instance->GetInputCount(), inputsBefore + 1);
    // The pin just used now has a link and no longer matches, so finding one here means that
    // another spare has taken its place.
    EXPECT_NE(MacroPin(0, false), nullptr) << "a new spare input";
}

TEST_F(MacroViewTest, TheMacroFrameListsEachMacroAndOnlyMinimisesOnClose)
{
    CIhmMacroFrame frame(*document);
    frame.resize(700, 520);
    frame.show();
    // Showing the macro also makes it the current entry of the list, which holds one entry for the
    // single macro of the set-up.
    frame.SwitchView(*macro);
    ASSERT_EQ(frame.GetCombo().count(), 1);
    const CFctMacroDef* definition = instance->GetMacroDef();
    // The name is added only when there is one, so a macro without a name has no trailing dash.
    EXPECT_EQ(frame.GetCombo().itemText(0).toStdString(),
              definition->GetIdentifier() + " - " + instance->GetLabel(false) +
                  (definition->GetName().empty() ? "" : " - " + definition->GetName()));
    EXPECT_EQ(frame.GetCombo().currentIndex(), 0);
    EXPECT_TRUE(frame.GetPropertiesAction().isEnabled());
    Screenshot(frame, "fbd_macro_frame");
    // A refused close returns false. The frame stays alive and is minimised instead.
    EXPECT_FALSE(frame.close());
    EXPECT_TRUE(frame.isMinimized());
}

TEST_F(MacroViewTest, ALinkDrawnInTheMacroViewReachesTheInstance)
{
    CGfxFonction* inner = InnerGate();
    ASSERT_NE(inner, nullptr);
    CFctMacroDef* definition = instance->GetMacroDef();
    // Counts the links among a set of blocks. It is used on the definition and on the instance's
    // inner blocks, which are two separate sets.
    auto links = [](CFctGestFonction& blocks)
    {
        CBaseGestObjet found(true);
        blocks.CollectLinks(nullptr, &found, false);
        return found.GetCount();
    };
    const u32 before = links(instance->GetInnerBlocks());
    // Both sets start with the same number of links, so one expected value serves for both at the
    // end.
    ASSERT_EQ(before, links(*definition));
    // A link between two inner pins, drawn by the mouse: the instance follows at the release.
    CGfxConnexion* output = Pin(*inner, CGfxConnexion::kOutput);
    // Input 2 is free, so the link can be accepted.
    CGfxConnexion* input = Pin(*inner, CGfxConnexion::kInput, 2);
    ASSERT_TRUE(output && input);
    // Gives the macro view a window to work with while the mouse handlers are called directly. It
    // has to outlive both calls.
    CFakeViewWindow window(*macro);
    const RECT from = output->GetRect();
    const RECT to = input->GetRect();
    // Press and release are each aimed at the middle of a pin's rectangle, so the gesture doesn't
    // depend on where the pins are laid out.
    macro->HandleLButtonDown(IhmInput::kLeftButton,
                             POINT{(from.left + from.right) / 2, (from.top + from.bottom) / 2});
    macro->HandleLButtonUp(0, POINT{(to.left + to.right) / 2, (to.top + to.bottom) / 2});
    EXPECT_EQ(links(*definition), before + 1);
    // The gesture is made on the macro view alone, so this second count shows that the instance
    // received the link as well as the definition.
    EXPECT_EQ(links(instance->GetInnerBlocks()), before + 1);
}
