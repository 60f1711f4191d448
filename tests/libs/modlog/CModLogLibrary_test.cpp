// Guards the registries of the logic model library: what each command accepts, refuses and copies.
#include "libs/modlog/CModLogLibrary.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace
{
// Equals the number of rows in kExpectedBuiltins, but the fixture numbers its descriptions 1 to
// 116 without gaps.
constexpr int kBuiltinCount = 116;

// Makes blank descriptions that differ only in their type, which is enough for the registry's slot
// and key rules.
std::vector<SModeleLogique> Builtins(int count)
{
    std::vector<SModeleLogique> builtins(count);
    for (int i = 0; i < count; ++i)
    {
        builtins[i] = {};
        // Types start at 1: index 0 gets type 1 and index 115 gets type 116. Type 5 is therefore
        // registered in the fixture, while 190 is not.
        builtins[i].type = static_cast<uint16_t>(i + 1);
        builtins[i].lockState = 1;
    }
    return builtins;
}

/// A description of `type` whose parameter defaults all carry `fill`, to tell copies apart.
std::unique_ptr<SModeleLogique> Model(uint16_t type, int32_t fill = 0)
{
    // The record embeds its tables, the parameters alone being kModelMaxParams entries, so it goes
    // on the heap. make_unique also zeroes the counts that are not set below.
    auto model = std::make_unique<SModeleLogique>();
    std::strcpy(model->name, "ESSAI");
    model->type = type;
    model->inputCount = 1;
    std::strcpy(model->inputs[0].name, "I1L");
    // All parameters count as used, so a copy has to carry the last one as well as the first; the
    // tests compare both ends.
    model->paramCount = kModelMaxParams;
    for (SModeleParam& param : model->params)
        param.defaultValue = fill;
    model->lockState = 1;
    return model;
}

// Passes the record's own type as the type argument, so the two always agree; the mismatch case
// calls the library directly.
int Add(CModLogLibrary& lib, SModeleLogique& model)
{
    return lib.ModeleLogique(MODLOG_AJOUTE_LOGIQUE, nullptr, &model.type, &model);
}

int Remove(CModLogLibrary& lib, uint16_t type)
{
    return lib.ModeleLogique(MODLOG_RETIRE_LOGIQUE, nullptr, &type, nullptr);
}

// Copies the description into the caller's record and returns the library's status code.
int Read(CModLogLibrary& lib, uint16_t type, SModeleLogique& out)
{
    return lib.ModeleLogique(MODLOG_LIT_LOGIQUE, nullptr, &type, &out);
}

// GoogleTest builds a new fixture for each test, so each starts with the built-ins only and with
// empty controller, extension and performance registries.
class CModLogLibraryTest : public ::testing::Test
{
protected:
    CModLogLibrary m_lib{Builtins(kBuiltinCount)};
    std::unique_ptr<SModeleLogique> m_out = std::make_unique<SModeleLogique>();
};

// Gives the model two inputs but fills in only the first; the second keeps a type count of 0 until
// a test changes it.
std::unique_ptr<SModeleControleur> Controller(uint16_t key, const char* name)
{
    auto model = std::make_unique<SModeleControleur>();
    std::strcpy(model->name, name);
    model->modelKey = key;
    model->inputCount = 2;
    model->inputs[0].typeCount = 1;
    std::strcpy(model->inputs[0].typeNames[0], "S16");
    return model;
}

// The array reference of length 9 makes the compiler demand exactly 8 characters plus the
// terminator.
std::unique_ptr<SModeleExtension> Extension(int32_t position, const char (&reference)[9])
{
    auto model = std::make_unique<SModeleExtension>();
    std::strcpy(model->name, "EXTENSION");
    model->positionCode = position;
    // A string copy would stop at the first NUL and lose the bytes after it, which are part of the
    // key.
    std::memcpy(model->reference, reference, 8);
    return model;
}

// Entry i gets key 100 + i and value 1000 + i. The whole array is filled whatever the count says,
// so entries past the count hold real keys that a lookup ignoring the count would find. It also
// lets a test pass a negative or oversized count without the loop running out of bounds.
std::unique_ptr<SModelePerf> PerfTable(uint8_t number, int32_t count)
{
    auto table = std::make_unique<SModelePerf>();
    table->tableNumber = number;
    table->entryCount = count;
    for (int i = 0; i < kPerfMaxEntries; ++i)
    {
        table->entries[i].key = static_cast<int16_t>(100 + i);
        table->entries[i].value = 1000 + i;
    }
    return table;
}

// The size is a parameter of its own so that a test can announce a wrong one for an otherwise
// valid table.
int AddPerf(CModLogLibrary& lib, const SModelePerf& table, int32_t size = kPerfTableSize)
{
    const int16_t unused = 0;
    return lib.ModelePerf(MODLOG_AJOUTE_PERF, nullptr, &unused, &table.tableNumber, &size, &table,
                          nullptr);
}

int ReadPerf(CModLogLibrary& lib, uint8_t tableKey, int16_t entryKey, SModelePerfEntry& out)
{
    return lib.ModelePerf(MODLOG_LIT_PERF, nullptr, &entryKey, &tableKey, nullptr, nullptr, &out);
}
} // namespace

TEST_F(CModLogLibraryTest, AddedDescriptionsReuseFreedSlotsUnderTheCountRules)
{
    // The slot count is the highest slot in use plus one, not the number of live descriptions. It
    // goes from 116 to 119 with the three additions, and removing 301 from the middle leaves it at
    // 119.
    EXPECT_EQ(m_lib.LogicSlotCount(), kBuiltinCount);
    auto a = Model(300, 1);
    auto b = Model(301, 2);
    auto c = Model(302, 3);
    ASSERT_EQ(Add(m_lib, *a), MODLOG_OK);
    ASSERT_EQ(Add(m_lib, *b), MODLOG_OK);
    ASSERT_EQ(Add(m_lib, *c), MODLOG_OK);
    ASSERT_EQ(Remove(m_lib, 301), MODLOG_OK);
    EXPECT_EQ(m_lib.LogicSlotCount(), 119);

    auto d = Model(303, 4);
    ASSERT_EQ(Add(m_lib, *d), MODLOG_OK);
    EXPECT_EQ(m_lib.LogicSlotCount(), 119) << "the freed slot is reused";

    // 302 sits in the last slot, so its removal brings the count down to 118; 303 stays readable
    // in the slot that 301 gave up.
    ASSERT_EQ(Remove(m_lib, 302), MODLOG_OK);
    EXPECT_EQ(m_lib.LogicSlotCount(), 118) << "removing the last slot lowers the count by one";
    ASSERT_EQ(Read(m_lib, 303, *m_out), MODLOG_OK);
    // The last parameter holds 303's own fill, which shows that the reused slot was overwritten to
    // its end.
    EXPECT_EQ(m_out->params[kModelMaxParams - 1].defaultValue, 4);
    EXPECT_EQ(Read(m_lib, 301, *m_out), MODLOG_ERR_LOGIQUE_INCONNU);
}

TEST_F(CModLogLibraryTest, RefusedAdditionsRegisterNothing)
{
    struct Case
    {
        const char* name;
        uint16_t argumentType;
        uint16_t recordType;
        // Damages one field of a valid description; null leaves it as built, for the cases where
        // the type itself is the reason for refusal.
        void (*spoil)(SModeleLogique&);
    };
    // Type 190 has no description in the fixture, so it is refused for lying in the built-in
    // range, whereas type 5 is already registered. Each count case goes past a single limit, so no
    // other check can account for the refusal.
    const Case cases[] = {
        {"built-in type", 190, 190, nullptr},
        {"type of a built-in description", 5, 5, nullptr},
        {"type argument differs from the record's own type", 400, 401, nullptr},
        {"21 inputs", 400, 400, [](SModeleLogique& m) { m.inputCount = 21; }},
        {"21 outputs", 400, 400, [](SModeleLogique& m) { m.outputCount = 21; }},
        {"21 setpoint outputs", 400, 400, [](SModeleLogique& m) { m.setpointCount = 21; }},
        {"2049 parameters", 400, 400, [](SModeleLogique& m) { m.paramCount = 2049; }},
        {"11 internal variables", 400, 400, [](SModeleLogique& m) { m.variableCount = 11; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto model = Model(c.recordType);
        if (c.spoil != nullptr)
            c.spoil(*model);
        EXPECT_EQ(m_lib.ModeleLogique(MODLOG_AJOUTE_LOGIQUE, nullptr, &c.argumentType, model.get()),
                  MODLOG_ERR);
        EXPECT_EQ(m_lib.LogicSlotCount(), kBuiltinCount);
        // A built-in type cannot be probed this way, because type 5 is present and reads
        // successfully.
        if (c.recordType > kLastBuiltinType)
        {
            EXPECT_EQ(Read(m_lib, c.recordType, *m_out), MODLOG_ERR_LOGIQUE_INCONNU);
        }
    }
}

TEST_F(CModLogLibraryTest, FullTablesAreAcceptedAndDuplicatesRefused)
{
    // A type with its high byte in use, and every count exactly at its limit: the accepted side of
    // the bounds refused above.
    auto model = Model(0xFB01, 7);
    model->inputCount = kModelMaxInputs;
    model->outputCount = kModelMaxOutputs;
    model->setpointCount = kModelMaxSetpoints;
    model->paramCount = kModelMaxParams;
    model->variableCount = kModelMaxVariables;
    ASSERT_EQ(Add(m_lib, *model), MODLOG_OK);
    EXPECT_EQ(Add(m_lib, *model), MODLOG_ERR) << "a type registered once is refused again";

    // The library keeps its own copy: a later change by the caller does not reach it.
    model->params[0].defaultValue = 99;
    ASSERT_EQ(Read(m_lib, 0xFB01, *m_out), MODLOG_OK);
    EXPECT_EQ(m_out->params[0].defaultValue, 7);
    EXPECT_EQ(m_out->variableCount, kModelMaxVariables);
}

TEST_F(CModLogLibraryTest, BuiltinsCannotBeRemovedAndUnknownTypesAreReported)
{
    EXPECT_EQ(Remove(m_lib, 5), MODLOG_ERR);
    // The whole built-in range is protected, even type 190 that nothing occupies; 191 is the first
    // type for which the answer is that it is unknown.
    EXPECT_EQ(Remove(m_lib, 190), MODLOG_ERR);
    EXPECT_EQ(Remove(m_lib, 191), MODLOG_ERR_LOGIQUE_INCONNU);
    EXPECT_EQ(Read(m_lib, 5, *m_out), MODLOG_OK);
    EXPECT_EQ(m_out->type, 5);
    EXPECT_EQ(m_lib.LogicSlotCount(), kBuiltinCount);
}

TEST_F(CModLogLibraryTest, ControllerModelsAreKeyedByTheir16BitKeyAgainstAZeroExtendedByte)
{
    auto model = Controller(0x0012, "J9-12");
    // The key pointer may be null on an addition, since the key comes from the record.
    ASSERT_EQ(m_lib.ModeleJ9(MODLOG_AJOUTE_CONTROLEUR, nullptr, nullptr, model.get()), MODLOG_OK);
    EXPECT_EQ(m_lib.ModeleJ9(MODLOG_AJOUTE_CONTROLEUR, nullptr, nullptr, model.get()), MODLOG_ERR);

    // The low byte of 0x0113 is 0x13, so a registry that cut its keys to a byte would wrongly find
    // this model under 0x13 below.
    auto wide = Controller(0x0113, "J9-WIDE");
    ASSERT_EQ(m_lib.ModeleJ9(MODLOG_AJOUTE_CONTROLEUR, nullptr, nullptr, wide.get()), MODLOG_OK);

    auto out = std::make_unique<SModeleControleur>();
    uint8_t key = 0x12;
    ASSERT_EQ(m_lib.ModeleJ9(MODLOG_LIT_CONTROLEUR, nullptr, &key, out.get()), MODLOG_OK);
    EXPECT_EQ(std::memcmp(out.get(), model.get(), sizeof(SModeleControleur)), 0);

    key = 0x13;
    EXPECT_EQ(m_lib.ModeleJ9(MODLOG_LIT_CONTROLEUR, nullptr, &key, out.get()),
              MODLOG_ERR_CONTROLEUR_INCONNU)
        << "a key above 255 is never found by a key byte";

    // The wide model stays registered, so the next read meets a registry that is not empty and
    // answers "unknown"; an empty one answers MODLOG_ERR.
    key = 0x12;
    ASSERT_EQ(m_lib.ModeleJ9(MODLOG_RETIRE_CONTROLEUR, nullptr, &key, nullptr), MODLOG_OK);
    EXPECT_EQ(m_lib.ModeleJ9(MODLOG_LIT_CONTROLEUR, nullptr, &key, out.get()),
              MODLOG_ERR_CONTROLEUR_INCONNU);
}

TEST_F(CModLogLibraryTest, ModelsWithConnectionCountsBeyondTheirTablesAreRefused)
{
    auto controller = Controller(1, "J9");
    controller->outputCount = kModelMaxConnections + 1;
    EXPECT_EQ(m_lib.ModeleJ9(MODLOG_AJOUTE_CONTROLEUR, nullptr, nullptr, controller.get()),
              MODLOG_ERR);
    // Back to the largest allowed count, so that the next refusal can come only from the type
    // count. The spoilt input has index 1, inside the input count of 2.
    controller->outputCount = kModelMaxConnections;
    controller->inputs[1].typeCount = kConnectionMaxTypes + 1;
    EXPECT_EQ(m_lib.ModeleJ9(MODLOG_AJOUTE_CONTROLEUR, nullptr, nullptr, controller.get()),
              MODLOG_ERR);

    auto extension = Extension(1, "XR10ABCD");
    extension->inputCount = kModelMaxConnections + 1;
    EXPECT_EQ(m_lib.ModeleX(MODLOG_AJOUTE_EXTENSION, nullptr, nullptr, nullptr, extension.get()),
              MODLOG_ERR);

    // Reading from an empty registry gives MODLOG_ERR and not the "unknown" code, so this one read
    // proves that neither controller was stored.
    uint8_t key = 1;
    auto out = std::make_unique<SModeleControleur>();
    EXPECT_EQ(m_lib.ModeleJ9(MODLOG_LIT_CONTROLEUR, nullptr, &key, out.get()), MODLOG_ERR)
        << "nothing was registered: the registry is still empty";
}

TEST_F(CModLogLibraryTest, ExtensionModelsAreKeyedByPositionByteAndEightRawNameBytes)
{
    // The reference is compared as 8 raw bytes: bytes after a NUL still tell two models apart.
    const char first[9] = {'X', 'R', '1', '0', 0, 'A', 'A', 'A', 0};
    const char second[9] = {'X', 'R', '1', '0', 0, 'B', 'B', 'B', 0};
    // Both models share the position and the visible text "XR10"; they differ only from the sixth
    // byte on.
    auto a = Extension(0x0102, first);
    auto b = Extension(0x0102, second);
    ASSERT_EQ(m_lib.ModeleX(MODLOG_AJOUTE_EXTENSION, nullptr, nullptr, nullptr, a.get()),
              MODLOG_OK);
    ASSERT_EQ(m_lib.ModeleX(MODLOG_AJOUTE_EXTENSION, nullptr, nullptr, nullptr, b.get()),
              MODLOG_OK);
    EXPECT_EQ(m_lib.ModeleX(MODLOG_AJOUTE_EXTENSION, nullptr, nullptr, nullptr, a.get()),
              MODLOG_ERR);

    auto out = std::make_unique<SModeleExtension>();
    const uint8_t key = 0x02; // the low byte of the position code
    ASSERT_EQ(m_lib.ModeleX(MODLOG_LIT_EXTENSION, nullptr, &key,
                            reinterpret_cast<const uint8_t*>(second), out.get()),
              MODLOG_OK);
    EXPECT_EQ(std::memcmp(out.get(), b.get(), sizeof(SModeleExtension)), 0);

    // 0x01 is the high byte of 0x0102, which takes no part in the key.
    const uint8_t otherKey = 0x01;
    EXPECT_EQ(m_lib.ModeleX(MODLOG_LIT_EXTENSION, nullptr, &otherKey,
                            reinterpret_cast<const uint8_t*>(first), out.get()),
              MODLOG_ERR_EXTENSION_INCONNUE);
    ASSERT_EQ(m_lib.ModeleX(MODLOG_RETIRE_EXTENSION, nullptr, &key,
                            reinterpret_cast<const uint8_t*>(first), nullptr),
              MODLOG_OK);
    // The second model is still registered, hence the "unknown" code and not the one for an empty
    // registry.
    EXPECT_EQ(m_lib.ModeleX(MODLOG_RETIRE_EXTENSION, nullptr, &key,
                            reinterpret_cast<const uint8_t*>(first), nullptr),
              MODLOG_ERR_EXTENSION_INCONNUE);
}

TEST_F(CModLogLibraryTest, PerformanceTablesOfAnotherSizeOrCountAreRefused)
{
    struct Case
    {
        const char* name;
        int32_t size;
        int32_t entryCount;
    };
    // Each case has one wrong value, the size or the entry count, while the other stays valid.
    const Case cases[] = {
        {"size 0", 0, 3},
        {"one byte short", kPerfTableSize - 1, 3},
        {"one byte long", kPerfTableSize + 1, 3},
        {"negative size", -1, 3},
        {"negative entry count", kPerfTableSize, -1},
        {"257 entries", kPerfTableSize, kPerfMaxEntries + 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto table = PerfTable(9, c.entryCount);
        EXPECT_EQ(AddPerf(m_lib, *table, c.size), MODLOG_ERR);
        SModelePerfEntry entry{};
        EXPECT_EQ(ReadPerf(m_lib, 9, 100, entry), MODLOG_ERR) << "the registry stays empty";
    }
    auto full = PerfTable(9, kPerfMaxEntries);
    ASSERT_EQ(AddPerf(m_lib, *full), MODLOG_OK);
    SModelePerfEntry entry{};
    // The last of the 256 entries has key 100 + 255 = 355 and value 1255, so the lookup has to
    // reach the end of the table.
    ASSERT_EQ(ReadPerf(m_lib, 9, 100 + kPerfMaxEntries - 1, entry), MODLOG_OK);
    EXPECT_EQ(entry.value, 1000 + kPerfMaxEntries - 1);
}

TEST_F(CModLogLibraryTest, PerformanceLookupsSearchOnlyTheEntriesInUse)
{
    auto table = PerfTable(3, 2);
    ASSERT_EQ(AddPerf(m_lib, *table), MODLOG_OK);
    EXPECT_EQ(AddPerf(m_lib, *table), MODLOG_ERR) << "a table number registered once";
    auto empty = PerfTable(4, 0);
    ASSERT_EQ(AddPerf(m_lib, *empty), MODLOG_OK);

    struct Case
    {
        const char* name;
        uint8_t tableKey;
        int16_t entryKey;
        int result;
        int32_t value;
    };
    // Key 102 does exist in the array of table 3, but at index 2, past its count of 2. An absent
    // table gives the same code as an absent entry, while a table with no entries gives
    // MODLOG_ERR.
    const Case cases[] = {
        {"first entry", 3, 100, MODLOG_OK, 1000},
        {"second entry", 3, 101, MODLOG_OK, 1001},
        {"entry past the count", 3, 102, MODLOG_ERR_PERF_ENTREE, 0},
        {"table with no entry", 4, 100, MODLOG_ERR, 0},
        {"no table with that key", 5, 100, MODLOG_ERR_PERF_ENTREE, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Zeroed for each case, so the expected value 0 shows that a failed lookup leaves the
        // caller's entry alone.
        SModelePerfEntry entry{};
        EXPECT_EQ(ReadPerf(m_lib, c.tableKey, c.entryKey, entry), c.result);
        EXPECT_EQ(entry.value, c.value);
    }

    // Unlike a lookup, a removal has a code of its own for an unknown table.
    uint8_t key = 5;
    EXPECT_EQ(
        m_lib.ModelePerf(MODLOG_RETIRE_PERF, nullptr, nullptr, &key, nullptr, nullptr, nullptr),
        MODLOG_ERR_PERF_INCONNU);
    key = 3;
    EXPECT_EQ(
        m_lib.ModelePerf(MODLOG_RETIRE_PERF, nullptr, nullptr, &key, nullptr, nullptr, nullptr),
        MODLOG_OK);
}

TEST_F(CModLogLibraryTest, A256SlotRegistryRefusesAtFullCountEvenWithFreedSlotsBelow)
{
    std::vector<std::unique_ptr<SModelePerf>> tables;
    // The 256 numbers 0 to 255 use up every value of the byte key as well as every slot.
    for (int number = 0; number < CModLogLibrary::kModelCapacity; ++number)
    {
        tables.push_back(PerfTable(static_cast<uint8_t>(number), 1));
        ASSERT_EQ(AddPerf(m_lib, *tables.back()), MODLOG_OK);
    }
    auto remove = [this](uint8_t key) {
        return m_lib.ModelePerf(MODLOG_RETIRE_PERF, nullptr, nullptr, &key, nullptr, nullptr,
                                nullptr);
    };

    ASSERT_EQ(remove(0), MODLOG_OK);
    EXPECT_EQ(AddPerf(m_lib, *tables[0]), MODLOG_ERR) << "the count still covers all 256 slots";
    // Table 255 holds the last slot, so the count drops to 255 and additions are accepted again.
    // Table 0 then takes the free slot 0 without raising the count, and table 255 goes into slot
    // 255 and brings it back to 256.
    ASSERT_EQ(remove(255), MODLOG_OK);
    EXPECT_EQ(AddPerf(m_lib, *tables[0]), MODLOG_OK) << "slot 0 is reused";
    EXPECT_EQ(AddPerf(m_lib, *tables[255]), MODLOG_OK) << "then the slot at the count";
    auto extra = PerfTable(7, 1);
    // This leaves a hole in the middle with the count still at 256, so even the table just removed
    // cannot return.
    EXPECT_EQ(remove(7), MODLOG_OK);
    EXPECT_EQ(AddPerf(m_lib, *extra), MODLOG_ERR);
}

TEST_F(CModLogLibraryTest, ReadersOnOtherThreadsNeverSeeAHalfWrittenOrFreedRecord)
{
    std::atomic<bool> done = false;
    std::atomic<int> torn = 0;
    // Captures by reference, so the threads have to be joined before this function returns.
    auto reader = [&]
    {
        auto out = std::make_unique<SModeleLogique>();
        while (!done)
        {
            // A miss is normal here, as the writer removes the type in every round.
            if (Read(m_lib, 500, *out) != MODLOG_OK)
                continue;
            // Model gives all parameters the round number, so a whole record has equal first and
            // last values. A first value of 12 with a last of 13 would mean a mix of two rounds.
            const int32_t first = out->params[0].defaultValue;
            if (out->params[kModelMaxParams - 1].defaultValue != first || out->type != 500)
                ++torn;
        }
    };
    std::thread readers[] = {std::thread(reader), std::thread(reader)};
    for (int round = 1; round <= 300; ++round)
    {
        auto model = Model(500, round);
        // EXPECT and not ASSERT: an early return would destroy threads that are still joinable,
        // and that ends the program.
        EXPECT_EQ(Add(m_lib, *model), MODLOG_OK);
        EXPECT_EQ(Remove(m_lib, 500), MODLOG_OK);
    }
    // Has to come before the joins, as the readers loop until they see it.
    done = true;
    for (std::thread& t : readers)
        t.join();
    EXPECT_EQ(torn, 0);
}
