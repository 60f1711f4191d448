// Guards the address-book file "PhoneBook.aj9": its header, the version handed to the book
// readers, that a file that cannot be opened or read whole is kept (never deleted nor saved
// over) while the books keep what was read, and that a book that throws never escapes a save.
#include "app/CPhoneBookFile.h"

#include "AppTestFolders.h"
#include "UnreadableUserFiles.h"
#include "app/CRecordingMessageSink.h"
#include "app/IAddressBook.h"
#include "app/IhmMessages.h"
#include "base/CBaseBuffer.h"

#include "base/CBaseException.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <new>
#include <stdexcept>

namespace
{

// Runs the static Save and Load of CPhoneBookFile on real files, with FakeBook objects standing
// for the station and recipient books. A test puts fixture bytes or a spoiled object at the J9User
// path, makes the call, then checks the result code, the books, the bytes on disk and the
// messages. IhmSetMessageSink routes those messages to the recording sink of the test fixture.
// Path, sink and books live through a whole test, so each loop clears what the previous pass left
// before it counts or compares.
const std::string kFixtures = std::string(J9_TEST_DATA_DIR) + "/app/";

/// A book saved as the real books are framed (type code, identifier, count) with one text per
/// entry; it notes the format version the stream gave it.
class FakeBook : public IAddressBook
{
public:
    explicit FakeBook(u32 typeCode) : m_typeCode(typeCode) {}

    // Both directions share this method, and IsStoring picks one. The failure hook runs before
    // anything is written or cleared, so a book that throws has put no byte of its own in the
    // stream and still holds its entries.
    void SerializeFlat(CBaseBuffer& stream) override
    {
        if (failure)
            failure();
        if (stream.IsStoring())
        {
            stream.WriteU32(m_typeCode);
            stream.WriteU32(identifier);
            // The count takes two bytes, so a book framed this way holds at most 65535 entries.
            stream.WriteU16(static_cast<u16>(entries.size()));
            for (const std::string& entry : entries)
                stream.WriteString(entry);
            return;
        }
        // Loading replaces the entries rather than adding to them. This happens only once the
        // reader is called: a file refused before that leaves the old entries in place.
        entries.clear();
        versionSeen = stream.GetFormatMinor();
        // Steps over the type code and the identifier, four bytes each. Neither is checked or
        // restored, so a loaded FakeBook keeps the identifier it had.
        stream.Skip8();
        u16 count = 0;
        stream.ReadU16(count);
        for (u16 i = 0; i < count; ++i)
        {
            std::string entry;
            stream.ReadString(entry);
            // Each text is appended as soon as it is read, so an exception further on leaves the
            // earlier entries in the book.
            entries.push_back(entry);
        }
    }

    std::vector<std::string> entries;
    u32 identifier = 0;
    // Stays at -1 until a load reaches this book, which tells "never read" from any real version.
    int versionSeen = -1;
    /// Run first by SerializeFlat when set: a book whose code throws.
    std::function<void()> failure;

private:
    u32 m_typeCode;
};

// GoogleTest builds a new fixture object for each test, so the books and the sink start empty
// every time. Within one test they are shared by all passes of a loop.
class CPhoneBookFileTest : public ::testing::Test
{
protected:
    void SetUp() override { IhmSetMessageSink(&m_sink); }
    // The sink is a member of the fixture, so the global pointer must be dropped before the
    // fixture is destroyed.
    void TearDown() override { IhmSetMessageSink(nullptr); }

    // Works on a copy because Load moves a bad file away; the fixture itself must survive for the
    // later comparisons and tests.
    std::string PhoneBookWith(const char* fixture) const
    {
        const std::string path = m_folders.DataFolder() + "J9User/PhoneBook.aj9";
        AppTestFolders::WriteFile(path, AppTestFolders::ReadFile(kFixtures + fixture));
        return path;
    }

    AppTestFolders m_folders;
    CRecordingMessageSink m_sink;
    // The codes are written at the head of each saved book. They must match the bytes in the
    // fixture, since the first test compares the whole file.
    FakeBook m_stations{0x20000030};
    FakeBook m_recipients{0x20000031};
};

} // namespace

TEST_F(CPhoneBookFileTest, BooksAreSavedAfterTheHeaderAndReadBack)
{
    m_stations.entries = {"Station Nord", "Station Sud"};
    m_stations.identifier = 7;
    m_recipients.entries = {"Dupont", "Martin", "Astreinte"};
    m_recipients.identifier = 8;
    const std::string path = m_folders.DataFolder() + "J9User/PhoneBook.aj9";
    ASSERT_TRUE(CPhoneBookFile::Save(path, m_stations, m_recipients));

    // The same books as the version-1 fixture, under a version-2 header.
    std::string expected = AppTestFolders::ReadFile(kFixtures + "phonebook_version1.aj9");
    // Sets the byte value 2, not the digit '2'. Offset 11 is the only place where the saved file
    // may differ from the version-1 fixture.
    expected[11] = 2;
    EXPECT_EQ(AppTestFolders::ReadFile(path), expected);

    // New, empty books, so the entries compared below can only come from the file.
    FakeBook stations{0x20000030};
    FakeBook recipients{0x20000031};
    EXPECT_EQ(CPhoneBookFile::Load(path, stations, recipients), CPhoneBookFile::LoadResult::Read);
    EXPECT_EQ(stations.entries, m_stations.entries);
    EXPECT_EQ(recipients.entries, m_recipients.entries);
    EXPECT_EQ(stations.versionSeen, 2);
    EXPECT_TRUE(m_sink.GetMessages().empty());
}

// A version-1 file is accepted as it is, and the books are told 1 rather than the 2 that Save
// writes, so a book reader can adapt to the older layout.
TEST_F(CPhoneBookFileTest, AnyVersionIsReadAndReachesTheBooks)
{
    EXPECT_EQ(
        CPhoneBookFile::Load(PhoneBookWith("phonebook_version1.aj9"), m_stations, m_recipients),
        CPhoneBookFile::LoadResult::Read);
    EXPECT_EQ(m_stations.versionSeen, 1);
    EXPECT_EQ(m_recipients.versionSeen, 1);
    EXPECT_EQ(m_recipients.entries.size(), 3u);
}

TEST_F(CPhoneBookFileTest, UnreadableFileIsKeptAndTheBooksKeepWhatWasRead)
{
    struct Case
    {
        const char* name;
        const char* fixture;
        // Stations expected after the failed load. They come first in the file, so when the
        // recipients are cut short both stations are already in; with another header no station is
        // read at all.
        size_t stations;
    } const cases[] = {
        {"recipients cut short", "phonebook_recipients_cut_short.aj9", 2},
        {"another header", "phonebook_other_header.aj9", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_sink.Clear();
        // The first case leaves two stations in this shared book, which would hide the zero
        // expected from the second.
        m_stations.entries.clear();
        const std::string path = PhoneBookWith(c.fixture);
        // Each case keeps its file as the first copy, not beside the one of the case before.
        std::filesystem::remove(CPhoneBookFile::BadFilePath(path));
        EXPECT_EQ(CPhoneBookFile::Load(path, m_stations, m_recipients),
                  CPhoneBookFile::LoadResult::KeptAsBad);
        EXPECT_EQ(m_stations.entries.size(), c.stations);
        // Together with the next check this proves a move: nothing is left under the old name, and
        // the same bytes are under the new one.
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_EQ(AppTestFolders::ReadFile(CPhoneBookFile::BadFilePath(path)),
                  AppTestFolders::ReadFile(kFixtures + c.fixture));
        // ASSERT stops the test here if no message came, so the index 0 below is valid.
        ASSERT_EQ(m_sink.GetMessages().size(), 1u);
        EXPECT_EQ(m_sink.GetMessages()[0].type, MB_OK | MB_ICONERROR);
    }
}

// A missing file is no error: the result is Absent, no message is shown and the station already in
// the book stays.
TEST_F(CPhoneBookFileTest, NoFileLeavesTheBooksAsTheyAre)
{
    m_stations.entries = {"Station Nord"};
    EXPECT_EQ(CPhoneBookFile::Load(m_folders.DataFolder() + "J9User/PhoneBook.aj9", m_stations,
                                   m_recipients),
              CPhoneBookFile::LoadResult::Absent);
    EXPECT_EQ(m_stations.entries.size(), 1u);
    EXPECT_TRUE(m_sink.GetMessages().empty());
}

TEST_F(CPhoneBookFileTest, AFileThatCannotBeOpenedOrReadIsKeptAndNeverSavedOver)
{
    for (const SUnreadableUserFile& c : UnreadableUserFiles())
    {
        SCOPED_TRACE(c.name);
        m_sink.Clear();
        const std::string path = m_folders.DataFolder() + "J9User/PhoneBook.aj9";
        std::filesystem::create_directories(m_folders.DataFolder() + "J9User");
        // remove_all also takes away a folder with its contents, which plain remove would refuse,
        // so it works whatever the previous pass left at the path.
        std::filesystem::remove_all(path);
        std::filesystem::remove_all(CPhoneBookFile::BadFilePath(path));
        c.make(path);

        EXPECT_EQ(CPhoneBookFile::Load(path, m_stations, m_recipients),
                  CPhoneBookFile::LoadResult::KeptAsBad);
        ASSERT_EQ(m_sink.GetMessages().size(), 1u);
        EXPECT_EQ(m_sink.GetMessages()[0].type, MB_OK | MB_ICONERROR);
        EXPECT_NE(m_sink.GetMessages()[0].text.find("PhoneBook.aj9"), std::string::npos);
        EXPECT_TRUE(c.isIntact(CPhoneBookFile::BadFilePath(path)));

        // A save after the failed load must succeed and create an ordinary file at the freed path,
        // without touching what was set aside.
        ASSERT_TRUE(CPhoneBookFile::Save(path, m_stations, m_recipients));
        EXPECT_TRUE(std::filesystem::is_regular_file(path));
        EXPECT_TRUE(c.isIntact(CPhoneBookFile::BadFilePath(path)));
    }
}

TEST_F(CPhoneBookFileTest, ABookThatThrowsIsReportedAndTheFileKeepsWhatItHeld)
{
    struct Case
    {
        const char* name;
        std::function<void()> failure;
    };
    // Three unlike exception types, so a handler written for stream errors alone would not pass.
    const Case cases[] = {
        {"a stream error", [] { throw CBaseException(CBaseException::kNotEnoughRoom); }},
        {"a logic error", [] { throw std::logic_error("book in an impossible state"); }},
        {"no memory", [] { throw std::bad_alloc(); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_sink.Clear();
        const std::string path = PhoneBookWith("phonebook_version1.aj9");
        // The Load at the end of each pass creates this copy, so the next pass must start without
        // it.
        std::filesystem::remove(CPhoneBookFile::BadFilePath(path));
        const std::string before = AppTestFolders::ReadFile(path);
        FakeBook throwing{0x20000031};
        throwing.failure = c.failure;

        // At shut-down: nothing escapes, one message, the file as it was.
        EXPECT_FALSE(CPhoneBookFile::Save(path, m_stations, throwing));
        EXPECT_EQ(AppTestFolders::ReadFile(path), before);
        ASSERT_EQ(m_sink.GetMessages().size(), 1u);
        EXPECT_EQ(m_sink.GetMessages()[0].type, MB_OK | MB_ICONERROR);
        EXPECT_NE(m_sink.GetMessages()[0].text.find("PhoneBook.aj9"), std::string::npos);

        // At start-up: the file is kept aside as one that cannot be read.
        m_sink.Clear();
        EXPECT_EQ(CPhoneBookFile::Load(path, m_stations, throwing),
                  CPhoneBookFile::LoadResult::KeptAsBad);
        EXPECT_EQ(AppTestFolders::ReadFile(CPhoneBookFile::BadFilePath(path)), before);
        EXPECT_EQ(m_sink.GetMessages().size(), 1u);
    }
}
