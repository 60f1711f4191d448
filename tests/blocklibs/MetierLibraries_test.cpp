// Guards the block libraries as the program finds them in its folder: a scan loads every one
// built so far, each answers the identity, variant, long-summary flag, slot record, performance
// record and parameter-description counts of its row of the libraries' table, registers its
// description under its number, and its operand length is both the sum of its operand widths
// and how far one call of its routine moves `Index`; a routine meeting a pointer operand outside
// every memory of the simulated controller ends the pass with error 180.
#include "CMetierLaidInstruction.h"
#include "app/CBaseRessources.h"
#include "app/CLanguageModule.h"
#include "app/CRecordingMessageSink.h"
#include "app/IhmMessages.h"
#include "blocklibs/framework/CMetierModelBuilder.h"
#include "dll/CDllDC41.h"
#include "dll/CDllDC44.h"
#include "dll/CDllGestMetier.h"
#include "dll/CDllMetier.h"
#include "libs/interf/SInterfVariables.h"
#include "libs/simulator/CSimuAddressMap.h"
#include "libs/simulator/CSimuHandlerTable.h"
#include "libs/simulator/CSimuInterpreter.h"
#include "libs/simulator/SimuHandlerRegistry.h"
#include "platform/DynamicLibrary.h"
#include "platform/ProgramFolders.h"
#include "shared/ModLogEntries.h"
#include "shared/SParamPageList.h"
#include "shared/SimuEntries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace
{
/// One row of the libraries' table.
struct SLibraryRow
{
    const char* id; ///< the folder's "J9DC1A" suffix
    uint16_t block;
    uint8_t minor;
    bool page;
    uint32_t longSummary;
    uint8_t operandLength;
    uint8_t slots;
    int32_t cost;
    std::array<uint8_t, 3> interfaceVersion;      ///< as written
    std::optional<std::array<uint8_t, 5>> counts; ///< the plain variant's description counts
};

const SLibraryRow kLibraries[] = {
    {"00422", 422, 2, true, 1, 104, 9, 3100, {1, 2, 7}, {}},
    {"00413", 413, 0, true, 1, 16, 3, 196, {1, 2, 7}, {}},
    {"00530", 530, 6, true, 1, 48, 5, 1000, {1, 2, 7}, {}},
    {"00416", 416, 3, true, 1, 36, 36, 1300, {1, 2, 7}, {}},
    {"01012", 1012, 0, true, 0, 12, 3, 270, {1, 2, 7}, {}},
    {"01006", 1006, 0, false, 1, 8, 3, 109, {1, 1, 1}, {{0, 0, 0, 0, 0}}},
    {"00720", 720, 0, false, 1, 74, 6, 450, {1, 2, 7}, {{0, 0, 0, 0, 0}}},
    {"01000", 1000, 1, false, 1, 18, 56, 2700, {1, 2, 7}, {{0, 0, 0, 0, 0}}},
    {"01003", 1003, 0, false, 1, 22, 57, 2700, {1, 2, 7}, {{0, 0, 0, 0, 0}}},
    {"00404", 404, 0, false, 1, 42, 2, 363, {1, 2, 7}, {{0, 0, 0, 0, 0}}},
    {"00409", 409, 1, false, 1, 12, 9, 140, {1, 2, 7}, {{0, 0, 1, 0, 0}}},
    {"00590", 590, 2, false, 1, 32, 1, 103, {1, 1, 1}, {{1, 0, 1, 0, 0}}},
    {"02007", 2007, 0, false, 1, 6, 1, 42, {1, 1, 1}, {{0, 0, 0, 0, 0}}},
    {"01002", 1002, 1, false, 1, 14, 5, 100, {1, 2, 7}, {{0, 0, 0, 0, 0}}},
    {"01010", 1010, 0, false, 1, 48, 10, 156, {1, 2, 7}, {{0, 0, 1, 0, 0}}},
    {"02004", 2004, 0, false, 1, 26, 1, 51, {1, 1, 1}, {{0, 0, 1, 0, 0}}},
    {"02002", 2002, 0, false, 1, 12, 1, 70, {1, 1, 1}, {{0, 0, 0, 0, 0}}},
    {"00580", 580, 2, false, 1, 32, 1, 69, {1, 1, 1}, {{1, 0, 1, 0, 0}}},
    {"00419", 419, 0, false, 1, 48, 10, 158, {1, 2, 7}, {{0, 0, 1, 0, 0}}},
    {"64030", 64030, 2, false, 1, 18, 1, 68, {1, 1, 1}, {{1, 0, 0, 0, 0}}},
    {"02009", 2009, 0, false, 1, 16, 2, 40, {1, 1, 1}, {{0, 0, 0, 0, 0}}},
    {"64000", 64000, 1, false, 1, 22, 1, 96, {1, 1, 1}, {{0, 0, 1, 0, 0}}},
    {"02000", 2000, 0, false, 1, 4, 1, 31, {1, 2, 7}, {{0, 0, 0, 0, 0}}},
    {"64020", 64020, 1, false, 1, 24, 1, 87, {1, 1, 1}, {{0, 0, 0, 0, 0}}},
    {"02015", 2015, 0, false, 0, 14, 1, 80, {1, 2, 7}, {{0, 0, 0, 0, 0}}},
    {"01001", 1001, 1, false, 1, 10, 3, 40, {1, 1, 1}, {{0, 0, 0, 0, 0}}},
    {"00403", 403, 0, false, 1, 12, 1, 38, {1, 2, 7}, {{0, 0, 0, 0, 0}}},
    {"01007", 1007, 0, false, 1, 46, 2, 168, {1, 2, 7}, {{0, 0, 0, 0, 0}}},
    {"00402", 402, 1, false, 1, 20, 1, 54, {1, 2, 7}, {{0, 0, 0, 0, 0}}},
    {"XXXXX", 340, 4, false, 1, 24, 1, 184, {1, 1, 1}, {{1, 0, 1, 0, 0}}},
    {"02016", 2016, 0, false, 0, 14, 1, 80, {1, 2, 7}, {{0, 0, 0, 0, 0}}},
    {"64010", 64010, 1, false, 1, 40, 2, 166, {1, 1, 1}, {{1, 0, 5, 0, 0}}},
    {"02003", 2003, 0, false, 1, 52, 3, 94, {1, 1, 1}, {{0, 0, 1, 0, 0}}},
    {"02005", 2005, 0, false, 1, 8, 1, 26, {1, 2, 7}, {{0, 0, 0, 0, 0}}},
    {"00407", 407, 0, false, 1, 8, 1, 33, {1, 2, 7}, {{0, 0, 0, 0, 0}}},
    {"02006", 2006, 0, false, 1, 6, 1, 42, {1, 1, 1}, {{0, 0, 0, 0, 0}}},
    {"00406", 406, 1, false, 1, 36, 1, 100, {1, 2, 7}, {{1, 0, 0, 0, 0}}},
    {"64040", 64040, 4, false, 1, 28, 2, 350, {1, 2, 7}, {{1, 0, 1, 0, 0}}},
};
static_assert(sizeof kLibraries / sizeof kLibraries[0] == 38);

/// The ids of the libraries the build lays out in the program folder.
std::vector<std::string> BuiltIds()
{
    std::vector<std::string> ids;
    std::stringstream list(J9_BUILT_BLOCK_LIBRARIES);
    for (std::string id; std::getline(list, id, ',');)
        ids.push_back(id);
    return ids;
}

const SLibraryRow* Row(const std::string& id)
{
    for (const SLibraryRow& row : kLibraries)
    {
        if (id == row.id)
            return &row;
    }
    return nullptr;
}

class CMetierLibrariesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_Ressources.SetModule(
            CLanguageModule::Load(std::string(J9_SOURCE_DIR) + "/data/", CLanguageModule::kFrench));
        IhmSetMessageSink(&m_sink);
        std::string pattern = (std::filesystem::temp_directory_path() / "j9blocksXXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern + "/";
        for (const std::string& id : BuiltIds())
        {
            const std::string folder = "J9DC1A/J9DC1A" + id;
            std::filesystem::create_directories(m_folder + folder);
            std::filesystem::copy(std::string(J9_PROGRAM_DIR) + "/" + folder, m_folder + folder,
                                  std::filesystem::copy_options::recursive);
        }
        // The libraries find the program's shared layers beside them, as in the program folder.
        for (const auto& entry : std::filesystem::directory_iterator(J9_PROGRAM_DIR))
        {
            if (entry.is_regular_file() && entry.path().extension() == ".so")
                std::filesystem::create_symlink(entry.path(),
                                                m_folder + entry.path().filename().string());
        }
        ProgramFolders::SetProgramFolder(m_folder);
        ASSERT_TRUE(g_DllModLog.Load(std::string(J9_PROGRAM_DIR) + "/" + kModLogFileName));
        char simulator[64];
        std::snprintf(simulator, sizeof simulator, kSimuFbdFileFormat, 0);
        ASSERT_TRUE(g_DllSimuFbd.Load(std::string(J9_PROGRAM_DIR) + "/" + simulator));
    }
    void TearDown() override
    {
        m_set.UnloadAll();
        g_DllModLog.Unload();
        g_DllSimuFbd.Unload();
        ProgramFolders::SetProgramFolder("");
        IhmSetMessageSink(nullptr);
        g_Ressources.ResetModule();
        std::filesystem::remove_all(m_folder);
    }

    static MetierEntry Entry(const CDllMetier& library)
    {
        return reinterpret_cast<MetierEntry>(
            DynamicLibrary::FindSymbol(library.GetModule(), "J9DC1A_METIER"));
    }

    CRecordingMessageSink m_sink;
    std::string m_folder;
    CDllGestMetier m_set;
};
} // namespace

TEST_F(CMetierLibrariesTest, EveryLibraryBuiltAnswersItsRowOfTheTable)
{
    m_set.Scan(true);
    EXPECT_TRUE(m_sink.GetMessages().empty()) << m_sink.GetMessages()[0].text;
    const std::vector<std::string> ids = BuiltIds();
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(m_set.GetLibraries().size(), ids.size());
    for (const std::string& id : ids)
    {
        SCOPED_TRACE(id);
        const SLibraryRow* row = Row(id);
        ASSERT_NE(row, nullptr);
        CDllMetier* library = m_set.FindByNumber(row->block);
        ASSERT_NE(library, nullptr);
        const MetierEntry entry = Entry(*library);
        ASSERT_NE(entry, nullptr);

        SVersionDll version{};
        ASSERT_EQ(entry(METIER_VERSION, &version, 0, nullptr, nullptr, nullptr, nullptr, 0, nullptr,
                        nullptr, nullptr, nullptr, nullptr, nullptr),
                  METIER_OK);
        EXPECT_EQ(version.module, 26);
        EXPECT_EQ(version.major, 1);
        EXPECT_EQ(version.minor, row->minor);

        SInitMetier init{};
        SSlotMetier slot{};
        ASSERT_TRUE(library->GetSlotInfo(&init, &slot));
        EXPECT_EQ(init.hasOwnPage, row->page ? 1u : 0u);
        EXPECT_EQ(init.longSummary, row->longSummary);
        EXPECT_EQ(slot.operandLength, row->operandLength);
        EXPECT_EQ(slot.versionMajor, 1);
        EXPECT_EQ(slot.versionMinor, row->minor);
        ASSERT_GT(slot.routine, 0u);

        SFonctionMetier function{};
        ASSERT_TRUE(library->GetFunction(1, &function));
        EXPECT_EQ(function.zero39, row->slots);
        EXPECT_EQ(function.value, row->cost);
        EXPECT_EQ(function.tripleX, row->interfaceVersion[0]);
        EXPECT_EQ(function.tripleY, row->interfaceVersion[1]);
        EXPECT_EQ(function.tripleZ, row->interfaceVersion[2]);

        // Without an application object (a batch compile) a page library makes no widget.
        if (row->page)
        {
            SParamPageList pages{};
            EXPECT_EQ(entry(METIER_CREE_PAGE, nullptr, 0, &pages, nullptr, nullptr, nullptr, 0,
                            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
                      METIER_ERR_PAGE);
            EXPECT_EQ(pages.count, 0u);
        }

        auto description = std::make_unique<SDescParamMetier>();
        if (row->counts)
        {
            ASSERT_TRUE(library->GetParameterDescription(description.get()));
            const std::array<uint8_t, 5> counts = {
                description->choiceCount, description->listCount, description->numericCount,
                description->textCount, description->secondTextCount};
            EXPECT_EQ(counts, *row->counts);
        }

        // The description registered under the number, whose operands sum to the length.
        auto model = std::make_unique<SModeleLogique>();
        ASSERT_TRUE(g_DllModLog.GetLogicModel(row->block, model.get()));
        EXPECT_EQ(model->type, row->block);
        EXPECT_EQ(MetierOperandLength(*model), row->operandLength);

        // One call of the routine moves `Index` over the operands.
        SInterfVariables& vars = J9DC4c_Variables;
        std::memset(vars.IS160_ProgNormal, 0, 512);
        vars.Index = CSimuAddressMap::kProgBase;
        vars.AccesRefuse = 0;
        vars.MetierRoutines[slot.routine - 1]();
        EXPECT_EQ(vars.Index, CSimuAddressMap::kProgBase + row->operandLength);
        vars.AccesRefuse = 0;
    }
}

namespace
{
/// Whether a library's routine leaves the pointer operand at `offset` alone when all its bit
/// inputs are 1 (enabled, every edge and mode asked for) on a supported model: a routine that
/// reads none (530 runs in the controller only, 64040 is not simulated) never meets a bad one;
/// 580 writes only the output its index names (the first), and 64030 never reads its record.
bool LeavesAlone(const std::string& id, uint32_t offset)
{
    struct SLeft
    {
        const char* id;
        std::vector<uint32_t> offsets; ///< empty: every operand
    };
    static const SLeft kLeft[] = {
        {"00530", {}},
        {"64040", {}},
        {"00580", {14, 18, 22}},
        {"64030", {14}},
    };
    for (const SLeft& left : kLeft)
    {
        if (id == left.id)
            return left.offsets.empty() || std::find(left.offsets.begin(), left.offsets.end(),
                                                     offset) != left.offsets.end();
    }
    return false;
}
} // namespace

TEST_F(CMetierLibrariesTest, ARoutineWithAnOperandOutsideEveryMemoryEndsThePassWith180)
{
    m_set.Scan(true);
    CSimuHandlerTable handlers(SimuBuild::Fbd);
    RegisterFbdHandlers(handlers);
    for (const std::string& id : BuiltIds())
    {
        SCOPED_TRACE(id);
        const SLibraryRow* row = Row(id);
        ASSERT_NE(row, nullptr);
        CDllMetier* library = m_set.FindByNumber(row->block);
        ASSERT_NE(library, nullptr);
        auto model = std::make_unique<SModeleLogique>();
        ASSERT_TRUE(library->GetModel(false, model.get()));
        SInterfVariables& vars = J9DC4c_Variables;
        std::memset(&vars, 0, sizeof vars);
        vars.CiblePC = CSimuAddressMap::SimulatorTarget();
        SInitMetier init{};
        ASSERT_TRUE(library->GetSlotInfo(&init, &vars.IS184_Slot[0]));
        const CMetierLaidInstruction laid(vars, *model);
        const std::vector<uint32_t>& pointers = laid.Pointers();
        const auto run = [&]
        {
            // A set clock: the time program reads its steps only on a set date.
            const uint8_t clock[7] = {0, 30, 12, 2, 15, 1, 25};
            std::memcpy(vars.IS133_Horloge, clock, sizeof clock);
            // A controller that runs the blocks computing on supported models only.
            std::memcpy(vars.IS131_Eeprom + 12, "FJ920D24", 8);
            std::memset(vars.IS161_Bits, 0xFF, sizeof vars.IS161_Bits);
            std::memset(vars.IS161_BitsInt, 0, sizeof vars.IS161_BitsInt);
            vars.IS175_Erreur = 0;
            CSimuInterpreter(vars, handlers).RunCyclicProgram();
            return vars.IS175_Erreur;
        };
        EXPECT_EQ(run(), 0) << "with every operand in its memory";
        for (uint32_t offset : pointers)
        {
            SCOPED_TRACE(offset);
            uint8_t* operand = vars.IS160_ProgNormal + 3 + offset;
            uint8_t saved[4];
            std::memcpy(saved, operand, 4);
            const uint32_t outside = 0xFFFFFF00;
            std::memcpy(operand, &outside, 4);
            EXPECT_EQ(run(), LeavesAlone(id, offset) ? 0 : 180);
            std::memcpy(operand, saved, 4);
        }
    }
}

TEST_F(CMetierLibrariesTest, TheMendedFaultsStayInsideTheSimulatedMemory)
{
    m_set.Scan(true);
    CSimuHandlerTable handlers(SimuBuild::Fbd);
    RegisterFbdHandlers(handlers);
    struct Case
    {
        const char* name;
        uint16_t block;
        std::function<void(CMetierLaidInstruction&)> prepare;
        std::function<void(CMetierLaidInstruction&)> check;
    };
    // Block 2003: bits IN1 .. IN4 0 .. 3, OUT1 .. OUT8 4 .. 11, VI1 12, VI2 13; words OUT9 0,
    // VI3 1, VI4 2, VI5 3, VI6 4.
    const auto selector = [](int16_t count, uint16_t position, bool down)
    {
        return [=](CMetierLaidInstruction& at)
        {
            at.Record()[0] = static_cast<uint8_t>(count & 0xFF);
            at.Record()[1] = static_cast<uint8_t>(static_cast<uint16_t>(count) >> 8);
            at.SetBit(0, true);
            at.SetBit(2, down);
            at.SetWord(2, position);
            at.SetWord(3, 0x01FF);
            at.SetWord(4, position);
        };
    };
    // Block 340: bits IN1 .. IN4 0 .. 3, OUT1 .. OUT4 4 .. 7; word OUT5 0.
    const auto rotation = [](uint8_t active)
    {
        return [=](CMetierLaidInstruction& at)
        {
            at.Record()[0] = active;
            for (int i = 0; i < 4; ++i)
                at.SetBit(i, true);
        };
    };
    const auto lit = [](const CMetierLaidInstruction& at) {
        return std::array<int, 4>{at.Bit(4), at.Bit(5), at.Bit(6), at.Bit(7)};
    };
    // Block 720: bits IN1 .. IN12 0 .. 11 (IN12 the next input); words OUT2 0, OUT3 1, VI1 ..
    // VI10 2 .. 11. Channels 3 and 7, calls 3 and 7 released, 1 2 4 5 6 waiting, S = 2.
    const auto dispatcher = [](uint16_t count)
    {
        return [=](CMetierLaidInstruction& at)
        {
            std::memcpy(at.Vars().IS131_Eeprom + 12, "FJ920D24", 8);
            at.SetWord(0, 3);
            at.SetWord(1, 7);
            const uint16_t waiting[5] = {1, 2, 4, 5, 6};
            for (int i = 0; i < 4; ++i)
                at.SetWord(2 + i, waiting[i]);
            at.SetWord(11, waiting[4]);
            at.SetWord(8, count);
            at.SetWord(9, 2 << 8);
            at.SetBit(11, true);
        };
    };
    const Case cases[] = {
        {"2003 with N = -1 and a stored position 200", 2003, selector(-1, 200, false),
         [](CMetierLaidInstruction& at)
         {
             EXPECT_EQ(at.Word(0), 200); // nothing changed
             EXPECT_EQ(at.Word(2), 200);
             EXPECT_EQ(at.Bit(4), 1);
         }},
        {"2003 with N = 5, a stored position 200 and a down edge", 2003, selector(5, 200, true),
         [](CMetierLaidInstruction& at) { EXPECT_EQ(at.Word(3) & 0x1FF, 0x1FF); }},
        {"2003 with N = 8 and a stored position 9", 2003, selector(8, 9, false),
         [](CMetierLaidInstruction& at) { EXPECT_EQ(at.Word(0), 9); }},
        {"340 with P = 0 rotates two", 340, rotation(0),
         [&](CMetierLaidInstruction& at)
         {
             EXPECT_EQ(lit(at), (std::array<int, 4>{1, 1, 0, 0}));
             EXPECT_EQ(at.Word(0), 1);
         }},
        {"340 with P = 7 rotates four", 340, rotation(7),
         [&](CMetierLaidInstruction& at) {
             EXPECT_EQ(lit(at), (std::array<int, 4>{1, 1, 1, 1}));
         }},
        {"406 with P1 = 250 at a start", 406,
         [](CMetierLaidInstruction& at)
         {
             at.Record()[0] = 250;
             at.Vars().DC27_Ctrl |= 1;
             for (int i = 0; i < 8; ++i)
                 at.SetWord(i, static_cast<uint16_t>(0x1111 * (i + 1)));
             std::memset(at.Vars().IS223_Buffers_Supervision, 0x5A, 256);
             std::memset(at.Vars().IS210_ALARM_EVENTS, 0xA5, 128);
         },
         [](CMetierLaidInstruction& at)
         {
             for (int i = 0; i < 8; ++i)
                 EXPECT_EQ(at.Word(i), 0x1111 * (i + 1));
             for (uint8_t byte : at.Vars().IS223_Buffers_Supervision)
                 EXPECT_EQ(byte, 0x5A);
             for (uint8_t byte : at.Vars().IS210_ALARM_EVENTS)
                 EXPECT_EQ(byte, 0xA5);
         }},
        {"720 with L = 9 in VI7", 720, dispatcher(9),
         [](CMetierLaidInstruction& at)
         {
             // Five waiting: channel 1 takes the fifth entry, channel 2 the fourth.
             EXPECT_EQ(at.Word(0), 6);
             EXPECT_EQ(at.Word(1), 5);
             EXPECT_EQ(at.Word(8) & 0xFF, 3);
         }},
        {"720 with L = 0 in VI7 and calls waiting", 720, dispatcher(0),
         [](CMetierLaidInstruction& at)
         {
             // The count stays 0: channel 1 takes the first entry, and the list is empty.
             EXPECT_EQ(at.Word(0), 1);
             EXPECT_EQ(at.Word(1), 0);
             EXPECT_EQ(at.Word(8) & 0xFF, 0);
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CDllMetier* library = m_set.FindByNumber(c.block);
        ASSERT_NE(library, nullptr);
        auto model = std::make_unique<SModeleLogique>();
        ASSERT_TRUE(library->GetModel(false, model.get()));
        SInterfVariables& vars = J9DC4c_Variables;
        std::memset(&vars, 0, sizeof vars);
        vars.CiblePC = CSimuAddressMap::SimulatorTarget();
        SInitMetier init{};
        ASSERT_TRUE(library->GetSlotInfo(&init, &vars.IS184_Slot[0]));
        CMetierLaidInstruction at(vars, *model);
        c.prepare(at);
        // The pass runs the instruction and ends at the zero code after it.
        CSimuInterpreter(vars, handlers).RunCyclicProgram();
        EXPECT_EQ(vars.IS175_Erreur, 0);
        EXPECT_EQ(vars.Index, CSimuAddressMap::kProgBase + 3 + vars.IS184_Slot[0].operandLength);
        c.check(at);
    }
}

TEST_F(CMetierLibrariesTest, AClockDateOutsideTheCalendarWritesNothing)
{
    // The sun blocks index their day tables by the date: a month or day outside the calendar
    // reaches no table and leaves every output as it was. A date of the calendar, run first
    // on the same operands, writes them.
    m_set.Scan(true);
    CSimuHandlerTable handlers(SimuBuild::Fbd);
    RegisterFbdHandlers(handlers);
    struct SBlock
    {
        uint16_t block;
        int latitude;                ///< the latitude's word operand
        std::vector<int> outputs;    ///< the word outputs' operands
        std::vector<int> outputBits; ///< the bit outputs' operands
        int enable;                  ///< the enable input's bit operand, -1 without one
    };
    // 416: words IN1 .. IN3 0 .. 2, OUT1 .. OUT4 3 .. 6, bits OUT5, OUT6 0, 1. 1000 and 1003:
    // bit IN1 0, words IN2 .. IN4 0 .. 2, OUT1 (and OUT2) 3 (and 4).
    const SBlock blocks[] = {
        {416, 1, {3, 4, 5, 6}, {0, 1}, -1}, {1000, 0, {3}, {}, 0}, {1003, 0, {3, 4}, {}, 0}};
    struct SDate
    {
        uint8_t day;
        uint8_t month;
    };
    const SDate outside[] = {{0, 1}, {32, 1}, {15, 0}, {15, 13}, {255, 255}};
    constexpr uint16_t kUntouched = 0x7777;
    for (const SBlock& b : blocks)
    {
        CDllMetier* library = m_set.FindByNumber(b.block);
        ASSERT_NE(library, nullptr);
        auto model = std::make_unique<SModeleLogique>();
        ASSERT_TRUE(library->GetModel(false, model.get()));
        const auto run = [&](SDate date)
        {
            SInterfVariables& vars = J9DC4c_Variables;
            std::memset(&vars, 0, sizeof vars);
            vars.CiblePC = CSimuAddressMap::SimulatorTarget();
            SInitMetier init{};
            EXPECT_TRUE(library->GetSlotInfo(&init, &vars.IS184_Slot[0]));
            CMetierLaidInstruction at(vars, *model);
            std::memcpy(vars.IS131_Eeprom + 12, "FJ920D24", 8);
            const uint8_t clock[7] = {0, 30, 12, 3, date.day, date.month, 25};
            std::memcpy(vars.IS133_Horloge, clock, sizeof clock);
            at.SetWord(b.latitude, 4500);
            if (b.enable >= 0)
                at.SetBit(b.enable, true);
            for (int word : b.outputs)
                at.SetWord(word, kUntouched);
            for (int bit : b.outputBits)
                at.SetBit(bit, true);
            CSimuInterpreter(vars, handlers).RunCyclicProgram();
            EXPECT_EQ(vars.IS175_Erreur, 0);
            EXPECT_EQ(vars.Index,
                      CSimuAddressMap::kProgBase + 3 + vars.IS184_Slot[0].operandLength);
            std::vector<int> outputs;
            for (int word : b.outputs)
                outputs.push_back(at.Word(word));
            for (int bit : b.outputBits)
                outputs.push_back(at.Bit(bit));
            return outputs;
        };
        SCOPED_TRACE(b.block);
        // 15 January at 45 degrees: no output keeps the untouched value (416's morning window,
        // fixed times 00:00 to sunrise + 1, is off at 12:30).
        const std::vector<int> written = run({15, 1});
        for (std::size_t i = 0; i < b.outputs.size(); ++i)
        {
            EXPECT_NE(written[i], kUntouched) << "output " << i;
        }
        if (!b.outputBits.empty())
        {
            EXPECT_EQ(written[b.outputs.size()], 0);
        }
        std::vector<int> untouched(b.outputs.size(), kUntouched);
        untouched.resize(b.outputs.size() + b.outputBits.size(), 1);
        for (const SDate& date : outside)
            EXPECT_EQ(run(date), untouched) << int{date.day} << "/" << int{date.month};
    }
}
