// Guards where a program's block libraries go in the controller's table: nothing is written
// when all are there, every library with a binary is written again once one is absent, a
// library takes the run that fits it exactly, libraries without a binary are reported missing,
// foreign libraries are removed only when nothing else fits, and the removal checks its range.
#include "LoaderFixture.h"
#include "libs/loader/LibraryPlacement.h"
#include "shared/SListeMetiers.h"

#include <algorithm>
#include <array>

namespace
{

// In a slot table, 0 is a free slot, a library's number stands in its first slot, and this value
// fills each further slot the library takes.
constexpr uint16_t F = 0xFFFF;

TEST(LibraryPlacement, Table)
{
    using Place = SLibraryPlacement::SPlace;
    struct Case
    {
        const char* what;
        // One entry per slot, in slot order.
        std::vector<uint16_t> table;
        // Library number and binary length in bytes. A length of 0 means there is no binary to
        // write.
        std::vector<SLibraryNeed> libraries;
        int result;
        // Listed in the order in which the libraries are placed, which can differ from the order
        // of the request.
        std::vector<std::pair<int, int>> places; ///< first slot, count, per library placed
        // One flag per requested library, in request order; 1 marks the library that is absent and
        // has no binary.
        std::vector<uint8_t> missing;
        std::vector<int> toFree;
    };
    // Some cases traced. With 5 in slot 0 and 7 absent, 5 has a binary, so its slot counts as free
    // and both are placed again, in slots 0 and 1. Without a binary, 5 keeps slot 0 and the 300
    // bytes of 7 go to slots 1 and 2. For lengths 100, 600 and 200 the needs are 1, 3 and 1 slots,
    // so the second library goes first, to slots 0 to 2. The 700 bytes need 3 slots while only one
    // is free; the list to free then names all four slots, even the free one.
    const Case cases[] = {
        {"all present, newer binaries ignored",
         {5, F, 0, 7},
         {{5, 300}, {7, 10}},
         0,
         {},
         {0, 0},
         {}},
        {"one absent: the present one with a binary is written again",
         {5, 0, 0, 0},
         {{5, 100}, {7, 100}},
         0,
         {{0, 1}, {1, 1}},
         {0, 0},
         {}},
        {"present without binary stays, the absent one goes around it",
         {5, 0, 0, 0},
         {{5, 0}, {7, 300}},
         0,
         {{1, 2}},
         {0, 0},
         {}},
        {"runs of 3 and 2: a need of 2 takes the run of 2",
         {0, 0, 0, 9, 0, 0, 9},
         {{7, 300}},
         0,
         {{4, 2}},
         {0},
         {}},
        {"the most slots first, then the earlier",
         {0, 0, 0, 0, 0, 0},
         {{7, 100}, {8, 600}, {6, 200}},
         0,
         {{0, 3}, {3, 1}, {4, 1}},
         {0, 0, 0},
         {}},
        {"256 bytes take one slot, 257 two",
         {9, 0, 9, 0, 0, 9},
         {{7, 256}, {8, 257}},
         0,
         {{3, 2}, {1, 1}},
         {0, 0},
         {}},
        {"no binary and absent: missing, nothing written",
         {0, 0},
         {{7, 0}, {8, 10}},
         CHARGEUR_METIER_MANQUANT,
         {},
         {1, 0},
         {}},
        {"fits only without the foreign library",
         {9, F, F, 0},
         {{7, 700}},
         CHARGEUR_METIERS_A_RETIRER,
         {{0, 3}},
         {0},
         {0, 1, 2, 3}},
        {"does not fit even then", {9, 0}, {{7, 700}}, CHARGEUR_METIER_MANQUANT, {}, {0}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const SLibraryPlacement placement = PlaceLibraries(c.table, c.libraries);
        EXPECT_EQ(placement.result, c.result);
        std::vector<std::pair<int, int>> places;
        for (const Place& p : placement.places)
            places.emplace_back(p.first, p.count);
        // When a library is missing, the places are left unchecked, so callers must not rely on
        // them. When foreign libraries must go first, the places are checked, because they already
        // tell where the new library goes after the removal.
        if (c.result != CHARGEUR_METIER_MANQUANT)
        {
            EXPECT_EQ(places, c.places);
        }
        EXPECT_EQ(placement.missing, c.missing);
        EXPECT_EQ(placement.toFree, c.toFree);
    }
    // The length is rounded up to whole slots of 256 bytes, so a single byte more costs another
    // slot.
    EXPECT_EQ(LibrarySlots(256), 1);
    EXPECT_EQ(LibrarySlots(257), 2);
}

class LibraryCommands : public LoaderFixture
{
protected:
    // Slot n has its two bytes at 0x8000 + 2 * n. Entries beyond the given vector are not touched,
    // so the command tests pass all 16.
    void SetTable(const std::vector<uint16_t>& table)
    {
        std::vector<uint8_t> bytes;
        for (uint16_t entry : table)
        {
            bytes.push_back(static_cast<uint8_t>(entry >> 8)); // big-endian controller
            bytes.push_back(static_cast<uint8_t>(entry));
        }
        m_device.Controller().Poke(0x8000, bytes);
    }
};

TEST_F(LibraryCommands, WriteSendsTheSlotWordTheRecordsAndTheEntries)
{
    SetTable(std::vector<uint16_t>(16, 0));
    // The list comes zeroed from make_unique, so the bytes of the binary between the two markers
    // are 0.
    auto list = std::make_unique<SListeMetiers>();
    list->count = 1;
    list->entries[0].number = 0x0123;
    list->entries[0].length = 300;
    list->entries[0].binary[0] = 0xAB;
    list->entries[0].binary[299] = 0xCD;
    SLoaderCall call = Call(CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_ECRIT_METIERS);
    call.libraries = list.get();
    ASSERT_EQ(m_loader.Execute(call), CHARGEUR_OK);
    // Two slots, the first run longest: slots 0 and 1.
    EXPECT_EQ(m_device.Controller().Peek(0x8000, 6),
              (std::vector<uint8_t>{0x01, 0x23, 0xFF, 0xFF, 0, 0}));
    EXPECT_EQ(m_device.Controller().Peek(0x9000, 1)[0], 0xAB);
    // Slot n has its binary at 0x9000 + 256 * n. Byte 299 is in the second slot, at offset 43, so
    // this fails if only the first 256 bytes are sent.
    EXPECT_EQ(m_device.Controller().Peek(0x9000 + 299, 1)[0], 0xCD);
    // The word is searched for among all command words, so others may come before or after it.
    bool slotWord = false;
    for (const auto& word : m_device.Controller().CommandWords())
        slotWord = slotWord || word == std::vector<uint8_t>{16, 0, 2};
    EXPECT_TRUE(slotWord);

    // Present now: the check answers 0 and the write sends nothing after its table read.
    m_device.ClearTranscript();
    ASSERT_EQ(m_loader.Execute(call), CHARGEUR_OK);
    // Only writes at or above 0x8000, where the table and the binaries are, count as a failure.
    // Reads and writes at lower addresses remain allowed.
    for (const SVirtualRequest& request : m_device.Transcript())
        EXPECT_FALSE(request.function == 0x10 && request.address >= 0x8000);
}

TEST_F(LibraryCommands, ReadListsEachLibraryWithItsSlotsAndVersion)
{
    // Slots 1 to 3 belong to library 0x0123 and slot 5 to 0x0200. The free slot 4 ends the first
    // library's run, which gives slot counts of 3 and 1.
    SetTable({0, 0x0123, F, F, 0, 0x0200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // Bytes 3 and 4 of a library's record are its two version numbers. The record is put at slot
    // 1, where the first library begins.
    const std::array<uint8_t, 5> record{0, 0, 0, 3, 7};
    m_device.Controller().Poke(0x9000 + 1 * 256, record);
    auto found = std::make_unique<SListeMetiersCible>();
    SLoaderCall call = Call(CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_LIT_METIERS);
    call.targetLibraries = found.get();
    ASSERT_EQ(m_loader.Execute(call), CHARGEUR_OK);
    ASSERT_EQ(found->count, 2);
    // The result holds the number low byte first, the reverse of the controller's table.
    EXPECT_EQ(found->entries[0].number[0], 0x23);
    EXPECT_EQ(found->entries[0].number[1], 0x01);
    EXPECT_EQ(found->entries[0].firstSlot, 1);
    EXPECT_EQ(found->entries[0].versionA, 3);
    EXPECT_EQ(found->entries[0].versionB, 7);
    EXPECT_EQ(found->entries[0].slotCount, 3);
    EXPECT_EQ(found->entries[1].firstSlot, 5);
    EXPECT_EQ(found->entries[1].slotCount, 1);
}

TEST_F(LibraryCommands, RemovalChecksItsRange)
{
    SetTable({0, 0, 0, 0, 0x0123, 0x0200, F, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    struct Case
    {
        uint8_t first;
        uint8_t count;
        int result;
    };
    // The cases run one after the other on the same table, so the accepted removal comes last: it
    // changes the slots that the refused ones are checked against. A range must start on a
    // library's first slot and stay within that library; 15 + 2 would end past the 16 slots.
    const Case cases[] = {
        {4, 3, CHARGEUR_ERR_CONVERSION},  // slot 5 holds another library
        {6, 1, CHARGEUR_ERR_CONVERSION},  // a following slot is no library's first
        {0, 1, CHARGEUR_ERR_CONVERSION},  // free
        {15, 2, CHARGEUR_ERR_CONVERSION}, // past the table
        {5, 2, CHARGEUR_OK},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << int(c.first) << "+" << int(c.count));
        std::array<uint8_t, 8> buffer{c.first, c.count};
        EXPECT_EQ(Run(CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_RETIRE_METIERS, buffer.data()), c.result);
    }
    // The check starts at slot 4. Its library is still there after the refused removal, while
    // slots 5 and 6 are now free.
    EXPECT_EQ(m_device.Controller().Peek(0x8000 + 8, 6),
              (std::vector<uint8_t>{0x01, 0x23, 0, 0, 0, 0}));
}

TEST_F(LibraryCommands, AnEntryThatCannotBeFreedFailsTheEraseWhileTheOthersAreStillWritten)
{
    // Every slot holds a library entry. The first entry write is refused on both attempts; the
    // fifteen after it go through. The erase reports the failure, and still writes every other
    // entry once.
    const std::vector<uint16_t> full(16, 0x0123);
    SetTable(full);
    m_device.ClearTranscript();
    // This run without faults shows how many requests come before the first entry write. Faults
    // are placed by counting requests, so the test measures that number instead of fixing it.
    ASSERT_EQ(Run(CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_EFFACE_METIERS), CHARGEUR_OK);
    const std::vector<SVirtualRequest> clean = m_device.Transcript();
    // A refused write is in the transcript too, marked as faulted, so it is left out here and only
    // accepted writes count.
    const auto isEntry = [](const SVirtualRequest& r, uint32_t slot)
    { return r.function == 0x10 && r.address == 0x8000 + 2 * slot && !r.faulted; };
    const auto firstEntry = std::find_if(clean.begin(), clean.end(),
                                         [&](const SVirtualRequest& r) { return isEntry(r, 0); });
    ASSERT_NE(firstEntry, clean.end());
    const int before = static_cast<int>(firstEntry - clean.begin());

    // The first erase has emptied the table, so it is filled again to make the second run send the
    // same requests up to the fault.
    SetTable(full);
    m_device.ClearTranscript();
    if (before > 0)
        m_device.InjectFault({VirtualFault::Delay, before, 0});
    // The two exceptions match the two attempts at slot 0. After them no fault is left, and the
    // write for slot 1 is answered normally.
    m_device.InjectFault({VirtualFault::Exception, 2, 0});
    EXPECT_NE(Run(CHARGEUR_CIBLE_CONTROLEUR, CHARGEUR_EFFACE_METIERS), CHARGEUR_OK);
    const std::vector<SVirtualRequest> faulted = m_device.Transcript();
    EXPECT_EQ(std::count_if(faulted.begin(), faulted.end(),
                            [&](const SVirtualRequest& r) { return isEntry(r, 0); }),
              0);
    // Exactly one accepted write per slot shows two things: the erase does not stop at the refused
    // entry, and it does not start again from the beginning after the failure.
    for (uint32_t slot = 1; slot < 16; ++slot)
    {
        SCOPED_TRACE(slot);
        EXPECT_EQ(std::count_if(faulted.begin(), faulted.end(),
                                [&](const SVirtualRequest& r) { return isEntry(r, slot); }),
                  1);
    }
}

} // namespace
