// Guards the readers of old block data: values stored by position or under old codes land on
// today's parameters (the LCD display moved from 12 to 18 columns, the totaliser's unit from
// milliseconds to a choice, the ladder text element's position and format), stored values and
// counts never reach past the tables, unknown names are reported, and blocks whose stored pins
// differ are marked for removal, every stored byte consumed.
#include "FctTestBlock.h"

#include "app/CRecordingMessageSink.h"
#include "app/IhmMessages.h"
#include "base/BaseDeletedFunctions.h"
#include "fct/core/FctServices.h"
#include "fct/old/CFctOldFormatReaders.h"
#include "platform/Cp1252.h"

#include <gtest/gtest.h>

namespace
{

// The purpose given to the stream changes the layout that a reader expects. Current pins and the
// totaliser's old outputs carry a name after each type in a file but only the type in a payload,
// while the old ladder elements carry names in both. A test that uses the wrong purpose therefore
// reads out of step.
constexpr u32 kFile = CBaseBuffer::kPurposeFile;
constexpr u32 kPayload = CBaseBuffer::kPurposePayload;

// Each test builds a model, writes old bytes by hand and passes them through Read, then looks at
// the block's parameters, setpoints, pin names and removal mark. The readers and the message sink
// are global hooks, so they are installed before each test and withdrawn after it.
class FctOldBlocks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The French texts come first because IsMismatched and the message checks compare against
        // loaded strings.
        FctUseInstalledFrenchTexts();
        IhmSetMessageSink(&sink);
        FctRegisterOldFormatReaders();
    }
    void TearDown() override
    {
        // Both hooks are cleared here because the sink is a member of the fixture and dies with
        // it, which would leave a dangling global pointer for the next test.
        FctSetOldFormatReaders(nullptr);
        IhmSetMessageSink(nullptr);
        BaseClearDeletedFunctions();
    }

    /// Reads the block data (version bytes, then the sections) of the bytes given.
    static void Read(CFctBase& block, const CStreamBytes& sections, u32 purpose, u8 family,
                     u8 minor)
    {
        // Two version bytes of 0 precede the sections. The family and minor that select an old
        // reader do not come from these bytes but are passed to the stream directly.
        CStreamBytes bytes;
        bytes.U8(0).U8(0);
        std::vector<u8> all = bytes.Get();
        all.insert(all.end(), sections.Get().begin(), sections.Get().end());
        CReadStream stream(all, purpose, family, minor);
        block.SerializeBlockData(stream.Get());
        // This check catches a section read with the wrong layout even when the values that a test
        // looks at happen to be right.
        EXPECT_TRUE(stream.Get().IsAtEnd()) << "every stored byte is consumed";
    }

    std::vector<std::string> Messages() const
    {
        // Recorded texts are in code page 1252 and are converted to UTF-8 so that accented
        // literals in this source can be searched for in them.
        std::vector<std::string> texts;
        for (const auto& message : sink.GetMessages())
        {
            texts.push_back(Cp1252ToUtf8(message.text));
        }
        return texts;
    }

    static bool IsMismatched(const CFctBase& block)
    {
        // The mark is recognised by the text of the pending message. A block with no pending
        // message counts as matching, and so does one whose pending message has another text.
        return block.GetPendingMessage() != nullptr &&
               *block.GetPendingMessage() == IhmLoadString(37119);
    }

    // GoogleTest builds a new fixture for each test, so the recorded messages start empty for a
    // test but add up over the cases inside one.
    CRecordingMessageSink sink;
};

/// Parameters named "V0", "V1", ... with default 9, so that a value left alone shows.
std::vector<STestPin> NumberedParams(int count)
{
    std::vector<STestPin> params;
    for (int i = 0; i < count; ++i)
    {
        // Names matter only to readers that look them up. These tests address the parameters by
        // index.
        params.push_back({"V" + std::to_string(i), kTypeWord, 9});
    }
    return params;
}

/// An old parameter list of those values, each under a throw-away name.
CStreamBytes& OldParams(CStreamBytes& bytes, const std::vector<s32>& values)
{
    // The layout is a count, then a name and a 32-bit value for each entry. Negative values keep
    // their bits through the cast. The same stream is returned so that the caller can append the
    // setpoint count, as in OldParams(bytes, values).U32(0).
    bytes.U32(static_cast<u32>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i)
    {
        bytes.Name("OLD" + std::to_string(i)).U32(static_cast<u32>(values[i]));
    }
    return bytes;
}

// ---- LCD display of the previous generation ----

struct DisplayCase
{
    const char* name;
    // The first stored value is the old position, with bit 0x40 set for a text. The second is the
    // text's length, or the format of a variable, where bit 0x20 asks for blinking. Characters
    // follow from the third value on.
    std::vector<s32> stored;
    /// Expected (index, value) pairs; every other parameter is 0.
    std::vector<std::pair<int, s32>> expected;
};

// An old cell p lies in row p / 12 and column p % 12, and becomes 18 x row + column: 25 is row 2,
// column 1, so 37. Texts wrap at the old width, so the six new columns at the end of a row are
// filled with spaces and counted in the length. In the first case that gives 2 + 6 + 3 = 11.
TEST_F(FctOldBlocks, TheTwelveColumnDisplayIsLaidOutOnEighteenColumns)
{
    const DisplayCase cases[] = {
        // Position 10 with five characters: columns 10 and 11, six spaces to the end of the
        // row, the last three on the next row.
        {"text at 10, five characters",
         {0x40 | 10, 5, 'A', 'B', 'C', 'D', 'E'},
         {{0, 64},
          {1, 10},
          {2, 11},
          {3, 'A'},
          {4, 'B'},
          {5, 32},
          {6, 32},
          {7, 32},
          {8, 32},
          {9, 32},
          {10, 32},
          {11, 'C'},
          {12, 'D'},
          {13, 'E'}}},
        // Old cell 13 is row 1, column 1: 18 + 1.
        {"text at 13, no character", {0x40 | 13, 0}, {{0, 64}, {1, 19}}},
        // Bit 0x80 is dropped from the position as bit 0x40 is.
        {"text at 25 with bit 0x80",
         {0x80 | 0x40 | 25, 1, 'Z'},
         {{0, 64}, {1, 37}, {2, 1}, {3, 'Z'}}},
        // Only the three characters stored are taken, whatever the length says.
        {"length past the stored characters",
         {0x40, 1000, 'x', 'y', 'z'},
         {{0, 64}, {2, 3}, {3, 'x'}, {4, 'y'}, {5, 'z'}}},
        // Last cell of the old screen: row 3, column 11 is today's cell 65; one character fits,
        // the six cells after it are padded to the screen's end.
        {"text at the last cell",
         {0x40 | 47, 4, 'a', 'b', 'c', 'd'},
         {{0, 64},
          {1, 65},
          {2, 7},
          {3, 'a'},
          {4, 32},
          {5, 32},
          {6, 32},
          {7, 32},
          {8, 32},
          {9, 32}}},
        {"variable, blinking, format 65", {13, 0x20 | 65}, {{0, 128 + 1 + 2}, {1, 19}, {2, 1}}},
        {"variable, format 66", {0, 66}, {{0, 130}, {2, 2}}},
        {"variable, format 94", {2, 94}, {{0, 130}, {1, 2}, {2, 30}}},
        {"variable, another format",
         {12, 7},
         {{0, 132}, {1, 18}, {2, 7}, {3, -128}, {4, 0}, {5, 127}, {6, 255}}},
        {"nothing stored", {}, {{0, 132}, {3, -128}, {5, 127}, {6, 255}}},
    };
    // Eighty parameters leave room beyond the 3 + 72 that a full-screen text takes, so a write
    // past the text's end would show in the comparison. One model serves all cases, while each
    // case gets a new block.
    auto model = MakeModel(7, "AFFICHEUR", {}, {}, {}, NumberedParams(80));
    for (const DisplayCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTestBlock block(7, model.get());
        CStreamBytes bytes;
        bytes.U32(0).U32(0); // no input, no output
        OldParams(bytes, c.stored).U32(0);
        Read(block, bytes, kFile, 1, 12);
        // The model's default is 9, so an expected 0 also proves that the reader cleared the
        // parameters it does not fill.
        std::vector<s32> expected(80, 0);
        for (const auto& [index, value] : c.expected)
        {
            expected[static_cast<std::size_t>(index)] = value;
        }
        std::vector<s32> actual;
        for (int i = 0; i < 80; ++i)
        {
            actual.push_back(block.GetParam(i));
        }
        // Comparing the whole vector catches a stray write anywhere, not only at the listed
        // indexes.
        EXPECT_EQ(actual, expected);
        EXPECT_FALSE(IsMismatched(block));
    }
}

// A text that fills the old screen becomes 4 rows of 18 cells, 72 in all. Parameter 3 + n holds
// cell n, which gives the indexes checked below.
TEST_F(FctOldBlocks, ADisplayTextLongerThanTheScreenStopsAtItsEnd)
{
    auto model = MakeModel(7, "AFFICHEUR", {}, {}, {}, NumberedParams(80));
    CTestBlock block(7, model.get());
    // Text at 0 announcing 80 characters: the text stops at the screen's end after 12 x 4 = 48
    // characters and 24 spaces.
    std::vector<s32> stored = {0x40, 80};
    for (int i = 0; i < 80; ++i)
    {
        // Each character is 100 plus its rank, so a value read back tells which stored character
        // landed there.
        stored.push_back(100 + i);
    }
    CStreamBytes bytes;
    bytes.U32(0).U32(0);
    OldParams(bytes, stored).U32(0);
    Read(block, bytes, kFile, 1, 12);
    EXPECT_EQ(block.GetParam(2), 72);
    EXPECT_EQ(block.GetParam(3), 100);
    // The first row ends its text at cell 11 with character 100 + 11. Cell 12, parameter 15, is
    // the first space of the padding.
    EXPECT_EQ(block.GetParam(14), 111);
    EXPECT_EQ(block.GetParam(15), 32);
    // Cell 18 starts the second row, with the 13th character, 100 + 12.
    EXPECT_EQ(block.GetParam(21), 112);
    // Parameter 74 is cell 71, the last of the screen. It is a space because row 3 is padded like
    // the others.
    EXPECT_EQ(block.GetParam(74), 32);
    EXPECT_EQ(block.GetParam(68), 147); // the 48th character, row 3 column 11
}

// ---- Totaliser of the previous generation ----

TEST_F(FctOldBlocks, TheTotaliserUnitIsRecodedAndTheThirdValueIsItsRetention)
{
    struct Case
    {
        const char* name;
        s32 storedUnit;
        s32 unit;
    };
    // Three stored millisecond units become the choices 2, 3 and 4. A unit outside them, such as
    // 7, is passed through unchanged.
    const Case cases[] = {{"tenths of a second", 100, 2},
                          {"seconds", 1000, 3},
                          {"minutes", 60000, 4},
                          {"other", 7, 7}};
    // Today's model has two outputs while the old data holds three, so the third has no pin to
    // land on and must still be read to reach the parameters.
    auto model = MakeModel(90, "TOTALISATEUR", {{"I1L_E"}}, {{"O1R_S"}, {"O2R_T"}}, {},
                           {{"P1", kTypeWord, 9},
                            {"P2_UNITE", kTypeWord, 9},
                            {"P3_RECUP_COUPURE_SECT", kTypeWord, 9}});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTestBlock block(90, model.get());
        CStreamBytes bytes;
        bytes.U32(1).U32(kTypeBit).U32(0); // current inputs, file stream
        bytes.U32(3);                      // three old outputs, types not compared
        // Each old output is a type and a name, with a zero where the name is empty. Only the
        // second is named, so the check on output 1 shows that names keep their position.
        bytes.U32(kTypeWord).U32(0).U32(kTypeBit).Name("FIN").U32(kTypeBit).U32(0);
        OldParams(bytes, {40, c.storedUnit, 1}).U32(0);
        Read(block, bytes, kFile, 1, 12);
        EXPECT_EQ(block.GetParam(0), 40);
        EXPECT_EQ(block.GetParam(1), c.unit);
        EXPECT_EQ(block.GetParam(2), 1);
        EXPECT_STREQ(block.GetPinName(1, kPinOutput), "FIN");
        // Three stored outputs against two in the model are normal for this type and must not mark
        // the block for removal.
        EXPECT_FALSE(IsMismatched(block));
    }
    // The values are stored as OLD0 to OLD2, names unknown to the model. No report may come of it,
    // because this type places them by position.
    EXPECT_TRUE(Messages().empty());
}

// A payload holds three bare output types. A reader that also expected names here would take the
// next type for a name, lose its place and miss the parameter section.
TEST_F(FctOldBlocks, TheTotaliserOutputsCarryNoNamesOutsideFiles)
{
    auto model = MakeModel(90, "TOTALISATEUR", {{"I1L_E"}}, {{"O1R_S"}, {"O2R_T"}}, {},
                           {{"P1"}, {"P2_UNITE"}, {"P3_RECUP_COUPURE_SECT"}});
    CTestBlock block(90, model.get());
    CStreamBytes bytes;
    bytes.U32(1).U32(kTypeBit);
    bytes.U32(3).U32(kTypeWord).U32(kTypeBit).U32(kTypeBit);
    // The third value, 0, and then the fourth, 5, both go to parameter 2, so the later one
    // remains. The unit 1000 becomes 3 as it does in files.
    OldParams(bytes, {40, 1000, 0, 5}); // a fourth value goes where the third went
    bytes.U32(0);
    Read(block, bytes, kPayload, 1, 12);
    EXPECT_EQ(block.GetParam(1), 3);
    EXPECT_EQ(block.GetParam(2), 5);
}

// ---- Numeric constant of the previous generation ----

TEST_F(FctOldBlocks, TheConstantValueMovesFromItsParameterToItsSetpointOutput)
{
    // The model has a setpoint and no parameter, so the stored P1_VALEUR finds a home only through
    // the conversion for type 49.
    auto model = MakeModel(49, "CONSTANTE", {}, {{"O1R_S", kTypeWord}},
                           {{"O1R_CONSTANTE NUMERIQUE", kTypeWord, 0}}, {});
    CTestBlock block(49, model.get());
    CStreamBytes bytes;
    bytes.U32(0).U32(1).U32(kTypeWord).U32(0); // current pins
    // One parameter is followed by an empty setpoint section. The value is negative to show that
    // its sign survives the unsigned storage.
    bytes.U32(1).Name("P1_VALEUR").U32(static_cast<u32>(-321)).U32(0);
    Read(block, bytes, kFile, 1, 12);
    EXPECT_EQ(block.GetSetpointProgrammed(0), -321);
    // Although no parameter of the model is called P1_VALEUR, the moved value must not be reported
    // as unknown.
    EXPECT_TRUE(Messages().empty());
}

// ---- Ladder elements of the partner range ----

std::vector<STestPin> LdTextParams()
{
    // Parameter 0 is followed by the 72 screen cells, so cell n is parameter 1 + n and the last
    // cell is parameter 72. The variable's description, place and format come right after, which
    // is why a text that ran over the screen would overwrite them.
    std::vector<STestPin> params = {{"P1", kTypeWord, 9}, {"P2", kTypeWord, 9}};
    for (int i = 2; i < 73; ++i)
    {
        params.push_back({"T" + std::to_string(i), kTypeWord, 9});
    }
    params.push_back({"P74_DESCR_VAL1", kTypeWord, 9}); // 73
    params.push_back({"P75", kTypeWord, 9});            // 74
    params.push_back({"FORMAT", kTypeWord, 9});         // 75
    params.push_back({"P76", kTypeWord, 9});            // 76
    return params;
}

// The bytes hold two inputs, no output, the old values and no setpoint. The values are, in order,
// a code, the column, the row, the length and the characters.
CStreamBytes LdTextBytes(const std::vector<s32>& values)
{
    CStreamBytes bytes;
    bytes.U32(2).U32(kTypeBit).U32(0).U32(kTypeWord).Name("VAR"); // names in every stream
    bytes.U32(0);
    OldParams(bytes, values).U32(0);
    return bytes;
}

// Code 16 marks a text, with or without bit 0x80. Its first cell is column + 18 x row, and its
// length is limited both by the announced count and by the end of the screen.
TEST_F(FctOldBlocks, ALadderTextIsPlacedByColumnAndRowAndClippedToTheScreen)
{
    auto model = MakeModel(154, "TEXTE", {{"I1"}, {"I2", kTypeWord}}, {}, {}, LdTextParams());
    CTestBlock block(154, model.get());
    // Column 3, row 1: cell 21; four characters announced, five stored.
    Read(block, LdTextBytes({16, 3, 1, 4, 'W', 'X', 'Y', 'Z', 'Q'}), kPayload, 2, 14);
    // Cell 21 is 3 + 18 x 1. The four characters fill cells 21 to 24, and cell 25 keeps the
    // default.
    EXPECT_EQ(block.GetParam(1 + 21), 'W');
    EXPECT_EQ(block.GetParam(1 + 24), 'Z');
    EXPECT_EQ(block.GetParam(1 + 25), 9) << "the fifth character is past the text's end";
    EXPECT_EQ(block.GetParam(73), 9) << "a text writes no variable description";
    EXPECT_STREQ(block.GetPinName(1, kPinInput), "VAR");
    EXPECT_FALSE(IsMismatched(block));

    // Row 3, column 16 with a length of 10: the text ends at the screen's last cell (71).
    CTestBlock end(154, model.get());
    // The start is 16 + 18 x 3 = 70, so two of the four stored characters fit, in cells 70 and 71.
    // The next index, 73, is the variable's description and must stay 9.
    Read(end, LdTextBytes({0x80 | 16, 16, 3, 10, 'a', 'b', 'c', 'd'}), kPayload, 2, 14);
    EXPECT_EQ(end.GetParam(1 + 70), 'a');
    EXPECT_EQ(end.GetParam(1 + 71), 'b');
    EXPECT_EQ(end.GetParam(1 + 72), 9);
}

// A code other than 16 shows a variable. Codes 1, 2, 4 and 8 become formats 2, 1, 3 and 0, and
// another code is kept as it is. Bit 0x80 is ignored when the format is chosen, so 0x80 | 5 gives
// 5.
TEST_F(FctOldBlocks, ALadderVariableDisplayGetsItsDescriptionPlaceAndFormat)
{
    struct Case
    {
        const char* name;
        s32 first;
        s32 format;
    };
    const Case cases[] = {{"code 1", 1, 2},
                          {"code 2", 0x80 | 2, 1},
                          {"code 4", 4, 3},
                          {"code 8", 8, 0},
                          {"other code", 0x80 | 5, 5}};
    auto model = MakeModel(154, "TEXTE", {{"I1"}, {"I2", kTypeWord}}, {}, {}, LdTextParams());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTestBlock block(154, model.get());
        Read(block, LdTextBytes({c.first, 5, 2, 9, 'n'}), kPayload, 2, 14);
        // The description keeps the stored code whole, bit 0x80 included, unlike the format
        // derived from it.
        EXPECT_EQ(block.GetParam(73), c.first);
        EXPECT_EQ(block.GetParam(76), c.format);
        EXPECT_EQ(block.GetParam(74), 5 + 18 * 2);
        EXPECT_EQ(block.GetParam(75), 8);
        // The stored 'n' would land in cell 41, the variable's own place, if it were treated as
        // text.
        EXPECT_EQ(block.GetParam(1 + 41), 9) << "a variable writes no character";
    }
}

TEST_F(FctOldBlocks, ALadderTextWithOtherInputTypesIsMarked)
{
    auto model = MakeModel(154, "TEXTE", {{"I1"}, {"I2", kTypeWord}}, {}, {}, LdTextParams());
    CTestBlock block(154, model.get());
    CStreamBytes bytes;
    // Only the first input differs: it is stored as a word where the accepted streams above hold a
    // bit. The parameter list has a single value, so the reader must also cope with a missing
    // column, row and length.
    bytes.U32(2).U32(kTypeWord).U32(0).U32(kTypeWord).U32(0).U32(0);
    OldParams(bytes, {16}).U32(0);
    Read(block, bytes, kPayload, 2, 14);
    EXPECT_TRUE(IsMismatched(block));
}

// Five parameters face six stored values in the ladder compare tests, because the second value has
// no parameter of its own. The reader must therefore shift the values after it.
std::unique_ptr<SModeleLogique> LdCompareModel()
{
    return MakeModel(151, "COMPARE", {},
                     {{"O1R_Q", kTypeBit}, {"O2R_X1", kTypeWord}, {"O3R_X2", kTypeWord}},
                     {{"O5R_VALEUR_REF", kTypeWord, 9}},
                     {{"P1_TYPE_COMP", kTypeWord, 9},
                      {"P2_ENTREE_ANAL_X1", kTypeWord, 9},
                      {"P3_ENTREE_ANAL_X2", kTypeWord, 9},
                      {"P4_POTARD", kTypeWord, 9},
                      {"P5_LOCKIHM", kTypeWord, 9}});
}

// The setpoint section at the end holds one entry made of a name, the value 1 and an empty pin
// name. The type of the second output can be changed to provoke a mismatch while everything else
// stays valid.
CStreamBytes LdCompareBytes(const std::vector<s32>& values, u32 secondOutputType = kTypeWord)
{
    CStreamBytes bytes;
    bytes.U32(0);
    bytes.U32(3).U32(kTypeBit).U32(0).U32(secondOutputType).U32(0).U32(kTypeWord).U32(0);
    OldParams(bytes, values);
    bytes.U32(1).Name("O5R_VALEUR_REF").U32(1).U32(0);
    return bytes;
}

// The first value goes to parameter 0 and the third to sixth go to parameters 1 to 4. The second,
// 200, shows in none of them, and the setpoint ends at the 1 stored in its own section.
TEST_F(FctOldBlocks, LadderCompareValuesGoToTheirParametersByPosition)
{
    auto model = LdCompareModel();
    CTestBlock block(151, model.get());
    Read(block, LdCompareBytes({1, 200, 3, 4, 5, 6}), kPayload, 2, 14);
    EXPECT_EQ(block.GetParam(0), 1);
    EXPECT_EQ(block.GetSetpointProgrammed(0), 1) << "the stored setpoint section comes last";
    EXPECT_EQ(block.GetParam(1), 3);
    EXPECT_EQ(block.GetParam(2), 4);
    EXPECT_EQ(block.GetParam(3), 5);
    EXPECT_EQ(block.GetParam(4), 6);
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(IsMismatched(block));
}

// Six values are known for this type. The seventh is stored as OLD6, since OldParams counts names
// from 0, and that stored name is what the user must see in the message.
TEST_F(FctOldBlocks, ASeventhLadderCompareValueIsReportedByItsName)
{
    auto model = LdCompareModel();
    CTestBlock block(151, model.get());
    Read(block, LdCompareBytes({1, 2, 3, 4, 5, 6, 7}), kPayload, 2, 14);
    ASSERT_EQ(Messages().size(), 1U);
    EXPECT_NE(Messages()[0].find("le paramètre OLD6 n'a pas pu être relu"), std::string::npos)
        << Messages()[0];
    // A value that could not be placed also marks the block for removal, although its pins match.
    EXPECT_TRUE(IsMismatched(block));
}

TEST_F(FctOldBlocks, ALadderCompareOutputOfAnotherTypeIsMarked)
{
    auto model = LdCompareModel();
    CTestBlock block(151, model.get());
    Read(block, LdCompareBytes({1, 2, 3, 4, 5, 6}, kTypeBit), kPayload, 2, 14);
    EXPECT_TRUE(IsMismatched(block));
}

// The third stored value, 3, reaches no parameter, and the fourth goes to parameter 2. Without
// that gap the last parameter would receive 3 instead of 4.
TEST_F(FctOldBlocks, LadderTimerValuesGoToTheirParametersByPosition)
{
    auto model = MakeModel(153, "TIMER", {{"I1", kTypeBit}, {"I2", kTypeBit}},
                           {{"O1", kTypeBit}, {"O2", kTypeWord}, {"O3", kTypeWord}},
                           {{"O5R_CONSIGNE", kTypeWord, 9}, {"O6R_UNITE_CONSIGNE", kTypeWord, 9}},
                           {{"P1_RECUP_COUPURE_SECT", kTypeWord, 9},
                            {"P2_MODE", kTypeWord, 9},
                            {"P3_LOCKIHM", kTypeWord, 9}});
    CTestBlock block(153, model.get());
    CStreamBytes bytes;
    bytes.U32(2).U32(kTypeBit).U32(0).U32(kTypeBit).U32(0);
    bytes.U32(3).U32(kTypeBit).Name("Q").U32(kTypeWord).U32(0).U32(kTypeWord).U32(0);
    OldParams(bytes, {1, 2, 3, 4});
    // A setpoint entry is a name, a value and a pin name. The stored names O5R and O6R are shorter
    // than the model's, and the values must still reach setpoints 0 and 1.
    bytes.U32(2).Name("O5R").U32(50).U32(0).Name("O6R").U32(3).Name("UNIT");
    Read(block, bytes, kPayload, 2, 14);
    EXPECT_EQ(block.GetParam(0), 1);
    EXPECT_EQ(block.GetParam(1), 2);
    EXPECT_EQ(block.GetParam(2), 4);
    EXPECT_EQ(block.GetSetpointProgrammed(0), 50);
    EXPECT_EQ(block.GetSetpointProgrammed(1), 3);
    EXPECT_STREQ(block.GetPinName(0, kPinOutput), "Q");
    EXPECT_STREQ(block.GetPinName(1, kPinSetpoint), "UNIT");
    EXPECT_FALSE(IsMismatched(block));
}

// The model has one output. A second stored one marks the block, yet its bytes are still consumed,
// so the parameter section after it is read correctly in both cases.
TEST_F(FctOldBlocks, ALadderContactWithTwoOldOutputsIsMarked)
{
    auto model = MakeModel(161, "CONTACT", {}, {{"O1", kTypeBit}}, {}, {{"P1", kTypeWord, 9}});
    struct Case
    {
        const char* name;
        u32 outputs;
        bool mismatched;
    };
    const Case cases[] = {{"one output", 1, false}, {"two outputs", 2, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTestBlock block(161, model.get());
        CStreamBytes bytes;
        bytes.U32(0).U32(c.outputs);
        for (u32 i = 0; i < c.outputs; ++i)
        {
            bytes.U32(kTypeWord).Name("C" + std::to_string(i)); // type not compared
        }
        bytes.U32(1).Name("P1").U32(4).U32(0); // current parameters, file stream
        Read(block, bytes, kFile, 2, 16);
        EXPECT_EQ(block.GetParam(0), 4);
        EXPECT_STREQ(block.GetPinName(0, kPinOutput), "C0");
        EXPECT_EQ(IsMismatched(block), c.mismatched);
    }
}

// Only the first stored type decides here. The other two are bits where the model has words, and
// the first case must still count as matching. The name X, stored for the second output, is read
// but not given to its pin.
TEST_F(FctOldBlocks, ALadderCompareOfMinor16ComparesAndNamesOnlyItsFirstOutput)
{
    auto model = LdCompareModel();
    struct Case
    {
        const char* name;
        u32 firstType;
        bool mismatched;
    };
    const Case cases[] = {{"first output a bit", kTypeBit, false},
                          {"first output a word", kTypeWord, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTestBlock block(151, model.get());
        CStreamBytes bytes;
        bytes.U32(0);
        bytes.U32(3).U32(c.firstType).Name("Q").U32(kTypeBit).Name("X").U32(kTypeBit).U32(0);
        // Empty parameter and setpoint sections close the data, so nothing but the outputs can
        // cause the mark.
        bytes.U32(0).U32(0);
        Read(block, bytes, kFile, 2, 15);
        EXPECT_STREQ(block.GetPinName(0, kPinOutput), "Q");
        EXPECT_EQ(block.GetPinName(1, kPinOutput), nullptr);
        EXPECT_EQ(IsMismatched(block), c.mismatched);
    }
}

// A stored count of 21 outputs must end in an exception and not in writes past a table. Each of
// the 21 entries is present with its type and empty name.
TEST_F(FctOldBlocks, OldCountsPastTheTablesAreStreamErrors)
{
    auto model = LdCompareModel();
    CTestBlock block(151, model.get());
    CStreamBytes bytes;
    bytes.U32(0).U32(21);
    for (int i = 0; i < 21; ++i)
    {
        bytes.U32(kTypeBit).U32(0);
    }
    // The stream is built by hand because Read expects a normal return with every byte consumed,
    // which a refused count cannot give.
    CStreamBytes all;
    all.U8(0).U8(0);
    std::vector<u8> data = all.Get();
    data.insert(data.end(), bytes.Get().begin(), bytes.Get().end());
    CReadStream stream(data, kPayload, 2, 14);
    EXPECT_ANY_THROW(block.SerializeBlockData(stream.Get()));
}

} // namespace
