// Guards the pin positions of the seven chart step types: every pin of their descriptions at
// the offset of its pin code, the "INV" pins and unknown codes without position; and the names
// of the "INV" pins, which carry a chart's hidden reset link, written with the block and read
// back, the description's name when a file has none.
#include "../../templates/FctTypeFixture.h"

#include "fct/diagram/FctNewBlock.h"
#include "fct/blocks/sfc/CFctFbdSfcConvOr2.h"
#include "fct/blocks/sfc/CFctFbdSfcDivAnd2.h"
#include "fct/blocks/sfc/CFctFbdSfcInitStep.h"
#include "fct/blocks/sfc/CFctFbdSfcResetInitStep.h"
#include "fct/blocks/sfc/CFctFbdSfcStep.h"
#include "fct/blocks/sfc/CFctFbdSfcStepConvAnd.h"
#include "fct/blocks/sfc/CFctFbdSfcStepDivOr.h"

#include <algorithm>
#include <map>

namespace
{

using FctStepPinsTest = FctTypeTest;

/// The offset table of the chart steps: left and right pins give y, top and bottom pins x.
const std::map<u16, std::map<std::string, int>> kOffsets = {
    {42, {{"I1L", 12}, {"I2L", 24}, {"I1U", 12}, {"I2U", 24}, {"O1R", 12}, {"O1D", 24}}},
    {43, {{"I1L", 24}, {"I1U", 12}, {"I2U", 24}, {"O1R", 12}, {"O1D", 24}}},
    {44, {{"I1L", 24}, {"I1U", 12}, {"I2U", 24}, {"O1R", 12}, {"O1D", 24}}},
    {45,
     {{"I1L", 24}, {"I2L", 36}, {"I1U", 24}, {"I2U", 36}, {"O1R", 12}, {"O1D", 24}, {"O2D", 60}}},
    {46, {{"I1U", 12}, {"I2U", 24}, {"I3U", 48}, {"I4U", 60}, {"O1D", 36}}},
    {47, {{"I1U", 24}, {"I2U", 36}, {"O1D", 24}, {"O2D", 60}}},
    {48,
     {{"I1L", 36},
      {"I1U", 12},
      {"I2U", 24},
      {"I3U", 48},
      {"I4U", 60},
      {"O1R", 12},
      {"O2R", 24},
      {"O1D", 48}}},
};

SFctPoint PositionOf(CFctBase& block, const std::string& name)
{
    switch (block.GetType())
    {
    case 42:
        return static_cast<CFctFbdSfcResetInitStep&>(block).GetPinPosition(name);
    case 43:
        return static_cast<CFctFbdSfcInitStep&>(block).GetPinPosition(name);
    case 44:
        return static_cast<CFctFbdSfcStep&>(block).GetPinPosition(name);
    case 45:
        return static_cast<CFctFbdSfcStepDivOr&>(block).GetPinPosition(name);
    case 46:
        return static_cast<CFctFbdSfcConvOr2&>(block).GetPinPosition(name);
    case 47:
        return static_cast<CFctFbdSfcDivAnd2&>(block).GetPinPosition(name);
    default:
        return static_cast<CFctFbdSfcStepConvAnd&>(block).GetPinPosition(name);
    }
}

TEST_F(FctStepPinsTest, EveryPinOfTheModelsAtItsOffset)
{
    for (const auto& [type, offsets] : kOffsets)
    {
        SCOPED_TRACE(type);
        const std::unique_ptr<CFctBase> block = Make(type);
        std::vector<std::string> names;
        for (int i = 0; i < block->GetInputCount(); ++i)
        {
            names.push_back(block->GetInputName(i));
        }
        for (int i = 0; i < block->GetOutputCount(); ++i)
        {
            names.push_back(block->GetOutputName(i));
        }
        std::size_t placed = 0;
        for (const std::string& name : names)
        {
            SCOPED_TRACE(name);
            const SFctPoint p = PositionOf(*block, name);
            if (name == "INV")
            {
                EXPECT_EQ(p, SFctPoint{});
                continue;
            }
            const auto found = offsets.find(name.substr(0, 3));
            ASSERT_NE(found, offsets.end());
            const char side = name[2];
            const SFctPoint expected = side == 'L' || side == 'R' ? SFctPoint{0, found->second}
                                                                  : SFctPoint{found->second, 0};
            EXPECT_EQ(p, expected);
            ++placed;
        }
        EXPECT_EQ(placed, offsets.size()) << "each entry of the table is a pin of the model";
    }
}

TEST_F(FctStepPinsTest, OnlyThePinCodeCounts)
{
    const std::unique_ptr<CFctBase> block = Make(45);
    EXPECT_EQ(PositionOf(*block, "I1L_TRANSITION"), (SFctPoint{0, 24}));
    EXPECT_EQ(PositionOf(*block, "I1L_TRANSITION 1"), (SFctPoint{0, 24}));
    EXPECT_EQ(PositionOf(*block, "I3U"), SFctPoint{});
    EXPECT_EQ(PositionOf(*block, "I1"), SFctPoint{});
    EXPECT_EQ(PositionOf(*block, ""), SFctPoint{});
}

TEST_F(FctStepPinsTest, TheInvPinsKeepTheirNameThroughAFile)
{
    struct Case
    {
        u16 type;
        int pinKind;
        int index; ///< of the "INV" pin among the pins of its kind
    };
    const Case cases[] = {
        {42, kPinOutput, 2}, {43, kPinInput, 3}, {44, kPinInput, 3},
        {45, kPinInput, 4},  {48, kPinInput, 5},
    };
    constexpr u32 kFile = CBaseBuffer::kPurposeFile;
    // In a file, a pin's name is its length as u32, then its bytes and a NUL.
    const std::vector<u8> named = {3, 0, 0, 0, 'I', 'N', 'V', 0};
    const auto holdsName = [&](const std::vector<u8>& bytes)
    { return std::search(bytes.begin(), bytes.end(), named.begin(), named.end()) != bytes.end(); };
    const auto readBack = [](const std::vector<u8>& stored, u16 type)
    {
        auto read = Make(type);
        CReadStream stream(std::vector<u8>(stored.begin() + 10, stored.end()), kFile, 3, 32);
        read->Serialize(stream.Get());
        EXPECT_TRUE(stream.Get().IsAtEnd());
        return read;
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        auto block = Make(c.type);
        ASSERT_NE(block->GetPinName(c.index, c.pinKind), nullptr);
        EXPECT_STREQ(block->GetPinName(c.index, c.pinKind), "INV");
        const std::vector<u8> stored = StoreBlock(*block, kFile);
        EXPECT_TRUE(holdsName(stored));
        const auto read = readBack(stored, c.type);
        ASSERT_NE(read->GetPinName(c.index, c.pinKind), nullptr);
        EXPECT_STREQ(read->GetPinName(c.index, c.pinKind), "INV");
        const std::vector<u8> again = StoreBlock(*read, kFile);
        EXPECT_EQ(std::vector<u8>(again.begin() + 8, again.end()),
                  std::vector<u8>(stored.begin() + 8, stored.end()));

        // A block without its record writes no name; the one read back has the description's.
        std::unique_ptr<CFctBase> bare(FctNewBlock(c.type));
        ASSERT_EQ(bare->LoadModele(), 1);
        const std::vector<u8> unnamed = StoreBlock(*bare, kFile);
        EXPECT_FALSE(holdsName(unnamed));
        const auto fromUnnamed = readBack(unnamed, c.type);
        ASSERT_NE(fromUnnamed->GetPinName(c.index, c.pinKind), nullptr);
        EXPECT_STREQ(fromUnnamed->GetPinName(c.index, c.pinKind), "INV");
    }
}

} // namespace
