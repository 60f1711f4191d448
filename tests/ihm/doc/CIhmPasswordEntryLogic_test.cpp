// Guards the controller password prompt: the state line after each answer of the controller,
// the attempt suffixes, and the 1-9999 range of the field.

#include "ihm/doc/CIhmPasswordEntryLogic.h"

#include "../dialogs/logic/DialogTexts.h"

namespace
{

// Adds nothing to the base, which makes the dialog texts available; it only gives these tests
// their own name.
class PasswordEntryTest : public DialogTextsTest
{
};

TEST_F(PasswordEntryTest, PromptByAttempt)
{
    struct Case
    {
        const char* name;
        int lastResult;
        int attemptIndex;
        unsigned stateText;
        const char* prompt;
    };
    // The two inputs act separately. The answer alone picks the state line: -1 gives 38027, 34 to
    // 37 give 38226, and 0 and 33 give 0, which leaves the line alone. The index alone picks the
    // suffix, so 33 with index 1 still reads "seconde tentative", and index 5 has none.
    const Case cases[] = {
        {"first prompt", -1, 0, 38027, "Indiquer le mot de passe"},
        {"second attempt", 34, 1, 38226, "Indiquer le mot de passe (seconde tentative)"},
        {"third attempt", 35, 2, 38226, "Indiquer le mot de passe (troisi\xE8me tentative)"},
        {"fourth attempt", 36, 3, 38226, "Indiquer le mot de passe (quatri\xE8me tentative)."},
        {"last attempt", 37, 4, 38226,
         "Indiquer le mot de passe (cinqui\xE8me et derni\xE8re tentative)."},
        {"another answer leaves the line", 0, 5, 0, "Indiquer le mot de passe"},
        {"33 is no wrong-password answer", 33, 1, 0,
         "Indiquer le mot de passe (seconde tentative)"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CIhmPasswordEntryLogic logic(c.lastResult, c.attemptIndex);
        EXPECT_EQ(logic.GetStateTextId(), c.stateText);
        EXPECT_EQ(logic.GetPrompt(), c.prompt);
    }
}

TEST_F(PasswordEntryTest, RangeOfTheField)
{
    struct Case
    {
        const char* text;
        unsigned textId;
        u32 value;
    };
    // Text that is no readable number gives 61712, including 99999999999, which does not fit in 32
    // bits. A number outside 1 to 9999 gives 61714.
    const Case cases[] = {
        {"1", 0, 1},         {"9999", 0, 9999}, {"0042", 0, 42},   {"0", 61714, 0},
        {"10000", 61714, 0}, {"", 61712, 0},    {"12a", 61712, 0}, {"99999999999", 61712, 0},
    };
    const CIhmPasswordEntryLogic logic(-1, 0);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        const SIhmDialogCheck check = logic.Check(c.text);
        EXPECT_EQ(check.textId, c.textId);
        // Value is asked only for accepted text; the zeros in the refused rows are never compared.
        // "0042" must give 42, so leading zeros do not mean octal.
        if (check.Passed())
        {
            EXPECT_EQ(CIhmPasswordEntryLogic::Value(c.text), c.value);
        }
    }
    EXPECT_EQ(logic.Check("0").message, "Entrez un entier compris entre 1 et 9999.");
}

TEST_F(PasswordEntryTest, ZeroLeavesTheEditEmpty)
{
    // 0 is outside the accepted range, so it can stand for no initial value.
    EXPECT_EQ(CIhmPasswordEntryLogic(-1, 0, 0).GetInitialText(), "");
    EXPECT_EQ(CIhmPasswordEntryLogic(-1, 0, 815).GetInitialText(), "815");
}

} // namespace
