// Guards the rebuilding of a diagram from an image read back from a controller, which the
// program cannot trust: block numbers with the macro bit, links to setpoint outputs, the limit
// of 64 links, the parameter counts that display, text, time-switch and dispatcher blocks take
// from their own entries, the extension settings from the header. A truncated or corrupted image
// (counts far past the table, an element list without its end, a program without its end
// entry) gives 50 or 60 with every record freed and nothing written into the diagram.
#include "DecompilTestFixture.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace
{
// Block types as they stand in the first slot of an instruction. The images below are written slot
// by slot from them, so each test depends on the operand order of its type.
constexpr uint16_t kNot = 23;
constexpr uint16_t kInTor = 35;
constexpr uint16_t kOutTor = 38;
constexpr uint16_t kConst = 49;
constexpr uint16_t kGain = 9;
constexpr uint16_t kTimeSwitch = 29;
constexpr uint16_t kDisplay = 7;
constexpr uint16_t kDispatcher = 159;

using DecompilEdgeTest = DecompilTest;

// Looks at the first 516 bytes of the diagram, the same length as the header that precedes the
// initialisation program in an image.
bool HeaderIsZero(const SDiagramme& diagram)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(&diagram);
    return std::all_of(bytes, bytes + 516, [](uint8_t b) { return b == 0; });
}

/// A time switch {29, 1, output 0, parameters from byte 0} whose entries hold `events` events
/// and `dates` dates, each entry's value its own index (but the two counts).
void TimeSwitch(SProgImage& image, uint32_t events, uint32_t dates, size_t entries)
{
    // The slots for the output and the parameter start are left alone, so the image must be zeroed
    // beforehand for both to read 0.
    image.cyclic[0] = kTimeSwitch;
    image.cyclic[1] = 1;
    for (size_t i = 0; i < entries; ++i)
    {
        // The date count follows the 6 entries of each event: with 2 events it is entry 2 + 6 x 2
        // = 14. The product is taken in size_t, so a huge event count gives an index beyond the
        // entries and no date count is written.
        uint32_t value = static_cast<uint32_t>(i);
        if (i == 1)
            value = events;
        else if (i == 2 + 6 * static_cast<size_t>(events))
            value = dates;
        image.params.entries[i] = {i == 0 ? 1u : 7u, static_cast<uint16_t>(i), 0, value};
    }
    image.params.count = static_cast<uint16_t>(entries);
}

/// A display {7, 1, inputs 0 and 0, parameters from byte 0} with these parameter values.
void Display(SProgImage& image, std::initializer_list<uint32_t> values)
{
    // Entries are appended at the current count while references restart at 0, so this expects a
    // zeroed image and a single call per image.
    image.cyclic[0] = kDisplay;
    image.cyclic[1] = 1;
    uint16_t reference = 0;
    for (const uint32_t value : values)
        image.params.entries[image.params.count++] = {7, reference++, 0, value};
}

/// A ladder dispatcher {159, 1, parameters from byte 0} with these parameter values.
void Dispatcher(SProgImage& image, std::initializer_list<uint32_t> values)
{
    image.cyclic[0] = kDispatcher;
    image.cyclic[1] = 1;
    uint16_t reference = 0;
    for (const uint32_t value : values)
        image.params.entries[image.params.count++] = {7, reference++, 0, value};
}
} // namespace

TEST_F(DecompilEdgeTest, AnEmptyProgramGivesNoBlocksAndNeedsAnEmptyTable)
{
    EXPECT_EQ(Decompile(*m_source), DECOMPIL_OK);
    EXPECT_EQ(m_detail, 0);
    EXPECT_TRUE(Blocks().empty());
    // One entry that no block consumes is enough to refuse the image: the table must be used up
    // exactly.
    Param(*m_source, 7, 0, 1);
    EXPECT_EQ(Decompile(*m_source), DECOMPIL_ERR_GRAPHE);
}

TEST_F(DecompilEdgeTest, TheMacroBitIsClearedFromTheNumber)
{
    // 0x8103 is bit 15 plus 0x0103, and the rest of the number must survive the clearing. The
    // output is named although no input reads it.
    Cyclic(*m_source, 0, {kNot, 0x8103, 1, 2});
    ASSERT_EQ(Decompile(*m_source), DECOMPIL_OK);
    ASSERT_EQ(Blocks().size(), 1u);
    EXPECT_EQ(Blocks()[0]->number, 0x0103);
    EXPECT_EQ(Blocks()[0]->type, kNot);
    EXPECT_STREQ(Blocks()[0]->outputs[0].name, "L1");
}

TEST_F(DecompilEdgeTest, AnInputReferencingBit15IsLinkedToTheSetpointOutput)
{
    // IN_CONST #1 {49, 1, setpoint 4}; GAIN #2 {9, 2, enable 0, value 0x8004, output 0,
    // parameters from byte 8}.
    Cyclic(*m_source, 0, {kConst, 1, 4, kGain, 2, 0, 0x8004, 0, 8});
    // The entry's reference 4 matches the setpoint slot of IN_CONST. The gain's parameters are of
    // type 5, two bytes wide, so their references go 8, 10, 12, 14, 16.
    Param(*m_source, 5, 4, 77);
    for (uint16_t p = 0; p < 5; ++p)
        Param(*m_source, 5, static_cast<uint16_t>(8 + 2 * p), 10 + p);
    ASSERT_EQ(Decompile(*m_source), DECOMPIL_OK);
    ASSERT_EQ(Blocks().size(), 2u);
    const SBlocDiagramme& constant = *Blocks()[0];
    const SBlocDiagramme& gain = *Blocks()[1];
    // In 0x8004 bit 15 selects the setpoint outputs and the remaining 4 is the reference of the
    // constant's setpoint. The link is checked from both ends, and the output side must stay null.
    EXPECT_EQ(gain.inputs[1].source->setpoint, constant.setpoints[0].setpoint);
    EXPECT_EQ(gain.inputs[1].source->output, nullptr);
    ASSERT_EQ(constant.setpoints[0].setpoint->count, 1);
    EXPECT_EQ(constant.setpoints[0].setpoint->links[0], gain.inputs[1].source);
    EXPECT_EQ(constant.setpoints[0].setpoint->programmed, 77);
    EXPECT_STREQ(constant.setpoints[0].name, "L1");
    EXPECT_STREQ(gain.inputs[1].name, "L1");
    EXPECT_STREQ(gain.outputs[0].name, "L2");
    // The bit input 0 and the word output 0 share the number but not the data type.
    EXPECT_EQ(gain.inputs[0].source->output, nullptr);
    EXPECT_STREQ(gain.inputs[0].name, "");
    for (int p = 0; p < 5; ++p)
        EXPECT_EQ(gain.params[p].value->programmed, 10 + p);
    EXPECT_STREQ(gain.params[0].name, "P1");
}

TEST_F(DecompilEdgeTest, AnOutputFeedsAtMost64Inputs)
{
    // 64 is the last count that fits in a link record and 65 the first that does not.
    for (const int fed : {64, 65})
    {
        SCOPED_TRACE(fed);
        // Both rounds share one source image, so the entries and count of the first must go before
        // the second is built.
        std::memset(static_cast<void*>(m_source.get()), 0, sizeof(SProgImage));
        Cyclic(*m_source, 0, {kInTor, 1, 0, 0});
        Param(*m_source, 7, 0, 1);
        for (int b = 0; b < fed; ++b)
        {
            // Each OUT_TOR takes 4 slots after the IN_TOR and reads its output 0. For b = 63 that
            // is slot 256, block number 65 and parameter reference 64.
            Cyclic(*m_source, 4 + 4 * b,
                   {kOutTor, static_cast<uint32_t>(2 + b), 0, static_cast<uint32_t>(1 + b)});
            // Each block gets its own entry, so the table matches the program and the refusal at
            // 65 comes from the link count alone.
            Param(*m_source, 7, static_cast<uint16_t>(1 + b), 1);
        }
        const int result = Decompile(*m_source);
        if (fed == 64)
        {
            ASSERT_EQ(result, DECOMPIL_OK);
            EXPECT_EQ(Blocks()[0]->outputs[0].links->count, 64);
        }
        else
        {
            EXPECT_EQ(result, DECOMPIL_ERR_GRAPHE);
            EXPECT_EQ(DecompilTracker::Live(), 0u);
            EXPECT_EQ(m_out->blocks[0], nullptr);
        }
    }
}

TEST_F(DecompilEdgeTest, ATimeSwitchTakesItsCountFromItsEventsAndDates)
{
    // With 2 events and 1 date the date count sits at entry 14 and its 5 entries are 15 to 19, so
    // the 20 entries are used exactly.
    TimeSwitch(*m_source, 2, 1, 20);
    ASSERT_EQ(Decompile(*m_source), DECOMPIL_OK);
    const SBlocDiagramme& block = *Blocks()[0];
    ASSERT_EQ(block.paramCount, 20); // 3 + 6 x 2 + 5 x 1
    for (int i = 0; i < 20; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(std::string(block.params[i].name), "P" + std::to_string(i + 1) + "_TSW");
        EXPECT_EQ(block.params[i].dataType, i == 0 ? 1u : 7u);
        EXPECT_EQ(block.params[i].descByte, 0);
    }
    // Entries 1 and 14 hold the two counts. The last one still holds its own index, which shows
    // that values stay in order up to the end.
    EXPECT_EQ(block.params[1].value->programmed, 2);
    EXPECT_EQ(block.params[14].value->programmed, 1);
    EXPECT_EQ(block.params[19].value->programmed, 19);
}

TEST_F(DecompilEdgeTest, ADisplayCountsItsElementsUpToTheEmptyOne)
{
    // First parameter with bit 0x40 and a third of 10: 13 parameters, then the 0 that ends the
    // list; the second, 80, is no text position and is read as 0.
    Display(*m_source, {0x40, 80, 10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 0});
    // The third value, 10, announces entries 3 to 12, so the next element is looked for at entry
    // 13, whose 0 ends the list and is itself counted: 14 parameters.
    ASSERT_EQ(Decompile(*m_source), DECOMPIL_OK);
    const SBlocDiagramme& block = *Blocks()[0];
    ASSERT_EQ(block.paramCount, 14);
    EXPECT_EQ(block.params[0].value->programmed, 0x40);
    EXPECT_EQ(block.params[1].value->programmed, 0);
    EXPECT_EQ(block.params[12].value->programmed, 11);
    EXPECT_STREQ(block.params[0].name, "P1");
    EXPECT_EQ(block.params[13].dataType, static_cast<uint32_t>(kTypeSmall));
}

TEST_F(DecompilEdgeTest, ADispatcherCountsItsRungsAndElementTypes)
{
    // One rung (6 cells) and one type {symbol, inverted symbol, maximum count, first character,
    // displacement 4, input count 2} with its 2 input symbols: 2 + 6 + 6 + 2 = 16 parameters.
    Dispatcher(*m_source, {1, 1, 0, 0, 0, 0, 0, 0, 0x41, 1, 2, 3, 4, 2, 5, 6});
    ASSERT_EQ(Decompile(*m_source), DECOMPIL_OK);
    const SBlocDiagramme& block = *Blocks()[0];
    ASSERT_EQ(block.paramCount, 16);
    // All the entries were written with type 7, so the 8s must come from the block's own layout:
    // the six rung cells at 2 to 7, and the displacement at 12, the fifth field of the type that
    // starts at 8.
    const uint32_t types[16] = {7, 7, 8, 8, 8, 8, 8, 8, 7, 7, 7, 7, 8, 7, 7, 7};
    for (int i = 0; i < 16; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(block.params[i].dataType, types[i]);
        EXPECT_EQ(std::string(block.params[i].name), "P" + std::to_string(i + 1) + "_DTH");
    }
    EXPECT_EQ(block.params[8].value->programmed, 0x41);
}

TEST_F(DecompilEdgeTest, ExtensionBlocksTakeTheirSettingsFromTheHeader)
{
    auto model = UserModel(191);
    model->paramCount = 3;
    Register(*model);
    auto* header = reinterpret_cast<uint8_t*>(&m_source->header);
    for (int i = 0; i < 3; ++i)
    {
        // The two areas get different values, so a result shows which one was read: 0xA1 can only
        // be byte 271 and 0xB1 byte 321.
        header[270 + i] = static_cast<uint8_t>(0xA0 + i);
        header[320 + i] = static_cast<uint8_t>(0xB0 + i);
    }
    struct Case
    {
        int kind;
        int result;
        int32_t first; ///< parameter 1 afterwards
        int32_t second;
    };
    const Case cases[] = {
        {2, DECOMPIL_OK, 0xA0, 0xA1}, // parameter i from byte 269 + i
        {3, DECOMPIL_OK, 0xB0, 0xB1}, // from byte 319 + i
        {0, DECOMPIL_ERR_EXTENSION, 5, 6},
        {4, DECOMPIL_ERR_GRAPHE, 5, 6},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.kind);
        // A successful run overwrites the block's parameters, so each case starts from a new
        // diagram with 5, 6 and a live value of 9.
        CompilTestDiagram owner(m_logic);
        SBlocDiagramme& extension = owner.Add(191, 1);
        extension.params[0].value->programmed = c.kind;
        extension.params[1].value->programmed = 5;
        extension.params[1].value->live = 9;
        extension.params[2].value->programmed = 6;
        EXPECT_EQ(Decompile(*m_source, {&extension}), c.result);
        // Parameter 0 selects the area and must keep its value in every case. On a failure the
        // other two keep 5 and 6, and the live value stays 9 instead of being reset to 0.
        EXPECT_EQ(extension.params[0].value->programmed, c.kind);
        EXPECT_EQ(extension.params[1].value->programmed, c.first);
        EXPECT_EQ(extension.params[2].value->programmed, c.second);
        EXPECT_EQ(extension.params[1].value->live, c.result == DECOMPIL_OK ? 0 : 9);
    }
}

TEST_F(DecompilEdgeTest, AMissingDescriptionNamesItsType)
{
    Cyclic(*m_source, 0, {300, 1});
    EXPECT_EQ(Decompile(*m_source), DECOMPIL_ERR_MODELE_LOGIQUE);
    EXPECT_EQ(m_detail, 300);

    // With the program emptied, the second failure can come only from the extension block, and the
    // detail must name its type.
    std::memset(static_cast<void*>(m_source.get()), 0, sizeof(SProgImage));
    CompilTestDiagram owner(m_logic);
    SBlocDiagramme& extension = owner.AddPins(301, 1, {}, {});
    EXPECT_EQ(Decompile(*m_source, {&extension}), DECOMPIL_ERR_MODELE_LOGIQUE);
    EXPECT_EQ(m_detail, 301);
}

TEST_F(DecompilEdgeTest, CorruptedImagesFailWithNothingLeftBehind)
{
    // A block with many pins makes long instructions: opcode, number and 20 + 20 + 20 + 10
    // operands are 72 slots. The cyclic program is thus filled by 456 instructions, well before
    // the 1025 that another case uses.
    auto wide = UserModel(192);
    wide->inputCount = 20;
    wide->outputCount = 20;
    wide->setpointCount = 20;
    wide->variableCount = 10;
    for (int i = 0; i < 20; ++i)
    {
        wide->inputs[i].dataType = 2;
        wide->outputs[i].dataType = 2;
        wide->setpoints[i].dataType = 5;
    }
    Register(*wide);
    struct Case
    {
        const char* name;
        std::function<void(SProgImage&)> build;
        int result;
    };
    // Writes just the opcodes, one per instruction length; the operands stay 0 from the clearing
    // before each case.
    const auto fill = [](SProgImage& image, uint16_t opcode, size_t slots)
    {
        for (size_t at = 0; at < static_cast<size_t>(kProgBlockSlots); at += slots)
            image.cyclic[at] = opcode;
    };
    // Each case spoils one thing in a zeroed image. For the time switches: 3 events put the date
    // count at entry 20, just past the 20 present; 1 event and 409 dates need 3 + 6 + 2045 = 2054
    // parameters; 2 events and 1 date need 20 entries where 19 exist.
    const Case cases[] = {
        {"a table count past the table",
         [](SProgImage& image)
         {
             image.cyclic[0] = kNot;
             image.params.count = 0xFFFF;
         },
         DECOMPIL_ERR_GRAPHE},
        {"a table count within the table but past the entries the blocks consume",
         [](SProgImage& image)
         {
             // 0x7FFF is 32767, the full capacity of the table, so a range check on the count lets
             // it through. The NOT block has no parameters and leaves all the entries unconsumed.
             image.cyclic[0] = kNot;
             image.params.count = 0x7FFF;
         },
         DECOMPIL_ERR_GRAPHE},
        // 72 slots per instruction: the 456th starts at slot 32760 and would end past 32766.
        {"a program without its end entry", [&](SProgImage& image) { fill(image, 192, 72); },
         DECOMPIL_ERR_BINAIRE},
        {"1025 instructions",
         [&](SProgImage& image)
         {
             // The last opcode is at slot 4096 and slot 4100 is zero, so this program does end; it
             // is the number of blocks that is refused.
             for (size_t b = 0; b < 1025; ++b)
                 image.cyclic[4 * b] = kNot;
         },
         DECOMPIL_ERR_BINAIRE},
        {"a time switch with 2^32 - 1 events",
         [](SProgImage& image) { TimeSwitch(image, 0xFFFFFFFF, 0, 20); }, DECOMPIL_ERR_GRAPHE},
        {"a time switch whose dates lie past the table",
         [](SProgImage& image) { TimeSwitch(image, 3, 0, 20); }, DECOMPIL_ERR_GRAPHE},
        {"a time switch with more than 2048 parameters",
         [](SProgImage& image) { TimeSwitch(image, 1, 409, 20); }, DECOMPIL_ERR_GRAPHE},
        {"a time switch whose parameters run past the table",
         [](SProgImage& image) { TimeSwitch(image, 2, 1, 19); }, DECOMPIL_ERR_GRAPHE},
        {"a display list without its empty element",
         [](SProgImage& image) {
             Display(image, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
         },
         DECOMPIL_ERR_GRAPHE},
        {"a display list that goes round its 8-bit counter",
         [](SProgImage& image)
         {
             Display(image, {1});
             for (uint16_t i = 1; i < 300; ++i)
                 image.params.entries[image.params.count++] = {7, i, 0, 1};
         },
         DECOMPIL_ERR_GRAPHE},
        {"a display element of 2^32 - 1 characters",
         [](SProgImage& image) {
             // The length is added to a position: in 32 bits 3 + 0xFFFFFFFF wraps round to 2, back
             // inside the list, so the length has to be checked before the addition.
             Display(image, {0x40, 1, 0xFFFFFFFF, 0});
         },
         DECOMPIL_ERR_GRAPHE},
        {"a display with more elements than its description",
         [](SProgImage& image)
         {
             Display(image, {0x40, 1, 200});
             for (uint16_t i = 3; i < 210; ++i)
                 image.params.entries[image.params.count++] = {7, i, 0, 1};
             // The 200 announced characters fill entries 3 to 202, so the 0 at 203 ends the list
             // properly. What fails is the total of 204 parameters.
             image.params.entries[203].value = 0;
         },
         DECOMPIL_ERR_GRAPHE},
        {"a dispatcher with 2^32 - 1 rungs",
         [](SProgImage& image) {
             Dispatcher(image, {0xFFFFFFFF, 0, 0, 0});
         },
         DECOMPIL_ERR_GRAPHE},
        {"a dispatcher with 2^32 - 1 types",
         [](SProgImage& image) {
             Dispatcher(image, {0, 0xFFFFFFFF, 0, 0, 0, 0, 0, 0});
         },
         DECOMPIL_ERR_GRAPHE},
        {"a dispatcher type of 2^32 - 1 inputs",
         [](SProgImage& image) {
             // With no rungs the single type starts at entry 2, and its sixth field, the input
             // count, is entry 7.
             Dispatcher(image, {0, 1, 0, 0, 0, 0, 0, 0xFFFFFFFF});
         },
         DECOMPIL_ERR_GRAPHE},
        {"a setpoint output without its entry",
         [](SProgImage& image)
         {
             // The block asks for reference 4 and the table's one entry has reference 6, so the
             // counts agree and the lookup itself must fail.
             image.cyclic[0] = kConst;
             image.cyclic[2] = 4;
             image.params.entries[0] = {5, 6, 0, 1};
             image.params.count = 1;
         },
         DECOMPIL_ERR_GRAPHE},
        {"a parameter reference without its entry",
         [](SProgImage& image)
         {
             image.cyclic[0] = kInTor;
             image.cyclic[3] = 9;
             image.params.entries[0] = {7, 8, 0, 1};
             image.params.count = 1;
         },
         DECOMPIL_ERR_GRAPHE},
        {"an input fed by two outputs",
         [](SProgImage& image)
         {
             // The first two blocks both write output 0, which the third reads. Their own inputs
             // share output 5 of the third, which is allowed: an output may feed several inputs,
             // but an input has one source.
             const uint32_t slots[] = {kNot, 1, 5, 0, kNot, 2, 5, 0, kNot, 3, 0, 5};
             std::copy(std::begin(slots), std::end(slots), image.cyclic);
         },
         DECOMPIL_ERR_GRAPHE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::memset(static_cast<void*>(m_source.get()), 0, sizeof(SProgImage));
        // A title in the source header makes the later zero check meaningful: on a failure none of
        // it may be left in the diagram.
        std::strcpy(m_source->header.title, "Titre");
        c.build(*m_source);
        EXPECT_EQ(Decompile(*m_source), c.result);
        // Checked after every failure, wherever it happens: each record taken from the allocator
        // was given back, and the block table does not point to a freed one.
        EXPECT_EQ(DecompilTracker::Live(), 0u);
        EXPECT_EQ(m_out->blocks[0], nullptr);
        EXPECT_TRUE(HeaderIsZero(*m_out));
    }
}

TEST_F(DecompilEdgeTest, ArgumentsTheCallCannotWorkWith)
{
    // The arguments are filled in one at a time, and each run lacks a single thing, so the order
    // of these lines matters.
    SDecompilArgs args;
    args.command = DECOMPIL_PROGRAMME;
    SDiagramme diagram{};
    // Starts away from 0, so the check further down shows that a run resets the detail.
    uint16_t detail = 7;
    args.image = m_source.get();
    args.modLogModule = m_modLog;
    args.allocBlock = DecompilTracker::Alloc;
    args.freeBlock = DecompilTracker::Free;
    EXPECT_EQ(CDecompilateur(args).Run(), DECOMPIL_ERR_COMMANDE); // no diagram
    args.diagram = &diagram;
    EXPECT_EQ(CDecompilateur(args).Run(), DECOMPIL_ERR_COMMANDE); // no detail
    args.detail = &detail;
    // The release function is required up front, before a failure makes it necessary.
    args.freeBlock = nullptr;
    EXPECT_EQ(CDecompilateur(args).Run(), DECOMPIL_ERR_COMMANDE);
    args.freeBlock = DecompilTracker::Free;
    // This record is on the stack and not from the allocator; the run must refuse the diagram
    // without releasing it.
    SBlocDiagramme kept{};
    diagram.blocks[0] = &kept;
    EXPECT_EQ(CDecompilateur(args).Run(), DECOMPIL_ERR_COMMANDE); // the table is not empty
    diagram.blocks[0] = nullptr;
    args.modLogModule = nullptr;
    EXPECT_EQ(CDecompilateur(args).Run(), DECOMPIL_ERR_MODELE_LOGIQUE);
    EXPECT_EQ(detail, 0);
    // The module handle is still null here, so the result also shows that the image is checked
    // before the logic model library.
    args.image = nullptr;
    EXPECT_EQ(CDecompilateur(args).Run(), DECOMPIL_ERR_BINAIRE);
}

namespace
{
int g_allocationsLeft = 0;
// Grants the set number of allocations, then returns null for the rest. Granted ones go through
// the tracker, so its live count covers them.
void* FailingAlloc(size_t size)
{
    return g_allocationsLeft-- > 0 ? DecompilTracker::Alloc(size) : nullptr;
}
} // namespace

TEST_F(DecompilEdgeTest, AnAllocatorRunningOutFreesWhatItGave)
{
    // A valid image, with one entry for each block and the output linked to the input, so the
    // failure comes from the allocator alone.
    Cyclic(*m_source, 0, {kInTor, 1, 0, 0, kOutTor, 2, 0, 1});
    Param(*m_source, 7, 0, 1);
    Param(*m_source, 7, 1, 2);
    // Makes the first, second, sixth or tenth allocation fail, so the run stops with nothing,
    // little or much already built and must release it each time.
    for (const int left : {0, 1, 5, 9})
    {
        SCOPED_TRACE(left);
        g_allocationsLeft = left;
        EXPECT_EQ(Decompile(*m_source, {}, FailingAlloc), DECOMPIL_ERR_GRAPHE);
        EXPECT_EQ(DecompilTracker::Live(), 0u);
        EXPECT_EQ(m_out->blocks[0], nullptr);
    }
}
