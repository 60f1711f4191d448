/*
 * Checks the model behind a block's common page from three sides: which controls show for a block,
 * what picture and comment come out of the user's steps, and what is read from a live block. For
 * the first two, Block and Common build the inputs by hand, the model is driven through its
 * setters, and GetResult and the queries are compared with the expectations. The larger sets of
 * cases sit in tables, one row a case, and are run in a loop. ReadBlock is tested on its own, with
 * a small CTestBlock subclass, so the other tests need no block object.
 */
#include "ihm/params/logic/CIhmCommonPageModel.h"

#include "FctTestBlock.h"
#include "fct/core/FctBlockKinds.h"

#include <gtest/gtest.h>

namespace
{

constexpr int kCustom = CIhmCommonPageModel::kCustomPicture;

// Starts from the usual state, in edition and with macros that may be opened; a test that needs
// the locked state changes the field afterwards. customPicturePath stays at its default, even when
// hasCustom is true.
SIhmCommonPageBlock Block(u16 type, u32 kind, int pictures, bool hasCustom = false)
{
    SIhmCommonPageBlock block;
    block.type = type;
    block.kind = kind;
    block.pictureCount = pictures;
    block.hasCustomPicture = hasCustom;
    block.edition = true;
    block.macroOpenable = true;
    return block;
}

SFctCommonPage Common(int iconMode, const std::string& comment = "")
{
    SFctCommonPage common;
    common.comment = comment;
    common.iconMode = iconMode;
    return common;
}

// ---- Which controls show, by block ----

struct SControlsCase
{
    const char* name;
    SIhmCommonPageBlock block;
    bool picturesShown;
    // Separate from picturesShown: an input with one picture accepts a choice, yet has nothing to
    // choose between, so the choice is not shown.
    bool takesPicture;
    bool oneLine;
    bool numberBox;
    bool macroButton;
};

// Rows stand on both edges of each type range: 151 to 176 get a one-line comment and no number
// box, 0xFB01 to 0xFB40 get the macro button, and 177 and 0xFB41 already fall outside. Types 95
// and 96 take a picture although their kind is a function; type 80 of the same kind takes none,
// even with four pictures.
const SControlsCase kControlsCases[] = {
    {"input with three pictures", Block(1, kKindFbdInput, 3), true, true, false, true, false},
    {"output with two pictures", Block(2, kKindFbdOutput, 2), true, true, false, true, false},
    {"input with one picture", Block(1, kKindFbdInput, 1), false, true, false, true, false},
    {"function with pictures", Block(80, kKindFbdFunction, 4), false, false, false, true, false},
    {"type 95", Block(95, kKindFbdFunction, 0), false, true, false, true, false},
    {"type 96", Block(96, kKindFbdFunction, 0), false, true, false, true, false},
    {"first ladder element", Block(151, 0, 0), false, false, true, false, false},
    {"last ladder element", Block(176, 0, 0), false, false, true, false, false},
    {"past the ladder elements", Block(177, kKindFbdFunction, 0), false, false, false, true, false},
    {"first macro", Block(0xFB01, kKindMacro, 0), false, false, false, true, true},
    {"last macro", Block(0xFB40, kKindMacro, 0), false, false, false, true, true},
    {"past the macros", Block(0xFB41, kKindFbdFunction, 0), false, false, false, true, false},
};

TEST(CIhmCommonPageModel, ShowsTheControlsOfItsBlock)
{
    for (const SControlsCase& c : kControlsCases)
    {
        SCOPED_TRACE(c.name);
        const CIhmCommonPageModel model(c.block, Common(0));
        EXPECT_EQ(model.ShowsPictureChoice(), c.picturesShown);
        EXPECT_EQ(model.TakesPictureChoice(), c.takesPicture);
        EXPECT_EQ(model.IsCommentOneLine(), c.oneLine);
        EXPECT_EQ(model.ShowsBlockNumberBox(), c.numberBox);
        EXPECT_EQ(model.ShowsMacroButton(), c.macroButton);
        // Enabled goes with shown here because Block leaves macroOpenable true; the next test
        // separates the two.
        EXPECT_EQ(model.IsMacroButtonEnabled(), c.macroButton);
        EXPECT_FALSE(model.IsCommentReadOnly());
    }
}

TEST(CIhmCommonPageModel, LockedMacrosDisableTheMacroButton)
{
    SIhmCommonPageBlock block = Block(0xFB01, kKindMacro, 0);
    // The lock only disables the button; it must not hide it.
    block.macroOpenable = false;
    const CIhmCommonPageModel model(block, Common(0));
    EXPECT_TRUE(model.ShowsMacroButton());
    EXPECT_FALSE(model.IsMacroButtonEnabled());
}

TEST(CIhmCommonPageModel, OutsideEditionTheCommentIsReadOnlyButTheFlagsApply)
{
    SIhmCommonPageBlock block = Block(80, kKindFbdFunction, 0);
    block.edition = false;
    CIhmCommonPageModel model(block, Common(0, "kept"));
    EXPECT_TRUE(model.IsCommentReadOnly());
    // Being out of edition restricts the comment text alone, so both display flags still have to
    // reach the result.
    model.SetShowComment(true);
    model.SetShowBlockNumber(false);
    const SFctCommonPage result = model.GetResult();
    EXPECT_EQ(result.comment, "kept");
    EXPECT_TRUE(result.commentVisible);
    EXPECT_FALSE(result.numberVisible);
}

// ---- The picture choice ----

enum class EStep
{
    None,
    Standard0,
    Standard1,
    Standard2,
    Standard3, ///< one past the three pictures
    StandardMinus1,
    Custom,
    FileLoaded,
    FileUnreadable,
};

// One run of the page: the model opens on a picture, takes two steps in order, and is then asked
// what to hand to the block.
struct SPictureCase
{
    const char* name;
    SIhmCommonPageBlock block;
    // The icon mode at opening, against which a change is judged.
    int opening;
    EStep first;
    EStep second;
    int choice;    ///< the picture choice handed to the block
    bool newFile;  ///< "new.bmp" is to be given to the block
    bool releases; ///< the block gives up its own picture file
    // Compares the end with the opening, not the steps between: 2, then 1, then 2 again counts as
    // unchanged.
    bool changed;
};

const SIhmCommonPageBlock kInput = Block(1, kKindFbdInput, 3);
const SIhmCommonPageBlock kInputWithFile = Block(1, kKindFbdInput, 3, true);
const SIhmCommonPageBlock kFunction = Block(80, kKindFbdFunction, 3);

// Custom stands only if there is a file behind it: without one the choice falls to 0, which is a
// change from 2 but not from 0. The block's own file is released only when a standard picture
// replaces it, not when a new file does. An unreadable file also drops one loaded just before, so
// the choice falls to 0, while the block's own file survives it.
const SPictureCase kPictureCases[] = {
    {"nothing picked", kInput, 2, EStep::None, EStep::None, 2, false, false, false},
    {"another standard picture", kInput, 2, EStep::Standard1, EStep::None, 1, false, false, true},
    {"back to the opening picture", kInput, 2, EStep::Standard1, EStep::Standard2, 2, false, false,
     false},
    {"index past the pictures", kInput, 2, EStep::Standard3, EStep::None, 2, false, false, false},
    {"negative index", kInput, 2, EStep::StandardMinus1, EStep::None, 2, false, false, false},
    {"custom without any file", kInput, 2, EStep::Custom, EStep::None, 0, false, false, true},
    {"custom without any file from 0", kInput, 0, EStep::Custom, EStep::None, 0, false, false,
     false},
    {"custom keeps the block's file", kInputWithFile, 1, EStep::Custom, EStep::None, kCustom, false,
     false, true},
    {"standard gives up the block's file", kInputWithFile, kCustom, EStep::Standard1, EStep::None,
     1, false, true, true},
    {"a new file", kInput, 2, EStep::FileLoaded, EStep::None, kCustom, true, false, true},
    {"a new file over the block's", kInputWithFile, kCustom, EStep::FileLoaded, EStep::None,
     kCustom, true, false, true},
    {"a file then a standard picture", kInput, 2, EStep::FileLoaded, EStep::Standard0, 0, false,
     false, true},
    {"an unreadable file", kInput, 2, EStep::FileUnreadable, EStep::None, 0, false, false, true},
    {"an unreadable file over the block's", kInputWithFile, kCustom, EStep::FileUnreadable,
     EStep::None, kCustom, false, false, false},
    {"a readable file, then an unreadable one", kInput, 2, EStep::FileLoaded, EStep::FileUnreadable,
     0, false, false, true},
    {"no picture choice on a function", kFunction, 0, EStep::Standard1, EStep::FileLoaded, 0, false,
     false, false},
};

void Apply(CIhmCommonPageModel& model, EStep step)
{
    switch (step)
    {
    case EStep::None:
        break;
    case EStep::Standard0:
        model.SelectStandard(0);
        break;
    case EStep::Standard1:
        model.SelectStandard(1);
        break;
    case EStep::Standard2:
        model.SelectStandard(2);
        break;
    case EStep::Standard3:
        // Three pictures give the indexes 0 to 2, so 3 is refused and the selection must stay as
        // it was.
        EXPECT_FALSE(model.SelectStandard(3));
        break;
    case EStep::StandardMinus1:
        EXPECT_FALSE(model.SelectStandard(-1));
        break;
    case EStep::Custom:
        model.SelectCustom();
        break;
    case EStep::FileLoaded:
        // The flag tells the model whether the picture could be read. The two steps use different
        // names, so a broken file handed on would show up in the comparison of the new file.
        model.ChooseFile("new.bmp", true);
        break;
    case EStep::FileUnreadable:
        model.ChooseFile("broken.bmp", false);
        break;
    }
}

TEST(CIhmCommonPageModel, HandsTheBlockThePictureChosen)
{
    for (const SPictureCase& c : kPictureCases)
    {
        SCOPED_TRACE(c.name);
        CIhmCommonPageModel model(c.block, Common(c.opening, "text"));
        Apply(model, c.first);
        Apply(model, c.second);
        EXPECT_EQ(model.GetResult().iconMode, c.choice);
        EXPECT_EQ(model.GetNewPictureFile(), c.newFile ? "new.bmp" : "");
        EXPECT_EQ(model.ReleasesCustomPicture(), c.releases);
        // The comment is the same as at opening, so the answer depends on the picture alone.
        EXPECT_EQ(model.HasCommonChanged("text"), c.changed);
    }
}

TEST(CIhmCommonPageModel, ThePreviewShowsOnlyAReadablePicture)
{
    CIhmCommonPageModel model(kInput, Common(0));
    // Custom is selected but has no file yet, so there is nothing to draw.
    model.SelectCustom();
    EXPECT_FALSE(model.HasPreview());
    model.ChooseFile("broken.bmp", false);
    EXPECT_FALSE(model.HasPreview());
    model.ChooseFile("new.bmp", true);
    EXPECT_TRUE(model.HasPreview());
    // A standard picture hides the preview even though a readable file was loaded before.
    model.SelectStandard(1);
    EXPECT_FALSE(model.HasPreview());

    // The block's own picture is previewed from the start, without any step.
    CIhmCommonPageModel own(kInputWithFile, Common(kCustom));
    EXPECT_TRUE(own.HasPreview());
}

TEST(CIhmCommonPageModel, TheBrowseDialogStartsOnTheLastFile)
{
    // A copy, since the shared constant carries no path.
    SIhmCommonPageBlock block = kInputWithFile;
    block.customPicturePath = "/pictures/pump.bmp";
    CIhmCommonPageModel model(block, Common(kCustom));
    EXPECT_EQ(model.GetInitialFile(), "/pictures/pump.bmp");
    model.ChooseFile("/pictures/valve.jpg", true);
    EXPECT_EQ(model.GetInitialFile(), "/pictures/valve.jpg");
    EXPECT_FALSE(model.ChooseFile("", true));
    // The refused call leaves the file chosen before it in place.
    EXPECT_EQ(model.GetNewPictureFile(), "/pictures/valve.jpg");
}

// ---- The comment ----

struct SCommentCase
{
    const char* name;
    const char* typed;
    // The text the block holds at opening, also given to HasCommonChanged.
    const char* block;
    const char* stored;
    bool changed;
};

// A soft line break arrives as \r\r\n and is folded to \r\n, so "Pompe\r\r\nniveau" is stored as
// "Pompe\r\nniveau" and equals the block's text. A plain \r\n was typed by the user and is kept,
// even at the end, where it counts as a change.
const SCommentCase kCommentCases[] = {
    {"the same", "Pompe\r\nniveau", "Pompe\r\nniveau", "Pompe\r\nniveau", false},
    {"soft line breaks only", "Pompe\r\r\nniveau", "Pompe\r\nniveau", "Pompe\r\nniveau", false},
    {"two soft line breaks", "a\r\r\nb\r\r\nc", "a\r\nb\r\nc", "a\r\nb\r\nc", false},
    {"another text", "Pompe 2", "Pompe", "Pompe 2", true},
    {"emptied", "", "Pompe", "", true},
    {"a hard line break more", "Pompe\r\n", "Pompe", "Pompe\r\n", true},
};

TEST(CIhmCommonPageModel, FoldsSoftLineBreaksOfTheComment)
{
    for (const SCommentCase& c : kCommentCases)
    {
        SCOPED_TRACE(c.name);
        CIhmCommonPageModel model(Block(80, kKindFbdFunction, 0), Common(0, c.block));
        model.SetComment(c.typed);
        EXPECT_EQ(model.GetResult().comment, c.stored);
        // The comparison has to use the folded text; otherwise mere wrapping in the edit field
        // would mark the block as changed.
        EXPECT_EQ(model.HasCommonChanged(c.block), c.changed);
    }
}

// ---- Reading the block ----

class CPictureBlock : public CTestBlock
{
public:
    CPictureBlock() : CTestBlock(1, nullptr, kKindFbdInput) {}
    // A fixed count that ReadBlock can only get by asking the block.
    int GetPictureCount() override { return 4; }
};

TEST(CIhmCommonPageModel, ReadsItsBlock)
{
    // Declared before the block and so destroyed after it, because the block is given its address
    // below.
    CFakePicture picture(7, "/pictures/pump.bmp", {});
    CPictureBlock block;
    // The last two arguments are edition and macroOpenable, in that order; the second reading
    // swaps them to show that neither is taken for the other.
    SIhmCommonPageBlock facts = CIhmCommonPageModel::ReadBlock(block, false, true);
    EXPECT_EQ(facts.type, 1);
    EXPECT_EQ(facts.kind, kKindFbdInput);
    EXPECT_EQ(facts.pictureCount, 4);
    EXPECT_FALSE(facts.hasCustomPicture);
    EXPECT_EQ(facts.customPicturePath, "");
    EXPECT_FALSE(facts.edition);
    EXPECT_TRUE(facts.macroOpenable);

    block.SetPicture(&picture, std::make_unique<IFctBitmap>());
    // The facts are a snapshot, so the block must be read again after its picture changes.
    facts = CIhmCommonPageModel::ReadBlock(block, true, false);
    EXPECT_TRUE(facts.hasCustomPicture);
    EXPECT_EQ(facts.customPicturePath, "/pictures/pump.bmp");
    EXPECT_TRUE(facts.edition);
    EXPECT_FALSE(facts.macroOpenable);
    // Detaches the local picture before the test's objects are destroyed.
    block.SetPicture(nullptr, nullptr);
}

} // namespace
