// Guards the program history: entries stay numbered 1 to n through insertion, removal and
// copy, and a project without history record reads as an empty history without moving.
#include "BaseTestSupport.h"
#include "base/CBaseBuffer.h"
#include "base/CBaseGestHisto.h"
#include "base/CBaseHisto.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{

// The index of each entry in list order, and the entries' first text in index order.
std::vector<u16> IndexesOf(const CBaseGestHisto& history)
{
    std::vector<u16> indexes;
    // GetNext returns the entry at p and moves p on to the next one, which is why the loop has no
    // step of its own; p is null after the last entry.
    for (POSITION p = history.GetHeadPosition(); p != nullptr;)
    {
        indexes.push_back(static_cast<CBaseHisto*>(history.GetNext(p))->GetIndex());
    }
    return indexes;
}

std::vector<std::string> TextsByIndex(const CBaseGestHisto& history)
{
    std::vector<std::string> texts;
    // A number without an entry shows as "?", so a gap fails the comparison and does not
    // dereference null. The last index has to be below 0xFFFF here, because the u16 counter would
    // wrap to 0 after it.
    for (u16 index = 1; index <= history.GetLastIndex(); ++index)
    {
        const CBaseHisto* const entry = history.FindByIndex(index);
        texts.push_back(entry == nullptr ? "?" : entry->GetText(0));
    }
    return texts;
}

CBaseHisto* Entry(u16 index, const std::string& text)
{
    // Allocated on the heap because the history that accepts the entry owns it and deletes it.
    return new CBaseHisto(index, {text, "author", "2006/01/02", "comment"});
}

} // namespace

TEST(CBaseGestHisto, EntriesAreRenumberedWithoutGaps)
{
    struct Case
    {
        const char* name;
        std::function<bool(CBaseGestHisto&)> operation; ///< on entries "1" "2" "3"
        bool result;
        std::vector<u16> indexes; ///< list order
        std::vector<std::string> byIndex;
    };
    // A new entry goes to the end of the list whatever its index. Inserting at 1 raises the old
    // entries to 2, 3 and 4, so the list order reads 2, 3, 4, 1; this is why the indexes and the
    // texts by index are checked separately.
    const Case cases[] = {
        {"insert at 1 moves the others up",
         [](CBaseGestHisto& h) { return h.Add(Entry(1, "new")) != nullptr; },
         true,
         {2, 3, 4, 1},
         {"new", "1", "2", "3"}},
        {"insert at 2",
         [](CBaseGestHisto& h) { return h.Add(Entry(2, "new")) != nullptr; },
         true,
         {1, 3, 4, 2},
         {"1", "new", "2", "3"}},
        {"an index beyond the end becomes the next one",
         [](CBaseGestHisto& h) { return h.Add(Entry(9, "new")) != nullptr; },
         true,
         {1, 2, 3, 4},
         {"1", "2", "3", "new"}},
        {"remove 2 renumbers the following ones",
         [](CBaseGestHisto& h)
         {
             // Remove finds the entry by the index of its argument, not by its address, so a probe
             // on the stack is enough. Entry "3" then moves down to index 2.
             CBaseHisto probe(2);
             return h.Remove(&probe);
         },
         true,
         {1, 2},
         {"1", "3"}},
        {"remove an index beyond the end changes nothing",
         [](CBaseGestHisto& h)
         {
             CBaseHisto probe(5);
             return h.Remove(&probe);
         },
         false,
         {1, 2, 3},
         {"1", "2", "3"}},
        {"remove index 0 changes nothing",
         [](CBaseGestHisto& h)
         {
             CBaseHisto probe(0);
             return h.Remove(&probe);
         },
         false,
         {1, 2, 3},
         {"1", "2", "3"}},
        {"copy of a history with gaps is numbered 1 to n",
         [](CBaseGestHisto& h)
         {
             // The copy replaces the three entries of h, takes the others in index order 2, 4, 7
             // and numbers them 1, 2, 3. The entry with index 0 has no place in the numbering and
             // is left out. The source is destroyed when the lambda returns, so h must hold
             // entries of its own.
             CBaseGestHisto gaps;
             gaps.AppendLoaded(Entry(7, "g7"));
             gaps.AppendLoaded(Entry(2, "g2"));
             gaps.AppendLoaded(Entry(0, "unplaced"));
             gaps.AppendLoaded(Entry(4, "g4"));
             h.CopyFrom(gaps);
             return true;
         },
         true,
         {1, 2, 3},
         {"g2", "g4", "g7"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CBaseGestHisto history;
        for (u16 index = 1; index <= 3; ++index)
        {
            ASSERT_NE(history.Add(Entry(index, std::to_string(index))), nullptr);
        }
        // The operation runs first and the checks follow, because both lists are read from the
        // history it has changed.
        EXPECT_EQ(c.operation(history), c.result);
        EXPECT_EQ(IndexesOf(history), c.indexes);
        EXPECT_EQ(TextsByIndex(history), c.byIndex);
        EXPECT_EQ(history.GetFirstIndex(), 1u);
    }
}

TEST(CBaseGestHisto, RefusedEntries)
{
    CBaseGestHisto history;
    CBaseObjet notAnEntry;
    EXPECT_EQ(history.Add(nullptr), nullptr);
    EXPECT_EQ(history.Add(&notAnEntry), nullptr);
    // Index 0 means that the entry has no place, so there is nowhere to insert it. A refused
    // object stays with the caller, which is why the ones refused here can live on the stack.
    CBaseHisto unplaced(0);
    EXPECT_EQ(history.Add(&unplaced), nullptr);
    CBaseHisto* const held = Entry(1, "held");
    ASSERT_NE(history.Add(held), nullptr);
    EXPECT_EQ(history.Add(held), nullptr) << "an owning list would delete it twice";
    EXPECT_EQ(history.GetCount(), 1u);

    CBaseGestHisto full;
    // AppendLoaded keeps the index it is given, which brings the history to the top of the u16
    // range in one step. Inserting at 1 would push 0xFFFF to 0x10000, which no longer fits, so Add
    // must refuse.
    full.AppendLoaded(Entry(0xFFFF, "last"));
    CBaseHisto another(1);
    EXPECT_EQ(full.Add(&another), nullptr);
    EXPECT_EQ(full.GetLastIndex(), 0xFFFF);
}

TEST(CBaseGestHisto, StoredHistoryReadsBackWithItsStoredIndexes)
{
    CBaseGestHisto history;
    // Neither in order nor without gaps, so that any sorting or renumbering on the way through the
    // stream would show.
    history.AppendLoaded(Entry(3, "third"));
    history.AppendLoaded(Entry(1, "first"));
    std::vector<u8> block(256);
    CBaseBuffer writer(true, CBaseBuffer::kPurposeFile);
    writer.Attach(block.data(), static_cast<u32>(block.size()));
    ASSERT_TRUE(history.Serialize(writer));
    const u32 length = writer.GetPosition();
    // Low byte first: type code 0x20000012 of the history, the count 2 in two bytes, then the
    // first entry with type code 0x20000011, index 3 and its text closed by a NUL.
    const std::vector<u8> head{0x12, 0x00, 0x00, 0x20, 0x02, 0x00, 0x11, 0x00, 0x00,
                               0x20, 0x03, 0x00, 't',  'h',  'i',  'r',  'd',  0x00};
    EXPECT_TRUE(std::equal(head.begin(), head.end(), block.begin()));

    CBaseBuffer reader(false, CBaseBuffer::kPurposeFile);
    // Attached with the stored length and not the full 256 bytes, so that IsAtEnd below shows that
    // reading took exactly what was written.
    reader.Attach(block.data(), length);
    CBaseGestHisto read;
    // Loading must drop this entry first; otherwise the list would hold three entries, two of them
    // with index 1.
    read.AppendLoaded(Entry(1, "replaced"));
    ASSERT_TRUE(read.Serialize(reader));
    EXPECT_TRUE(reader.IsAtEnd());
    // Loading keeps the stored order and numbers, unlike CopyFrom, which numbers the entries anew.
    EXPECT_EQ(IndexesOf(read), (std::vector<u16>{3, 1}));
    EXPECT_EQ(read.FindByIndex(1)->GetText(0), "first");
    EXPECT_EQ(read.FindByIndex(3)->GetTexts(),
              (CBaseHisto::Texts{"third", "author", "2006/01/02", "comment"}));
}

TEST(CBaseGestHisto, AProjectPartWithoutHistoryLeavesItEmptyAndTheStreamInPlace)
{
    std::vector<u8> block{0xAA, 0x01, 0x00, 0x00, 0x20, 0x05, 0x00};
    CBaseBuffer reader(false, CBaseBuffer::kPurposeFile);
    reader.Attach(block.data(), static_cast<u32>(block.size()));
    // Starts the read at offset 1, so that a stream put back to 0 instead of to where it was would
    // fail the check below.
    reader.Skip(1);
    CBaseGestHisto history;
    history.AppendLoaded(Entry(1, "old"));
    // The four bytes at offset 1 give 0x20000001 and not the history's 0x20000012. That is no
    // error: the result is true, the old entry goes, and the type code stays in the stream for the
    // next reader.
    EXPECT_TRUE(history.Serialize(reader));
    EXPECT_EQ(history.GetCount(), 0u);
    EXPECT_EQ(reader.GetPosition(), 1u);
}

TEST(CBaseGestHisto, AnEntryOfAnotherTypeEmptiesTheHistory)
{
    // A history of two entries whose second record carries a wrong type code.
    std::vector<u8> block{0x12, 0x00, 0x00, 0x20, 0x02, 0x00,            // history, 2 entries
                          0x11, 0x00, 0x00, 0x20, 0x01, 0x00, 'a', 0x00, // entry 1
                          0x00, 0x00, 0x00, 0x00,                        // its other texts
                          0x04, 0x00, 0x00, 0x20, 0x02, 0x00};           // not an entry
    CBaseBuffer reader(false, CBaseBuffer::kPurposeFile);
    reader.Attach(block.data(), static_cast<u32>(block.size()));
    CBaseGestHisto history;
    // The second record has type code 0x20000004 where an entry has 0x20000011. The first entry
    // was well formed but is dropped too, so a failed load leaves no partial history.
    EXPECT_FALSE(history.Serialize(reader));
    EXPECT_EQ(history.GetCount(), 0u);
}
