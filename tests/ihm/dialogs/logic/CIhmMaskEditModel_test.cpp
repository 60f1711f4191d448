// Guards the masked edit: literals inserted by the control, input only where the mask allows
// it and up to each position's maximum, a beep at the end of the mask, Delete back to the
// template, and Backspace and Insert doing nothing while the mask is active.

#include "ihm/dialogs/logic/CIhmMaskEditModel.h"

#include <gtest/gtest.h>

namespace {

CIhmMaskEditModel DecimalEdit(const std::string& text, std::size_t caret)
{
    CIhmMaskEditModel edit;
    edit.SetMask("00.00", "99.99", "__.__", "0123456789");
    edit.SetText(text);
    edit.SetValue("00.00");
    edit.SetSelection(caret, caret);
    return edit;
}

} // namespace

TEST(CIhmMaskEditModel, TypingFollowsTheMask)
{
    using R = CIhmMaskEditModel::EResult;
    struct Case {
        const char* name;
        const char* start;
        std::size_t caret;
        const char* typed;
        R lastResult;
        const char* text;
        std::size_t caret_after;
        const char* value;
    };
    const Case cases[] = {
        {"two digits then the literal point", "", 0, "12", R::Accepted, "12.", 3, "12.00"},
        {"a digit on the point goes after it", "00.00", 2, "5", R::Accepted, "00.50", 4, "00.50"},
        {"at the end of the mask a beep", "00.00", 5, "7", R::Beep, "00.00", 5, "00.00"},
        {"a letter is refused", "00.00", 0, "a", R::Refused, "00.00", 0, "00.00"},
        {"a control character is refused", "00.00", 1, "\b", R::Refused, "00.00", 1, "00.00"},
        {"overtype in the middle", "00.00", 1, "9", R::Accepted, "09.00", 3, "09.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CIhmMaskEditModel edit = DecimalEdit(c.start, c.caret);
        R result = R::Accepted;
        for (const char* p = c.typed; *p; ++p)
            result = edit.TypeChar(*p);
        EXPECT_EQ(result, c.lastResult);
        EXPECT_EQ(edit.Text(), c.text);
        EXPECT_EQ(edit.Caret(), c.caret_after);
        EXPECT_EQ(edit.Value(), c.value);
    }
}

TEST(CIhmMaskEditModel, TheMaximumPerPositionRefusesALargerDigit)
{
    CIhmMaskEditModel edit;
    edit.SetMask("00:00", "99:59", "__:__", "0123456789");
    edit.SetText("12:00");
    edit.SetSelection(3, 3);
    EXPECT_EQ(edit.TypeChar('6'), CIhmMaskEditModel::EResult::Refused);
    EXPECT_EQ(edit.Text(), "12:00");
    EXPECT_EQ(edit.TypeChar('5'), CIhmMaskEditModel::EResult::Accepted);
    EXPECT_EQ(edit.Text(), "12:50");
}

TEST(CIhmMaskEditModel, DeleteGivesTheTemplateAndInsertIsSwallowed)
{
    CIhmMaskEditModel edit = DecimalEdit("12.34", 2);
    EXPECT_TRUE(edit.KeyDown(CIhmMaskEditModel::kKeyInsert));
    EXPECT_EQ(edit.Text(), "12.34");
    EXPECT_TRUE(edit.KeyDown(CIhmMaskEditModel::kKeyDelete));
    EXPECT_EQ(edit.Text(), "__.__");
    EXPECT_FALSE(edit.KeyDown(0x25)); // an arrow goes to the edit

    CIhmMaskEditModel bare;
    bare.SetMask("0000", "", "", "0123456789");
    bare.SetText("1234");
    EXPECT_TRUE(bare.KeyDown(CIhmMaskEditModel::kKeyDelete));
    EXPECT_EQ(bare.Text(), "");
    // Without a template no literal is ever inserted.
    EXPECT_EQ(bare.TypeChar('7'), CIhmMaskEditModel::EResult::Accepted);
    EXPECT_EQ(bare.Text(), "7");
}

TEST(CIhmMaskEditModel, AMissingOrEmptyMaskLeavesTheEditFree)
{
    CIhmMaskEditModel edit;
    edit.SetMask(nullptr, "9", "_", "0");
    EXPECT_FALSE(edit.IsActive());
    edit.SetMask("", "9", "_", "0");
    EXPECT_FALSE(edit.IsActive());
    edit.SetText("ab");
    edit.SetSelection(1, 2);
    EXPECT_EQ(edit.TypeChar('z'), CIhmMaskEditModel::EResult::Accepted);
    EXPECT_EQ(edit.Text(), "az");
    EXPECT_FALSE(edit.KeyDown(CIhmMaskEditModel::kKeyDelete));
    // A template of another length is dropped; no allowed characters accept nothing.
    edit.SetMask("00", "", "_._", nullptr);
    EXPECT_TRUE(edit.IsActive());
    edit.SetText("");
    EXPECT_EQ(edit.TypeChar('1'), CIhmMaskEditModel::EResult::Refused);
}
