// Guards the data of the built-in block descriptions that block classes, the compiler and the
// simulator read: counts, names, pin codes, defaults, retention links and operand layouts.
#include "BuiltinExpectations.h"
#include "libs/modlog/BuiltinDescriptions.h"
#include "libs/modlog/CModLogLibrary.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace
{
// The tests compare the description of each built-in block type with expected tables and with
// rules that tie its fields together. One registry is built for the whole suite from
// BuildBuiltinDescriptions, and Model reads a type out of it once and keeps the result for later
// calls. Most tests walk kExpectedBuiltins and take their counts from the description itself, so
// the test that checks those counts supports the others. The free functions below check name
// fields, pin codes and raw bytes.
class BuiltinDescriptionsTest : public ::testing::Test
{
protected:
    // Built once for the suite, which the tests can share because they do no more than read from
    // it.
    static void SetUpTestSuite() { s_lib = new CModLogLibrary(BuildBuiltinDescriptions()); }
    static void TearDownTestSuite()
    {
        delete s_lib;
        s_lib = nullptr;
    }

    /// The description of a type, read back through the registry as every caller reads it.
    static const SModeleLogique& Model(uint16_t type)
    {
        // The cache lives as long as the process, and each description sits in its own heap block,
        // so a reference returned earlier stays valid while other types are added.
        static std::map<uint16_t, std::unique_ptr<SModeleLogique>> cache;
        // Indexing creates an empty pointer for a type not yet asked for, and that null is what
        // marks it as unread.
        auto& slot = cache[type];
        if (!slot)
        {
            slot = std::make_unique<SModeleLogique>();
            // A failed lookup is recorded but does not stop the caller, which still gets a
            // reference to the structure. The slot is filled by then, so a later call for the same
            // type does not report the failure again.
            EXPECT_EQ(s_lib->ModeleLogique(MODLOG_LIT_LOGIQUE, nullptr, &type, slot.get()),
                      MODLOG_OK)
                << "type " << type;
        }
        return *slot;
    }

    // Valid between SetUpTestSuite and TearDownTestSuite; Model depends on it for any type not yet
    // cached.
    static CModLogLibrary* s_lib;
};

CModLogLibrary* BuiltinDescriptionsTest::s_lib = nullptr;

// The search stops at the field's size, so a field without a terminator is reported instead of
// being read past its end. Run it before making a std::string from the field.
bool FitsWithNul(const char* field, std::size_t size)
{
    return std::memchr(field, '\0', size) != nullptr;
}

/// A pin code: the letter, a number from 1, the side letter, then nothing or "_" and a label.
bool ParsePinCode(const std::string& name, char letter, const char* sides, int& number, char& side)
{
    // The shortest code has three characters, such as I1L.
    if (name.size() < 3 || name[0] != letter)
        return false;
    std::size_t i = 1;
    number = 0;
    // For I12L the number goes from 1 to 12 and i stops at 3, on the side letter.
    while (i < name.size() && name[i] >= '0' && name[i] <= '9')
        number = number * 10 + (name[i++] - '0');
    // Rejects a code without digits, the number 0 and a name that ends after its digits. The
    // length test has to come before strchr: for I12 the character at i is the terminating zero,
    // which strchr would find at the end of sides.
    if (i == 1 || number < 1 || i >= name.size() || std::strchr(sides, name[i]) == nullptr)
        return false;
    side = name[i++];
    // I1L and I1L_COMPTAGE pass, I1LX does not. The number and side are meaningful only when the
    // result is true, as number is already written on some of the failing paths.
    return i == name.size() || name[i] == '_';
}

/// A parameter or variable name: the prefix, its position from 1, then nothing or "_" and a
/// label.
bool HasNumberedName(const std::string& name, const std::string& prefix, int position)
{
    // The character after the code matters: for position 1 the name P10 begins with P1, but the 0
    // that follows makes it fail.
    const std::string code = prefix + std::to_string(position);
    return name.compare(0, code.size(), code) == 0 &&
           (name.size() == code.size() || name[code.size()] == '_');
}

// Looks at raw bytes, so padding inside a structure has to be zero as well.
bool IsZero(const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i)
    {
        if (bytes[i] != 0)
            return false;
    }
    return true;
}

// The whole entry is compared, including the bytes of the name after its terminator, so an unused
// entry with leftover characters or any other field set is not a placeholder. It works for any
// entry type with a name array that can hold NULL and its terminator.
template <class TEntry> bool IsPlaceholder(const TEntry& entry)
{
    TEntry expected{};
    std::strcpy(expected.name, "NULL");
    return std::memcmp(&entry, &expected, sizeof(TEntry)) == 0;
}
} // namespace

TEST_F(BuiltinDescriptionsTest, EachTypeCarriesTheCountsNamesAndFlagsOfItsBlock)
{
    // Ties the size of the registry to the constant; the next test ties the same constant to the
    // number of distinct types in the expected table.
    EXPECT_EQ(s_lib->LogicSlotCount(), kBuiltinDescriptionCount);
    for (const SExpectedBuiltin& e : kExpectedBuiltins)
    {
        SCOPED_TRACE(std::to_string(e.type) + " " + e.name);
        const SModeleLogique& m = Model(e.type);
        EXPECT_EQ(m.type, e.type);
        EXPECT_STREQ(m.name, e.name);
        EXPECT_EQ(m.inputCount, e.inputs);
        EXPECT_EQ(m.outputCount, e.outputs);
        EXPECT_EQ(m.setpointCount, e.setpoints);
        EXPECT_EQ(m.paramCount, e.params);
        EXPECT_EQ(m.variableCount, e.variables);
        EXPECT_STREQ(m.interfaceName, e.interfaceName);
        EXPECT_STREQ(m.connection, e.connection);
        // The expected table holds booleans where the description holds numbers, so 1 and 0 are
        // compared exactly and another nonzero flag would fail.
        EXPECT_EQ(m.outputFlag, e.drivesOutside ? 1 : 0);
        EXPECT_EQ(m.constantInit, e.constant ? 1 : 0);
        EXPECT_EQ(m.origin, 1);
        // Type 48 is the one description with major version 1.
        EXPECT_EQ(m.versionMajor, e.type == 48 ? 1 : 0);
        EXPECT_EQ(m.versionMinor, 0);
        EXPECT_TRUE(IsZero(m.libraryVersion, sizeof(m.libraryVersion)));
        EXPECT_EQ(m.lockState, 1u);
        EXPECT_EQ(m.zero35, 0);
        EXPECT_EQ(m.zero126947, 0);
    }
}

TEST_F(BuiltinDescriptionsTest, OnlyTheListedTypesAreFoundAndEachUnderItsOwnNumber)
{
    std::set<int> expected;
    for (const SExpectedBuiltin& e : kExpectedBuiltins)
        expected.insert(e.type);
    // A set drops repeats, so a type listed twice in the expected table makes the sizes differ and
    // stops the test here.
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(kBuiltinDescriptionCount));

    // One structure is reused for all lookups. The check of out->type therefore also shows that a
    // successful lookup wrote it, since an earlier success left a different number there.
    auto out = std::make_unique<SModeleLogique>();
    std::set<int> found;
    for (int type = 0; type <= 1000; ++type)
    {
        const uint16_t t = static_cast<uint16_t>(type);
        const int result = s_lib->ModeleLogique(MODLOG_LIT_LOGIQUE, nullptr, &t, out.get());
        if (result == MODLOG_OK)
        {
            EXPECT_EQ(out->type, type);
            found.insert(type);
        }
        else
        {
            // A type that is absent has to give this particular code; any other error fails.
            EXPECT_EQ(result, MODLOG_ERR_LOGIQUE_INCONNU) << "type " << type;
        }
    }
    // Comparing the sets catches both a missing type and an extra one between 0 and 1000. A type
    // above 1000 would need a wider loop.
    EXPECT_EQ(found, expected);
    // The copy-from-input initialisations are found: the compiler emits them and every image
    // reader walks them through their descriptions. Numbers 169 and 170 name nothing.
    EXPECT_TRUE(found.count(65) && found.count(66));
    EXPECT_FALSE(found.count(169) || found.count(170));
}

TEST_F(BuiltinDescriptionsTest, EveryPinNameParsesWithThePinCodeSchemeAndFitsItsField)
{
    for (const SExpectedBuiltin& e : kExpectedBuiltins)
    {
        SCOPED_TRACE(std::to_string(e.type) + " " + e.name);
        const SModeleLogique& m = Model(e.type);
        EXPECT_TRUE(FitsWithNul(m.name, sizeof(m.name)));

        // Inputs are numbered per side; outputs and setpoint outputs share one numbering.
        std::set<std::pair<char, int>> inputCodes;
        std::set<std::pair<char, int>> outputCodes;
        for (int i = 0; i < m.inputCount; ++i)
        {
            // This has to stop the test on failure, because the next line reads the field as a
            // terminated string.
            ASSERT_TRUE(FitsWithNul(m.inputs[i].name, sizeof(m.inputs[i].name)));
            const std::string name = m.inputs[i].name;
            if (name == "INV")
                continue; // the hidden reset link of a chart, placed on no side
            int number = 0;
            char side = 0;
            EXPECT_TRUE(ParsePinCode(name, 'I', "LU", number, side)) << name;
            // The pair keeps the side with the number, so I1L and I1U can stand together while a
            // second I1L is reported.
            EXPECT_TRUE(inputCodes.insert({side, number}).second) << "duplicate code " << name;
        }
        // One index runs over the outputs and then the setpoints. For the counter, type 5, indexes
        // 0 to 2 are the outputs O1R, O3R and O4R, and index 3 is setpoint 0, O2R, which fills the
        // gap in the numbering.
        for (int i = 0; i < m.outputCount + m.setpointCount; ++i)
        {
            const char* field =
                i < m.outputCount ? m.outputs[i].name : m.setpoints[i - m.outputCount].name;
            // The size of an output name bounds setpoint names too, so the two fields have to keep
            // the same length.
            ASSERT_TRUE(FitsWithNul(field, sizeof(m.outputs[0].name)));
            const std::string name = field;
            if (name == "INV")
                continue;
            int number = 0;
            char side = 0;
            EXPECT_TRUE(ParsePinCode(name, 'O', "RD", number, side)) << name;
            EXPECT_TRUE(outputCodes.insert({side, number}).second) << "duplicate code " << name;
        }
        for (int i = 0; i < m.paramCount; ++i)
        {
            ASSERT_TRUE(FitsWithNul(m.params[i].name, sizeof(m.params[i].name)));
            // Unlike pins, parameters are numbered without gaps: the entry at index i carries the
            // number i + 1.
            EXPECT_TRUE(HasNumberedName(m.params[i].name, "P", i + 1)) << m.params[i].name;
        }
        for (int i = 0; i < m.variableCount; ++i)
        {
            ASSERT_TRUE(FitsWithNul(m.variables[i].name, sizeof(m.variables[i].name)));
            const std::string name = m.variables[i].name;
            // The step with AND convergence names its branch memories after its outputs.
            if (e.type == 48)
                EXPECT_EQ(name, i == 0 ? "O1R_prec" : "O2R_prec");
            else
                EXPECT_TRUE(HasNumberedName(name, "VI", i + 1)) << name;
        }
    }
}

TEST_F(BuiltinDescriptionsTest, EntriesBeyondTheCountsAreNullPlaceholdersOrZero)
{
    for (const SExpectedBuiltin& e : kExpectedBuiltins)
    {
        SCOPED_TRACE(std::to_string(e.type) + " " + e.name);
        const SModeleLogique& m = Model(e.type);
        // Each loop starts at the count and runs to the capacity of the array, so used and unused
        // entries together cover all of it.
        for (int i = m.inputCount; i < kModelMaxInputs; ++i)
            EXPECT_TRUE(IsPlaceholder(m.inputs[i])) << "input " << i;
        for (int i = m.outputCount; i < kModelMaxOutputs; ++i)
            EXPECT_TRUE(IsPlaceholder(m.outputs[i])) << "output " << i;
        for (int i = m.setpointCount; i < kModelMaxSetpoints; ++i)
        {
            // The NULL name is expected in the first ten setpoint entries; from index 10 on an
            // unused entry is all zero bytes.
            if (i < 10)
                EXPECT_TRUE(IsPlaceholder(m.setpoints[i])) << "setpoint " << i;
            else
                EXPECT_TRUE(IsZero(&m.setpoints[i], sizeof(m.setpoints[i]))) << "setpoint " << i;
        }
        for (int i = m.paramCount; i < kModelMaxParams; ++i)
        {
            // The same limit of ten holds for parameters. Type 98 has parameters up to at least
            // P88, so its loop begins beyond the limit and meets only the zero rule.
            if (i < 10)
                EXPECT_TRUE(IsPlaceholder(m.params[i])) << "parameter " << i;
            else if (!IsZero(&m.params[i], sizeof(m.params[i])))
                ADD_FAILURE() << "parameter " << i << " is not zero";
        }
        for (int i = m.variableCount; i < kModelMaxVariables; ++i)
            EXPECT_TRUE(IsPlaceholder(m.variables[i])) << "variable " << i;
    }
}

TEST_F(BuiltinDescriptionsTest, TheCounterCarriesItsWorkedDescription)
{
    const SModeleLogique& m = Model(5);
    const char* inputs[] = {"I1L_COMPTAGE", "I2L_DECOMPTAGE", "I3L_REMISE A ZERO"};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_STREQ(m.inputs[i].name, inputs[i]);
        EXPECT_EQ(m.inputs[i].dataType, kTypeBit);
    }
    // The array order is not the pin number: the second output is O3R because number 2 belongs to
    // the setpoint checked below.
    const char* outputs[] = {"O1R_SORTIE", "O3R_VALEUR COURANTE COMPTAGE",
                             "O4R_VALEUR COURANTE TEMPORISATION"};
    const uint32_t outputTypes[] = {kTypeBit, kTypeWord, kTypeWord};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_STREQ(m.outputs[i].name, outputs[i]);
        EXPECT_EQ(m.outputs[i].dataType, outputTypes[i]);
        // The link is a parameter number counted from 1, so 4 means params[3],
        // P4_RECUP_COUPURE_SECT.
        EXPECT_EQ(m.outputs[i].powerCutParam, 4);
    }
    EXPECT_STREQ(m.setpoints[0].name, "O2R_VALEUR DE PRESELECTION");
    EXPECT_EQ(m.setpoints[0].dataType, kTypeWord);
    const char* params[] = {"P1", "P2", "P3", "P4_RECUP_COUPURE_SECT"};
    const uint32_t paramTypes[] = {kTypeWord, kTypeYesNo, kTypeYesNo, kTypeYesNo};
    const int32_t defaults[] = {1, 0, 0, 1};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_STREQ(m.params[i].name, params[i]);
        EXPECT_EQ(m.params[i].dataType, paramTypes[i]);
        EXPECT_EQ(m.params[i].defaultValue, defaults[i]);
    }
    const char* variables[] = {"VI1", "VI2", "VI3"};
    const uint32_t variableTypes[] = {kTypeBit, kTypeBit, kTypeSmall};
    const int32_t initials[] = {1, 1, 0};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_STREQ(m.variables[i].name, variables[i]);
        EXPECT_EQ(m.variables[i].dataType, variableTypes[i]);
        EXPECT_EQ(m.variables[i].initialValue, initials[i]);
        // The internal variables carry the same link to P4 as the outputs do.
        EXPECT_EQ(m.variables[i].powerCutParam, 4);
    }
}

TEST_F(BuiltinDescriptionsTest, UnconnectedInputsAndInitialOutputsCarryTheirValues)
{
    // Inputs whose value when nothing is connected is 1; every other input takes 0.
    const std::map<int, std::set<int>> inputsAtOne = {
        {2, {0, 1, 2, 3}}, {21, {0, 1, 2, 3}}, {31, {0, 1}}, {81, {1, 2, 3}}, {8, {0}},
        {4, {0}},          {32, {0}},          {27, {0}},    {9, {0}},        {10, {0}},
        {7, {0}},          {90, {0}},          {92, {0}},    {94, {0}},       {98, {0}},
    };
    // Outputs whose initial value is 1; every other output starts at 0.
    const std::map<int, std::set<int>> outputsAtOne = {
        {83, {3, 4, 5}}, {39, {0}}, {42, {0}}, {43, {0}}};
    for (const SExpectedBuiltin& e : kExpectedBuiltins)
    {
        SCOPED_TRACE(std::to_string(e.type) + " " + e.name);
        const SModeleLogique& m = Model(e.type);
        // Both maps are keyed by type and hold indexes from 0. Type 81 with {1, 2, 3} therefore
        // expects 1 on its second to fourth inputs and 0 on the others, and a type missing from a
        // map expects 0 throughout.
        const auto in = inputsAtOne.find(e.type);
        for (int i = 0; i < m.inputCount; ++i)
        {
            const bool one = in != inputsAtOne.end() && in->second.count(i) != 0;
            EXPECT_EQ(m.inputs[i].defaultValue, one ? 1 : 0) << m.inputs[i].name;
        }
        const auto out = outputsAtOne.find(e.type);
        for (int i = 0; i < m.outputCount; ++i)
        {
            const bool one = out != outputsAtOne.end() && out->second.count(i) != 0;
            EXPECT_EQ(m.outputs[i].initialValue, one ? 1 : 0) << m.outputs[i].name;
            // Type 42 carries the marker 255 on each of its outputs; for the other types it is 0.
            EXPECT_EQ(m.outputs[i].marker, e.type == 42 ? 255 : 0) << m.outputs[i].name;
        }
    }
    const SModeleLogique& gain = Model(9);
    // These two defaults are the ends of the signed 16-bit range.
    EXPECT_EQ(gain.params[3].defaultValue, 32767);
    EXPECT_EQ(gain.params[4].defaultValue, -32768);
    EXPECT_EQ(Model(34).params[1].dataType, kTypeAnalogueFilter);
    EXPECT_EQ(Model(34).params[1].defaultValue, 255);
    EXPECT_EQ(Model(36).params[1].dataType, kTypeDigitalFilter);
    EXPECT_EQ(Model(36).params[1].defaultValue, 1);
    EXPECT_EQ(Model(159).params[0].defaultValue, 150);
    EXPECT_STREQ(Model(159).params[1].name, "P2_NB_TYPES_FONCTIONS");
}

TEST_F(BuiltinDescriptionsTest, AMemoryCodeNamesAnInputOfItsTypeAndMeetsRetentionOnlyOnType153)
{
    for (const SExpectedBuiltin& e : kExpectedBuiltins)
    {
        SCOPED_TRACE(std::to_string(e.type) + " " + e.name);
        const SModeleLogique& m = Model(e.type);
        // Holds the number, from 1, of the first parameter whose name contains the text, and 0
        // when there is none. The loop condition stops the search at the first match, so the
        // counter gives 4.
        int retention = 0;
        for (int i = 0; i < m.paramCount && retention == 0; ++i)
        {
            if (std::strstr(m.params[i].name, "RECUP_COUPURE_SECT") != nullptr)
                retention = i + 1;
        }
        if (retention != 0)
        {
            EXPECT_EQ(m.params[retention - 1].dataType, kTypeYesNo);
        }
        // Outputs follow the block as a whole: all of them point to the retention parameter, or
        // all hold 0 when the block has none.
        for (int i = 0; i < m.outputCount; ++i)
            EXPECT_EQ(m.outputs[i].powerCutParam, retention) << m.outputs[i].name;
        for (int i = 0; i < m.variableCount; ++i)
        {
            const SModeleVarInterne& v = m.variables[i];
            EXPECT_EQ(v.powerCutParam, retention) << v.name;
            // Zero means that the variable has no memory code, so the rules below do not apply to
            // it.
            if (v.memoryCode == 0)
                continue;
            // A memory code is the number (from 1) of an input of the same block with the
            // variable's data type; only type 153, a type without block class, also has a
            // retention parameter.
            ASSERT_LE(v.memoryCode, m.inputCount) << v.name;
            // The code counts from 1, hence the subtraction. The ASSERT before it keeps the index
            // inside the inputs the block really has.
            EXPECT_EQ(v.dataType, m.inputs[v.memoryCode - 1].dataType) << v.name;
            EXPECT_TRUE(retention == 0 || e.type == 153) << v.name;
        }
    }
    // Worked cases of the rule: code 1 on type 26 stands for inputs[0], and code 2 on type 153 for
    // inputs[1].
    EXPECT_STREQ(Model(26).variables[0].name, "VI1_I1LPR");
    EXPECT_EQ(Model(26).variables[0].memoryCode, 1);
    EXPECT_STREQ(Model(153).variables[4].name, "VI5_RPREC");
    EXPECT_EQ(Model(153).variables[4].memoryCode, 2);
}

TEST_F(BuiltinDescriptionsTest, OperandLayoutsMatchTheSimulatorHandlers)
{
    // Operand bytes a handler expects after the instruction head: a bit operand (data types 1
    // to 3) takes 2 bytes, any other pin 4, the parameter block 4, and the constant of an
    // initialisation the size of its only output or internal variable.
    struct Case
    {
        uint16_t type;
        int length;
    };
    // Lengths are written out by hand instead of being derived, so a changed data type or count
    // shows up as a different sum. Only the listed types are checked; 71 and 75, whose names the
    // last test reads, are not among them.
    const Case cases[] = {
        {1, 12},   {2, 10},   {3, 14},   {4, 16},   {5, 32},   {6, 36},   {7, 10},   {8, 44},
        {9, 14},   {10, 36},  {11, 3},   {12, 6},   {13, 3},   {14, 5},   {15, 7},   {16, 10},
        {17, 7},   {18, 9},   {19, 4},   {20, 8},   {21, 10},  {22, 10},  {23, 4},   {24, 28},
        {25, 10},  {26, 10},  {27, 16},  {28, 10},  {29, 6},   {30, 26},  {31, 6},   {32, 20},
        {33, 8},   {34, 12},  {35, 6},   {36, 10},  {37, 8},   {38, 6},   {39, 2},   {40, 2},
        {41, 3},   {42, 14},  {43, 12},  {44, 12},  {45, 16},  {46, 10},  {47, 8},   {48, 22},
        {49, 4},   {50, 6},   {51, 2},   {52, 2},   {53, 12},  {54, 2},   {55, 2},   {56, 2},
        {57, 2},   {58, 14},  {59, 2},   {60, 8},   {61, 8},   {62, 16},  {63, 6},   {64, 10},
        {65, 4},   {66, 8},   {67, 8},   {68, 12},  {69, 8},   {70, 12},  {73, 8},   {74, 12},
        {80, 20},  {81, 20},  {82, 34},  {83, 48},  {84, 26},  {85, 36},  {86, 36},  {87, 16},
        {88, 8},   {89, 8},   {90, 28},  {91, 36},  {92, 44},  {93, 28},  {94, 28},  {95, 36},
        {96, 36},  {97, 18},  {98, 24},  {99, 8},   {151, 14}, {152, 22}, {153, 44}, {154, 24},
        {155, 6},  {156, 20}, {157, 22}, {158, 4},  {159, 4},  {161, 10}, {162, 6},  {166, 20},
        {167, 12}, {168, 2},  {173, 26}, {174, 16}, {175, 50},
    };
    // Relies on the numbering of the data types: those up to kTypeToken are the two-byte operands.
    auto pinBytes = [](uint32_t dataType) { return dataType <= kTypeToken ? 2 : 4; };
    // The constant is stored at its own width, which differs from the operand width: a word takes
    // 2 bytes here but 4 as a pin.
    auto constantBytes = [](uint32_t dataType)
    {
        if (dataType == kTypeWord || dataType == kTypeUnsignedWord)
            return 2;
        return dataType == kTypeUnsigned32 ? 4 : 1;
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        const SModeleLogique& m = Model(c.type);
        // For the counter, type 5: three bit inputs give 6, the outputs 2 + 4 + 4 = 10, the
        // setpoint 4, the variables 2 + 2 + 4 = 8 and the parameter block 4, which makes 32.
        int length = 0;
        for (int i = 0; i < m.inputCount; ++i)
            length += pinBytes(m.inputs[i].dataType);
        for (int i = 0; i < m.outputCount; ++i)
            length += pinBytes(m.outputs[i].dataType);
        // A setpoint counts 4 bytes whatever its data type.
        length += 4 * m.setpointCount;
        for (int i = 0; i < m.variableCount; ++i)
            length += pinBytes(m.variables[i].dataType);
        // The block is counted once, however many parameters it holds.
        if (m.paramCount > 0)
            length += 4;
        if (m.constantInit != 0)
        {
            // Exactly one output or variable has to exist, otherwise the choice of data type below
            // would be ambiguous. Type 11 has length 3, a two-byte operand and a one-byte
            // constant; type 14 has 5, from 4 and 1.
            ASSERT_EQ(m.outputCount + m.variableCount, 1);
            length +=
                constantBytes(m.outputCount == 1 ? m.outputs[0].dataType : m.variables[0].dataType);
        }
        EXPECT_EQ(length, c.length);
    }
}

// The names are compared character by character, including trailing spaces and repeated names, so
// tidying one of them in the descriptions fails here.
TEST_F(BuiltinDescriptionsTest, NamedQuirksOfTheDescriptionsAreKept)
{
    EXPECT_STREQ(Model(53).name, "IN_BT_B") << "the backlight repeats the name of key B";
    EXPECT_STREQ(Model(53).inputs[0].name, "I1L_RETROECLAIRAGE");
    EXPECT_STREQ(Model(52).outputs[0].name, "O1R_BOUTON B");
    EXPECT_STREQ(Model(75).name, "INIT_VI_CONST_JETON");
    EXPECT_STREQ(Model(71).name, "INIT_S_VAR_JETON");
    EXPECT_STREQ(Model(93).inputs[2].name, "I3L_VALEUR CONSIGNE MARCHE ");
    EXPECT_STREQ(Model(175).outputs[2].name, "O5R_NUMT1 ");
    // The second input bears the number 3, so a pin's index cannot be worked out from its code.
    EXPECT_STREQ(Model(58).inputs[1].name, "I3L_VOIE A");
    EXPECT_STREQ(Model(92).outputs[3].name, "O4R_VALEUR COURANTE NOMBRE/DUREE CYCLES x 0.1 S");
    // With its terminator this name needs a field of at least 48 bytes.
    EXPECT_EQ(std::strlen(Model(92).outputs[3].name), 47u) << "the longest output name";
    EXPECT_STREQ(Model(64).params[0].name, "P1");
    EXPECT_STREQ(Model(98).params[87].name, "P88");
    // The default is the character code of a space, 32, stored as a number.
    EXPECT_EQ(Model(98).params[3].defaultValue, ' ');
    EXPECT_EQ(Model(98).params[75].defaultValue, 128);
    EXPECT_EQ(Model(98).params[76].defaultValue, 255);
    EXPECT_EQ(Model(98).params[77].defaultValue, 20);
}
