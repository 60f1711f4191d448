// Guards what an old file goes through besides its blocks' data: the family-1 parameter name
// table (type 82 moved on by one), the conversions after the load (parameters and the pin
// graphics as each type lost or moved pins), the diagram headers and terminal entries of each
// version mapped field by field (a wrong size skipped with the stream in step), the graph's
// counters and list ids, and the early links into a ladder text element.
#include "FctManagerTestSupport.h"
#include "FctTestBlock.h"

#include "base/BaseDeletedFunctions.h"
#include "fct/diagram/CFctLien.h"
#include "fct/core/FctParamLookup.h"
#include "fct/old/FctFixOldTextLink.h"
#include "fct/old/FctMapOldParamName.h"
#include "fct/old/FctOldFixups.h"
#include "fct/old/FctOldHeaders.h"
#include "fct/old/FctReadOldGraph.h"
#include "fct/old/FctReadTerminalEntryJ8.h"
#include "fct/old/IFctPinGraphics.h"
#include "shared/SConnectionEntry.h"
#include "shared/SDiagramme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace
{

// For the graph record the purpose decides what is stored: counters, list ids and the header are
// in files only. The conversions, headers and terminal entries are tested on file streams.
constexpr u32 kFile = CBaseBuffer::kPurposeFile;
constexpr u32 kPayload = CBaseBuffer::kPurposePayload;

// ---- Family-1 parameter names ----

std::vector<STestPin> Named(const std::vector<std::string>& names)
{
    // The lookups under test depend on the block's type and the names alone, so type and default
    // are the same for all parameters.
    std::vector<STestPin> params;
    for (const std::string& name : names)
    {
        params.push_back({name, kTypeWord, 0});
    }
    return params;
}

// The result is the index of the parameter that takes the value, or -1 when there is none. A
// stored name can match exactly, but many types accept an old name, or any name at all, for a
// parameter now called otherwise.
TEST(FctOldParamNames, StoredNamesFindTheParameterThatTakesTheirValue)
{
    struct Case
    {
        const char* name;
        u16 type;
        std::vector<std::string> params;
        std::string stored;
        int expected;
    };
    // The third name is the power-cut retention parameter. Expecting 2 below means that the old
    // value became the retention setting, and the same rule gives -1 for type 8 when its model
    // lacks that parameter.
    const std::vector<std::string> withRetention = {"P1_X", "P2_Y", "P3_RECUP_COUPURE_SECT"};
    const Case cases[] = {
        {"exact name", 12, {"A", "B"}, "B", 1},
        {"unknown name, other type", 12, {"A", "B"}, "C", -1},
        {"type 33 P1", 33, {"A"}, "P1", 0},
        {"type 60 other", 60, {"A"}, "P2", -1},
        {"type 37 any", 37, {"A"}, "WHATEVER", 0},
        {"type 82 containing P1", 82, {"A", "B", "C"}, "OLD_P1_X", 1},
        {"type 82 containing P2", 82, {"A", "B", "C"}, "P2_Y", 2},
        {"type 82 neither", 82, {"A", "B", "C"}, "P3", -1},
        {"type 340 P2_RESET", 340, withRetention, "P2_RESET", 2},
        {"type 580 other", 580, withRetention, "P2", -1},
        {"type 530 P8_INIT", 530, withRetention, "P8_INIT", 2},
        {"type 590 P2", 590, withRetention, "P2", 2},
        {"type 590 P2_RESET", 590, withRetention, "P2_RESET", 2},
        {"type 590 other", 590, withRetention, "P3", -1},
        {"type 5 any", 5, withRetention, "REMANENCE", 2},
        {"type 550 any", 550, withRetention, "X", 2},
        {"type 8 without retention", 8, {"A"}, "X", -1},
        {"type 64030 P1", 64030, withRetention, "P1", 2},
        {"type 64030 other", 64030, withRetention, "P2", -1},
        {"type 64040 P1_PERIODE", 64040, withRetention, "P1_PERIODE", 0},
        {"type 64040 P2_REPRISE", 64040, withRetention, "P2_REPRISE", 2},
        {"type 64040 other", 64040, withRetention, "P1", -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The model is built with the case's own type because the same stored name maps
        // differently by type: P2 gives 2 for type 590 and -1 for type 580.
        auto model = MakeModel(c.type, "B", {}, {}, {}, Named(c.params));
        CTestBlock block(c.type, model.get());
        EXPECT_EQ(FctMapOldParamName(c.stored, block), c.expected);
    }
}

// For type 82 even an exact match is moved: a name found at index i gives i + 1, and index 51, the
// last of the 52, gives 0.
TEST(FctOldParamNames, Type82ValuesMoveOnByOneAndTheLastWrapsToTheFirst)
{
    std::vector<std::string> names;
    for (int i = 0; i < 52; ++i)
    {
        // The names start with Q so that the special handling of names containing P1 or P2 does
        // not take over.
        names.push_back("Q" + std::to_string(i));
    }
    auto model = MakeModel(82, "B", {}, {}, {}, Named(names));
    CTestBlock block(82, model.get());
    EXPECT_EQ(FctMapOldParamName("Q0", block), 1);
    EXPECT_EQ(FctMapOldParamName("Q50", block), 51);
    EXPECT_EQ(FctMapOldParamName("Q51", block), 0);
}

// ---- Conversions after the load ----

/// A pin graphic that records what the conversion did to it.
class CFakePin : public IFctPinGraphic
{
public:
    // The pin starts with the kind and index the test gives it. The converter changes them through
    // the setters, and the test reads the public fields afterwards.
    CFakePin(u32 kind, u32 index) : kind(kind), index(index) {}
    u32 GetPinKind() const override { return kind; }
    u32 GetPinIndex() const override { return index; }
    void DeleteLinks() override { linksDeleted = true; }
    void SetPinIndex(u32 value) override { index = value; }
    void SetPinKind(u32 value) override { kind = value; }

    u32 kind;
    u32 index;
    bool linksDeleted = false;
    // Deletion only sets this flag. The object stays in place, so the other pointers that the
    // converter holds remain valid while it walks its list.
    bool deleted = false;
};

// Stands in for the diagram's drawing layer. The pins live by value in one vector, whose addresses
// are handed to the converter, so nothing may be added to it while a conversion runs.
class CFakePinGraphics : public IFctPinGraphics
{
public:
    // The block is ignored because a test fills the list for one block at a time. Pins already
    // deleted are left out of the answer.
    std::vector<IFctPinGraphic*> FindPinGraphics(const CFctBase&) override
    {
        std::vector<IFctPinGraphic*> list;
        for (auto& pin : pins)
        {
            if (!pin.deleted)
            {
                list.push_back(&pin);
            }
        }
        return list;
    }
    void DeletePinGraphic(IFctPinGraphic* pin) override
    {
        // The cast holds because FindPinGraphics hands out pointers to CFakePin only.
        auto* fake = static_cast<CFakePin*>(pin);
        EXPECT_TRUE(fake->linksDeleted) << "the links go before the pin graphic";
        fake->deleted = true;
    }
    // A rebuild is counted and changes nothing, so the pins left at the end show the converter's
    // own removals and renumbering.
    void RebuildPinGraphics(CFctBase&) override { ++rebuilds; }

    /// (kind, index) of the pins left, in their order.
    std::vector<std::pair<u32, u32>> Left() const
    {
        std::vector<std::pair<u32, u32>> left;
        for (const auto& pin : pins)
        {
            if (!pin.deleted)
            {
                left.emplace_back(pin.kind, pin.index);
            }
        }
        return left;
    }

    std::vector<CFakePin> pins;
    int rebuilds = 0;
};

class FctOldFixups : public ::testing::Test
{
protected:
    // The conversion reaches the graphics through a global hook. It is withdrawn in TearDown
    // because the fake belongs to the fixture and is destroyed with it.
    void SetUp() override { FctSetPinGraphics(&graphics); }
    void TearDown() override
    {
        FctSetPinGraphics(nullptr);
        BaseClearDeletedFunctions();
    }
    static void Convert(CFctBase& block, u8 family, u8 minor)
    {
        // The stream holds no bytes. The conversion after the load needs only its family and
        // minor, which tell how old the block is.
        CReadStream stream({}, kFile, family, minor);
        FctConvertOldBlockAfterLoad(block, stream.Get());
    }
    CFakePinGraphics graphics;
};

// Each case gives the pins before and after as (kind, index) pairs, in order. A removed pin leaves
// the list, and the pins after it may need a lower index to keep matching the model.
TEST_F(FctOldFixups, PinGraphicsAreRemovedAndRenumberedAsTheTypesChanged)
{
    using Pins = std::vector<std::pair<u32, u32>>;
    struct Case
    {
        const char* name;
        u16 type;
        Pins before;
        Pins after;
        int rebuilds;
    };
    const u32 in = kPinInput;
    const u32 out = kPinOutput;
    const u32 set = kPinSetpoint;
    Pins bitsToWordBefore = {{out, 0}};
    Pins bitsToWordAfter = {{out, 0}};
    // The old type 86 had 17 inputs. Input 0 disappears and the others move down by one, so 1
    // becomes 0 and 16 becomes 15, while the output stays where it was.
    for (u32 i = 0; i <= 16; ++i)
    {
        bitsToWordBefore.emplace_back(in, i);
        if (i > 0)
        {
            bitsToWordAfter.emplace_back(in, i - 1);
        }
    }
    // The time switch, the word-to-bits block and the totaliser lose their last output, input or
    // output. The numeric constant keeps its pin but turns it from an output into a setpoint, and
    // that change alone asks for no rebuild.
    const Case cases[] = {
        {"time switch", 29, {{out, 0}, {out, 1}}, {{out, 0}}, 1},
        {"numeric constant", 49, {{out, 0}}, {{set, 0}}, 0},
        {"word to bits", 85, {{in, 0}, {in, 1}, {out, 0}}, {{in, 0}, {out, 0}}, 1},
        {"bits to word", 86, bitsToWordBefore, bitsToWordAfter, 1},
        {"totaliser",
         90,
         {{in, 0}, {out, 0}, {out, 1}, {out, 2}},
         {{in, 0}, {out, 0}, {out, 1}},
         1},
        {"type 83 rebuilt only", 83, {{in, 0}, {in, 1}}, {{in, 0}, {in, 1}}, 1},
        {"counter untouched", 5, {{in, 0}, {out, 1}}, {{in, 0}, {out, 1}}, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The fixture is shared by all cases of the loop, so pins and rebuild count must be reset
        // for each of them.
        graphics.pins.clear();
        graphics.rebuilds = 0;
        for (const auto& [kind, index] : c.before)
        {
            graphics.pins.emplace_back(kind, index);
        }
        auto model = MakeModel(c.type, "B", {}, {}, {}, {{"P1"}});
        CTestBlock block(c.type, model.get());
        Convert(block, 1, 12);
        // The order is compared as well, so a pin that was renumbered by swapping with another
        // would be noticed.
        EXPECT_EQ(graphics.Left(), c.after);
        EXPECT_EQ(graphics.rebuilds, c.rebuilds);
    }
}

// Conversions depend on the block type and on the version of the stream. Cases that repeat the
// same values under another version show where a conversion must stop, since applying it to newer
// data would change correct values.
TEST_F(FctOldFixups, ParametersTakeTheirNewMeaning)
{
    struct Case
    {
        const char* name;
        u16 type;
        u8 family;
        u8 minor;
        std::vector<s32> params;
        std::vector<s32> setpoints;
        std::vector<s32> paramsAfter;
        std::vector<s32> setpointsAfter;
    };
    // Direction 0 becomes 1 and other directions are kept. The first two timer setpoints are
    // raised from 0 to 1, but a third stays 0. Type 530 divides its second parameter by ten,
    // dropping the rest towards zero: 125 gives 12 and -19 gives -1.
    const Case cases[] = {
        {"counter direction 0", 5, 1, 12, {0, 0}, {}, {1, 0}, {}},
        {"counter direction 2", 5, 1, 12, {2, 0}, {}, {2, 0}, {}},
        {"timer setpoints of 0", 8, 1, 12, {}, {0, 0, 0}, {}, {1, 1, 0}},
        {"timer setpoints kept", 8, 1, 12, {}, {4, 0}, {}, {4, 1}},
        {"timer of format 3.19", 8, 3, 19, {}, {0, 0}, {}, {1, 1}},
        {"timer of format 3.20", 8, 3, 20, {}, {0, 0}, {}, {0, 0}},
        {"timer of the partner range", 8, 2, 14, {}, {0, 0}, {}, {0, 0}},
        {"type 530 in tenths", 530, 1, 12, {7, 125}, {}, {7, 12}, {}},
        {"type 530 negative", 530, 1, 12, {7, -19}, {}, {7, -1}, {}},
        {"type 530 of format 3", 530, 3, 19, {7, 125}, {}, {7, 125}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<STestPin> params;
        for (std::size_t i = 0; i < c.params.size(); ++i)
        {
            params.push_back({"P" + std::to_string(i), kTypeWord, c.params[i]});
        }
        std::vector<STestPin> setpoints;
        for (std::size_t i = 0; i < c.setpoints.size(); ++i)
        {
            setpoints.push_back({"O" + std::to_string(i) + "R", kTypeWord, c.setpoints[i]});
        }
        auto model = MakeModel(c.type, "B", {}, {}, setpoints, params);
        CTestBlock block(c.type, model.get());
        for (std::size_t i = 0; i < c.params.size(); ++i)
        {
            // The values are written to the block itself, as a load would leave them, so the
            // conversion works on stored values and not on the model's defaults.
            block.SetParam(static_cast<int>(i), c.params[i]);
        }
        for (std::size_t i = 0; i < c.setpoints.size(); ++i)
        {
            // The programmed value is the field that GetSetpointProgrammed reads back after the
            // conversion.
            block.GetSetpointLinks(static_cast<int>(i))->programmed = c.setpoints[i];
        }
        Convert(block, c.family, c.minor);
        std::vector<s32> paramsAfter;
        for (std::size_t i = 0; i < c.params.size(); ++i)
        {
            paramsAfter.push_back(block.GetParam(static_cast<int>(i)));
        }
        std::vector<s32> setpointsAfter;
        for (std::size_t i = 0; i < c.setpoints.size(); ++i)
        {
            setpointsAfter.push_back(block.GetSetpointProgrammed(static_cast<int>(i)));
        }
        EXPECT_EQ(paramsAfter, c.paramsAfter);
        EXPECT_EQ(setpointsAfter, c.setpointsAfter);
    }
}

// ---- Headers of the diagram ----

/// Stored bytes whose value is their offset's low byte plus one, so that each source shows.
std::vector<u8> Pattern(std::size_t size)
{
    std::vector<u8> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
    {
        // Offset 200 holds 201, for example. The values repeat every 256 bytes, and offset 255
        // holds 0.
        bytes[i] = static_cast<u8>(i + 1);
    }
    return bytes;
}

std::vector<u8> HeaderBytes(const SDiagramme& diagram)
{
    // The comparison covers the first 516 bytes of the structure, taken raw so that fields and
    // gaps a reader must not touch are checked as well.
    std::vector<u8> bytes(516);
    std::memcpy(bytes.data(), &diagram, bytes.size());
    return bytes;
}

// The expected header is built in three layers: a filling of 0xEE, the stored ranges copied to
// their new offsets, then the bytes that a reader sets to a constant. A byte covered by neither of
// the last two must still be 0xEE after the read.
TEST(FctOldHeaders, EachVersionsHeaderIsMappedFieldByField)
{
    using Reader = void (*)(CBaseBuffer&, SDiagramme&);
    struct Copy
    {
        // Both offsets count from the start of the header, without the size that precedes it in
        // the stream. The row {184, 192, 2} moves stored bytes 192 and 193 to 184 and 185.
        std::size_t to;
        std::size_t from;
        std::size_t count;
    };
    struct Case
    {
        const char* name;
        Reader reader;
        u16 size;
        std::vector<Copy> copies;
        // Pairs of an offset and the value found there whatever was stored. They are applied after
        // the copies, so they win if the two overlap.
        std::vector<std::pair<std::size_t, u8>> fixed;
    };
    const Case cases[] = {
        {"partner range up to 14",
         FctReadHeaderN7A,
         260,
         {{0, 0, 184},
          {184, 192, 2},
          {200, 228, 1},
          {204, 194, 1},
          {206, 202, 2},
          {210, 198, 2},
          {212, 200, 1},
          {213, 204, 1},
          {215, 206, 1}},
         {{199, 2}, {208, 0}, {214, 2}}},
        {"partner range 15 and 16",
         FctReadHeaderN7B,
         258,
         {{0, 0, 186},
          {200, 200, 1},
          {204, 204, 1},
          {206, 206, 2},
          {210, 210, 2},
          {212, 212, 1},
          {215, 215, 1}},
         {{199, 2}, {208, 0}, {214, 2}}},
        {"previous generation",
         FctReadHeaderJ8,
         258,
         {{0, 0, 184}, {184, 192, 2}, {210, 200, 2}, {215, 229, 1}},
         {{213, 1}}},
        {"format 3 up to 19",
         FctReadHeader19,
         514,
         {{0, 0, 186}, {200, 200, 1}, {206, 206, 2}, {208, 208, 1}, {210, 210, 6}, {252, 252, 4}},
         // Stored byte 204 is 205 (0xCD): only its low four bits are kept.
         {{199, 2}, {204, 0x0D}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SDiagramme diagram{};
        // A filling other than 0 makes a field that was wrongly cleared visible.
        std::memset(&diagram, 0xEE, 516);
        std::vector<u8> expected = HeaderBytes(diagram);
        const std::vector<u8> stored = Pattern(c.size);
        for (const Copy& copy : c.copies)
        {
            std::copy_n(stored.begin() + static_cast<std::ptrdiff_t>(copy.from), copy.count,
                        expected.begin() + static_cast<std::ptrdiff_t>(copy.to));
        }
        for (const auto& [at, value] : c.fixed)
        {
            expected[at] = value;
        }
        CStreamBytes bytes;
        // A header is stored as a 16-bit size followed by that many bytes.
        bytes.U16(c.size);
        for (u8 b : stored)
        {
            bytes.U8(b);
        }
        // This marker follows the header. Reading it back intact proves that the reader consumed
        // exactly the announced size, including stored bytes that it does not map.
        bytes.U32(0x12345678);
        // The same version is used for all readers because each is called directly and not chosen
        // from the stream.
        CReadStream stream(bytes.Get(), kFile, 3, 19);
        c.reader(stream.Get(), diagram);
        EXPECT_EQ(HeaderBytes(diagram), expected);
        u32 next = 0;
        stream.Get().ReadU32(next);
        EXPECT_EQ(next, 0x12345678U);
    }
}

// Each reader is given a size that is valid for another version. It must consume the announced
// number of bytes, leave the diagram as it was and not try to map fields from a foreign layout.
TEST(FctOldHeaders, AHeaderOfAnotherSizeIsSkippedWholeAndTheStreamStaysInStep)
{
    using Reader = void (*)(CBaseBuffer&, SDiagramme&);
    const std::pair<Reader, u16> readers[] = {{FctReadHeaderN7A, 258},
                                              {FctReadHeaderN7B, 260},
                                              {FctReadHeaderJ8, 514},
                                              {FctReadHeader19, 258}};
    for (const auto& [reader, size] : readers)
    {
        SCOPED_TRACE(size);
        SDiagramme diagram{};
        std::memset(&diagram, 0xEE, 516);
        const std::vector<u8> before = HeaderBytes(diagram);
        CStreamBytes bytes;
        bytes.U16(size);
        for (u8 b : Pattern(size))
        {
            bytes.U8(b);
        }
        bytes.U32(0xCAFEF00D);
        CReadStream stream(bytes.Get(), kFile, 3, 19);
        reader(stream.Get(), diagram);
        // Not even the constant bytes, such as 2 at offset 199, may be written when the size is
        // refused.
        EXPECT_EQ(HeaderBytes(diagram), before);
        u32 next = 0;
        stream.Get().ReadU32(next);
        EXPECT_EQ(next, 0xCAFEF00DU);
    }
}

// ---- Terminal connection entries ----

CStreamBytes TerminalEntry(u16 size, u32 count, const std::vector<u32>& codes)
{
    // A body of the accepted size is 1060 bytes: 32 for the name, 4 for the count and 256 codes of
    // 4 bytes. The marker after it lets a test check that the stream stayed in step.
    CStreamBytes bytes;
    bytes.U16(size);
    const std::string name = "I1 TERMINAL";
    for (int i = 0; i < 32; ++i)
    {
        // The name is padded with zeros to its fixed 32 bytes.
        bytes.U8(i < static_cast<int>(name.size()) ? static_cast<u8>(name[i]) : 0);
    }
    bytes.U32(count | 0xAB00); // only the low byte counts
    for (int i = 0; i < 256; ++i)
    {
        bytes.U32(i < static_cast<int>(codes.size()) ? codes[i] : 0);
    }
    bytes.U32(0xFEEDBEEF);
    return bytes;
}

// Code 2 is TOR everywhere. Code 5 is PWM only for an output without a block, and S16 for an input
// or for an output that has one.
TEST(FctOldTerminals, TypeCodesBecomeTypeNamesByTheTerminalsSide)
{
    struct Case
    {
        const char* name;
        bool input;
        u32 block;
        std::vector<u32> codes;
        std::vector<std::string> types;
    };
    const Case cases[] = {
        {"output without block", false, 0, {2, 5}, {"TOR", "PWM"}},
        {"output with a block", false, 7, {2, 5}, {"TOR", "S16"}},
        {"input", true, 0, {2, 5}, {"TOR", "S16"}},
        {"unknown code", true, 0, {9, 2}, {"", "TOR"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SConnectionEntry entry{};
        // A leftover name in the first slot shows that the unknown code 9 really empties it. That
        // code keeps its slot, so the TOR after it stays second.
        std::strcpy(entry.typeNames[0], "OLD");
        const CStreamBytes bytes = TerminalEntry(1060, static_cast<u32>(c.codes.size()), c.codes);
        CReadStream stream(bytes.Get(), kFile, 1, 12);
        FctReadTerminalEntryJ8(stream.Get(), entry, c.input, c.block);
        EXPECT_STREQ(entry.name, "I1 TERMINAL");
        // A wrong count stops the test here, before the loop indexes the type names.
        ASSERT_EQ(entry.typeCount, c.types.size());
        for (std::size_t i = 0; i < c.types.size(); ++i)
        {
            EXPECT_EQ(std::string(entry.typeNames[i]), c.types[i]);
        }
        u32 next = 0;
        stream.Get().ReadU32(next);
        EXPECT_EQ(next, 0xFEEDBEEFU);
    }
}

// The stored count of 200 is larger than the entry's table. The surplus is dropped, and the last
// slot must still be filled, which rules out a cut that is one too short.
TEST(FctOldTerminals, ACountPastTheEntrysTypeSlotsIsCutToThem)
{
    SConnectionEntry entry{};
    const CStreamBytes bytes = TerminalEntry(1060, 200, std::vector<u32>(200, 2));
    CReadStream stream(bytes.Get(), kFile, 1, 12);
    FctReadTerminalEntryJ8(stream.Get(), entry, true, 0);
    EXPECT_EQ(entry.typeCount, kConnectionMaxTypes);
    EXPECT_STREQ(entry.typeNames[kConnectionMaxTypes - 1], "TOR");
}

TEST(FctOldTerminals, AnEntryOfAnotherSizeIsSkipped)
{
    SConnectionEntry entry{};
    std::strcpy(entry.name, "KEPT");
    CStreamBytes bytes;
    // The announced size is 4, so only those four bytes are skipped before the marker, and the
    // name already in the entry survives.
    bytes.U16(4).U32(0x01020304).U32(0xFEEDBEEF);
    CReadStream stream(bytes.Get(), kFile, 1, 12);
    FctReadTerminalEntryJ8(stream.Get(), entry, true, 0);
    EXPECT_STREQ(entry.name, "KEPT");
    u32 next = 0;
    stream.Get().ReadU32(next);
    EXPECT_EQ(next, 0xFEEDBEEFU);
}

// ---- The graph record ----

TEST(FctOldGraph, AFileGraphRecordSetsTheCountersListsAndHeader)
{
    // The two flags describe what the stream is given. Counters, list ids and header go with
    // files, and the link list id goes with format 3 in both purposes.
    struct Case
    {
        const char* name;
        u32 purpose;
        u8 family;
        u8 minor;
        bool withCounters;
        bool withLinkList;
    };
    const Case cases[] = {
        {"format 3.19 file", kFile, 3, 19, true, true},
        {"partner range 12 file", kFile, 2, 12, true, false},
        {"previous generation file", kFile, 1, 14, true, false},
        {"format 3.19 payload", kPayload, 3, 19, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CFakeProjectDocument document;
        CFctGraphe& graph = document.graph;
        ASSERT_EQ(graph.InitDiagramme(&document), 1);
        CStreamBytes bytes;
        if (c.withCounters)
        {
            // The next block number keeps only its low byte, so 0x1234 is read as 0x34. The link
            // label, 77, and the ids of the old block list and the macro definition list follow.
            bytes.U16(0x1234).U16(77).U32(501).U32(502);
            // A header of another size than every version's: skipped.
            bytes.U16(3).U8(1).U8(2).U8(3);
        }
        if (c.withLinkList)
        {
            // This id comes last, after the header. A reader that skipped the wrong number of
            // header bytes would not find 503 here.
            bytes.U32(503);
        }
        CReadStream stream(bytes.Get(), c.purpose, c.family, c.minor);
        FctReadOldGraphRecord(graph, stream.Get());
        EXPECT_TRUE(stream.Get().IsAtEnd());
        // When the stream holds no counters, the graph shows 0 for the block number and both list
        // ids, and 1 for the link label. A missing link list id reads as 0xFFFFFFFF, not 0.
        EXPECT_EQ(graph.GetNextBlockNumber(), c.withCounters ? 0x34 : 0);
        EXPECT_EQ(graph.GetNextLinkLabel(), c.withCounters ? 77 : 1);
        EXPECT_EQ(graph.GetOldBlockListId(), c.withCounters ? 501U : 0U);
        EXPECT_EQ(graph.GetMacroDefListId(), c.withCounters ? 502U : 0U);
        EXPECT_EQ(graph.GetLinkListId(), c.withLinkList ? 503U : 0xFFFFFFFFU);
    }
}

// A family-1 file with a 258-byte header must go through the mapping of the previous generation,
// which takes stored byte 200 to offset 210 and byte 229 to 215.
TEST(FctOldGraph, TheHeaderIsReadByTheStreamsVersion)
{
    CFakeProjectDocument document;
    CFctGraphe& graph = document.graph;
    ASSERT_EQ(graph.InitDiagramme(&document), 1);
    CStreamBytes bytes;
    bytes.U16(1).U16(1).U32(0).U32(0).U16(258);
    std::vector<u8> stored(258, 0);
    stored[200] = 4; // cycle factor of the previous generation
    stored[229] = 2; // its date format
    for (u8 b : stored)
    {
        bytes.U8(b);
    }
    CReadStream stream(bytes.Get(), kFile, 1, 14);
    FctReadOldGraphRecord(graph, stream.Get());
    EXPECT_TRUE(stream.Get().IsAtEnd());
    EXPECT_EQ(graph.GetDiagramme()->cycleFactor, 4);
    EXPECT_EQ(graph.GetDiagramme()->dateFormat, 2);
    // The stored bytes are all 0 except the two set above, so this 1 is supplied by the reader and
    // not copied.
    EXPECT_EQ(graph.GetDiagramme()->pwmFrequency, 1);
}

// ---- Early links into a ladder text element ----

/// A source whose symbol is given by the test.
class CSymbolBlock : public CTestBlock
{
public:
    CSymbolBlock(const SModeleLogique* model, int value, std::string text)
        : CTestBlock(20, model), m_value(value), m_text(std::move(text))
    {
    }
    // The pin description is ignored, so the test decides both the returned value and the text
    // whichever output is asked about.
    int GetSymbol(const SDescES&, std::string& out) override
    {
        out = m_text;
        return m_value;
    }

private:
    int m_value;
    std::string m_text;
};

// A place is column + 18 x row. The part of the symbol after '=' must end within its row, so five
// characters may start at column 13 at the latest. Place 34 is row 1, column 16, and becomes 18 +
// 13 = 31. Without an equals sign the place is left alone, even at column 17.
TEST(FctOldTextLinks, TheVariableIsLinkedFormattedAndKeptWithinItsRow)
{
    struct Case
    {
        const char* name;
        s32 place;
        std::string symbol;
        s32 placeAfter;
    };
    const Case cases[] = {
        // Column 16 of row 1 with five characters after '=': moved to column 13.
        {"past the row's end", 18 + 16, "B01=12345", 18 + 13},
        {"ending on the last column", 13, "B01=12345", 13},
        {"short", 2, "X=1", 2},
        {"no equals sign", 17, "ABCDEF", 17},
    };
    auto sourceModel = MakeModel(20, "SRC", {}, {{"O1R_S", kTypeWord}}, {}, {});
    // Parameter 0 of this small model is the place and parameter 1 the format. The third input, a
    // word, is the one that takes the variable.
    auto textModel = MakeModel(154, "TEXTE", {{"I1"}, {"I2"}, {"I3", kTypeWord}}, {}, {},
                               {{"P75", kTypeWord, 0}, {"P76", kTypeWord, 0}});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CFakeProjectDocument document;
        CFctGraphe& graph = document.graph;
        ASSERT_EQ(graph.InitDiagramme(&document), 1);
        auto* source = new CSymbolBlock(sourceModel.get(), 3, c.symbol);
        auto* text = new CTestBlock(154, textModel.get());
        ASSERT_NE(graph.AddBlock(source, true), 0);
        ASSERT_NE(graph.AddBlock(text, true), 0);
        // Numbers are set after the blocks have joined the graph and before the record is built,
        // because the record names its two ends by block number.
        source->SetNumber(3);
        text->SetNumber(4);
        text->SetParam(0, c.place);
        // The early link points to input 0 of the text element. The fix has to connect the source
        // to input 2 and leave input 0 free.
        const CFctLien record(source->GetNumber(), 0, kPinOutput, text->GetNumber(), 0);
        FctFixOldTextLink(graph, record);
        EXPECT_TRUE(text->IsInputFedBy(2, {source, 0, kPinOutput}));
        EXPECT_FALSE(text->IsInputLinked(0));
        EXPECT_EQ(text->GetParam(1), 3);
        EXPECT_EQ(text->GetParam(0), c.placeAfter);
    }
}

} // namespace
