// Guards what a payload of the selection takes: a frame bound to a terminal is seen, and while
// the macros are locked a selected macro is replaced by a frame around the "*NOK*" stand-in of
// the block's size (the set owns those texts; the member left is not deleted); a user's own
// text "*NOK*" is never taken for a stand-in. A payload of two framed pins and their link, read
// back through the stream loader, gives the selection set with its origin, zoom and frames in
// order, and the link set with its link between the copies of the pins, textual as it was but
// without its label (a payload's label comes from the pin names).
#include "FctTestBlock.h"
#include "GfxFakes.h"

#include "base/BaseLoader.h"
#include "base/BaseSubscriptions.h"
#include "base/CBaseBuffer.h"
#include "base/CBaseObjectIdMap.h"
#include "gfx/CGfxConnexion.h"
#include "gfx/CGfxFonction.h"
#include "gfx/CGfxGestLien.h"
#include "gfx/CGfxGestSelection.h"
#include "gfx/CGfxLien.h"
#include "gfx/CGfxPlotES.h"
#include "gfx/CGfxSelection.h"
#include "gfx/CGfxTexte.h"
#include "gfx/GfxDeferredDelete.h"
#include "gfx/GfxRegistration.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

struct SFramedBlock
{
    SFramedBlock(u16 type, const SModeleLogique* model) : block(type, model)
    {
        block.AllocBlocDiagramme();
        BaseSubscribe(&block, &frame);
        frame.MoveTo(POINT{100, 50});
        selection.reset(GfxNewSelection(nullptr, 0));
        selection->Attach(frame);
    }
    CTestBlock block;
    CGfxFonction frame;
    std::unique_ptr<CGfxSelection> selection;
};

TEST(GfxPayloadTest, LockedMacroBecomesARejectedText)
{
    const auto model = MakeModel(0xFB01, "MACRO", {{"I1L_E1"}}, {{"O1R_S1"}}, {}, {});
    SFramedBlock macro(0xFB01, model.get());
    CGfxGestSelection set;
    set.Add(macro.selection.get());
    CFakeGfxView view;
    view.m_numerator = 3;
    view.m_denominator = 2;
    set.MarkRejectedBlocks(&view);
    ASSERT_EQ(set.GetCount(), 1u);
    auto* replacement = dynamic_cast<CGfxSelection*>(set.GetHead());
    ASSERT_NE(replacement, nullptr);
    EXPECT_NE(replacement, macro.selection.get()) << "the member left the set";
    EXPECT_EQ(replacement->GetZoomNum(), 3);
    auto* text = dynamic_cast<CGfxTexte*>(GfxGetFirstSubscriber(replacement));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), kGfxRejectedStandIn);
    EXPECT_TRUE(GfxIsRejectedStandIn(*text));
    int width = 0;
    int height = 0;
    macro.block.GetSize(width, height);
    EXPECT_EQ(text->GetLogicalRect().right - text->GetLogicalRect().left, width);
    set.DeleteAll();
}

TEST(GfxPayloadTest, OtherBlocksStayAndATerminalBindingIsSeen)
{
    const auto model = MakeModel(2, "AND", {{"I1L_E1"}}, {{"O1R_S1"}}, {}, {});
    SFramedBlock gate(2, model.get());
    CGfxGestSelection set;
    set.Add(gate.selection.get());
    set.MarkRejectedBlocks(nullptr);
    EXPECT_EQ(set.GetHead(), gate.selection.get());
    EXPECT_FALSE(set.HasTerminalBoundBlock());
    std::unique_ptr<CGfxPlotES> terminal(GfxNewPlotES(POINT{0, 0}, CGfxPlotES::kSize));
    BaseSubscribe(terminal.get(), &gate.frame);
    EXPECT_TRUE(set.HasTerminalBoundBlock());
    BaseUnsubscribe(terminal.get(), &gate.frame);
    set.RemoveAll();
}

/// The objects made by a load, found by their identifiers; deleted with the fixture.
class GfxPayloadLoadTest : public ::testing::Test
{
protected:
    void SetUp() override { GfxRegisterObjectTypes(); }
    void TearDown() override
    {
        // The selection set lets its frames go; a pin takes its link set and links along; the
        // subscriber lists stay the registry's.
        GfxFlushDeferredDeletes();
        for (CGfxGestSelection* set : Loaded<CGfxGestSelection>())
        {
            set->RemoveAll();
            delete set;
        }
        std::vector<u32> ids;
        for (CGfxObjet* graphic : Loaded<CGfxObjet>())
        {
            ids.push_back(graphic->GetId());
        }
        for (u32 id : ids)
        {
            delete g_ObjectsById.Find(id);
        }
        GfxFlushDeferredDeletes();
        GfxUnregisterObjectTypes();
    }

    /// The set's clipboard body, read back through the loader.
    void WriteAndLoad(CGfxGestSelection& set)
    {
        std::vector<u8> block(1 << 16);
        CBaseBuffer writer(true, CBaseBuffer::kPurposePayload);
        writer.SetVersionByte(2, 3);
        writer.SetVersionByte(3, 32);
        writer.Attach(block.data(), static_cast<u32>(block.size()));
        ASSERT_TRUE(set.SerializeWithGraphics(writer));
        block.resize(writer.GetPosition());
        m_firstLoaded = g_NextObjectId + 1;
        CBaseBuffer reader(false, CBaseBuffer::kPurposePayload);
        reader.SetVersionByte(2, 3);
        reader.SetVersionByte(3, 32);
        reader.Attach(block.data(), static_cast<u32>(block.size()));
        BaseLoadObjects(reader, 0, nullptr);
        BaseEndLoad(reader);
        GfxFlushDeferredDeletes();
    }

    template <typename T> std::vector<T*> Loaded() const
    {
        std::vector<T*> found;
        for (u32 id = m_firstLoaded; id != 0 && id <= g_NextObjectId; ++id)
        {
            if (auto* object = dynamic_cast<T*>(g_ObjectsById.Find(id)))
            {
                found.push_back(object);
            }
        }
        return found;
    }

    u32 m_firstLoaded = 0;
};

TEST_F(GfxPayloadLoadTest, FramedPinsBringTheirLinkSetAndTheSelectionSetBack)
{
    CGfxConnexion source;
    source.SetKind(CGfxConnexion::kOutput);
    source.SetIndex(3);
    source.SetSize(POINT{6, 11});
    CGfxConnexion destination;
    destination.SetKind(CGfxConnexion::kInput);
    destination.MoveTo(POINT{100, 0});
    destination.SetSize(POINT{6, 11});
    std::unique_ptr<CGfxLien> link(GfxNewLink(&source, &destination, false));
    source.GetLinkSet()->SetWired(false);
    source.GetLinkSet()->SetLabel("PUMP");
    std::unique_ptr<CGfxSelection> sourceFrame(GfxNewSelection(nullptr, 0));
    sourceFrame->Attach(source);
    std::unique_ptr<CGfxSelection> destinationFrame(GfxNewSelection(nullptr, 0));
    destinationFrame->Attach(destination);
    CGfxGestSelection set;
    set.Add(sourceFrame.get());
    set.Add(destinationFrame.get());
    set.SetOrigin(POINT{-3, 77});
    set.SetZoomBytes(3, 2);

    WriteAndLoad(set);
    set.RemoveAll();

    const auto sets = Loaded<CGfxGestSelection>();
    ASSERT_EQ(sets.size(), 1u);
    const CGfxGestSelection& copy = *sets[0];
    EXPECT_EQ(copy.GetOrigin(), (POINT{-3, 77}));
    EXPECT_EQ(copy.GetZoomNum(), 3);
    EXPECT_EQ(copy.GetZoomDen(), 2);
    ASSERT_EQ(copy.GetCount(), 2u);
    std::vector<CGfxConnexion*> framed;
    for (POSITION position = copy.GetHeadPosition(); position != nullptr;)
    {
        auto* frame = dynamic_cast<CGfxSelection*>(copy.GetNext(position));
        ASSERT_NE(frame, nullptr);
        EXPECT_NE(frame, sourceFrame.get());
        framed.push_back(dynamic_cast<CGfxConnexion*>(GfxGetFirstSubscriber(frame)));
        ASSERT_NE(framed.back(), nullptr);
    }
    EXPECT_EQ(framed[0]->GetKind(), CGfxConnexion::kOutput);
    EXPECT_EQ(framed[0]->GetIndex(), 3u);
    EXPECT_EQ(framed[1]->GetKind(), CGfxConnexion::kInput);

    const auto linkSets = Loaded<CGfxGestLien>();
    ASSERT_EQ(linkSets.size(), 1u);
    CGfxGestLien& linkSet = *linkSets[0];
    EXPECT_EQ(framed[0]->GetLinkSet(), &linkSet);
    EXPECT_FALSE(linkSet.IsWired());
    EXPECT_EQ(linkSet.GetLabel(), "");
    ASSERT_EQ(linkSet.GetCount(), 1u);
    auto* loadedLink = dynamic_cast<CGfxLien*>(linkSet.GetHead());
    ASSERT_NE(loadedLink, nullptr);
    EXPECT_NE(loadedLink, link.get());
    EXPECT_EQ(loadedLink->GetSource(), framed[0]);
    EXPECT_EQ(loadedLink->GetDestination(), framed[1]);
    EXPECT_EQ(Loaded<CGfxLien>().size(), 1u);
}

} // namespace
