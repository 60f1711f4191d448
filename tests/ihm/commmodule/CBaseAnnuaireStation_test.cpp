// Guards the station book: its saved form read and written field by field, the modem kind of
// files without it, a file cut short keeping the stations read before, copies that are new
// entries, and the custom modem shared by every station that has one; neither book is written
// with a count its u16 cannot hold.
#include "ihm/commmodule/CBaseAnnuaireStation.h"

#include "../../app/PhoneBookBytes.h"
#include "app/CPhoneBookFile.h"
#include "app/IhmUserFiles.h"
#include "base/CBaseException.h"
#include "base/CBaseFile.h"
#include "ihm/commmodule/CBaseAnnuaireDestinataire.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace
{

/// A memory stream over the bytes, its head read, positioned on the station book.
class CPhoneBookStream
{
public:
    explicit CPhoneBookStream(const std::string& bytes) : m_file(true, true)
    {
        m_file.CreateFileObject(CBaseFile::kGrowBytes);
        m_file.WriteBytes(bytes.data(), static_cast<u32>(bytes.size()));
        // The bytes are written while the stream is still storing, then it is rewound and switched
        // to loading, because the same serialize calls read or write according to that flag.
        m_file.Rewind();
        m_file.SetStoring(false);
        // This call also consumes the head, which must happen before a book can be read. EXPECT is
        // used because googletest's ASSERT macros cannot return from a constructor.
        EXPECT_TRUE(CPhoneBookFile::SerializePhoneBook(m_file));
    }
    CBaseFile& Get() { return m_file; }

private:
    CBaseFile m_file;
};

// Writes the head, the stations and then the recipients, the order in which the tests read them.
// SetStoring is not called, since a new stream already stores.
std::string Written(CBaseAnnuaireStation& stations, CBaseAnnuaireDestinataire& recipients)
{
    CBaseFile file(true, true);
    file.CreateFileObject(CBaseFile::kGrowBytes);
    CPhoneBookFile::SerializePhoneBook(file);
    stations.SerializeFlat(file);
    recipients.SerializeFlat(file);
    return IhmMemoryStreamBytes(file);
}

// Only the name and the modem's name and kind are set; the other fields keep what the constructor
// gives them.
std::unique_ptr<CBaseStation> Station(const std::string& name, u32 kind, const std::string& modem)
{
    auto station = std::make_unique<CBaseStation>();
    station->name = name;
    station->modem.name = modem;
    station->modem.kind = kind;
    return station;
}

} // namespace

TEST(CBaseAnnuaireStation, ReadsEveryFieldAndWritesThemBackUnderItsOwnIdentities)
{
    // The four identities belong, in order, to the station book, its station, the recipient book
    // and its recipient.
    CPhoneBookStream in(OneStationOneRecipient({70001, 70002, 70003, 70004}));
    CBaseAnnuaireStation stations;
    CBaseAnnuaireDestinataire recipients;
    stations.SerializeFlat(in.Get());
    recipients.SerializeFlat(in.Get());

    ASSERT_EQ(stations.GetCount(), 1);
    const CBaseStation& station = stations.GetAt(0);
    EXPECT_EQ(station.name, "Depot");
    EXPECT_EQ(station.address, "0612345678");
    EXPECT_EQ(station.smsServerNumber, "0609");
    EXPECT_EQ(station.emailBySmsNumber, "0610");
    EXPECT_EQ(station.pinCode, "1234");
    EXPECT_EQ(station.modem.networkType, 2u);
    EXPECT_EQ(station.modem.name, "MyModem");
    EXPECT_EQ(station.modem.initString, "ATZ");
    EXPECT_EQ(station.modem.kind, 3u);
    // The identity stored in the file is not taken over; the station read has its own.
    EXPECT_NE(station.GetId(), 70002u);
    ASSERT_EQ(recipients.GetCount(), 1);
    EXPECT_EQ(recipients.GetAt(0).name, "Ana");
    EXPECT_EQ(recipients.GetAt(0).recipientType, 3u);

    // The expected bytes are rebuilt with the identities of the objects in memory, so those are
    // the only allowed difference. A field lost, reordered or changed in either direction makes
    // the comparison fail.
    EXPECT_EQ(Written(stations, recipients),
              OneStationOneRecipient({stations.GetId(), station.GetId(), recipients.GetId(),
                                      recipients.GetAt(0).GetId()}));
}

TEST(CBaseAnnuaireStation, TheModemKindOfAFormatOneFileComesFromItsName)
{
    struct Case
    {
        u32 version;
        std::string modemName;
        u32 storedKind; // written only from version 2
        u32 kind;
    };
    // In version 1 the name decides: AUTO gives 1, OTHER gives 3 and anything else gives 2. The
    // match is case-sensitive, so "auto" gives 2. From version 2 the stored kind wins even where
    // the name suggests another, as with AUTO stored as 2.
    const Case cases[] = {
        {1, "AUTO", 0, 1}, {1, "OTHER", 0, 3}, {1, "Hayes 56k", 0, 2}, {1, "auto", 0, 2},
        {2, "AUTO", 2, 2}, {2, "OTHER", 1, 1}, {3, "Hayes", 3, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.modemName + " in version " + std::to_string(c.version));
        CPhoneBookBytes file;
        file.Head(c.version).Book(5, 1);
        file.U32(0x20000016).U32(6).Str("S").Str("01").Str("").Str("").Str("");
        file.U32(1).Str(c.modemName).Str("AT&F");
        // A version 1 station ends after the init string. Writing the kind there too would push
        // the recipient book four bytes away from where the reader looks for it.
        if (c.version > 1)
            file.U32(c.storedKind);
        // A recipient book follows: it starts where the station ends.
        file.Book(7, 0);
        CPhoneBookStream in(file.bytes);
        CBaseAnnuaireStation stations;
        CBaseAnnuaireDestinataire recipients;
        stations.SerializeFlat(in.Get());
        recipients.SerializeFlat(in.Get());
        ASSERT_EQ(stations.GetCount(), 1);
        EXPECT_EQ(stations.GetAt(0).modem.kind, c.kind);
        EXPECT_EQ(stations.GetAt(0).modem.name, c.modemName);
        EXPECT_EQ(stations.GetAt(0).modem.initString, "AT&F");
        // Ending exactly at the last byte shows that the reader took the right length for this
        // version, neither skipping nor inventing the kind.
        EXPECT_EQ(in.Get().GetPosition(), file.bytes.size());
    }
}

TEST(CBaseAnnuaireStation, ACountPastTheDataFailsAndKeepsTheStationsRead)
{
    CPhoneBookBytes file;
    // The book announces three stations, but the data holds one whole station and the start of
    // another.
    file.Head(2).Book(5, 3);
    file.U32(0x20000016).U32(6).Str("First").Str("01").Str("").Str("").Str("");
    file.U32(1).Str("AUTO").Str("").U32(1);
    file.U32(0x20000016).U32(8).Str("Second").Str("02"); // ends inside the second station
    CPhoneBookStream in(file.bytes);
    CBaseAnnuaireStation stations;
    // This entry must be gone afterwards: a failed load does not bring back the previous contents.
    stations.Add(Station("before", 0, "AUTO"));
    EXPECT_THROW(stations.SerializeFlat(in.Get()), CBaseException);
    // Only the complete station counts. "Second" had its name and the next string read before the
    // data ended, yet it was not added to the book.
    ASSERT_EQ(stations.GetCount(), 1);
    EXPECT_EQ(stations.GetAt(0).name, "First");
}

TEST(CBaseAnnuaireStation, CopiesAreNewEntriesAndTheTargetIsEmptiedFirst)
{
    CBaseAnnuaireStation book;
    book.Add(Station("Auto", CBaseModem::kKindAuto, "AUTO"));
    book.Add(Station("Own", CBaseModem::kKindCustom, "Mine"));
    book.GetAt(1).pinCode = "0000";
    book.GetAt(1).modem.initString = "ATE0";
    CBaseAnnuaireStation copy;
    // An entry already in the target; a count of 2 after the copy, not 3, shows that it was
    // removed.
    copy.Add(Station("old", 0, "AUTO"));

    book.CopyInto(copy);
    ASSERT_EQ(copy.GetCount(), 2);
    EXPECT_EQ(copy.GetAt(0).name, "Auto");
    EXPECT_EQ(copy.GetAt(1).pinCode, "0000");
    EXPECT_EQ(copy.GetAt(1).modem.initString, "ATE0");
    EXPECT_NE(copy.GetAt(1).GetId(), book.GetAt(1).GetId());
    // An automatic modem's copy still is automatic and shows the same name.
    EXPECT_TRUE(copy.GetAt(0).modem.IsAuto());
    EXPECT_EQ(copy.GetAt(0).modem.GetDisplayName(), book.GetAt(0).modem.GetDisplayName());

    // Changing the copy, both in the station and in its modem, must leave the source alone, so the
    // two books share no entries.
    copy.GetAt(1).modem.initString = "ATZ";
    copy.GetAt(1).name = "changed";
    EXPECT_EQ(book.GetAt(1).modem.initString, "ATE0");
    EXPECT_EQ(book.GetAt(1).name, "Own");
}

TEST(CBaseAnnuaireStation, EveryCustomModemTakesTheSameSettings)
{
    CBaseAnnuaireStation book;
    // An empty book has no custom modem, which is reported as null.
    EXPECT_EQ(book.FindCustomModem(), nullptr);
    book.Add(Station("listed", CBaseModem::kKindListed, "Hayes"));
    book.Add(Station("first", CBaseModem::kKindCustom, "Mine"));
    book.Add(Station("auto", CBaseModem::kKindAuto, "AUTO"));
    book.Add(Station("second", CBaseModem::kKindCustom, "Other one"));
    // Addresses are compared because the result points at the modem inside the book, not at a
    // copy. The listed modem at index 0 is passed over, and index 1 wins over the other custom one
    // at index 3.
    ASSERT_EQ(book.FindCustomModem(), &book.GetAt(1).modem);

    CBaseModem edited;
    edited.name = "Shared";
    edited.initString = "AT&F&C1";
    edited.networkType = 3;
    edited.kind = CBaseModem::kKindCustom;
    book.UpdateCustomModems(edited);
    // Indexes 1 and 3 are the custom modems; the listed one at 0 and the automatic one at 2 must
    // keep their names, as checked below.
    for (int i : {1, 3})
    {
        EXPECT_EQ(book.GetAt(i).modem.name, "Shared");
        EXPECT_EQ(book.GetAt(i).modem.initString, "AT&F&C1");
        EXPECT_EQ(book.GetAt(i).modem.networkType, 3u);
    }
    EXPECT_EQ(book.GetAt(0).modem.name, "Hayes");
    EXPECT_EQ(book.GetAt(2).modem.name, "AUTO");

    // The book's own custom modem handed back, as the station dialog does, reaches them all.
    book.GetAt(1).modem.initString = "ATX4";
    // The argument here is itself one of the modems being updated, so the update must cope with a
    // source that is also a target. Index 1 has to keep ATX4 while index 3 receives it.
    book.UpdateCustomModems(*book.FindCustomModem());
    EXPECT_EQ(book.GetAt(3).modem.initString, "ATX4");
    EXPECT_EQ(book.GetAt(1).modem.initString, "ATX4");
}

namespace
{

/// A book of 65536 entries, one more than its u16 count holds, throws before writing a byte.
template <class Book, class Entry> void ExpectTooLargeABookIsNotWritten()
{
    Book book;
    // 0x10000 is 65536, while a u16 ends at 65535; cut to 16 bits, this count would become 0 and
    // the file would claim an empty book.
    for (int k = 0; k < 0x10000; ++k)
        book.Add(std::make_unique<Entry>());
    CBaseFile file(true, true);
    file.CreateFileObject(CBaseFile::kGrowBytes);
    // The refusal to write is a std::length_error, unlike the CBaseException raised when data runs
    // out during reading.
    EXPECT_THROW(book.SerializeFlat(file), std::length_error);
    EXPECT_EQ(IhmMemoryStreamBytes(file).size(), 0u);
}

} // namespace

TEST(CBaseAnnuaireDestinataire, ABookPastWhatItsCountHoldsIsNotWritten)
{
    // The entry type must be the one the book's Add accepts, as the template creates the entries
    // itself.
    ExpectTooLargeABookIsNotWritten<CBaseAnnuaireDestinataire, CBaseDestinataire>();
}

TEST(CBaseAnnuaireStation, ABookPastWhatItsCountHoldsIsNotWritten)
{
    ExpectTooLargeABookIsNotWritten<CBaseAnnuaireStation, CBaseStation>();
}
