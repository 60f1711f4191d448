// Guards the scale factor's masked edit: each keystroke overwrites the digit at the caret,
// which then jumps over the comma; characters past the end, other than digits or on the comma
// are refused, and the tens, units and tenths rules keep the factor from reaching 00,0.
#include "blocklibs/00530/CScaleFactorMask.h"

#include <gtest/gtest.h>

TEST(CScaleFactorMaskTest, EachKeystrokeFollowsTheMasksRules)
{
    using Result = CScaleFactorMask::Result;
    struct Case
    {
        const char* name;
        const char* before;
        int caret;
        char key;
        const char* after;
        int caretAfter;
        Result result;
    };
    const Case cases[] = {
        {"a digit overwrites the tens", "00,0", 0, '5', "50,0", 1, Result::Accepted},
        {"after the units the caret jumps the comma", "50,0", 1, '2', "52,0", 3, Result::Accepted},
        {"the tenths", "52,0", 3, '7', "52,7", 4, Result::Accepted},
        {"past the end: refused with a beep", "52,7", 4, '1', "52,7", 4, Result::RefusedWithBeep},
        {"a letter", "52,7", 0, 'a', "52,7", 0, Result::Refused},
        {"a comma", "52,7", 0, ',', "52,7", 0, Result::Refused},
        {"a digit on the comma", "52,7", 2, '3', "52,7", 2, Result::Refused},
        {"tens 1 clears the units and the tenths", "05,5", 0, '1', "10,0", 1, Result::Accepted},
        {"tens 0 over zeros sets the tenths", "00,0", 0, '0', "00,1", 1, Result::Accepted},
        {"tens 0 over a units digit", "05,0", 0, '0', "05,0", 1, Result::Accepted},
        {"units 0 over zeros sets the tenths", "00,0", 1, '0', "00,1", 3, Result::Accepted},
        {"units 0 with tenths", "05,5", 1, '0', "00,5", 3, Result::Accepted},
        {"tenths 0 over zeros is refused", "00,5", 3, '0', "00,5", 3, Result::Refused},
        {"tenths 0 after a ten", "10,5", 3, '0', "10,0", 4, Result::Accepted},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CScaleFactorMask mask;
        mask.SetText(c.before);
        mask.SetCaret(c.caret);
        EXPECT_EQ(mask.Type(c.key), c.result);
        EXPECT_EQ(mask.Text(), c.after);
        EXPECT_EQ(mask.Caret(), c.caretAfter);
    }
}

TEST(CScaleFactorMaskTest, ATextOutsideTheTemplateStartsFromTheTemplate)
{
    CScaleFactorMask mask;
    for (const char* text : {"1,5", "12.5", "1a,5", "123,4", ""})
    {
        mask.SetText(text);
        EXPECT_EQ(mask.Text(), "00,0") << text;
    }
    mask.SetText("99,9");
    EXPECT_EQ(mask.Text(), "99,9");
    mask.SetCaret(9);
    EXPECT_EQ(mask.Caret(), 4);
}
