// Guards the properties page: the version parts stay within 0..255 and the title and author
// reach the header cut to their field lengths and padded with NULs.

#include "ihm/dialogs/logic/CIhmConfigProgPropertiesModel.h"

#include "DialogTexts.h"
#include "app/IhmDataExchange.h"
#include "ihm/doc/SIhmProgramSettings.h"

#include <cstring>

namespace
{

using Model = CIhmConfigProgPropertiesModel;

// Passes program properties through the model and back: the settings give the initial fields,
// ReadBack checks the edited texts and takes them into the model, and Store writes them to the
// settings. The version numbers are taken together or not at all. Title and author end up in
// character arrays of 24 and 32 bytes that may be full, with no closing NUL, so the tests read
// them by length.
class ConfigProgPropertiesModelTest : public DialogTextsTest
{
};

TEST_F(ConfigProgPropertiesModelTest, VersionChecks)
{
    struct Case
    {
        const char* name;
        std::string major;
        std::string minor;
        unsigned textId;
        int field;
        int majorAfter;
        int minorAfter;
    };
    // In the third row the major number 1 is valid, yet 3 stays because the minor -1 is refused.
    // Empty texts pass and keep both numbers.
    const Case cases[] = {
        {"both in range", "255", "0", 0, -1, 255, 0},
        {"major above 255", "256", "1", kPromptIntRange, Model::kFieldVersionMajor, 3, 7},
        {"minor negative", "1", "-1", kPromptIntRange, Model::kFieldVersionMinor, 3, 7},
        {"minor not a number", "1", "a", kPromptParseInt, Model::kFieldVersionMinor, 3, 7},
        {"empty keeps the number", "", "", 0, -1, 3, 7},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SIhmProgramSettings settings;
        // The loaded 3 and 7 appear in no typed text, so finding them afterwards proves that the
        // entry was not taken.
        settings.versionMajor = 3;
        settings.versionMinor = 7;
        Model model(settings);
        Model::SFields fields = model.GetInitialFields();
        EXPECT_EQ(fields.versionMajor, "3");
        fields.versionMajor = c.major;
        fields.versionMinor = c.minor;
        const SIhmDialogCheck check = model.ReadBack(fields);
        EXPECT_EQ(check.textId, c.textId);
        EXPECT_EQ(check.field, c.field);
        // The same settings block is written even after a refusal, and must then still hold 3 and
        // 7.
        model.Store(settings);
        EXPECT_EQ(settings.versionMajor, c.majorAfter);
        EXPECT_EQ(settings.versionMinor, c.minorAfter);
    }
}

TEST_F(ConfigProgPropertiesModelTest, TitleAndAuthorFitTheirFields)
{
    SIhmProgramSettings settings;
    std::memcpy(settings.title.data(), "Old title that is longer", 24); // no NUL: all 24 used
    Model model(settings);
    Model::SFields fields = model.GetInitialFields();
    // The array has no NUL, so the model has to stop at 24 characters by itself.
    EXPECT_EQ(fields.title, "Old title that is longer");
    fields.title = "A title of more than twenty-four characters";
    fields.author = std::string(40, 'a');
    fields.comment = "line 1\r\nline 2";
    ASSERT_TRUE(model.ReadBack(fields).Passed());
    model.Store(settings);
    EXPECT_EQ(std::string(settings.title.data(), 24), "A title of more than twe");
    EXPECT_EQ(std::string(settings.author.data(), 32), std::string(32, 'a'));
    // The comment is not cut, and its carriage return and line feed come through unchanged.
    EXPECT_EQ(settings.comment, "line 1\r\nline 2");

    fields.title = "Short";
    ASSERT_TRUE(model.ReadBack(fields).Passed());
    model.Store(settings);
    // The short title replaces a full one: 5 characters and 19 NULs make 24, so nothing of the
    // longer text may remain behind it.
    EXPECT_EQ(std::string(settings.title.data(), 24), std::string("Short") + std::string(19, '\0'));
}

} // namespace
