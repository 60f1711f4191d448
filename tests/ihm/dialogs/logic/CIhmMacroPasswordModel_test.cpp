// Guards the macro password prompt's check: all zeros fail the range, fewer than four digits
// fail the length, and four digits with leading zeros give the number they spell.

#include "ihm/dialogs/logic/CIhmMacroPasswordModel.h"

#include "DialogTexts.h"
#include "app/IhmDataExchange.h"

namespace
{

class MacroPasswordModelTest : public DialogTextsTest
{
};

TEST_F(MacroPasswordModelTest, Check)
{
    struct Case
    {
        const char* name;
        const char* text;
        unsigned textId;
        int password;
    };
    const Case cases[] = {
        {"0000 is outside 1..9999", "0000", kPromptIntRange, 0},
        {"two digits", "12", 37237, 0},
        {"leading zeros", "0042", 0, 42},
        {"four digits", "9999", 0, 9999},
        {"empty keeps 0, refused by the range", "", kPromptIntRange, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CIhmMacroPasswordModel model;
        const SIhmDialogCheck check = model.Check(c.text);
        EXPECT_EQ(check.textId, c.textId);
        EXPECT_EQ(model.GetPassword(), c.password);
    }
    CIhmMacroPasswordModel model;
    EXPECT_EQ(model.Check("0000").message, "Entrez un entier compris entre 1 et 9999.");
}

} // namespace
