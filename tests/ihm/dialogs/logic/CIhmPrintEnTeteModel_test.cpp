// Guards the header and footer cells: a logo never shares a cell with text (the question, the
// read-only image tag), fields go in at the saved selection, and the resets give every cell its
// default and make text cells writable again; a missing logo is reported once and keeps the
// centre header. The French field names go back to neutral tokens.

#include "ihm/dialogs/logic/CIhmPrintEnTeteModel.h"

#include "app/CRecordingMessageSink.h"
#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"

#include "DialogTexts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace
{

using Model = CIhmPrintEnTeteModel;

// Drives the six header and footer cells through the model as the dialog would. A test selects a
// cell, chooses logo or text, then inserts an image or a field, and reads back the cell, its
// read-only state and the buttons. ChooseLogo, SaveSelection and InsertField act on the selected
// cell, so SelectCell comes first. Questions and errors go to a global sink owned by the fixture,
// which also provides a folder where a logo can be placed.
class PrintEnTeteTest : public DialogTextsTest
{
protected:
    void SetUp() override
    {
        DialogTextsTest::SetUp();
        IhmSetMessageSink(&m_sink);
        m_folder = std::filesystem::temp_directory_path() /
                   ("j9_headers_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override
    {
        std::filesystem::remove_all(m_folder);
        // The global must let go of m_sink before the fixture is destroyed.
        IhmSetMessageSink(nullptr);
        DialogTextsTest::TearDown();
    }
    std::string Folder() const { return m_folder.string() + "/"; }

    CRecordingMessageSink m_sink;
    std::filesystem::path m_folder;
};

// Cell 2 is empty on purpose, so a logo can be chosen there without a question; cell 1 is the
// centre header, which a missing logo must leave as it is.
const Model::Templates kGiven = {"{titre}", "centre", "", "a", "b", "c"};

TEST_F(PrintEnTeteTest, LogoTextAndImageRules)
{
    struct Case
    {
        const char* name;
        std::string cell;
        int answer; ///< to 36104, 0 when no question is expected
        bool logoTaken;
        std::string after;
    };
    // Answering No leaves both the text and the text choice in place, while Yes empties the cell
    // before the logo is taken.
    const Case cases[] = {
        {"No keeps the text", "{titre}", IDNO, false, "{titre}"},
        {"Yes empties", "{titre}", IDYES, true, ""},
        {"empty cell asks nothing", "", 0, true, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_sink.Clear();
        Model model(Model::kDocumentMode, {c.cell, "", "", "", "", ""});
        model.SelectCell(0);
        // The answer has to be queued before ChooseLogo, which asks its question during the call.
        if (c.answer != 0)
            m_sink.PushAnswer(c.answer);
        EXPECT_EQ(model.ChooseLogo(), c.logoTaken);
        EXPECT_EQ(m_sink.GetMessages().size(), c.answer != 0 ? 1u : 0u);
        EXPECT_EQ(model.GetCell(0), c.after);
        EXPECT_EQ(model.GetChoice(), c.logoTaken ? Model::kChoiceLogo : Model::kChoiceText);
        EXPECT_EQ(model.AreFieldButtonsEnabled(), !c.logoTaken);
        // Choosing a logo is not enough to enable Remove: the cell holds no image until
        // InsertImage.
        EXPECT_FALSE(model.IsRemoveEnabled());
    }
}

TEST_F(PrintEnTeteTest, AnImageIsReadOnlyUntilTextEmptiesIt)
{
    Model model(Model::kDocumentMode, kGiven);
    model.SelectCell(2);
    ASSERT_TRUE(model.ChooseLogo());
    model.InsertImage("/images/logo usine.bmp");
    EXPECT_EQ(model.GetCell(2), "{image:/images/logo usine.bmp}");
    EXPECT_TRUE(model.IsReadOnly(2));
    EXPECT_EQ(model.GetChoice(), Model::kChoiceLogo);
    EXPECT_TRUE(model.IsRemoveEnabled());
    // Typing and field insertion are both ignored on an image cell, even with a selection saved,
    // so the tag cannot be broken up by an edit.
    model.SetCellText(2, "typed");
    EXPECT_EQ(model.GetCell(2), "{image:/images/logo usine.bmp}");
    model.SaveSelection(0, 0);
    model.InsertField(36401);
    EXPECT_EQ(model.GetCell(2), "{image:/images/logo usine.bmp}");

    // Switching to text drops the whole tag, and with it the read-only state.
    model.ChooseText();
    EXPECT_EQ(model.GetCell(2), "");
    EXPECT_FALSE(model.IsReadOnly(2));
    EXPECT_TRUE(model.AreFieldButtonsEnabled());

    // An empty tag names no file: the cell stays writable.
    EXPECT_FALSE(Model(Model::kDocumentMode, {"{image:}", "", "", "", "", ""}).IsReadOnly(0));
}

TEST_F(PrintEnTeteTest, FieldGoesInAtTheSavedSelection)
{
    struct Case
    {
        const char* name;
        int start;
        int end;
        std::string after;
    };
    // '#' stands for the field's text as the catalogue gives it.
    const Case cases[] = {
        {"caret", 4, 4, "Page# 1"},
        {"selection replaced", 5, 6, "Page #"},
        {"reversed selection", 6, 5, "Page #"},
        {"past the end", 40, 50, "Page 1#"},
    };
    // Read from the catalogue, so the test does not depend on the field's wording or length.
    const std::string field = IhmLoadString(36078);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Model model(Model::kDocumentMode, {"", "", "", "Page 1", "", ""});
        model.SelectCell(3);
        model.SaveSelection(c.start, c.end);
        model.InsertField(36078);
        std::string expected = c.after;
        expected.replace(expected.find('#'), 1, field);
        EXPECT_EQ(model.GetCell(3), expected);
        // The caret ends just behind the inserted field, so a second insertion would follow the
        // first.
        EXPECT_EQ(model.GetSelectionStart(), static_cast<int>(expected.find(field) + field.size()));
    }
}

TEST_F(PrintEnTeteTest, DocumentResetFreesEveryTextCell)
{
    Model model(Model::kDocumentMode, kGiven);
    model.SelectCell(0);
    // Selects all seven characters of "{titre}".
    model.SaveSelection(0, 7);
    ASSERT_EQ(model.ChooseLogo(), true); // the sink answers the question with Yes
    model.InsertImage("/x/logo.bmp");
    ASSERT_TRUE(model.IsReadOnly(0));
    // Defaults arrive with numbered tokens, and Reset turns them into French ones: {36401} becomes
    // {titre}, and {36082:...} becomes {image:...}.
    const Model::Templates defaults = {"{36401}", "{36082:/opt/Logo.bmp}", "", "{36397}", "x", "y"};
    model.Reset(defaults, Folder());
    // The read-only state is worked out again from each new text and moves both ways: cell 0 loses
    // its image and becomes writable, while cell 1 gains one and is locked.
    EXPECT_EQ(model.GetCell(0), "{titre}");
    EXPECT_EQ(model.GetCell(1), "{image:/opt/Logo.bmp}");
    EXPECT_FALSE(model.IsReadOnly(0));
    EXPECT_TRUE(model.IsReadOnly(1));
    for (int cell : {2, 3, 4, 5})
        EXPECT_FALSE(model.IsReadOnly(cell)) << cell;
}

TEST_F(PrintEnTeteTest, DefaultsResetWithAndWithoutALogo)
{
    struct Case
    {
        const char* name;
        bool writeLogo;
        mode_t logoMode;
        size_t errors;
        bool logoInCentre;
    };
    const Case cases[] = {
        {"no logo", false, 0, 1, false},
        {"readable logo", true, 0644, 0, true},
        // Read only is enough: a read-only install still has its logo.
        {"read-only logo", true, 0444, 0, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_sink.Clear();
        const std::string logo = Folder() + "Logo.bmp";
        // The rows share one folder, so the previous row's logo has to go first; remove does not
        // fail when there is none.
        std::filesystem::remove(logo);
        if (c.writeLogo)
        {
            // Written before the mode is changed, since a file already at 0444 could not normally
            // be opened for writing.
            std::ofstream(logo) << "BM";
            ::chmod(logo.c_str(), c.logoMode);
        }
        Model model(Model::kDefaultsMode, kGiven);
        // The templates passed in are empty, yet the cells below are filled: in this mode the
        // defaults come from the model and the logo from the folder.
        model.Reset({}, Folder());
        EXPECT_EQ(m_sink.GetMessages().size(), c.errors);
        EXPECT_EQ(model.GetCell(0), "{Document} - {version}");
        // Without a logo this cell keeps the "centre" of kGiven, while the others are still
        // replaced.
        EXPECT_EQ(model.GetCell(1),
                  c.logoInCentre ? "{image:" + logo + "}" : std::string("centre"));
        EXPECT_EQ(model.IsReadOnly(1), c.logoInCentre);
        EXPECT_EQ(model.GetCell(2), "{titre}");
        EXPECT_EQ(model.GetCell(3), "{auteur}");
        EXPECT_EQ(model.GetCell(4), "{date fichier}");
        EXPECT_EQ(model.GetCell(5), IhmLoadString(36078) + " / {nombre de page}");
        ::chmod(logo.c_str(), 0644);
    }
}

TEST_F(PrintEnTeteTest, TemplatesComeBackNeutral)
{
    // Mixes two tokens with plain text, empty cells and an image path, so the trip also shows that
    // the separator and the path pass through unchanged.
    const Model::Templates neutral = {"{36099} - {36402}", "", "{36401}", "", "",
                                      "{36082:/a/b.bmp}"};
    const Model::Templates local = Model::ToLocal(neutral);
    EXPECT_EQ(local[0], "{Document} - {version}");
    EXPECT_EQ(local[5], "{image:/a/b.bmp}");
    Model model(Model::kDefaultsMode, local);
    // Goes through a model rather than straight back, so GetTemplates is covered as well.
    EXPECT_EQ(Model::ToNeutral(model.GetTemplates()), neutral);
}

TEST_F(PrintEnTeteTest, TextsFollowTheMode)
{
    struct Case
    {
        const char* name;
        int mode;
        u32 title;
        u32 ok;
        u32 reset;
    };
    // Mode 7 is neither of the known modes and must fall back to the document's texts.
    const Case cases[] = {{"document", 1, 36103, 38127, 36405},
                          {"defaults", 2, 36403, 36404, 36406},
                          {"other value is document", 7, 36103, 38127, 36405}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Model model(c.mode, kGiven);
        EXPECT_EQ(model.TitleTextId(), c.title);
        EXPECT_EQ(model.OkTextId(), c.ok);
        EXPECT_EQ(model.ResetTextId(), c.reset);
    }
}

} // namespace
