// Guards the ladder cells: the zones of a point that start a wire or a join, the link anchors
// the sheet hands out (never in the coil or comment column), every change of a cell word made
// through the grid's own operations with the neighbours' matching bits, contact kinds and coil
// variants, the keys, forcing, and the cell and comment records.

#include "GfxLadderFixture.h"
#include "GfxRecords.h"

#include "app/SAppSettings.h"
#include "base/CBaseException.h"
#include "gfx/GfxBlockGraphics.h"
#include "gfx/GfxGeometry.h"
#include "gfx/GfxLadderStyle.h"

#include <gtest/gtest.h>

namespace
{

using GfxLdCelluleTest = GfxLadderTest;

// At 1:1 a cell is 100 × 70 and column 0 starts at x 30, so cell (0, 0) covers x 30 to 129. The
// first half asks the cell for the zone of a point; the second asks the sheet, which may answer
// with another cell than the one under the point.
TEST_F(GfxLdCelluleTest, ZonesOfAPointAndTheLinkAnchors)
{
    Build(4);
    CGfxLdCellule& cell = Cell(0, 0);
    EXPECT_EQ(cell.GetLeftAnchor().x, 30);
    EXPECT_EQ(cell.GetLeftAnchor().y, 35);
    EXPECT_EQ(cell.GetRightAnchor().x, 129);
    EXPECT_EQ(cell.GetRightAnchor().y, 35);
    struct Case
    {
        const char* name;
        POINT point;
        // Zones 1, 2 and 4 have the values of the link bits for the wire, the join up and the join
        // down, all held by the cell itself. 8 and 16 are the joins above and below on the left
        // edge, which belong to the neighbour on the left.
        u32 zone;
    };
    // Both anchors lie at the height of the wire and still give 0, while (125, 35), four pixels in
    // from the right anchor, gives 1.
    const Case cases[] = {
        {"the left anchor", {30, 35}, 0},
        {"the right anchor", {129, 35}, 0},
        {"near the right edge, above", {125, 17}, 2},
        {"on the wire", {125, 35}, 1},
        {"near the right edge, below", {125, 52}, 4},
        {"near the left edge, above", {33, 17}, 8},
        {"near the left edge, below", {33, 52}, 16},
        {"in the middle, above", {80, 17}, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cell.ClassifyPoint(c.point), c.zone);
    }
    EXPECT_EQ(cell.GetHalf(POINT{80, 17}), 1);
    EXPECT_EQ(cell.GetHalf(POINT{80, 60}), 2);
    // Row 0 ends at y 70, so a point at 75 is in neither half.
    EXPECT_EQ(cell.GetHalf(POINT{80, 75}), 0);

    u32 zone = 0;
    // (133, 17) is three pixels inside cell 1, the left edge zone there. The sheet turns it into
    // cell 0 with zone 2, so a caller must work on the returned cell and zone, not on the cell it
    // finds under the point.
    EXPECT_EQ(m_sheet->HitLinkPoint(POINT{133, 17}, zone), &Cell(0, 0));
    EXPECT_EQ(zone, 2u) << "the left edge of cell 1 is the right edge of cell 0";
    EXPECT_EQ(m_sheet->HitLinkPoint(POINT{133, 52}, zone), &Cell(0, 0));
    EXPECT_EQ(zone, 4u);
    EXPECT_EQ(m_sheet->HitLinkPoint(POINT{80, 35}, zone), &Cell(0, 0));
    EXPECT_EQ(zone, 1u);
    EXPECT_EQ(m_sheet->HitLinkPoint(POINT{580, 35}, zone), nullptr) << "the coil column";
    EXPECT_EQ(m_sheet->HitLinkPoint(POINT{633, 17}, zone), nullptr)
        << "the left edge of the comment column is the coil's right edge";
    // Column 5 starts at 530. Its left edge is the right edge of contact column 4, so this point
    // is accepted although the coil column has no link of its own.
    EXPECT_EQ(m_sheet->HitLinkPoint(POINT{533, 17}, zone), &Cell(4, 0));
    EXPECT_EQ(m_sheet->HitLinkPoint(POINT{33, 17}, zone), nullptr) << "nothing left of column 0";
    EXPECT_EQ(m_sheet->HitLinkPoint(POINT{700, 35}, zone), nullptr) << "a comment cell";
    // A contact takes over the wire of its cell, so the middle no longer starts one, but a join
    // can still start at its right edge.
    Contact(1, 0, 0, 0);
    EXPECT_EQ(m_sheet->HitLinkPoint(POINT{180, 35}, zone), nullptr) << "the wire of an element";
    EXPECT_EQ(m_sheet->HitLinkPoint(POINT{225, 17}, zone), &Cell(1, 0));
}

// SetLinkBits changes the cell's own word and the matching half of a join in the row above or
// below. In a word 0x0001 is the wire, 0x4000 the join down and 0x8000 the join up. Cell() takes
// column then row, the grid's GetCell() row then column.
TEST_F(GfxLdCelluleTest, CellWordsChangeThroughTheGrid)
{
    struct Case
    {
        const char* name;
        u32 bits;
        bool on;
        u16 above;
        u16 here;
        u16 below;
    };
    // The last case adds them up: 7 is wire, up and down, so the cell holds 0x0001 + 0x4000 +
    // 0x8000 = 0xC001, the cell above gets the join down and the cell below the join up.
    const Case cases[] = {
        {"wire", CGfxLdCellule::kLinkWire, true, 0, 0x0001, 0},
        {"join down, with the cell below's join up", CGfxLdCellule::kLinkDown, true, 0, 0x4000,
         0x8000},
        {"join up, with the cell above's join down", CGfxLdCellule::kLinkUp, true, 0x4000, 0x8000,
         0},
        {"all three", 7, true, 0x4000, 0xC001, 0x8000},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new grid for each case, so that no bit left by the case before can satisfy a check.
        Build(5);
        Cell(2, 2).SetLinkBits(c.bits, c.on);
        EXPECT_EQ(m_grid->GetCell(1, 2), c.above);
        EXPECT_EQ(m_grid->GetCell(2, 2), c.here);
        EXPECT_EQ(m_grid->GetCell(3, 2), c.below);
        u32 bits = 0;
        EXPECT_TRUE(Cell(2, 2).GetLinkBits(&bits));
        EXPECT_EQ(bits, c.bits);
        // Taking the bits away must also clear both neighbours; a half left behind would be a join
        // known to one of its two cells only.
        Cell(2, 2).SetLinkBits(c.bits, false);
        EXPECT_EQ(m_grid->GetCell(1, 2), 0);
        EXPECT_EQ(m_grid->GetCell(2, 2), 0);
        EXPECT_EQ(m_grid->GetCell(3, 2), 0);
    }

    // No join past the grid's first or last rung.
    Build(2);
    Cell(0, 0).SetLinkBits(CGfxLdCellule::kLinkUp, true);
    Cell(0, 1).SetLinkBits(CGfxLdCellule::kLinkDown, true);
    EXPECT_EQ(m_grid->GetCell(0, 0), 0);
    EXPECT_EQ(m_grid->GetCell(1, 0), 0);

    // Clear takes the neighbours' joins towards the cell with it, or leaves them.
    Build(5);
    Cell(3, 2).SetLinkBits(7, true);
    // With false just the cell's own word becomes 0. Rows 1 and 3 keep their halves, 0x4000 and
    // 0x8000, now pointing at an empty cell; the default call further down removes those too.
    Cell(3, 2).Clear(false);
    EXPECT_EQ(m_grid->GetCell(2, 3), 0);
    EXPECT_EQ(m_grid->GetCell(1, 3), 0x4000);
    EXPECT_EQ(m_grid->GetCell(3, 3), 0x8000);
    Cell(3, 2).SetLinkBits(7, true);
    Cell(3, 2).Clear();
    EXPECT_EQ(m_grid->GetCell(1, 3), 0);
    EXPECT_EQ(m_grid->GetCell(3, 3), 0);
}

// The space key acts by what the cell holds: it toggles the negation of a contact and steps a coil
// to the next bit input of its block. The coil's step shows in its code, the contact's negation in
// a separate bit of the word.
TEST_F(GfxLdCelluleTest, ContactKindAndCoilVariants)
{
    Build(3);
    CFctBase* i3 = Contact(0, 1, 2, 0);
    CGfxLdCellule& contact = Cell(0, 1);
    EXPECT_EQ(m_grid->GetCellCode(1, 0), 4) << "I3's contact";
    EXPECT_TRUE(contact.IsDirect());
    // Read after the contact is placed, so that the check below counts the key press alone.
    const int changes = m_document.m_elementsChanged;
    contact.OnKey(' ');
    EXPECT_TRUE(m_grid->IsNegated(1, 0)) << "bit 10";
    EXPECT_FALSE(contact.IsDirect());
    // A negated contact shows its element's name in lower case.
    EXPECT_EQ(contact.GetElementText(true), "i3");
    EXPECT_EQ(m_document.m_elementsChanged, changes + 1);
    contact.SetDirect(true);
    EXPECT_FALSE(m_grid->IsNegated(1, 0));
    EXPECT_EQ(contact.GetElement(), i3);

    // A counter has three bit inputs: its coil steps 0, 1, 2 and back to 0.
    CFctBase* c2 = Place(5, 0, 152, 1);
    // An assertion that stops the test, because the table of codes and the step % 3 below hold for
    // three inputs only.
    ASSERT_EQ(c2->CountBitInputs(), 3);
    CGfxLdCellule& coil = Cell(5, 0);
    // C2's coils: 178 + 4 = 182 is its contact, 183..185 its coils C, D and R.
    const u16 codes[] = {183, 184, 185, 183};
    const char prefixes[] = {'C', 'D', 'R', 'C'};
    // The checks come before the key press, so step 0 sees the variant given by the placement and
    // step 3 sees the wrap: 3 % 3 = 0, code 183 again. The press at the end of the last turn
    // leaves the coil on variant 1.
    for (int step = 0; step < 4; ++step)
    {
        SCOPED_TRACE(step);
        EXPECT_EQ(coil.GetVariant(), step % 3);
        EXPECT_EQ(m_grid->GetCellCode(0, 5), codes[step]);
        u32 character = 0;
        EXPECT_TRUE(coil.IsCoilCell(&character));
        EXPECT_EQ(character, static_cast<u32>(prefixes[step]));
        coil.OnKey(' ');
    }
    EXPECT_EQ(coil.GetOccupancyKind(), CGfxLdCellule::kCoilKind);
    EXPECT_EQ(contact.GetOccupancyKind(), CGfxLdCellule::kContactKind);
}

TEST_F(GfxLdCelluleTest, EnterMovesAContactToTheNextUsableElement)
{
    Build(2);
    // Element numbers count from 0: 15 is I16, the last input, so the next candidate has to come
    // from another type.
    CFctBase* i16 = Contact(0, 0, 15, 0);
    CFctBase* m1 = Element(156, 0);
    Cell(0, 0).OnKey(13);
    EXPECT_EQ(Cell(0, 0).GetElement(), m1) << "past I's last element, M's first";
    EXPECT_EQ(m_grid->GetCellCode(0, 0), 18);
    // The cell must leave the old element's subscribers when it takes the new one, or it would
    // stay bound to both.
    EXPECT_EQ(BaseCountSubscribers(i16, GfxClass::kLdCellule), 0u);

    // One more in the same type first.
    CFctBase* i4 = Contact(1, 0, 3, 0);
    CFctBase* i5 = Element(161, 4);
    Cell(1, 0).OnKey(13);
    EXPECT_EQ(Cell(1, 0).GetElement(), i5);
    // An element the operating mode refuses is passed over; here nothing follows.
    m_document.m_refused.insert(i5);
    // Puts the cell back on I4 by hand, so that Enter meets I5 once more, this time refused.
    Cell(1, 0).Clear();
    BaseSubscribe(i4, &Cell(1, 0));
    Cell(1, 0).OnKey(13);
    EXPECT_EQ(Cell(1, 0).GetElement(), m1) << "I5 refused, the next record's first";

    // The last element of the last record: nothing changes.
    CFctBase* c4 = Place(2, 0, 152, 3);
    // The whole word is kept, so the checks also catch a change of contact kind or links, not just
    // of the element. Neither Enter at the end of the list nor a key without a meaning here may
    // touch it.
    const u16 before = m_grid->GetCell(0, 2);
    Cell(2, 0).OnKey(13);
    EXPECT_EQ(Cell(2, 0).GetElement(), c4);
    EXPECT_EQ(m_grid->GetCell(0, 2), before);
    Cell(2, 0).OnKey('A');
    EXPECT_EQ(m_grid->GetCell(0, 2), before);
}

// CopyCell has two kinds of source: a cell of the sheet, whose links and contact kind are in the
// grid, and a cell outside a sheet, which has no grid word and carries them as pending bits.
TEST_F(GfxLdCelluleTest, CopyCellTakesElementLinksAndContactKind)
{
    Build(4);
    CFctBase* i2 = Contact(0, 0, 1, 0, false);
    Cell(1, 0).SetLinkBits(CGfxLdCellule::kLinkWire | CGfxLdCellule::kLinkDown, true);
    Cell(0, 2).CopyCell(Cell(0, 0));
    EXPECT_EQ(Cell(0, 2).GetElement(), i2);
    EXPECT_FALSE(Cell(0, 2).IsDirect());
    Cell(1, 2).CopyCell(Cell(1, 0));
    // The copied wire and join down give 0x0001 + 0x4000. The join's other half appears in row 3
    // as well, though the copy was made to row 2 only.
    EXPECT_EQ(m_grid->GetCell(2, 1), 0x4001);
    EXPECT_EQ(m_grid->GetCell(3, 1), 0x8000);

    // A cell read from a stream brings its links and contact kind as pending bits.
    struct Case
    {
        const char* name;
        u32 pending;
        bool direct;
    };
    const Case cases[] = {{"direct", 0x40000000, true}, {"negated", 0x80000000, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CGfxLdCellule read;
        // The fields in order: class and object id, two rectangles, three bytes, a 16-bit word,
        // the place, the link word. The place has the row in the high half and the column in the
        // low one, so 3 << 16 | 1 is row 3, column 1.
        const std::vector<u8> record = CGfxBytes()
                                           .U32(GfxClass::kLdCellule)
                                           .U32(1)
                                           .Rect(RECT{0, 0, 100, 70})
                                           .Rect(RECT{0, 0, 100, 70})
                                           .U8(1)
                                           .U8(1)
                                           .U8(1)
                                           .U16(0)
                                           .U32(3 << 16 | 1)
                                           .U32(c.pending | CGfxLdCellule::kLinkWire)
                                           .Get();
        GfxReadRecord(read, record, CBaseBuffer::kPurposeFile);
        EXPECT_EQ(read.GetPendingBits(), c.pending | CGfxLdCellule::kLinkWire);
        EXPECT_EQ(read.GetRow(), 3);
        // The record names no element, so the cell is bound to I2 by hand before the copy, and
        // released again afterwards because it lives for one turn of the loop only.
        BaseSubscribe(i2, &read);
        Cell(1, 3).CopyCell(read);
        EXPECT_EQ(Cell(1, 3).IsDirect(), c.direct);
        BaseUnsubscribe(i2, &read);
    }
}

TEST_F(GfxLdCelluleTest, RecordsOfACellAndAComment)
{
    Build(3);
    Contact(2, 1, 0, 0, false);
    Cell(3, 1).SetLinkBits(CGfxLdCellule::kLinkWire | CGfxLdCellule::kLinkUp, true);

    const std::vector<u8> contact = GfxWriteRecord(Cell(2, 1), CBaseBuffer::kPurposeFile);
    // 8 bytes of class and object id, then two rectangles of 16 bytes, three single bytes, a
    // 16-bit word and two 32-bit words: 32 + 3 + 2 + 8 = 45.
    ASSERT_EQ(contact.size(), 8u + 45u);
    // The last ten bytes are the 16-bit word, the place (row 1, column 2) and the link word, here
    // only the bit of a negated contact.
    const std::vector<u8> tail = CGfxBytes().U16(0).U32(1 << 16 | 2).U32(0x80000000).Get();
    EXPECT_EQ(GfxHex(std::vector<u8>(contact.end() - 10, contact.end())), GfxHex(tail));
    const std::vector<u8> wire = GfxWriteRecord(Cell(3, 1), CBaseBuffer::kPurposeFile);
    EXPECT_EQ(GfxHex(std::vector<u8>(wire.end() - 10, wire.end())),
              GfxHex(CGfxBytes().U16(0).U32(1 << 16 | 3).U32(3).Get()))
        << "an empty cell: its link bits only";

    // In a payload the element's own record follows.
    const std::vector<u8> payload = GfxWriteRecord(Cell(2, 1), CBaseBuffer::kPurposePayload);
    // Makes sure that the bytes read next exist; the element's record starts right behind the
    // cell's own.
    ASSERT_GT(payload.size(), contact.size() + 8);
    u32 elementType = 0;
    // The class is stored low byte first, so the loop starts at the fourth byte and shifts each
    // one up.
    for (int i = 3; i >= 0; --i)
    {
        elementType = elementType << 8 | payload[contact.size() + static_cast<std::size_t>(i)];
    }
    EXPECT_EQ(elementType, GfxClass::kBlock);

    // Read back and written again, byte for byte.
    CGfxLdCellule copy;
    // The reader returns the bytes it used; equal to the size, it left nothing unread.
    EXPECT_EQ(GfxReadRecord(copy, wire, CBaseBuffer::kPurposeFile), wire.size());
    const std::vector<u8> rewritten = GfxWriteRecord(copy, CBaseBuffer::kPurposeFile);
    EXPECT_EQ(GfxHex(std::vector<u8>(rewritten.begin() + 8, rewritten.end() - 4)),
              GfxHex(std::vector<u8>(wire.begin() + 8, wire.end() - 4)))
        << "outside a sheet the cell has no grid word to write: all but the link word";
    // Copied into the sheet's cell of its place, as a load does, it writes the same record.
    Cell(3, 1).Clear();
    Cell(3, 1).CopyCell(copy);
    const std::vector<u8> restored = GfxWriteRecord(Cell(3, 1), CBaseBuffer::kPurposeFile);
    EXPECT_EQ(GfxHex(std::vector<u8>(restored.begin() + 8, restored.end())),
              GfxHex(std::vector<u8>(wire.begin() + 8, wire.end())));
    CGfxLdCellule cut;
    // Two bytes fewer cut the closing 32-bit link word in half.
    const std::vector<u8> cutShort(wire.begin(), wire.end() - 2);
    EXPECT_THROW(GfxReadRecord(cut, cutShort, CBaseBuffer::kPurposeFile), CBaseException);

    m_sheet->SetLineComment(2, "Arret");
    const std::vector<u8> text =
        GfxWriteRecord(*m_sheet->GetCommentCell(2), CBaseBuffer::kPurposeFile);
    CGfxLdTexte comment;
    EXPECT_EQ(GfxReadRecord(comment, text, CBaseBuffer::kPurposeFile), text.size());
    EXPECT_EQ(comment.GetText(), "Arret");
    const std::vector<u8> again = GfxWriteRecord(comment, CBaseBuffer::kPurposeFile);
    EXPECT_EQ(GfxHex(std::vector<u8>(again.begin() + 8, again.end())),
              GfxHex(std::vector<u8>(text.begin() + 8, text.end())))
        << "the same record after the header (the object ids differ)";
    // Copied into the sheet's comment cell of row 0, it becomes that row's line comment and
    // the cell keeps its place.
    const RECT place = m_sheet->GetCommentCell(0)->GetDeviceRect();
    m_sheet->GetCommentCell(0)->CopyFrom(comment);
    std::string line;
    EXPECT_TRUE(m_sheet->LookupLineComment(0, line));
    EXPECT_EQ(line, "Arret");
    EXPECT_EQ(m_sheet->GetCommentCell(0)->GetDeviceRect(), place);
    EXPECT_EQ(m_sheet->GetCommentCell(0)->GetOccupancyKind(), CGfxLdTexte::kOccupancyKind);
}

TEST_F(GfxLdCelluleTest, ForcingInSimulation)
{
    Build(2);
    CFctBase* i1 = Contact(0, 0, 0, 1);
    CFakeForcingDialogs dialogs;
    GfxSetForcingDialogs(&dialogs);
    m_document.m_mode = IGfxDocument::kModeSimulation;
    Cell(0, 0).Force(1, false);
    // One forcing tells the document of a change twice, first with true and then with false.
    EXPECT_EQ(m_document.m_forcingChanges, (std::vector<bool>{true, false}));
    EXPECT_EQ(m_document.m_liveRefreshes, 1);
    // The permanent forcing proposes the toggled value; cancelled, nothing is written.
    dialogs.m_confirm = false;
    Cell(0, 0).Force(2, false);
    // I1 stands at 1, so the toggled proposal is 0. The refresh count staying at 1 shows that the
    // cancelled dialog wrote nothing.
    EXPECT_EQ(dialogs.m_permanentProposals, (std::vector<int>{0}));
    EXPECT_EQ(m_document.m_liveRefreshes, 1);
    EXPECT_EQ(m_view.m_updateRegion.size(), 1u) << "the dialog's area is repainted";
    // Silent: the value itself is proposed.
    Cell(0, 0).Force(2, true);
    // The list keeps the earlier proposal: 0 from the toggling call, then 1, the value as it
    // stands.
    EXPECT_EQ(dialogs.m_permanentProposals, (std::vector<int>{0, 1}));
    // In edition nothing is forced.
    m_document.m_mode = IGfxDocument::kModeEdition;
    Cell(0, 0).Force(1, false);
    EXPECT_EQ(m_document.m_liveRefreshes, 1);
    // The dialogs object is local to this test, so the global pointer is reset while the object
    // still exists.
    GfxSetForcingDialogs(nullptr);
    EXPECT_EQ(*Cell(0, 0).GetTooltip(), i1->GetLabel(true));
}

} // namespace

namespace
{

TEST_F(GfxLdCelluleTest, RedrawingAnElementRepaintsEachOfItsCells)
{
    Build(3);
    CFctBase* i1 = Contact(0, 0, 0, 1);
    // Binds the same input to a second cell without a second placement, so one element is shown in
    // two places.
    BaseSubscribe(i1, &Cell(3, 2));
    m_sheet->UpdatePowerFlow();
    // The pass may repaint on its own account. Emptying both lists after it leaves only what the
    // redraw itself adds.
    m_view.m_invalidated.clear();
    m_view.m_updateRegion.clear();
    GfxRedrawBlockFrames(*i1, 2, 0);
    auto touched = [&](const CGfxLdCellule& cell)
    {
        for (const auto& invalidation : m_view.m_invalidated)
        {
            // A rectangle counts for the cell that holds its top left corner, so one that merely
            // reaches into a neighbour doesn't mark it.
            if (GfxPtInRect(cell.GetDeviceRect(),
                            POINT{invalidation.rect.left, invalidation.rect.top}))
            {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(touched(Cell(0, 0)));
    EXPECT_TRUE(touched(Cell(3, 2)));
    EXPECT_FALSE(touched(Cell(1, 1)));
    EXPECT_TRUE(m_view.m_updateRegion.empty()) << "no forcing changed since the last pass";

    // A forcing that appeared since the last pass repaints the symbol and the label with
    // erasing and adds them to the update region.
    i1->SetPinForceState(i1->FindNthBitPin(kPinOutput, 0), kPinOutput, 2);
    m_view.m_invalidated.clear();
    Cell(0, 0).Refresh(1, 0);
    EXPECT_EQ(m_view.m_updateRegion.size(), 2u);

    // The element's display changed: its comment icon and strip repaint.
    m_view.m_invalidated.clear();
    i1->NotifyChanged();
    bool icon = false;
    for (const auto& invalidation : m_view.m_invalidated)
    {
        icon = icon || invalidation.rect == Cell(0, 0).GetCommentIconBox();
    }
    EXPECT_TRUE(icon);
}

// The style is global and kept in the settings, so what is set here outlasts the test unless it's
// put back. A value above 2 is taken as the electrical style, whether it comes through the setter
// or stands in the settings.
TEST_F(GfxLdCelluleTest, TheSymbolStyleIsOneOfThree)
{
    for (u32 style : {0u, 1u, 2u})
    {
        GfxSetLadderSymbolStyle(style);
        EXPECT_EQ(GfxGetLadderSymbolStyle(), style);
    }
    GfxSetLadderSymbolStyle(7);
    EXPECT_EQ(GfxGetLadderSymbolStyle(), GfxLdSymbol::kElectrical);
    // It is the settings file's value, a damaged one taken as 0.
    GfxSetLadderSymbolStyle(GfxLdSymbol::kBlock);
    EXPECT_EQ(g_AppSettings.ladderCursorStyle, 1u);
    g_AppSettings.ladderCursorStyle = 2;
    EXPECT_EQ(GfxGetLadderSymbolStyle(), GfxLdSymbol::kLadder);
    g_AppSettings.ladderCursorStyle = 9;
    EXPECT_EQ(GfxGetLadderSymbolStyle(), GfxLdSymbol::kElectrical);
    // The symbol spans of a 100 × 70 cell: 20 wide, three fifths, 15 wide.
    Build(1);
    const s32 widths[] = {20, 60, 15};
    for (u32 style : {0u, 1u, 2u})
    {
        SCOPED_TRACE(style);
        GfxSetLadderSymbolStyle(style);
        Contact(0, 0, 0, 0);
        const RECT symbol = Cell(5, 0).GetSymbolRect();
        // The symbol is centred in the coil column, which starts at 530: 530 + 40 = 570, 530 + 20
        // = 550, and 530 + 42 = 572, where 85 / 2 is rounded down.
        EXPECT_EQ(symbol.left, 530 + (100 - widths[style]) / 2);
    }
    // Back to the style of value 0 for the tests that run after this one.
    GfxSetLadderSymbolStyle(GfxLdSymbol::kElectrical);
}

} // namespace
