// Guards the program layout in a target: operands, block numbers and constants in the wrong
// byte order or width, a reference one past its area taken, a setpoint-linked input that does
// not come back with bit 15, a library opcode that no slot holds, a parameter that overruns its
// area, a checksum written past its fixed buffers, device bytes that run the decoder past its
// code or its slots, and the header's one-place shift from byte 205 on.
#include "libs/loader/ParameterArea.h"
#include "libs/loader/ProgramChecksum.h"
#include "libs/loader/ProgramCode.h"
#include "libs/loader/ProgramHeader.h"
#include "shared/ChargeurEntry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace
{

/// Block models of the tests, by type.
class TestModels
{
public:
    // The five models fix how many slots and bytes an instruction takes. An instruction is the
    // type, a block number, then one operand each for the inputs, outputs, setpoints and internal
    // variables, so a gate of type 30 fills five slots. Changing a count here changes the expected
    // bytes of nearly all the tests below.
    TestModels()
    {
        // 30: two bit inputs, one bit output.
        SModeleLogique& gate = Add(30);
        // Data types 1 and 2 both stand for a bit operand, and the gate mixes them so that the
        // encoder has to accept either one.
        gate.inputCount = 2;
        gate.inputs[0].dataType = 1;
        gate.inputs[1].dataType = 2;
        gate.outputCount = 1;
        gate.outputs[0].dataType = 1;
        // 40: a word input, a word output, a setpoint output, a 32-bit internal word, two
        // parameters.
        SModeleLogique& word = Add(40);
        word.inputCount = 1;
        word.inputs[0].dataType = 5;
        word.outputCount = 1;
        word.outputs[0].dataType = 5;
        word.setpointCount = 1;
        word.setpoints[0].dataType = 5;
        word.variableCount = 1;
        word.variables[0].dataType = 6;
        // The parameters share a single operand, the reference of the first one, however many
        // there are. Block 40 therefore has five operands and takes seven slots, although it has
        // two parameters.
        word.paramCount = 2;
        // 11 and 12: initialisation of a bit and of a word output with a constant.
        SModeleLogique& initBit = Add(11);
        // A constantInit block carries the constant itself after its output operand, in the size
        // of that output's type: one byte for type 11 and two for type 12.
        initBit.constantInit = 1;
        initBit.outputCount = 1;
        initBit.outputs[0].dataType = 1;
        SModeleLogique& initWord = Add(12);
        initWord.constantInit = 1;
        initWord.outputCount = 1;
        initWord.outputs[0].dataType = 5;
        // 300: a block library's block with a bit input, a bit output and an internal bit.
        SModeleLogique& library = Add(300);
        library.inputCount = 1;
        library.inputs[0].dataType = 1;
        library.outputCount = 1;
        library.outputs[0].dataType = 1;
        library.variableCount = 1;
        library.variables[0].dataType = 3;
    }

    // Adds a blank model of the given type, or replaces the one already there, and returns it for
    // the caller to fill in. The map owns the model, so the reference holds until the same type is
    // added again or the fixture's models are reassigned.
    SModeleLogique& Add(uint16_t type)
    {
        auto model = std::make_unique<SModeleLogique>();
        model->type = type;
        // The map entry takes ownership first, and the reference is then taken through the stored
        // pointer, since the local one is empty after the move.
        return *(m_models[type] = std::move(model));
    }

    // The function returned keeps a pointer to this object and reads the map at each call, so it
    // must not outlive the object. Models added later are seen too.
    LayoutModelLookup Lookup()
    {
        return [this](uint16_t type) -> const SModeleLogique*
        {
            const auto found = m_models.find(type);
            // An unknown type gives null rather than an exception; the refusal tests below depend
            // on this to reach the codec's own error codes.
            return found != m_models.end() ? found->second.get() : nullptr;
        };
    }

private:
    std::map<uint16_t, std::unique_ptr<SModeleLogique>> m_models;
};

// Members other than these three are zero from the value initialisation.
SDescZone Zone(uint8_t width, uint32_t base, uint16_t count)
{
    SDescZone zone{};
    zone.width = width;
    zone.base = base;
    zone.count = count;
    return zone;
}

// Describes a small target whose word areas do not overlap. The decoder needs this, because an
// encoded word operand is a bare address: 0x2A06 can only be parameter 6, 0x7008 output word 8 and
// 0x740C internal word 12, while 0x6000 belongs to no area.
SDescCible Target(bool littleEndian)
{
    SDescCible target{};
    target.byteOrder = littleEndian ? 1 : 0;
    // Opcodes from 192 on name a library slot instead of a type. With four slots the valid ones
    // are 192 to 195, and 196 is the first one refused.
    target.firstLibraryCode = 192;
    target.slotCount = 4;
    target.libraryStride = 256;
    target.forcingCapacity = 10;
    // Both bit areas start at 0, so an encoded bit operand equals its reference; only the
    // operand's type tells which of the two counts bounds it.
    target.zones[kZoneOutputBits] = Zone(2, 0, 64);
    target.zones[kZoneOutputWords] = Zone(2, 0x7000, 128);
    target.zones[kZoneInternalBits] = Zone(2, 0, 256);
    target.zones[kZoneInternalWords] = Zone(2, 0x7400, 512);
    // The area runs from 0x2A00 to 0x2B2B, so 299 is the last valid reference.
    target.zones[kZoneParameters] = Zone(2, 0x2A00, 300);
    target.zones[kZoneCyclicProgram] = Zone(2, 0, 0x1000);
    target.zones[kZoneInitProgram] = Zone(0, 0, 0x1800);
    target.zones[kZoneHeader] = Zone(0, 0, 512);
    return target;
}

/// Slot 2 of the target holds block library 300, slot 1 the follow-on of slot 0's library.
const std::vector<uint16_t> kLibraries{0, 0xFFFF, 300, 0};

// Binds the codec to the test target and kLibraries, leaving each test to choose only the program
// and the byte order. Tests that need another library table call the codec functions directly.
class ProgramLayout : public ::testing::Test
{
protected:
    int Encode(const std::vector<uint32_t>& slots, bool littleEndian, std::vector<uint8_t>& code)
    {
        return EncodeProgramCode(slots, Target(littleEndian), kLibraries, m_models.Lookup(), code);
    }
    // The size of `slots` on entry is the room the decoder may use, so callers must size it
    // beforehand; an empty vector leaves no place even for the closing zero.
    int Decode(const std::vector<uint8_t>& code, bool littleEndian, std::vector<uint32_t>& slots)
    {
        return DecodeProgramCode(code, Target(littleEndian), kLibraries, m_models.Lookup(), slots);
    }

    TestModels m_models;
};

} // namespace

TEST_F(ProgramLayout, BlockNumbersAndOperandsGoInTheTargetsByteOrder)
{
    // Block number 0x0102 has two different bytes, so a swap shows. The opcode and the closing
    // zero are single bytes and stay the same in both orders.
    const std::vector<uint32_t> program{30, 0x0102, 3, 4, 5, 0};
    std::vector<uint8_t> code;
    ASSERT_EQ(Encode(program, false, code), CHARGEUR_OK);
    EXPECT_EQ(code,
              (std::vector<uint8_t>{0x1E, 0x01, 0x02, 0x00, 0x03, 0x00, 0x04, 0x00, 0x05, 0x00}));
    // The same vector is used again without being cleared: the encoder must replace its content,
    // not append to it.
    ASSERT_EQ(Encode(program, true, code), CHARGEUR_OK);
    EXPECT_EQ(code,
              (std::vector<uint8_t>{0x1E, 0x02, 0x01, 0x03, 0x00, 0x04, 0x00, 0x05, 0x00, 0x00}));
}

TEST_F(ProgramLayout, OperandsAreAreaBasePlusReferenceAndLibrariesGoThroughTheirSlot)
{
    // Block 40: input linked to setpoint 6 (bit 15), output word 8, setpoint 10, internal word
    // 12, parameters from 20; then block library 300 in slot 2; big-endian.
    const std::vector<uint32_t> program{40, 2, 0x8006, 8, 10, 12, 20, 300, 4, 1, 2, 7, 0};
    std::vector<uint8_t> code;
    ASSERT_EQ(Encode(program, false, code), CHARGEUR_OK);
    const std::vector<uint8_t> expected{40,   0x00, 0x02, // opcode, block
                                        0x2A, 0x06,       // input: setpoint area 0x2A00 + 6
                                        0x70, 0x08,       // output word 0x7000 + 8
                                        0x2A, 0x0A,       // setpoint output 0x2A00 + 10
                                        0x74, 0x0C,       // internal word 0x7400 + 12
                                        0x2A, 0x14,       // parameters 0x2A00 + 20
                                        194,  0x00, 0x04, // library 300 is in slot 2: 192 + 2
                                        0x00, 0x01, 0x00,
                                        0x02, 0x00, 0x07, // bit input, bit output, internal bit
                                        0x00};
    EXPECT_EQ(code, expected);
}

TEST_F(ProgramLayout, ProgramsRoundTripInBothByteOrders)
{
    // Block 40 appears twice, first with its input linked to a setpoint (0x8006) and then with a
    // plain reference (6). Bit 15 must come back on the first and stay off on the second, though
    // the bytes hold no flag for it, only the address.
    const std::vector<uint32_t> cyclic{30, 1, 3, 4,  5,  40, 2,   0x8006, 8, 10, 12, 20, 40,
                                       3,  6, 8, 12, 16, 24, 300, 4,      1, 2,  7,  0};
    const std::vector<uint32_t> init{12, 5, 8, 0x1234, 11, 6, 3, 1, 0};
    for (bool littleEndian : {false, true})
    {
        SCOPED_TRACE(littleEndian ? "little-endian" : "big-endian");
        for (const std::vector<uint32_t>* program : {&cyclic, &init})
        {
            std::vector<uint8_t> code;
            ASSERT_EQ(Encode(*program, littleEndian, code), CHARGEUR_OK);
            // The filler is a value that no slot of either program holds, so a slot the decoder
            // leaves unwritten shows in the comparison.
            std::vector<uint32_t> back(64, 0xDEAD);
            ASSERT_EQ(Decode(code, littleEndian, back), CHARGEUR_OK);
            // Cuts off the spare room behind the program; the closing zero is still compared.
            back.resize(program->size());
            EXPECT_EQ(back, *program);
        }
    }
}

TEST_F(ProgramLayout, ConstantsTakeTheSizeOfTheirTargetsType)
{
    std::vector<uint8_t> code;
    // The word constant 0x1234 follows the byte order and gives 34 12, just as its output address
    // 0x7008 gives 08 70. The bit constant is the single byte 01.
    ASSERT_EQ(Encode({12, 5, 8, 0x1234, 11, 6, 3, 1, 0}, true, code), CHARGEUR_OK);
    EXPECT_EQ(code, (std::vector<uint8_t>{12, 0x05, 0x00, 0x08, 0x70, 0x34, 0x12, 11, 0x06, 0x00,
                                          0x03, 0x00, 0x01, 0x00}));
}

TEST_F(ProgramLayout, AnEmptyProgramIsOneZeroByte)
{
    std::vector<uint8_t> code;
    ASSERT_EQ(Encode({0}, false, code), CHARGEUR_OK);
    EXPECT_EQ(code, std::vector<uint8_t>{0});
    // Filled with 9 so that the zero found afterwards can only come from the decoder.
    std::vector<uint32_t> slots(4, 9);
    ASSERT_EQ(Decode(code, false, slots), CHARGEUR_OK);
    EXPECT_EQ(slots[0], 0u);
}

// Each limit is tested on both sides. References are bounded by the count of their area, so bit 63
// of 64 passes and 64 fails. Two errors are kept apart: a type without a model is a conversion
// error, a known library without a slot an internal one.
TEST_F(ProgramLayout, EncodingRefusesWhatTheTargetCannotHold)
{
    struct Case
    {
        const char* name;
        std::vector<uint32_t> program;
        int result;
    };
    const Case cases[] = {
        {"last output bit (count - 1)", {30, 1, 0, 0, 63, 0}, CHARGEUR_OK},
        {"output bit equal to the count", {30, 1, 0, 0, 64, 0}, CHARGEUR_ERR_CONVERSION},
        {"last setpoint byte", {40, 1, 0x8000 | 299, 0, 0, 0, 0, 0}, CHARGEUR_OK},
        {"setpoint reference equal to the count",
         {40, 1, 0x8000 | 300, 0, 0, 0, 0, 0},
         CHARGEUR_ERR_CONVERSION},
        {"library that no slot holds", {301, 1, 0}, CHARGEUR_ERR_INTERNE},
        {"library in slot 2", {300, 1, 0, 0, 0, 0}, CHARGEUR_OK},
        {"opcode without a model", {77, 1, 0}, CHARGEUR_ERR_CONVERSION},
        {"program without its zero opcode", {30, 1, 3, 4, 5}, CHARGEUR_ERR_CONVERSION},
        {"instruction cut by the table's end", {30, 1, 3}, CHARGEUR_ERR_CONVERSION},
    };
    // Type 301 gets a model so that the missing slot is the only thing wrong with it; otherwise
    // the case would not differ from opcode 77, which has no model.
    m_models.Add(301).inputCount = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> code;
        EXPECT_EQ(Encode(c.program, false, code), c.result);
    }
    // A block library whose number no slot of the target holds is an internal error.
    std::vector<uint8_t> code;
    const std::vector<uint16_t> withoutLibrary{0, 0xFFFF, 0, 0};
    EXPECT_EQ(EncodeProgramCode(std::vector<uint32_t>{300, 1, 0, 0, 0, 0}, Target(false),
                                withoutLibrary, m_models.Lookup(), code),
              CHARGEUR_ERR_INTERNE);
    // An empty library table must be handled like one with no matching slot, not read up to the
    // target's slot count.
    EXPECT_EQ(EncodeProgramCode(std::vector<uint32_t>{300, 1, 0, 0, 0, 0}, Target(false), {},
                                m_models.Lookup(), code),
              CHARGEUR_ERR_INTERNE);
}

// Device bytes may end or point anywhere, so the decoder has to check the remaining code, the
// slot, the area and the remaining table room. The gate program needs six slots with its closing
// zero: a table of five is refused, one of six is just enough.
TEST_F(ProgramLayout, DecodingChecksEveryByteFromTheDevice)
{
    struct Case
    {
        const char* name;
        std::vector<uint8_t> code;
        std::size_t slots;
        int result;
    };
    m_models.Add(500);
    const std::vector<uint16_t> withUnknown{500, 0, 300, 0};
    const Case cases[] = {
        {"no zero opcode at the end", {0x1E, 0, 1, 0, 3, 0, 4, 0, 5}, 16, CHARGEUR_ERR_CONVERSION},
        {"operands cut short", {0x1E, 0, 1, 0, 3, 0}, 16, CHARGEUR_ERR_CONVERSION},
        {"slot beyond the slot count", {192 + 4, 0, 1, 0}, 16, CHARGEUR_ERR_INTERNE},
        {"free slot", {192 + 3, 0, 1, 0}, 16, CHARGEUR_ERR_CONVERSION},
        {"opcode without a model", {77, 0, 1, 0}, 16, CHARGEUR_ERR_CONVERSION},
        {"bit operand past its area",
         {0x1E, 0, 1, 0, 64, 0, 4, 0, 5, 0},
         16,
         CHARGEUR_ERR_CONVERSION},
        {"word operand in no area",
         {40, 0, 1, 0x60, 0x00, 0x70, 0, 0x2A, 0, 0x74, 0, 0x2A, 0, 0},
         16,
         CHARGEUR_ERR_CONVERSION},
        {"more slots than the table holds",
         {0x1E, 0, 1, 0, 3, 0, 4, 0, 5, 0},
         5,
         CHARGEUR_ERR_CONVERSION},
        {"exactly enough slots", {0x1E, 0, 1, 0, 3, 0, 4, 0, 5, 0}, 6, CHARGEUR_OK},
        {"nothing at all", {}, 16, CHARGEUR_ERR_CONVERSION},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<uint32_t> slots(c.slots, 0);
        EXPECT_EQ(Decode(c.code, false, slots), c.result);
    }
    // A library number the logic model does not know: the program uses an unknown library.
    m_models = TestModels();
    std::vector<uint32_t> slots(16, 0);
    // Opcode 192 leads to slot 0, which holds library 500, and the fresh models do not include it.
    // This has its own error code, unlike the plain opcode 77, which is a conversion error.
    EXPECT_EQ(DecodeProgramCode(std::vector<uint8_t>{192, 0, 1, 0}, Target(false), withUnknown,
                                m_models.Lookup(), slots),
              CHARGEUR_ERR_METIER_INCONNU);
}

TEST_F(ProgramLayout, ParametersArePackedAtTheirReferenceInTheirSize)
{
    auto image = std::make_unique<SProgImage>();
    SProgParamTable& table = image->params;
    table.count = 3;
    // An entry starts with its type and its reference, and ends with its value. Types 5, 7 and 6
    // take two, one and four bytes, so these entries fill bytes 0 to 1, 2, and 4 to 7; byte 3
    // belongs to none and must be zero.
    table.entries[0] = {5, 0, 0, 0x1234};
    table.entries[1] = {7, 2, 0, 0xAB};
    table.entries[2] = {6, 4, 0, 0x01020304};
    for (bool littleEndian : {false, true})
    {
        SCOPED_TRACE(littleEndian ? "little-endian" : "big-endian");
        std::vector<uint8_t> area;
        ASSERT_EQ(PackParameters(table, Target(littleEndian), area), CHARGEUR_OK);
        // The packed area has the full size of the zone, not just the bytes in use.
        ASSERT_EQ(area.size(), 300u);
        const std::vector<uint8_t> expected =
            littleEndian ? std::vector<uint8_t>{0x34, 0x12, 0xAB, 0x00, 0x04, 0x03, 0x02, 0x01}
                         : std::vector<uint8_t>{0x12, 0x34, 0xAB, 0x00, 0x01, 0x02, 0x03, 0x04};
        EXPECT_EQ(std::vector<uint8_t>(area.begin(), area.begin() + 8), expected);

        auto back = std::make_unique<SProgImage>();
        // Unpacking takes types and references from the table it is given and fills in only the
        // values, so the table is copied and its values cleared.
        back->params = table;
        for (int i = 0; i < 3; ++i)
            back->params.entries[i].value = 0;
        ASSERT_EQ(UnpackParameters(area, Target(littleEndian), back->params), CHARGEUR_OK);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(back->params.entries[i].value, table.entries[i].value);
    }
}

// Reference plus size may reach 300 but not pass it: a word at 298 ends at 300 and fits, one at
// 299 would end at 301.
TEST_F(ProgramLayout, AParameterMustLieWhollyInsideTheArea)
{
    struct Case
    {
        const char* name;
        uint32_t type;
        uint16_t reference;
        int result;
    };
    const Case cases[] = {
        {"byte at the last place", 7, 299, CHARGEUR_OK},
        {"word at the last place", 5, 299, CHARGEUR_ERR_CONVERSION},
        {"word ending at the area's end", 5, 298, CHARGEUR_OK},
        {"double word ending past it", 6, 297, CHARGEUR_ERR_CONVERSION},
        {"double word ending at it", 6, 296, CHARGEUR_OK},
        {"type without size", 0, 0, CHARGEUR_ERR_CONVERSION},
        {"reference past the area", 7, 300, CHARGEUR_ERR_CONVERSION},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto image = std::make_unique<SProgImage>();
        image->params.count = 1;
        // All value bits are set even for the byte case, which must still pack: the value is not
        // checked against the size of its type.
        image->params.entries[0] = {c.type, c.reference, 0, 0xFFFFFFFF};
        std::vector<uint8_t> area;
        EXPECT_EQ(PackParameters(image->params, Target(false), area), c.result);
        // Unpacking must apply the same bounds as packing, hence the same expected result.
        EXPECT_EQ(UnpackParameters(std::vector<uint8_t>(300, 0), Target(false), image->params),
                  c.result);
    }
}

TEST_F(ProgramLayout, TheChecksumAddsTheCodeAndTheParameterBytes)
{
    auto image = std::make_unique<SProgImage>();
    // There is no closing zero here because the rest of the value-initialised image already
    // supplies it.
    const uint32_t program[] = {30, 0x0102, 3, 4, 5};
    std::copy(std::begin(program), std::end(program), image->cyclic);
    image->params.count = 3;
    image->params.entries[0] = {5, 0, 0, 0x1234};
    image->params.entries[1] = {7, 2, 0, 0xAB};
    image->params.entries[2] = {6, 4, 0, 0x01020304};
    // Code 1E 01 02 00 03 00 04 00 05 00: 45; parameters 12 34 AB 00 01 02 03 04: 251.
    for (bool littleEndian : {false, true})
    {
        SCOPED_TRACE(littleEndian ? "little-endian" : "big-endian");
        uint32_t checksum = 0;
        ASSERT_EQ(ComputeProgramChecksum(*image, Target(littleEndian), kLibraries,
                                         m_models.Lookup(), checksum),
                  CHARGEUR_OK);
        // 45 + 251 = 296. A sum of bytes does not depend on their order, so both targets give the
        // same checksum.
        EXPECT_EQ(checksum, 296u);
        // The checksum is also stored in the header, most significant byte first whatever the
        // target's order: 296 is 0x128, stored as 00 00 01 28.
        const uint8_t* stored = reinterpret_cast<const uint8_t*>(&image->header) + 252;
        EXPECT_EQ((std::vector<uint8_t>(stored, stored + 4)),
                  (std::vector<uint8_t>{0, 0, 1, 0x28}));
    }
}

TEST_F(ProgramLayout, TheChecksumRefusesWhatDoesNotFitItsBuffers)
{
    auto image = std::make_unique<SProgImage>();
    uint32_t checksum = 0;
    SDescCible wide = Target(false);
    // 40000 parameter bytes are the most that is accepted, even with an empty program; one more is
    // refused.
    wide.zones[kZoneParameters].count = 40001;
    EXPECT_EQ(ComputeProgramChecksum(*image, wide, kLibraries, m_models.Lookup(), checksum),
              CHARGEUR_ERR_CONVERSION);
    wide.zones[kZoneParameters].count = 40000;
    EXPECT_EQ(ComputeProgramChecksum(*image, wide, kLibraries, m_models.Lookup(), checksum),
              CHARGEUR_OK);

    // 6553 gates of 7 bytes each: 45872 bytes of code.
    for (int i = 0; i < 6553; ++i)
    {
        // Five slots per gate, laid end to end from slot 5 * i. A gate encodes to nine bytes: the
        // opcode, two for the block number and two for each of three operands.
        const uint32_t gate[] = {30, 1, 0, 0, 0};
        std::copy(std::begin(gate), std::end(gate), image->cyclic + 5 * i);
    }
    EXPECT_EQ(
        ComputeProgramChecksum(*image, Target(false), kLibraries, m_models.Lookup(), checksum),
        CHARGEUR_ERR_CONVERSION);
}

// The image has one byte at 205 that the controller layout lacks, so from there on controller byte
// n comes from image byte n + 1. Words from 205 to 230 also follow the target's byte order, while
// single bytes and the checksum are copied as they are.
TEST_F(ProgramLayout, TheHeaderShiftsOnePlaceFromByte205)
{
    SProgImageHeader header{};
    auto* image = reinterpret_cast<uint8_t*>(&header);
    for (int i = 0; i < 516; ++i)
        image[i] = static_cast<uint8_t>(i * 7 + 1);
    // These come after the pattern, which would otherwise overwrite them. Each word has two
    // different bytes, so both the shift and the byte order can be seen.
    header.password = 0x1234;
    header.cycleFactor = 0x0005;
    header.cyclicSize = 0xA1B2;
    // The pattern would leave 1 here (256 * 7 + 1 = 1793, modulo 256), but controller byte 255 is
    // expected to be 0x55.
    image[256] = 0x55;
    for (bool littleEndian : {false, true})
    {
        SCOPED_TRACE(littleEndian ? "little-endian" : "big-endian");
        // Left uninitialised, so the zeros expected at 231 to 250 and from 356 on have to be
        // written by HeaderToController itself.
        uint8_t controller[kControllerHeaderSize];
        HeaderToController(header, littleEndian, controller);
        EXPECT_EQ(controller[183], image[183]);
        EXPECT_EQ(controller[204], image[204]);
        EXPECT_EQ(controller[205], littleEndian ? 0x34 : 0x12) << "password";
        EXPECT_EQ(controller[206], littleEndian ? 0x12 : 0x34);
        EXPECT_EQ(controller[207], image[208]) << "communication-module flag";
        EXPECT_EQ(controller[208], image[209]);
        EXPECT_EQ(controller[209], littleEndian ? 0x05 : 0x00) << "cycle factor";
        EXPECT_EQ(controller[214], image[215]) << "date format";
        EXPECT_EQ(controller[215], littleEndian ? 0xB2 : 0xA1) << "first resource counter";
        EXPECT_EQ(controller[229], littleEndian ? image[230] : image[231]);
        for (int i = 231; i <= 250; ++i)
            EXPECT_EQ(controller[i], 0) << i;
        for (int i = 251; i <= 254; ++i)
            EXPECT_EQ(controller[i], image[i + 1]) << "checksum byte " << i;
        EXPECT_EQ(controller[255], 0x55);
        EXPECT_EQ(controller[257], image[258]) << "first extension identification";
        EXPECT_EQ(controller[355], image[356]);
        for (int i = 356; i < 512; ++i)
            EXPECT_EQ(controller[i], 0) << i;

        // Back: the mapped bytes return, the image's unmapped bytes stay as they were.
        SProgImageHeader back{};
        auto* backBytes = reinterpret_cast<uint8_t*>(&back);
        // 0xEE marks the bytes that HeaderFromController must leave alone.
        std::memset(backBytes, 0xEE, sizeof back);
        HeaderFromController(controller, littleEndian, back);
        for (int i = 0; i < 516; ++i)
        {
            // These are image byte 205, the gap at 232 to 251 that the controller holds as zeros,
            // and everything from 357 on.
            const bool unmapped = i == 205 || (i >= 232 && i <= 251) || i >= 357;
            EXPECT_EQ(backBytes[i], unmapped ? 0xEE : image[i]) << i;
        }
    }
}
