// Guards the block-library set: a scan takes one library per number from the folders that hold
// one (reporting those that do not), the libraries' performance records merge into a table by
// version without overflowing it, and libraries that cannot run in the simulator are dropped
// and listed.
#include "DllMetierTestFixture.h"

#include "dev/IDevListDialog.h"
#include "dll/CDllGestMetier.h"

#include <cstring>
#include <memory>

namespace
{

// Keeps what it is asked to show and answers true each time, so a false result from
// DropIncompatible cannot come from the user's answer.
class RecordingListDialog : public IDevListDialog
{
public:
    bool ShowList(const std::string& title, const std::string& text,
                  const std::vector<std::string>& items, const std::string& question) override
    {
        shown.push_back({title, text, items, question});
        return true;
    }
    struct SShown
    {
        std::string title;
        std::string text;
        std::vector<std::string> items;
        std::string question;
    };
    std::vector<SShown> shown;
};

class CDllGestMetierTest : public DllMetierTest
{
protected:
    // Keeps the order of the set, so comparing the result also checks the order in which libraries
    // were taken.
    std::vector<std::string> Names(const CDllGestMetier& set)
    {
        std::vector<std::string> names;
        for (const CDllMetier* library : set.GetLibraries())
            names.push_back(library->GetName());
        return names;
    }

    /// A library in a folder of its own, added to the set.
    void AddToSet(CDllGestMetier& set, const std::string& behaviour)
    {
        // The counter gives J9DC1A20000, J9DC1A20001 and so on, so a test can add the same library
        // number several times without two libraries sharing a folder. The folder's number
        // therefore differs from the one the library reports.
        const std::string folder = "J9DC1A" + std::to_string(20000 + m_created++);
        auto library = CDllMetier::CreateFromFile(AddLibrary("J9DC1A", folder, behaviour), false);
        // A failed ASSERT leaves only this helper; the calling test goes on with a set that lacks
        // the library.
        ASSERT_NE(library, nullptr);
        // release() gives up the unique_ptr's ownership, so from here the library belongs to the
        // set.
        set.Add(library.release());
    }

    int m_created = 0;
};

/// A table of category 1 holding a record of block 5 and one of library 422 at version 1.2.
std::unique_ptr<SModelePerf> TableWith422At12()
{
    auto table = std::make_unique<SModelePerf>();
    table->tableNumber = 1;
    table->entryCount = 2;
    // Block 5 is a bystander: its value of 55 must come through a merge unchanged.
    table->entries[0].key = 5;
    table->entries[0].value = 55;
    table->entries[1].key = 422;
    table->entries[1].versionMajor = 1;
    table->entries[1].versionMinor = 2;
    // The value 1 differs from the cost of 7 that the tests give to library 422, so the value
    // alone tells which record won.
    table->entries[1].value = 1;
    return table;
}

} // namespace

TEST_F(CDllGestMetierTest, AScanTakesTheFirstLibraryOfEachNumber)
{
    const std::string first = AddLibrary("J9DC1A", "J9DC1A00422", "number=422\nname=FIRST\n");
    // A library folder with no library in it: the one entry of this scan that has to be reported.
    std::filesystem::create_directories(ProgramFolder() + "J9DC1A/J9DC1A00423");
    // The folder says 424 but the library reports 422. The reported number decides, so this one is
    // a duplicate and is left out.
    AddLibrary("J9DC1A", "J9DC1A00424", "number=422\nname=SECOND\n");
    AddLibrary("J9DC1A", "J9DC1A00425", "number=425\nname=OTHER\n");
    AddLibrary("J9DC1A", "Archive", "number=426\nname=NOT_A_LIBRARY_FOLDER\n");
    AddFile("J9DC1A/J9DC1A00430.so", "a file, not a folder");

    CDllGestMetier set;
    set.Scan(false);
    EXPECT_EQ(Names(set), (std::vector<std::string>{"FIRST", "OTHER"}));
    EXPECT_EQ(set.FindByNumber(422)->GetPath(), first);
    EXPECT_EQ(set.FindByNumber(426), nullptr);
    // Just one message: the duplicate, the folder with another kind of name and the plain file are
    // passed over in silence.
    EXPECT_EQ(Texts(), (std::vector<std::string>{
                           "Erreur lors du chargement de la DLL " + ProgramFolder() +
                               "J9DC1A/J9DC1A00423/J9DC1A00423.so",
                       }));

    set.UnloadAll();
    EXPECT_TRUE(set.IsEmpty());
}

TEST_F(CDllGestMetierTest, WithRegistrationADuplicateNumberIsRefusedByTheLogicModel)
{
    // The logic model has to be loaded before the scan, which registers each library with it when
    // passed true.
    LoadModLog();
    AddLibrary("J9DC1A", "J9DC1A00422", "number=422\nname=FIRST\n");
    AddLibrary("J9DC1A", "J9DC1A00424", "number=422\nname=SECOND\n");

    CDllGestMetier set;
    set.Scan(true);
    EXPECT_EQ(Names(set), (std::vector<std::string>{"FIRST"}));
    // Unlike in a scan without registration, the duplicate is reported here.
    ASSERT_EQ(m_sink.GetMessages().size(), 1u);
    EXPECT_NE(m_sink.GetMessages()[0].text.find("DC41_4"), std::string::npos);

    // The refused duplicate did not take the first library's registration with it.
    auto model = std::make_unique<SModeleLogique>();
    ASSERT_TRUE(g_DllModLog.GetLogicModel(422, model.get()));
    EXPECT_STREQ(model->name, "FIRST");
}

TEST_F(CDllGestMetierTest, TheSetFolderFollowsItsIndex)
{
    CDllGestMetier set;
    // Number 0 stands for the set's own folder; another number adds a subfolder padded to five
    // digits, so 422 gives J9DC1A00422.
    EXPECT_EQ(set.GetFolderPath(0), ProgramFolder() + "J9DC1A/");
    set.SetFolder(CDllGestMetier::kWaitingFolder);
    EXPECT_EQ(set.GetFolderPath(422), ProgramFolder() + "J9DC1ANew/J9DC1A00422/");
    // An existing folder is taken as it is spelled on disk.
    std::filesystem::create_directories(ProgramFolder() + "j9dc1anew/j9dc1a00422");
    // Both levels are matched without regard to case, the waiting folder as well as the library's
    // folder inside it.
    EXPECT_EQ(set.GetFolderPath(422), ProgramFolder() + "j9dc1anew/j9dc1a00422/");
    set.SetFolder(CDllGestMetier::kCatalogueFolder);
    EXPECT_EQ(set.GetFolderPath(0), ProgramFolder() + "J9Ctlg/");
}

TEST_F(CDllGestMetierTest, RecordsMergeIntoAPerformanceTableByVersion)
{
    // The table holds version 1.2. Version 2.0 shows that the major number is compared first, as
    // its minor number alone would lose to 2. An equal version does not replace the record.
    struct Case
    {
        const char* name;
        const char* version;
        bool replaces;
    } const cases[] = {
        {"higher minor", "1.3", true},
        {"higher major", "2.0", true},
        {"same version", "1.2", false},
        {"lower minor", "1.1", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CDllGestMetier set;
        // The cost given here ends up as the value of the table's record, 7 for library 422.
        AddToSet(set, std::string("number=422\ncost=7\nfunction=") + c.version + "\n");
        AddToSet(set, "number=425\ncost=9\n");
        auto table = TableWith422At12();
        set.CollectFunctions(*table);

        // Library 422 updates or keeps its existing entry and 425 is appended, so two entries
        // become three. Being an ASSERT, it also stops the test before a missing third entry is
        // examined.
        ASSERT_EQ(table->entryCount, 3);
        EXPECT_EQ(table->entries[0].value, 55);
        EXPECT_EQ(table->entries[1].key, 422);
        EXPECT_EQ(table->entries[1].value, c.replaces ? 7 : 1);
        EXPECT_EQ(table->entries[2].key, 425);
        EXPECT_EQ(table->entries[2].value, 9);
    }
    EXPECT_TRUE(m_sink.GetMessages().empty());
}

TEST_F(CDllGestMetierTest, AFullTableTakesNoFurtherRecord)
{
    CDllGestMetier set;
    // Library 425 comes first on purpose: it finds no room, and the merge must still go on to 422
    // instead of stopping at the full table.
    AddToSet(set, "number=425\n");
    AddToSet(set, "number=422\nfunction=1.5\ncost=7\n");
    auto table = TableWith422At12();
    table->entryCount = kPerfMaxEntries;
    set.CollectFunctions(*table);
    EXPECT_EQ(table->entryCount, kPerfMaxEntries);
    // The library already in the table is still brought up to date.
    EXPECT_EQ(table->entries[1].value, 7);

    // A count beyond the table is walked only within the table.
    table->entryCount = kPerfMaxEntries + 100;
    set.CollectFunctions(*table);
    EXPECT_EQ(table->entries[1].value, 7);
}

TEST_F(CDllGestMetierTest, LibrariesTheSimulatorCannotRunAreDroppedAndListed)
{
    CDllGestMetier set;
    // The four models place the simulator at 1.2: a library fits when its major number is the same
    // and its minor number is not higher. So 1.1.9 stays although its last number is larger, while
    // 1.3.0 and 2.1.1 go.
    AddToSet(set, "number=422\nname=FITS\nmodel=1.2.7\n");
    AddToSet(set, "number=423\nname=NEWER_MINOR\nmodel=1.3.0\n");
    AddToSet(set, "number=424\nname=OTHER_MAJOR\nmodel=2.1.1\n");
    AddToSet(set, "number=425\nname=OLDER_MINOR\nmodel=1.1.9\n");

    FakeSlotVersion slots;
    RecordingListDialog dialog;
    // Without a version from the simulator nothing can be judged, so all four libraries stay and
    // no list is shown.
    slots.answers = false;
    EXPECT_TRUE(set.DropIncompatible(slots, dialog));
    EXPECT_EQ(set.GetCount(), 4u);
    EXPECT_TRUE(dialog.shown.empty());

    slots.answers = true;
    // The result is true although two libraries were dropped, because others are left in the set.
    EXPECT_TRUE(set.DropIncompatible(slots, dialog));
    EXPECT_EQ(Names(set), (std::vector<std::string>{"FITS", "OLDER_MINOR"}));
    ASSERT_EQ(dialog.shown.size(), 1u);
    // The texts are single-byte Latin-1, where \xE9 is an e with an acute accent; a UTF-8 literal
    // would not compare equal.
    EXPECT_EQ(dialog.shown[0].title, "Fonctions m\xE9tiers incompatibles");
    EXPECT_EQ(dialog.shown[0].text, "La version actuelle de VQN J9 ne peut pas\nutiliser les "
                                    "fonctions m\xE9tiers suivantes :");
    EXPECT_EQ(dialog.shown[0].items, (std::vector<std::string>{"NEWER_MINOR", "OTHER_MAJOR"}));

    CDllGestMetier incompatibleOnly;
    AddToSet(incompatibleOnly, "number=426\nname=ONLY\nmodel=2.0.0\n");
    // The only library is dropped, which leaves the set empty, and the result turns to false.
    EXPECT_FALSE(incompatibleOnly.DropIncompatible(slots, dialog));
}
