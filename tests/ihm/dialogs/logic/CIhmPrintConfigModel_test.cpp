// Guards the print configuration: the area and sheet correspondences, the enabling rules (no
// communication module, ladder, summary options), the two toggles that never touch each other,
// the operating-file checks on OK, margins that survive the page setup unchanged, and the start
// name of the operating-file chooser.

#include "ihm/dialogs/logic/CIhmPrintConfigModel.h"

#include "app/CRecordingMessageSink.h"
#include "app/IhmMessages.h"
#include "ihm/doc/CIhmPrintInfo.h"

#include "DialogTexts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace
{

using Model = CIhmPrintConfigModel;

// Checks the model between the stored print settings and the dialog. Load turns a CIhmPrintInfo
// into fields, Enables derives from the fields what is visible or usable, Validate checks them on
// OK and reports through the global message sink, and Store writes them back. The model's three
// constructor flags stand for ladder, communication module present and macros locked, in that
// order. Tests that touch files or messages use this fixture, which supplies a temporary folder
// and a recording sink; the others need neither.
class PrintConfigModelTest : public DialogTextsTest
{
protected:
    void SetUp() override
    {
        DialogTextsTest::SetUp();
        // The sink is global but points to a member of this fixture, so TearDown must unset it
        // before the fixture is destroyed.
        IhmSetMessageSink(&m_sink);
        m_folder = std::filesystem::temp_directory_path() /
                   ("j9_print_config_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override
    {
        std::filesystem::remove_all(m_folder);
        // Left set, the pointer would outlive m_sink and a message from a later test would go to a
        // destroyed object.
        IhmSetMessageSink(nullptr);
        DialogTextsTest::TearDown();
    }
    // Returns the full path of a small file. The stream is a temporary, so the file is written and
    // closed before the path is handed back. The folder must already exist.
    std::string Write(const std::string& name)
    {
        const std::string path = (m_folder / name).string();
        std::ofstream(path) << "text";
        return path;
    }

    CRecordingMessageSink m_sink;
    std::filesystem::path m_folder;
};

TEST(PrintConfigModel, AreasShowAndStoreThroughTheCorrespondence)
{
    struct Case
    {
        int stored;
        int index;
        int storedBack;
    };
    // Stored 1 and 0 swap places in the list (indexes 0 and 1), and 2 stays 2. An unknown value
    // such as 7 or -3 shows index 1 and is stored back as 0, so the round trip does not preserve
    // it.
    const Case cases[] = {{1, 0, 1}, {0, 1, 0}, {2, 2, 2}, {7, 1, 0}, {-3, 1, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stored);
        CIhmPrintInfo info;
        // The dialog has one area field for both settings, and Store writes it to both.
        info.ProgramArea = c.stored;
        info.MacroArea = c.stored;
        const Model model(false, true, false);
        const SIhmPrintConfigFields fields = model.Load(&info);
        EXPECT_EQ(fields.editArea, c.index);
        model.Store(fields, info);
        EXPECT_EQ(info.ProgramArea, c.storedBack);
        EXPECT_EQ(info.MacroArea, c.storedBack);
    }
}

// Maps a stored sheet count to its place in the list. Zero, the free choice, comes last at
// position 3, and a count the list does not offer, such as 3, gives -1.
TEST(PrintConfigModel, SheetListPositions)
{
    EXPECT_EQ(Model::SheetPosition(1), 0);
    EXPECT_EQ(Model::SheetPosition(2), 1);
    EXPECT_EQ(Model::SheetPosition(4), 2);
    EXPECT_EQ(Model::SheetPosition(0), 3);
    EXPECT_EQ(Model::SheetPosition(3), -1);
}

TEST(PrintConfigModel, LadderShowsFreeSheetsAndStoresZero)
{
    CIhmPrintInfo info;
    // A value other than 0 proves that Load overrides it for a ladder program; after Store the 4
    // is gone from the settings too.
    info.ProgramSheets = 4;
    const Model model(true, true, false);
    const SIhmPrintConfigFields fields = model.Load(&info);
    EXPECT_EQ(fields.editSheets, 0);
    EXPECT_EQ(Model::SheetPosition(fields.editSheets), 3);
    EXPECT_FALSE(model.Enables(fields).editSheets);
    model.Store(fields, info);
    EXPECT_EQ(info.ProgramSheets, 0);
}

TEST(PrintConfigModel, NoCommModuleHidesTheTogglesAndPrintsTheProgram)
{
    CIhmPrintInfo info;
    // Load has to turn this on, because with the toggle hidden the user could not do so, and the
    // cover and the windows depend on it.
    info.PrintProgram = false;
    info.PrintOperatingFile = true; // left on, with no path
    const Model model(false, false, false);
    SIhmPrintConfigFields fields = model.Load(&info);
    EXPECT_TRUE(fields.program);
    const SIhmPrintConfigEnables enables = model.Enables(fields);
    EXPECT_FALSE(enables.programToggleVisible);
    EXPECT_FALSE(enables.operatingFileVisible);
    EXPECT_TRUE(enables.cover);
    // The hidden flag does not block OK, and is stored off.
    EXPECT_EQ(model.Validate(fields), 0u);
    model.Store(fields, info);
    EXPECT_TRUE(info.PrintProgram);
    EXPECT_FALSE(info.PrintOperatingFile);
}

TEST(PrintConfigModel, EnablingRules)
{
    struct Case
    {
        const char* name;
        bool ladder;
        bool program;
        bool edit;
        bool macros;
        bool supervision;
        bool summary;
        int custom;
        SIhmPrintConfigEnables expected;
    };
    // Cover, edit window, supervision window and summary share one argument because they are
    // enabled together. Flags not set here keep the struct's defaults, and macrosVisible is filled
    // in by the loop.
    auto enables = [](bool cover, bool editArea, bool editBackground, bool editSheets,
                      bool supervision, bool allOrCustom, bool groups)
    {
        SIhmPrintConfigEnables e;
        e.cover = e.editWindow = e.supervisionWindow = e.summary = cover;
        e.editArea = editArea;
        e.editBackground = editBackground;
        e.editSheets = editSheets;
        e.supervision = supervision;
        e.ladderAllOrCustom = allOrCustom;
        e.ladderGroups = groups;
        return e;
    };
    // The edit area needs the edit window, while background and sheets also open for macros alone,
    // as the third row shows. A ladder program keeps the sheets disabled even with the edit window
    // on. The all-or-custom choice follows the summary flag even when the program is off, but the
    // groups stay disabled in that first row although custom is 1.
    Case cases[] = {
        {"program off", false, false, true, true, true, true, 1,
         enables(false, false, false, false, false, true, false)},
        {"FBD, edit on", false, true, true, false, false, false, 0,
         enables(true, true, true, true, false, false, false)},
        {"FBD, macros only", false, true, false, true, true, false, 0,
         enables(true, false, true, true, true, false, false)},
        {"ladder, summary off", true, true, true, false, false, false, 1,
         enables(true, true, true, false, false, false, false)},
        {"ladder, summary all", true, true, false, false, false, true, 0,
         enables(true, false, false, false, false, true, false)},
        {"ladder, summary custom", true, true, false, false, false, true, 1,
         enables(true, false, false, false, false, true, true)},
    };
    for (Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Derived from the ladder flag rather than repeated in each row, which is why the table is
        // not const.
        c.expected.macrosVisible = !c.ladder;
        const Model model(c.ladder, true, false);
        SIhmPrintConfigFields fields;
        fields.program = c.program;
        fields.editWindow = c.edit;
        fields.macros = c.macros;
        fields.supervisionWindow = c.supervision;
        fields.summary = c.summary;
        fields.ladderCustom = c.custom;
        // Compares the whole struct, so a flag that changes without being named in the table fails
        // as well.
        EXPECT_EQ(model.Enables(fields), c.expected);
    }
}

TEST(PrintConfigModel, LockedMacrosAreClearedAndHidden)
{
    CIhmPrintInfo info;
    // Starts on, so that the false below can only come from the lock.
    info.PrintMacros = true;
    const Model model(false, true, true);
    const SIhmPrintConfigFields fields = model.Load(&info);
    EXPECT_FALSE(fields.macros);
    EXPECT_FALSE(model.Enables(fields).macrosVisible);
}

TEST(PrintConfigModel, LadderChoicesAndTogglesRoundTrip)
{
    CIhmPrintInfo info;
    info.PrintProgram = true;
    info.PrintOperatingFile = true;
    // The stored flag and the dialog's choice run opposite ways: all tables is choice 0, and
    // choice 1 is stored as false.
    info.LadderTablesAll = true;
    info.LadderIoFilter = 2;
    info.LadderTextFilter = 0;
    info.LadderOtherFilter = 1;
    const Model model(true, true, false);
    SIhmPrintConfigFields fields = model.Load(&info);
    EXPECT_EQ(fields.ladderCustom, 0);
    EXPECT_TRUE(fields.program);
    EXPECT_TRUE(fields.operatingFile);
    fields.ladderCustom = 1;
    // A copy of the loaded settings receives the result, so the filter values that were not edited
    // can be checked for surviving.
    CIhmPrintInfo stored = info;
    model.Store(fields, stored);
    EXPECT_FALSE(stored.LadderTablesAll);
    EXPECT_EQ(stored.LadderIoFilter, 2);
    EXPECT_EQ(stored.LadderOtherFilter, 1);
    EXPECT_TRUE(stored.PrintProgram);
    EXPECT_TRUE(stored.PrintOperatingFile);
}

TEST_F(PrintConfigModelTest, OperatingFileChecksOnOk)
{
    const std::string good = Write("exploitation.txt");
    const std::string readOnly = Write("lecture seule.txt");
    ::chmod(readOnly.c_str(), 0444);
    // The error is both what Validate returns and a text number; 0 means accepted.
    struct Case
    {
        const char* name;
        std::string path;
        u32 error;
        std::string message;
    };
    const std::string missing = (m_folder / "absent.txt").string();
    // An empty path gets text 37558 alone. A bad path is named first, with the same text on a
    // second line. The folder row shows that existing is not enough, and the last row that write
    // permission is not required.
    const Case cases[] = {
        {"empty path", "", 37558, IhmLoadString(37558)},
        {"missing file", missing, 37557,
         "Le fichier \"" + missing + "\" n'est pas valide.\n" + IhmLoadString(37558)},
        {"a folder", m_folder.string(), 37557,
         "Le fichier \"" + m_folder.string() + "\" n'est pas valide.\n" + IhmLoadString(37558)},
        {"readable file", good, 0, ""},
        {"read-only file", readOnly, 0, ""},
    };
    const Model model(false, true, false);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The sink is shared by the rows, so it is emptied for the count below to cover this row
        // only.
        m_sink.Clear();
        SIhmPrintConfigFields fields;
        fields.operatingFile = true;
        fields.operatingFilePath = c.path;
        EXPECT_EQ(model.Validate(fields), c.error);
        // An assertion that stops the test, because the next check indexes the first message.
        ASSERT_EQ(m_sink.GetMessages().size(), c.error != 0 ? 1u : 0u);
        if (c.error != 0)
        {
            EXPECT_EQ(m_sink.GetMessages()[0].text, c.message);
        }
    }
    // With the option off the path is not checked: it is left at its default here and still
    // passes.
    SIhmPrintConfigFields off;
    off.operatingFile = false;
    EXPECT_EQ(model.Validate(off), 0u);
}

TEST(PrintConfigModel, MarginsComeBackUnchangedThroughThePageSetup)
{
    struct Case
    {
        double inches;
        int hundredths;
    };
    // An inch is 2540 hundredths of a millimetre, so 0.5 gives 1270 and 1.1 gives 2794.
    const Case cases[] = {{0.5, 1270}, {0.3937007874015748, 1000}, {0.75, 1905}, {1.1, 2794}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.inches);
        double margin = c.inches;
        // Repeating the trip shows up drift: a conversion that cut off the fraction could lose a
        // hundredth each time the page setup is opened.
        for (int i = 0; i < 100; ++i)
            margin = Model::FromHundredthsOfMm(Model::ToHundredthsOfMm(margin));
        EXPECT_EQ(Model::ToHundredthsOfMm(margin), c.hundredths);
    }
}

TEST_F(PrintConfigModelTest, BrowseStartName)
{
    const std::string current = Write("rapport.txt");
    const std::string document = Write("Station.v2.nj8");
    const std::string other = Write("Station.pj9");
    const std::string folder = m_folder.string() + "/";
    struct Case
    {
        const char* name;
        std::string current;
        std::string document;
        std::string expected;
    };
    // An existing current file wins and gives its own folder. Otherwise the start is the user
    // folder, with the document's name in front when it ends in .nj8: only that ending is cut, so
    // "Station.v2.nj8" gives "Station.v2*.txt". The last row shows that neither name counts when
    // its file does not exist.
    const Case cases[] = {
        {"current file", current, document, folder + "*.txt"},
        {"document up to its .nj8", "", document, "/user/J9User/Station.v2*.txt"},
        {"document without .nj8", "", other, "/user/J9User/*.txt"},
        {"nothing", folder + "absent.txt", folder + "absent.nj8", "/user/J9User/*.txt"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Model::BrowseStartName(c.current, c.document, "/user/J9User/"), c.expected);
    }
}

} // namespace
