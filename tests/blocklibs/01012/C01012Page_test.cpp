// Guards block 1012's page and face: the list in its three layouts, the button loading a table
// file chosen by a scripted chooser into the record, and every refused file (another extension,
// unreadable, refused by the file's rules) leaving the record and the list as they were with
// text 10000.
#include "blocklibs/01012/C01012Library.h"
#include "blocklibs/01012/widgets/C01012Page.h"

#include "CMetierPageHarness.h"
#include "CRecordingSurface.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace
{
/// Answers the page's file dialog with the paths given, in turn; cancels when none is left.
class CScriptedChooser : public IFileChooser
{
public:
    bool ChooseFile(std::string& path) override
    {
        // With no answer left the dialog counts as cancelled, and path is not touched.
        if (answers.empty())
            return false;
        path = answers.front();
        // Each answer is used once, so a test must queue one path for every press that should load
        // a file.
        answers.erase(answers.begin());
        return true;
    }
    std::vector<std::string> answers;
};

// Each test gets a folder for its table files, and the chooser takes the place of the file dialog,
// so a press on the button runs the whole load without a user.
class C01012Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(harness.Init(), METIER_OK);
        m_folder = (std::filesystem::temp_directory_path() / "j9table").string() +
                   std::to_string(::testing::UnitTest::GetInstance()->random_seed());
        std::filesystem::create_directories(m_folder);
    }
    // Runs even after a failed assertion in the test body, so the tests do not delete their files
    // themselves.
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::string File(const std::string& name, const std::string& content)
    {
        const std::string path = m_folder + "/" + name;
        // Binary mode keeps the line ends exactly as given on every platform. The temporary stream
        // is closed here, so the file is complete before its path is returned.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    // Point i is x = 10 * i and y = x - 1000, so x rises as the loader demands, and x and y are
    // never equal, which would reveal swapped columns. Point 49 is 490;-510.
    static std::string Points(int count)
    {
        std::string content;
        for (int i = 0; i < count; ++i)
            content += std::to_string(10 * i) + ";" + std::to_string(10 * i - 1000) + "\n";
        return content;
    }
    /// Opens the page on the record with the scripted chooser.
    QTableWidget* Open(const FCTMET_DES_PARAM& record)
    {
        harness.Write(record);
        // The cast to the block's own page type gives access to SetFileChooser(), which must be
        // called before the first press.
        auto* page = dynamic_cast<C01012Page*>(harness.Open());
        EXPECT_NE(page, nullptr);
        page->SetFileChooser(&chooser);
        return harness.Control<QTableWidget>(7061);
    }
    void Press() { QTest::mouseClick(harness.Control<QPushButton>(7060), Qt::LeftButton); }

    C01012Library library;
    CMetierPageHarness harness{library, "01012"};
    CScriptedChooser chooser;
    std::string m_folder;
};
} // namespace

TEST_F(C01012Test, TheButtonLoadsAFileIntoTheRecordAndTheList)
{
    QTableWidget* list = Open(*harness.DefaultRecord());
    ASSERT_NE(list, nullptr);
    // Two blocks of 25 points stand side by side: x and y in columns 0 and 1 for the first, in 3
    // and 4 for the second.
    EXPECT_EQ(list->columnCount(), 5); // a new block holds 50 points of 0
    EXPECT_EQ(list->rowCount(), 25);

    // The upper case extension is deliberate: it must be accepted like .csv.
    chooser.answers = {File("two.CSV", "0;0\n100;1000\n")};
    Press();
    EXPECT_TRUE(harness.messages.empty());
    auto record = harness.Read();
    EXPECT_EQ(record->params[k1012Count].value, 2);
    EXPECT_EQ(record->params[k1012FirstX + 1].value, 100);
    EXPECT_EQ(record->params[k1012FirstY + 1].value, 1000);
    // Points past the end of the file repeat its last one: with two lines loaded, the x of point
    // 49 is 100 too.
    EXPECT_EQ(record->params[k1012FirstX + 49].value, 100);
    EXPECT_EQ(list->columnCount(), 2);
    // A short table still shows 16 rows, and those past the count stay empty although the record
    // holds repeated values there.
    EXPECT_EQ(list->rowCount(), 16);
    EXPECT_EQ(list->item(1, 1)->text(), "1000");
    EXPECT_EQ(list->item(2, 0)->text(), "");
    harness.Screenshot("J9DC1A01012_page_16_points");

    chooser.answers = {File("twentyfive.csv", Points(25))};
    Press();
    // 25 points still fit in one pair of columns; the list grows in rows only.
    EXPECT_EQ(list->columnCount(), 2);
    EXPECT_EQ(list->rowCount(), 25);
    harness.Screenshot("J9DC1A01012_page_25_points");

    chooser.answers = {File("fifty.csv", Points(50))};
    Press();
    EXPECT_EQ(list->columnCount(), 5);
    EXPECT_EQ(list->rowCount(), 25);
    EXPECT_EQ(list->item(0, 3)->text(), "250"); // point 25 beside point 0
    // Row 24 of the second block is point 24 + 25 = 49, whose y is 490 - 1000 = -510.
    EXPECT_EQ(list->item(24, 4)->text(), "-510");
    harness.Screenshot("J9DC1A01012_page_50_points");
    EXPECT_TRUE(harness.PressOk());
}

TEST_F(C01012Test, ARefusedFileLeavesTheRecordAndTheListAsTheyWere)
{
    QTableWidget* list = Open(*harness.DefaultRecord());
    // A good file is loaded first, so the table differs from a new block's zeros and a refusal
    // that cleared or reset it would be noticed.
    chooser.answers = {File("two.csv", "0;0\n100;1000\n")};
    Press();
    const auto before = harness.Read();
    const std::string refusal =
        "This file cannot be loaded: a .csv file of 1 to 50 lines \"x;y\" is needed, x never "
        "decreasing, values between -32768 and 32767.";
    struct Case
    {
        const char* name;
        std::string path;
    };
    // Each file breaks one rule only: the .txt holds valid points, x falls from 5 to 4, and 51
    // lines is one over the most allowed. File() writes them while this array is built;
    // missing.csv is never created.
    const Case cases[] = {
        {"another extension", File("two.txt", "0;0\n100;1000\n")},
        {"a file that cannot be read", m_folder + "/missing.csv"},
        {"a decreasing x", File("bad.csv", "5;0\n4;0\n")},
        {"51 lines", File("long.csv", Points(51))},
        {"an empty file", File("empty.csv", "")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the comparison below demands exactly one message per refused
        // file.
        harness.messages.clear();
        chooser.answers = {c.path};
        Press();
        EXPECT_EQ(harness.messages, (std::vector<std::string>{refusal}));
        const auto after = harness.Read();
        // The bound is inclusive so that the count itself is compared as well.
        for (int i = 0; i <= k1012Count; ++i)
            EXPECT_EQ(after->params[i].value, before->params[i].value) << i;
        EXPECT_EQ(list->rowCount(), 16);
        EXPECT_EQ(list->item(1, 0)->text(), "100");
    }
    // Cancelled: nothing happens.
    harness.messages.clear();
    // Each earlier press used up its only answer, so the chooser now cancels, which must give no
    // message.
    Press();
    EXPECT_TRUE(harness.messages.empty());
    EXPECT_EQ(list->item(1, 0)->text(), "100");
}

TEST_F(C01012Test, TheFaceIsItsTextAndTheSummaryItsOwn)
{
    harness.Write(*harness.DefaultRecord());
    CRecordingSurface surface;
    RECT rect{};
    ASSERT_EQ(harness.Face(METIER_DESSINE, surface, rect), METIER_OK);
    // "Point table\tloaded from a file": the tab reaches column 16, then 18 characters.
    EXPECT_EQ(rect, (RECT{0, 0, 34 * 6, 10}));
    ASSERT_EQ(harness.Face(METIER_DESSINE_RECT, surface, rect), METIER_OK);
    // The face is drawn as one text with its tab kept, not split into cells.
    EXPECT_EQ(surface.Of(CRecordingSurface::Kind::Text)[0].text, "Point table\tloaded from a file");
    harness.FaceScreenshot("J9DC1A01012_face");
    EXPECT_EQ(harness.Summary(), "Table of at most 50 points loaded from a text file");
}
