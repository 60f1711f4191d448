// Guards the configuration page's leave rules: a refused password or cycle factor must keep the
// page and leave the document's values as they were, and the page may be left only with a
// password typed twice as four digits that are not all zeros.

#include "ihm/dialogs/logic/CIhmConfigProgModel.h"

#include "DialogTexts.h"
#include "app/IhmDataExchange.h"
#include "ihm/doc/SIhmProgramSettings.h"

namespace
{

using Model = CIhmConfigProgModel;

// Feeds the configuration page's model with the settings built here and checks what it shows, what
// it refuses and what it stores. The path is the same in the editing tests: GetInitialFields gives
// the page's texts and list positions, the test changes some, Leave checks them, and Store copies
// the model's values into a settings block. Leave takes over all the fields or none, so a Store
// after a refusal writes the loaded values. The base settings use cycle factor 4 within 1..10,
// which makes a wrongly accepted entry visible.
SIhmProgramSettings FbdSettings(int password)
{
    SIhmProgramSettings settings;
    settings.fbdProgram = true;
    settings.hasPwm = true;
    settings.minCycleFactor = 1;
    settings.maxCycleFactor = 10;
    settings.cycleFactor = 4;
    settings.watchdogAction = 1;
    settings.inputFilter = 2;
    settings.pwmFrequency = 3;
    // The password is held as a number, and 0 stands for no password, which is why four zeros
    // cannot be chosen.
    settings.macroPassword = password;
    return settings;
}

class ConfigProgModelTest : public DialogTextsTest
{
};

TEST_F(ConfigProgModelTest, LeaveRules)
{
    struct Case
    {
        const char* name;
        int loaded;  ///< the stored password number
        bool locked; ///< macros locked at opening
        std::string cycle;
        bool protect;
        std::string password;
        std::string confirmation;
        unsigned textId; ///< 0: the page may be left
        int field;
        int cycleAfter;
        int passwordAfter;
        bool protectAfter;
    };
    // The cycle factor and the password are checked in one call. In the last row the factor 9 is
    // valid, yet it stays at 4 because the confirmation 1243 differs from 1234. A length other
    // than four digits is reported on the field that has it, and on the password when both are
    // wrong. The password texts are ignored when the box is cleared, which stores 0, and when the
    // macros are locked, which keeps 4321 despite the typed 9999. An empty cycle factor is no
    // error and keeps the old one.
    const Case cases[] = {
        {"same four digits", 0, false, "4", true, "1234", "1234", 0, -1, 4, 1234, true},
        {"confirmation differs", 0, false, "4", true, "1234", "1243", 37092,
         Model::kFieldConfirmation, 4, 0, false},
        {"all zeros", 0, false, "4", true, "0000", "0000", 35658, Model::kFieldPassword, 4, 0,
         false},
        {"both emptied keeps the stored password", 4321, false, "4", true, "", "", 37237,
         Model::kFieldPassword, 4, 4321, true},
        {"password too short", 0, false, "4", true, "12", "12", 37237, Model::kFieldPassword, 4, 0,
         false},
        {"confirmation too short", 0, false, "4", true, "1234", "12", 37237,
         Model::kFieldConfirmation, 4, 0, false},
        {"box cleared stores no password", 4321, false, "7", false, "1234", "", 0, -1, 7, 0, false},
        {"locked macros keep the loaded number", 4321, true, "4", true, "9999", "9999", 0, -1, 4,
         4321, true},
        {"cycle factor below the range", 0, false, "0", true, "1234", "1234", kPromptIntRange,
         Model::kFieldCycleFactor, 4, 0, false},
        {"cycle factor above the range", 0, false, "11", false, "", "", kPromptIntRange,
         Model::kFieldCycleFactor, 4, 0, false},
        {"cycle factor not a number", 0, false, "x", false, "", "", kPromptParseInt,
         Model::kFieldCycleFactor, 4, 0, false},
        {"cycle factor at its maximum", 0, false, "10", false, "", "", 0, -1, 10, 0, false},
        {"empty cycle factor keeps it", 0, false, "", false, "", "", 0, -1, 4, 0, false},
        {"a good factor with a refused password is not kept", 0, false, "9", true, "1234", "1243",
         37092, Model::kFieldConfirmation, 4, 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SIhmProgramSettings settings = FbdSettings(c.loaded);
        // Set before the model is built, as the case is about macros already locked when the page
        // opens.
        settings.macrosLocked = c.locked;
        Model model(settings);
        // Starting from the initial fields leaves the three list positions valid, so that only the
        // fields under test can cause a refusal.
        Model::SFields fields = model.GetInitialFields();
        fields.cycleFactor = c.cycle;
        fields.protect = c.protect;
        fields.password = c.password;
        fields.confirmation = c.confirmation;
        const SIhmDialogCheck check = model.Leave(fields);
        EXPECT_EQ(check.textId, c.textId);
        EXPECT_EQ(check.field, c.field);
        if (c.textId != 0)
        {
            EXPECT_FALSE(check.message.empty());
        }
        EXPECT_EQ(model.GetCycleFactor(), c.cycleAfter);
        EXPECT_EQ(model.GetPasswordNumber(), c.passwordAfter);
        EXPECT_EQ(model.IsProtectionEnabled(), c.protectAfter);
        // Store is called after refusals too: it must then put back the loaded password and
        // factor, not what was typed.
        SIhmProgramSettings stored = settings;
        model.Store(stored);
        EXPECT_EQ(stored.macroPassword, c.passwordAfter);
        EXPECT_EQ(stored.cycleFactor, c.cycleAfter);
    }
}

TEST_F(ConfigProgModelTest, RangeMessageNamesTheControllerBounds)
{
    Model model(FbdSettings(0));
    Model::SFields fields = model.GetInitialFields();
    fields.cycleFactor = "12";
    // The 1 and 10 come from the minimum and maximum in the settings, so another controller range
    // gives another text.
    EXPECT_EQ(model.Leave(fields).message, "Entrez un entier compris entre 1 et 10.");
}

TEST_F(ConfigProgModelTest, WhatThePageShows)
{
    struct Case
    {
        const char* name;
        bool open;
        bool fbd;
        bool hasPwm;
        bool locked;
        bool pwmShown;
        bool pwmEnabled;
        bool groupShown;
        bool checkEnabled;
        int maxLength;
    };
    // Each answer depends on its own inputs. The PWM row shows for an FBD program in an open
    // project, while its enabling follows the PWM outputs alone, so it is enabled but hidden
    // without a project. The password group and the length of 4 need only FBD. The protection
    // check needs an open project and unlocked macros, whatever the program type.
    const Case cases[] = {
        {"FBD with PWM outputs", true, true, true, false, true, true, true, true, 4},
        {"FBD without a PWM output", true, true, false, false, true, false, true, true, 4},
        {"ladder", true, false, false, false, false, false, false, true, 0},
        {"locked macros", true, true, true, true, true, true, true, false, 4},
        {"no open project", false, true, true, false, false, true, true, false, 4},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SIhmProgramSettings settings = FbdSettings(0);
        settings.fbdProgram = c.fbd;
        settings.hasPwm = c.hasPwm;
        settings.macrosLocked = c.locked;
        const Model model(settings, c.open);
        EXPECT_EQ(model.IsPwmRowShown(), c.pwmShown);
        EXPECT_EQ(model.IsPwmEnabled(), c.pwmEnabled);
        EXPECT_EQ(model.IsPasswordGroupShown(), c.groupShown);
        EXPECT_EQ(model.IsProtectionCheckEnabled(), c.checkEnabled);
        // With the box ticked, the edits follow the check box's own enabling; with it cleared,
        // they are disabled in every case.
        EXPECT_EQ(model.ArePasswordEditsEnabled(true), c.checkEnabled);
        EXPECT_FALSE(model.ArePasswordEditsEnabled(false));
        EXPECT_EQ(model.GetPasswordMaxLength(), c.maxLength);
    }
}

TEST_F(ConfigProgModelTest, ListsShowTheStoredCodes)
{
    SIhmProgramSettings settings = FbdSettings(42);
    settings.watchdogAction = 2;
    settings.inputFilter = 1;
    settings.baseCycleMs = 20;
    Model model(settings);
    const Model::SFields fields = model.GetInitialFields();
    // Watchdog and PWM positions equal their codes, but the filter list has its own order:
    // position 0 is code 2 and position 1 is code 1.
    EXPECT_EQ(fields.watchdogIndex, 2);
    EXPECT_EQ(fields.filterIndex, 1); // "Rapide (0,3 ms)" is the second item, code 1
    EXPECT_EQ(fields.pwmIndex, 3);
    EXPECT_TRUE(fields.protect);
    // The number 42 is shown with leading zeros to make four digits. Without them the untouched
    // page would fail the length check on leaving.
    EXPECT_EQ(fields.password, "0042");
    EXPECT_EQ(fields.confirmation, "0042");
    EXPECT_EQ(model.GetBaseCycleText(), "x 20 ms");

    // The first filter item is the slow one, code 2; "Erreur" is code 2.
    Model::SFields changed = fields;
    // Position 0 must be stored as code 2, which shows that the position is translated and not
    // copied.
    changed.filterIndex = 0;
    changed.watchdogIndex = 0;
    changed.pwmIndex = 5;
    ASSERT_TRUE(model.Leave(changed).Passed());
    // A new block is filled, not the one the model was built from, so the codes below do not come
    // from the loaded settings.
    SIhmProgramSettings stored;
    model.Store(stored);
    EXPECT_EQ(stored.inputFilter, 2);
    EXPECT_EQ(stored.watchdogAction, 0);
    EXPECT_EQ(stored.pwmFrequency, 5);
    // The untouched "0042" is read back as 42, so showing and leaving the page does not alter the
    // password.
    EXPECT_EQ(stored.macroPassword, 42);
}

} // namespace
