// Guards the project colours: the built-in defaults, the ladder program's terminal colours that
// pass through, OK that waits for a pick or a reset, and the one undo step that writes a
// document's colours and the backgrounds of the views it has.

#include "ihm/dialogs/logic/CIhmProjectColoursModel.h"

#include "app/SAppSettings.h"

#include "DialogTexts.h"
#include "FakeProjectColourTarget.h"

#include <gtest/gtest.h>

namespace
{

using Model = CIhmProjectColoursModel;

// Checks the model that holds eight colours between the dialog and either an open document or the
// program's settings. Colours come from LoadDocument or the constructor, are changed by Pick and
// Reset, and leave through ApplyToDocument or ApplyToDefaults. A fake document records the calls
// made on it, so their order can be checked as well as the values. This fixture adds only the
// dialog texts, needed where the undo step's name is compared; the other tests do without it.
class ProjectColoursTest : public DialogTextsTest
{
};

TEST(ProjectColoursModel, BuiltInDefaultsAreTheTableOfColours)
{
    // 0x00BBGGRR, worked out from the red, green and blue of each row.
    const Model::Colours expected = {0x0000FF, 0xFF0000, 0x000000, 0x00FF00,
                                     0xFFC000, 0xC0C0FF, 0xC0FFFF, 0xC0FFFF};
    // Red is the low byte: 0x0000FF is pure red, and 0xFFC000 is full blue with green at C0 and no
    // red.
    EXPECT_EQ(Model::BuiltInDefaults(), expected);
}

TEST(ProjectColoursModel, ModeAndLadderChooseRowsAndTexts)
{
    struct Case
    {
        const char* name;
        bool ladder;
        bool defaultsMode;
        bool terminalsEnabled;
        bool resetVisible;
        unsigned groupText;
        unsigned okText;
    };
    // The two flags act independently: ladder decides the terminal rows and the group text,
    // defaults mode decides the reset button and the OK text. The four rows cover each
    // combination.
    const Case cases[] = {
        {"document FBD", false, false, true, true, 36212, 38127},
        {"document ladder", true, false, false, true, 36241, 38127},
        {"defaults FBD", false, true, true, false, 36212, 36219},
        {"defaults ladder", true, true, false, false, 36241, 36219},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Model model(c.ladder, c.defaultsMode, Model::BuiltInDefaults());
        EXPECT_EQ(model.IsRowEnabled(Model::kNumberPin), c.terminalsEnabled);
        EXPECT_EQ(model.IsRowEnabled(Model::kStatePin), c.terminalsEnabled);
        EXPECT_TRUE(model.IsRowEnabled(Model::kLinkOn));
        EXPECT_TRUE(model.IsRowEnabled(Model::kSupervisionBackground));
        EXPECT_EQ(model.IsResetVisible(), c.resetVisible);
        EXPECT_EQ(model.TerminalGroupTextId(), c.groupText);
        EXPECT_EQ(model.OkTextId(), c.okText);
        EXPECT_FALSE(model.IsOkEnabled());
    }
}

TEST(ProjectColoursModel, OkWaitsForAPickOrAResetThenStays)
{
    Model picked(false, false, Model::BuiltInDefaults());
    // The same colour as before still counts as a pick.
    picked.Pick(Model::kLinkOn, picked.GetColour(Model::kLinkOn));
    EXPECT_TRUE(picked.IsOkEnabled());
    // Resetting after a pick must not take OK away again.
    picked.Reset();
    EXPECT_TRUE(picked.IsOkEnabled());

    Model reset(false, false, Model::BuiltInDefaults());
    reset.Reset();
    EXPECT_TRUE(reset.IsOkEnabled());

    Model outOfRange(false, false, Model::BuiltInDefaults());
    // kColourCount is one past the last row. An index outside the range is ignored and does not
    // count as a change.
    outOfRange.Pick(Model::kColourCount, 0x123456);
    outOfRange.Pick(-1, 0x123456);
    EXPECT_FALSE(outOfRange.IsOkEnabled());
}

TEST(ProjectColoursModel, LadderTerminalColoursPassThrough)
{
    CFakeProjectColourTarget document;
    // Distinct values make a mix-up visible: the terminal colours are the fourth and fifth, 13 and
    // 14.
    document.colours = {10, 11, 12, 13, 14, 15};
    Model model(true, false, Model::BuiltInDefaults());
    model.LoadDocument(document);
    model.Pick(Model::kNumberPin, 0x111111);
    model.Reset();
    // Neither the pick nor the reset gets through: the result is 13, not 0x111111 or the default
    // 0x00FF00. The last check shows that Reset did work, as the link colour went from 10 to its
    // default.
    EXPECT_EQ(model.GetColour(Model::kNumberPin), 13u);
    EXPECT_EQ(model.GetColour(Model::kStatePin), 14u);
    EXPECT_EQ(model.GetColour(Model::kLinkOn), 0x0000FFu);
}

TEST_F(ProjectColoursTest, DocumentModeIsOneUndoStepOnTheViewsThatExist)
{
    struct Case
    {
        const char* name;
        // An empty optional stands for a view the document does not have.
        std::optional<u32> edit;
        std::optional<u32> supervision;
        std::optional<u32> editAfter;
        std::optional<u32> supervisionAfter;
    };
    const Case cases[] = {
        {"both views", 0x101010u, 0x202020u, 0xAAAAAAu, 0xC0FFFFu},
        {"edit view only", 0x101010u, std::nullopt, 0xAAAAAAu, std::nullopt},
        {"no view", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CFakeProjectColourTarget document;
        document.editBackground = c.edit;
        document.supervisionBackground = c.supervision;
        Model model(false, false, Model::BuiltInDefaults());
        model.LoadDocument(document);
        // The fake starts with the colours 1 to 6, and this row is the last of them.
        EXPECT_EQ(model.GetColour(Model::kForced), 6u);
        // With no edit view to read from, the model keeps the default it was constructed with.
        EXPECT_EQ(model.GetColour(Model::kEditBackground), c.edit.value_or(0xC0FFFF));
        model.Pick(Model::kLinkOff, 0x00ABCD);
        model.Pick(Model::kEditBackground, 0xAAAAAA);
        model.Pick(Model::kSupervisionBackground, 0xC0FFFF);
        model.ApplyToDocument(document);
        // The writes must lie between begin and end to be undone together. Both background calls
        // are made even when a view is absent, and the target then leaves the empty value as it
        // is.
        const std::vector<std::string> calls = {"begin Modification des couleurs", "colours",
                                                "edit", "supervision", "end"};
        EXPECT_EQ(document.calls, calls);
        // Only the second colour was picked; the other five must be written back as they were
        // loaded.
        const std::array<u32, 6> colours = {1, 0x00ABCD, 3, 4, 5, 6};
        EXPECT_EQ(document.colours, colours);
        EXPECT_EQ(document.editBackground, c.editAfter);
        EXPECT_EQ(document.supervisionBackground, c.supervisionAfter);
    }
}

TEST(ProjectColoursModel, DefaultsModeWritesTheEightAndTheNoDocumentLadderColour)
{
    SAppSettings settings;
    Model model(false, true, settings.colours);
    model.Pick(Model::kLinkEdition, 0x445566);
    model.Pick(Model::kSupervisionBackground, 0x778899);
    // Starts at 0, so the value checked below can only come from the call, which hands over the
    // picked link edition colour.
    u32 ladderColour = 0;
    model.ApplyToDefaults(settings, ladderColour);
    EXPECT_EQ(settings.colours[SAppSettings::kColourLinkEdition], 0x445566u);
    EXPECT_EQ(settings.colours[SAppSettings::kColourSupervisionBackground], 0x778899u);
    // A colour that was not picked keeps its earlier value through the write.
    EXPECT_EQ(settings.colours[SAppSettings::kColourLinkOn], 0x0000FFu);
    EXPECT_EQ(ladderColour, 0x445566u);
}

} // namespace
