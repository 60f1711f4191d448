// Guards the shared object as the program and the other libraries reach it: loaded by file name
// from the program folder, its four entries bound by name, their commands and result codes.
#include "BuiltinExpectations.h"
#include "shared/ModLogEntries.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace
{
// Opens the library with dlopen before each test, binds its four entries with dlsym and closes it
// afterwards. The helper methods turn one command into one entry call with the right key and
// buffer pointers, and the builder functions below supply the records to register. Tests then
// compare result codes and the bytes that come back. Registrations live in the library, so the
// order of calls inside a test matters, and several checks rely on registries that start out
// empty.
class ModLogSharedObject : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The path contains a slash, so dlopen takes exactly this file and does not search the
        // library directories. RTLD_NOW makes an unresolved symbol fail here instead of in the
        // middle of a test, and RTLD_LOCAL keeps the library's symbols from resolving references
        // in others loaded later.
        const std::string path = std::string(J9_PROGRAM_DIR) + "/" + kModLogFileName;
        m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        // A failed assertion leaves SetUp at once, and the test body is then not run, so no test
        // calls through a null entry pointer.
        ASSERT_NE(m_handle, nullptr) << dlerror();
        // dlsym returns an untyped address and the compiler cannot check these casts. The entry
        // types in the shared header must therefore match the exported functions, argument for
        // argument.
        m_logic = reinterpret_cast<ModLogLogicEntry>(dlsym(m_handle, "J9DC41_MODELE_LOGIQUE"));
        m_controller = reinterpret_cast<ModLogControllerEntry>(dlsym(m_handle, "J9DC41_MODELE_J9"));
        m_extension = reinterpret_cast<ModLogExtensionEntry>(dlsym(m_handle, "J9DC41_MODELE_X"));
        m_perf = reinterpret_cast<ModLogPerfEntry>(dlsym(m_handle, "J9DC41_MODELE_PERF"));
        ASSERT_NE(m_logic, nullptr);
        ASSERT_NE(m_controller, nullptr);
        ASSERT_NE(m_extension, nullptr);
        ASSERT_NE(m_perf, nullptr);
    }

    void TearDown() override
    {
        // TearDown runs even when SetUp stopped at a failed dlopen, in which case there is no
        // handle to close.
        if (m_handle != nullptr)
            dlclose(m_handle);
    }

    int AddLogic(SModeleLogique& model)
    {
        // The key points at the type inside the record itself, so the key and the description
        // cannot disagree.
        return m_logic(MODLOG_AJOUTE_LOGIQUE, nullptr, &model.type, &model);
    }
    int ReadLogic(uint16_t type, SModeleLogique& out)
    {
        return m_logic(MODLOG_LIT_LOGIQUE, nullptr, &type, &out);
    }
    int RemoveLogic(uint16_t type)
    {
        // A removal is identified by the type alone, so no record is passed.
        return m_logic(MODLOG_RETIRE_LOGIQUE, nullptr, &type, nullptr);
    }

    // The announced size is a separate argument so that a test can give a wrong length while still
    // passing a whole table.
    int AddPerf(const SModelePerf& table, int32_t size = kPerfTableSize)
    {
        // PerfTable numbers its entries from 1, so key 0 names none of them. Additions succeed all
        // the same.
        const int16_t entryKey = 0;
        return m_perf(MODLOG_AJOUTE_PERF, nullptr, &entryKey, &table.tableNumber, &size, &table,
                      nullptr);
    }
    int ReadPerf(uint8_t tableKey, int16_t entryKey, SModelePerfEntry& out)
    {
        // A read fills one entry, not the table, so the size and table arguments stay null and the
        // result goes through the last pointer.
        return m_perf(MODLOG_LIT_PERF, nullptr, &entryKey, &tableKey, nullptr, nullptr, &out);
    }
    int RemovePerf(uint8_t tableKey)
    {
        return m_perf(MODLOG_RETIRE_PERF, nullptr, nullptr, &tableKey, nullptr, nullptr, nullptr);
    }

    // The entry pointers below are valid only while this handle is open, so nothing may call them
    // after TearDown.
    void* m_handle = nullptr;
    ModLogLogicEntry m_logic = nullptr;
    ModLogControllerEntry m_controller = nullptr;
    ModLogExtensionEntry m_extension = nullptr;
    ModLogPerfEntry m_perf = nullptr;
};

// make_unique value-initialises the record, so the fields left alone here are zero. The input
// count must agree with the number of inputs filled in.
std::unique_ptr<SModeleLogique> Model(uint16_t type)
{
    auto model = std::make_unique<SModeleLogique>();
    std::strcpy(model->name, "MACRO");
    model->type = type;
    model->inputCount = 1;
    std::strcpy(model->inputs[0].name, "I1L_");
    model->lockState = 1;
    return model;
}

/// A macro pin pseudo-block as the logic model wrapper registers it at start-up: all zero but
/// the type, one input "I1L" of the given data type, the output flag and the lock word.
std::unique_ptr<SModeleLogique> MacroPin(uint16_t type, uint32_t dataType)
{
    auto model = std::make_unique<SModeleLogique>();
    model->type = type;
    model->inputCount = 1;
    std::strcpy(model->inputs[0].name, "I1L");
    model->inputs[0].dataType = dataType;
    model->outputFlag = 1;
    model->lockState = 1;
    return model;
}

// The registry takes its key from the record, so the number given here is the one that later reads
// and removals must use.
std::unique_ptr<SModeleControleur> Controller(uint16_t key)
{
    auto model = std::make_unique<SModeleControleur>();
    std::strcpy(model->name, "CONTROLEUR");
    model->modelKey = key;
    // The text is exactly eight characters and the copy leaves out the terminator. Compare this
    // field over a fixed length, not as a C string.
    std::memcpy(model->reference, "J9R12DCA", 8);
    model->inputCount = 12;
    model->baseCycleMs = 10;
    return model;
}

// The copy takes eight bytes from the reference whatever its length, so callers must pass a text
// of at least that size.
std::unique_ptr<SModeleExtension> Extension(int32_t position, const char* reference)
{
    auto model = std::make_unique<SModeleExtension>();
    std::strcpy(model->name, "EXTENSION");
    model->positionCode = position;
    std::memcpy(model->reference, reference, 8);
    model->outputCount = 4;
    return model;
}

// Entries get keys 1 to count and values 10, 20, 30 and so on, so key k sits at index k - 1 with
// value 10 * k. The count is not checked against the size of the entry array, so callers must stay
// within it.
std::unique_ptr<SModelePerf> PerfTable(uint8_t number, int32_t count)
{
    auto table = std::make_unique<SModelePerf>();
    table->tableNumber = number;
    table->entryCount = count;
    for (int i = 0; i < count; ++i)
    {
        table->entries[i].key = static_cast<int16_t>(i + 1);
        // The three fields get different values, so a mix-up between them shows in the comparison.
        table->entries[i].tripleX = 1;
        table->entries[i].tripleZ = 3;
        table->entries[i].tripleY = 2;
        table->entries[i].value = 10 * (i + 1);
    }
    return table;
}
} // namespace

TEST_F(ModLogSharedObject, EveryEntryReportsTheLibraryIdentityAndTouchesNothingElse)
{
    auto model = std::make_unique<SModeleLogique>();
    // Filling the whole record, padding included, with a non-zero pattern lets the byte loop at
    // the end notice a write of zeros as well.
    std::memset(model.get(), 0xA5, sizeof(SModeleLogique));
    const uint16_t type = 5;
    const uint8_t key = 1;
    const uint8_t name[8] = {};
    // The four entries have different signatures, so each is wrapped to leave only the identity
    // record open. The other arguments are captured by reference and must outlive the loop.
    const std::function<int(SVersionDll*)> entries[] = {
        [&](SVersionDll* v) { return m_logic(MODLOG_VERSION, v, &type, model.get()); },
        [&](SVersionDll* v) { return m_controller(MODLOG_VERSION, v, &key, nullptr); },
        [&](SVersionDll* v) { return m_extension(MODLOG_VERSION, v, &key, name, nullptr); },
        [&](SVersionDll* v)
        { return m_perf(MODLOG_VERSION, v, nullptr, &key, nullptr, nullptr, nullptr); },
    };
    for (const auto& entry : entries)
    {
        // A fresh zeroed record for each entry keeps the numbers written by the previous one from
        // satisfying the checks.
        SVersionDll version = {0, 0, 0};
        ASSERT_EQ(entry(&version), MODLOG_OK);
        EXPECT_EQ(version.module, 41);
        EXPECT_EQ(version.major, 1);
        EXPECT_EQ(version.minor, 7);
        EXPECT_EQ(entry(nullptr), MODLOG_ERR) << "no identity record to fill";
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(model.get());
    for (std::size_t i = 0; i < sizeof(SModeleLogique); ++i)
        ASSERT_EQ(bytes[i], 0xA5) << "byte " << i << " of the description was touched";
}

TEST_F(ModLogSharedObject, EachCommandGivesTheResultCodeOfItsOutcome)
{
    auto model = Model(600);
    auto out = std::make_unique<SModeleLogique>();
    auto controller = Controller(3);
    auto controllerOut = std::make_unique<SModeleControleur>();
    auto extension = Extension(2, "XE10ABCD");
    auto extensionOut = std::make_unique<SModeleExtension>();
    // Table 2 is accepted without entries and stays registered to the end, so the performance
    // registry is no longer empty for the later steps. That is why reading table 9 gives
    // MODLOG_ERR_PERF_ENTREE, where the same kind of read gave plain MODLOG_ERR before.
    auto emptyTable = PerfTable(2, 0);
    // Its entry keys are 1 to 3, so key 4 is the first one missing.
    auto table = PerfTable(5, 3);
    const uint8_t ext = 2;
    // Differs from both the controller key 3 and the extension position 2, so it serves as the
    // unknown key for either registry.
    const uint8_t other = 4;
    const auto* extName = reinterpret_cast<const uint8_t*>("XE10ABCD");
    // Only the last of the eight characters differs from the registered name, so a lookup
    // comparing fewer would wrongly find a match.
    const auto* otherName = reinterpret_cast<const uint8_t*>("XE10ABCE");
    SModelePerfEntry entry{};

    // Steps run in order on one library, so each sees the registrations of the steps before it.
    struct Step
    {
        const char* name;
        // Calls are stored and run later in the loop. They capture the records above by reference
        // and so see the state left by earlier steps.
        std::function<int()> call;
        int result;
    };
    // Steps on an empty registry must come before its first addition. Controllers, extensions and
    // performance tables answer a read with plain MODLOG_ERR while empty, and with their own
    // unknown code once something else is registered. The block entry gives its unknown code from
    // the start.
    const Step steps[] = {
        {"command 1 on the block entry does nothing",
         [&] { return m_logic(MODLOG_RIEN, nullptr, nullptr, nullptr); }, MODLOG_OK},
        {"command 5 on the block entry",
         [&] { return m_logic(5, nullptr, &model->type, model.get()); }, MODLOG_ERR},
        {"command 1 on the controller entry",
         [&] { return m_controller(1, nullptr, &other, controller.get()); }, MODLOG_ERR},
        {"command 4 on the controller entry",
         [&] { return m_controller(4, nullptr, &other, controller.get()); }, MODLOG_ERR},
        {"command 13 on the performance entry",
         [&] { return m_perf(13, nullptr, nullptr, &other, nullptr, nullptr, &entry); },
         MODLOG_ERR},
        {"command 11 on the extension entry",
         [&] { return m_extension(11, nullptr, &ext, extName, extension.get()); }, MODLOG_ERR},
        {"command 15 on the performance entry",
         [&] { return m_perf(15, nullptr, nullptr, &other, nullptr, nullptr, &entry); },
         MODLOG_ERR},
        {"a negative command", [&] { return m_logic(-1, nullptr, nullptr, nullptr); }, MODLOG_ERR},
        {"reading a type nothing registered", [&] { return ReadLogic(600, *out); },
         MODLOG_ERR_LOGIQUE_INCONNU},
        {"reading without a buffer",
         [&] { return m_logic(MODLOG_LIT_LOGIQUE, nullptr, &model->type, nullptr); }, MODLOG_ERR},
        {"adding type 190",
         [&]
         {
             // A separate record is used so that the one for type 600 stays unchanged for the
             // additions that follow.
             auto builtin = Model(190);
             return AddLogic(*builtin);
         },
         MODLOG_ERR},
        {"removing a built-in type", [&] { return RemoveLogic(5); }, MODLOG_ERR},
        {"removing a type nothing registered", [&] { return RemoveLogic(600); },
         MODLOG_ERR_LOGIQUE_INCONNU},
        {"adding type 600", [&] { return AddLogic(*model); }, MODLOG_OK},
        {"adding type 600 again", [&] { return AddLogic(*model); }, MODLOG_ERR},
        {"reading type 600", [&] { return ReadLogic(600, *out); }, MODLOG_OK},
        {"removing type 600", [&] { return RemoveLogic(600); }, MODLOG_OK},
        {"reading from the empty controller registry",
         [&] { return m_controller(MODLOG_LIT_CONTROLEUR, nullptr, &other, controllerOut.get()); },
         MODLOG_ERR},
        {"removing from the empty controller registry",
         [&] { return m_controller(MODLOG_RETIRE_CONTROLEUR, nullptr, &other, nullptr); },
         MODLOG_ERR},
        {"adding controller 3",
         [&] { return m_controller(MODLOG_AJOUTE_CONTROLEUR, nullptr, nullptr, controller.get()); },
         MODLOG_OK},
        {"adding controller 3 again",
         [&] { return m_controller(MODLOG_AJOUTE_CONTROLEUR, nullptr, nullptr, controller.get()); },
         MODLOG_ERR},
        {"reading controller 4",
         [&] { return m_controller(MODLOG_LIT_CONTROLEUR, nullptr, &other, controllerOut.get()); },
         MODLOG_ERR_CONTROLEUR_INCONNU},
        {"removing controller 4",
         [&] { return m_controller(MODLOG_RETIRE_CONTROLEUR, nullptr, &other, nullptr); },
         MODLOG_ERR_CONTROLEUR_INCONNU},
        {"reading from the empty extension registry",
         [&]
         { return m_extension(MODLOG_LIT_EXTENSION, nullptr, &ext, extName, extensionOut.get()); },
         MODLOG_ERR},
        {"adding an extension",
         [&] {
             // Key and name are null because an addition finds both in the record. Reads and
             // removals have no such record and must pass them.
             return m_extension(MODLOG_AJOUTE_EXTENSION, nullptr, nullptr, nullptr,
                                extension.get());
         },
         MODLOG_OK},
        {"adding the same extension again",
         [&] {
             return m_extension(MODLOG_AJOUTE_EXTENSION, nullptr, nullptr, nullptr,
                                extension.get());
         },
         MODLOG_ERR},
        {"reading an extension of another name",
         [&] {
             // The key is right and only the name differs, while the removal after it has the
             // right name and a wrong key. Together they show that both parts must match.
             return m_extension(MODLOG_LIT_EXTENSION, nullptr, &ext, otherName, extensionOut.get());
         },
         MODLOG_ERR_EXTENSION_INCONNUE},
        {"removing an extension of another key",
         [&] { return m_extension(MODLOG_RETIRE_EXTENSION, nullptr, &other, extName, nullptr); },
         MODLOG_ERR_EXTENSION_INCONNUE},
        {"reading from the empty performance registry", [&] { return ReadPerf(5, 1, entry); },
         MODLOG_ERR},
        {"removing from the empty performance registry", [&] { return RemovePerf(5); }, MODLOG_ERR},
        {"adding a table announced smaller than a table",
         [&] { return AddPerf(*table, kPerfTableSize - 4); }, MODLOG_ERR},
        {"adding a table without entries", [&] { return AddPerf(*emptyTable); }, MODLOG_OK},
        {"reading from the table without entries", [&] { return ReadPerf(2, 1, entry); },
         MODLOG_ERR},
        {"reading a table nothing registered", [&] { return ReadPerf(9, 1, entry); },
         MODLOG_ERR_PERF_ENTREE},
        {"adding table 5", [&] { return AddPerf(*table); }, MODLOG_OK},
        {"adding table 5 again", [&] { return AddPerf(*table); }, MODLOG_ERR},
        {"reading an entry key table 5 lacks", [&] { return ReadPerf(5, 4, entry); },
         MODLOG_ERR_PERF_ENTREE},
        {"reading entry 3 of table 5", [&] { return ReadPerf(5, 3, entry); }, MODLOG_OK},
        {"removing table 9", [&] { return RemovePerf(9); }, MODLOG_ERR_PERF_INCONNU},
        {"removing table 5", [&] { return RemovePerf(5); }, MODLOG_OK},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.name);
        // The loop goes on after a mismatch. Since later steps build on earlier ones, the first
        // reported step is the one to look at, and the rest may only follow from it.
        EXPECT_EQ(step.call(), step.result);
    }
}

TEST_F(ModLogSharedObject, TheBuiltinDescriptionsAreRegisteredAtLoad)
{
    std::set<int> expected;
    for (const SExpectedBuiltin& e : kExpectedBuiltins)
        expected.insert(e.type);

    auto out = std::make_unique<SModeleLogique>();
    std::set<int> found;
    // Probing each number in the range finds unexpected types as well as missing ones. Numbers
    // that do not read back are simply gaps, and the comparison of the two sets decides whether
    // they are right.
    for (int type = 1; type <= kLastBuiltinType; ++type)
    {
        if (ReadLogic(static_cast<uint16_t>(type), *out) == MODLOG_OK)
        {
            EXPECT_EQ(out->type, type);
            found.insert(type);
        }
    }
    // The fixed number guards against a type being dropped from both the library and the expected
    // list, which the set comparison alone would accept.
    EXPECT_EQ(found.size(), 116u);
    EXPECT_EQ(found, expected);
    // The buffer still holds whatever the scan read last, so type 5 is read again before its texts
    // are checked.
    ASSERT_EQ(ReadLogic(5, *out), MODLOG_OK);
    EXPECT_STREQ(out->name, "COUNTER");
    EXPECT_STREQ(out->outputs[2].name, "O4R_VALEUR COURANTE TEMPORISATION");
}

TEST_F(ModLogSharedObject, TheMacroPinPseudoBlocksRegisterAndReadBackWhole)
{
    // 0xFB41 stands for a bit pin of a macro, 0xFB42 for a word pin; the wrapper owns the two
    // records and registers them, the library keeps copies like any added description.
    auto bitPin = MacroPin(0xFB41, kTypeBit);
    auto wordPin = MacroPin(0xFB42, 0);
    ASSERT_EQ(AddLogic(*bitPin), MODLOG_OK);
    ASSERT_EQ(AddLogic(*wordPin), MODLOG_OK);
    // Registering the same type twice is refused, so a second start-up registration would not
    // replace the first.
    EXPECT_EQ(AddLogic(*bitPin), MODLOG_ERR);

    auto out = std::make_unique<SModeleLogique>();
    for (const SModeleLogique* pin : {bitPin.get(), wordPin.get()})
    {
        SCOPED_TRACE(pin->type);
        ASSERT_EQ(ReadLogic(pin->type, *out), MODLOG_OK);
        // Comparing the whole record covers the zero fields too, so anything the library altered
        // or filled in would show.
        EXPECT_EQ(std::memcmp(out.get(), pin, sizeof(SModeleLogique)), 0);
    }
    EXPECT_STREQ(out->inputs[0].name, "I1L");
    // The neighbouring number stays unknown: registering two pins does not open the range around
    // them.
    EXPECT_EQ(ReadLogic(0xFB43, *out), MODLOG_ERR_LOGIQUE_INCONNU);

    // A macro definition re-registers its own type: removal, then addition.
    auto macro = Model(0xFB01);
    // The first definition of a macro has nothing to remove, so this result is expected here and
    // the addition can go ahead.
    ASSERT_EQ(RemoveLogic(0xFB01), MODLOG_ERR_LOGIQUE_INCONNU);
    ASSERT_EQ(AddLogic(*macro), MODLOG_OK);
    // This changes only the local record. The library holds a copy and refuses a duplicate, so the
    // new input count gets in only through the removal and addition below.
    macro->inputCount = 2;
    std::strcpy(macro->inputs[1].name, "I2L_");
    ASSERT_EQ(RemoveLogic(0xFB01), MODLOG_OK);
    ASSERT_EQ(AddLogic(*macro), MODLOG_OK);
    ASSERT_EQ(ReadLogic(0xFB01, *out), MODLOG_OK);
    EXPECT_EQ(out->inputCount, 2);
}

TEST_F(ModLogSharedObject, ModelsComeBackByteForByteAndGoAwayWhenRemoved)
{
    auto controller = Controller(0x0021);
    ASSERT_EQ(m_controller(MODLOG_AJOUTE_CONTROLEUR, nullptr, nullptr, controller.get()),
              MODLOG_OK);
    auto controllerOut = std::make_unique<SModeleControleur>();
    // The record's key field is 16 bits wide but the lookup key is a single byte: 0x0021 is found
    // again as 0x21.
    const uint8_t controllerKey = 0x21;
    ASSERT_EQ(m_controller(MODLOG_LIT_CONTROLEUR, nullptr, &controllerKey, controllerOut.get()),
              MODLOG_OK);
    EXPECT_EQ(std::memcmp(controllerOut.get(), controller.get(), sizeof(SModeleControleur)), 0);
    ASSERT_EQ(m_controller(MODLOG_RETIRE_CONTROLEUR, nullptr, &controllerKey, nullptr), MODLOG_OK);
    EXPECT_EQ(m_controller(MODLOG_LIT_CONTROLEUR, nullptr, &controllerKey, controllerOut.get()),
              MODLOG_ERR)
        << "the registry is empty again";

    // An extension whose position word is none of the three is registered under key 0.
    auto extension = Extension(0, "XN05-24V");
    ASSERT_EQ(m_extension(MODLOG_AJOUTE_EXTENSION, nullptr, nullptr, nullptr, extension.get()),
              MODLOG_OK);
    auto extensionOut = std::make_unique<SModeleExtension>();
    const uint8_t extensionKey = 0;
    // The name is read straight from the record's reference field, whose eight characters have no
    // terminator.
    ASSERT_EQ(m_extension(MODLOG_LIT_EXTENSION, nullptr, &extensionKey,
                          reinterpret_cast<const uint8_t*>(extension->reference),
                          extensionOut.get()),
              MODLOG_OK);
    EXPECT_EQ(std::memcmp(extensionOut.get(), extension.get(), sizeof(SModeleExtension)), 0);
    ASSERT_EQ(m_extension(MODLOG_RETIRE_EXTENSION, nullptr, &extensionKey,
                          reinterpret_cast<const uint8_t*>(extension->reference), nullptr),
              MODLOG_OK);

    auto table = PerfTable(7, 3);
    ASSERT_EQ(AddPerf(*table), MODLOG_OK);
    SModelePerfEntry entry{};
    ASSERT_EQ(ReadPerf(7, 2, entry), MODLOG_OK);
    // Entry keys start at 1, so key 2 is the element at index 1, with value 10 * 2 = 20.
    EXPECT_EQ(std::memcmp(&entry, &table->entries[1], sizeof(entry)), 0);
    EXPECT_EQ(entry.value, 20);
    EXPECT_EQ(entry.tripleZ, 3);
    ASSERT_EQ(RemovePerf(7), MODLOG_OK);
    // Table 7 was the only one, so the read now meets an empty registry and gives the general
    // error, not the missing-entry code.
    EXPECT_EQ(ReadPerf(7, 2, entry), MODLOG_ERR);
}
