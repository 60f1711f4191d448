// Guards the lookups the parameter pages make in a block's record: a retention entry found
// anywhere in a name, the stored sense of retention (0 retained, 1 reset), a setpoint found by
// the first three characters of its key only at the start of a name, and -1 for what is absent.

#include "ihm/params/logic/IhmParamLookups.h"
#include "ihm/params/logic/IhmParamTabTitles.h"
#include "ihm/params/logic/IhmSpinSteps.h"

#include "app/CBaseRessources.h"
#include "app/CLanguageModule.h"

#include "ParamRecord.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Checks the lookups, the spin button steps and the tab titles mainly through tables of cases,
// each run in a loop with SCOPED_TRACE naming the failing row. Records come from ParamRecord,
// which fills the first slots in the order written and leaves the others zero, so a position in
// the braces is the index a lookup returns. The tests that write to a record also read a
// neighbouring entry or a missing name, to show that nothing else was touched. Only the range
// label test needs language resources, which it loads itself.
struct SLookupCase
{
    const char* name;
    std::initializer_list<FCTMET_DES_VALEUR> params;
    int retentive;    ///< IhmParamFindRetentive
    bool isRetentive; ///< IhmParamIsRetentive
    int lock;         ///< IhmParamFindLockIhm
};

// Value 7 still counts as retained, since 1 alone means reset, but a block without the entry is
// not retained. In the last case a null name at index 1 ends the search, so the matching entry at
// index 2 is not found.
const SLookupCase kLookupCases[] = {
    {"inside a name", {{"P1", 5}, {"P2_RECUP_COUPURE_SECT_X", 0}, {"P3_LOCKIHM", 1}}, 1, true, 2},
    {"value 1 resets", {{"RECUP_COUPURE_SECT", 1}}, 0, false, -1},
    {"any other value retains", {{"RECUP_COUPURE_SECT", 7}}, 0, true, -1},
    {"the first of two", {{"A_LOCKIHM", 0}, {"B_LOCKIHM", 0}}, -1, false, 0},
    {"missing names", {{"P1", 0}, {"RECUP_COUPURE", 0}, {"LOCK_IHM", 0}}, -1, false, -1},
    {"nothing past the end of the list",
     {{"P1", 0}, {nullptr, 0}, {"RECUP_COUPURE_SECT", 0}},
     -1,
     false,
     -1},
};

TEST(IhmParamLookups, RetentionAndLockEntries)
{
    for (const SLookupCase& c : kLookupCases)
    {
        SCOPED_TRACE(c.name);
        auto record = ParamRecord(c.params);
        EXPECT_EQ(IhmParamFindRetentive(*record), c.retentive);
        EXPECT_EQ(IhmParamIsRetentive(*record), c.isRetentive);
        EXPECT_EQ(IhmParamFindLockIhm(*record), c.lock);
    }
}

TEST(IhmParamLookups, RetentiveIsStoredAsZero)
{
    auto record = ParamRecord({{"P1", 9}, {"P2_RECUP_COUPURE_SECT", 1}});
    // The setter returns the index of the entry it wrote, here 1, or -1 when the block has no such
    // entry; in that case the record is left as it was.
    EXPECT_EQ(IhmParamSetRetentive(*record, true), 1);
    EXPECT_EQ(record->params[1].value, 0);
    EXPECT_TRUE(IhmParamIsRetentive(*record));
    EXPECT_EQ(IhmParamSetRetentive(*record, false), 1);
    EXPECT_EQ(record->params[1].value, 1);
    EXPECT_FALSE(IhmParamIsRetentive(*record));
    EXPECT_EQ(record->params[0].value, 9);

    auto none = ParamRecord({{"P1", 9}});
    EXPECT_EQ(IhmParamSetRetentive(*none, true), -1);
    EXPECT_EQ(none->params[0].value, 9);
}

TEST(IhmParamLookups, WholeListOfParametersIsSearched)
{
    auto record = std::make_unique<FCTMET_DES_PARAM>();
    // Every slot gets a non-null name first, because a null name ends the search and the entry in
    // the last slot would never be reached.
    for (auto& row : record->params)
    {
        row = {"P", 0};
    }
    record->params[kBlocMaxParams - 1] = {"LAST_RECUP_COUPURE_SECT", 0};
    EXPECT_EQ(IhmParamFindRetentive(*record), kBlocMaxParams - 1);
}

struct SSetpointCase
{
    const char* name;
    const char* key;
    std::initializer_list<FCTMET_DES_VALEUR> setpoints;
    int index;
    int value;
};

// O2R_PS1 is cut to O2R, which matches O2R_X but not XO2R or AO2R_X. The key O2Q passes over O2R
// and stops at O2Q_Z. A key of two characters finds nothing, even where a name equals it exactly.
// When nothing is found, both the index and the value are -1, so a stored -1 looks the same as a
// missing setpoint.
const SSetpointCase kSetpointCases[] = {
    {"the three letters alone", "O2R_PS1", {{"XO2R", 1}, {"O2R", 22}}, 1, 22},
    {"a name beginning with them", "O2R_PS1", {{"O2R_X", 33}}, 0, 33},
    {"not inside a name", "O2R_PS1", {{"XO2R", 1}, {"AO2R_X", 2}}, -1, -1},
    {"only the first three characters count", "O2Q", {{"O2R", 1}, {"O2Q_Z", 4}}, 1, 4},
    {"a key shorter than three", "O2", {{"O2", 1}}, -1, -1},
    {"a null name ends the list", "P1", {{"A", 0}, {nullptr, 0}, {"P1_", 5}}, -1, -1},
    {"empty list", "O2R", {}, -1, -1},
};

TEST(IhmParamLookups, SetpointByTheFirstThreeCharacters)
{
    for (const SSetpointCase& c : kSetpointCases)
    {
        SCOPED_TRACE(c.name);
        auto record = ParamRecord({}, c.setpoints);
        EXPECT_EQ(IhmParamFindSetpoint(c.key, record->setpoints), c.index);
        EXPECT_EQ(IhmParamGetSetpointValue(c.key, record->setpoints), c.value);
    }
}

TEST(IhmParamLookups, ExactNamesAndSignedWordSetpoints)
{
    // P1_X stands before P1 so that a search by prefix would stop at index 0 instead of 1.
    // Setpoints are read from their low 16 bits as signed: 0x18000 keeps 0x8000, which is -32768,
    // and 0xFFFF is -1.
    auto record =
        ParamRecord({{"P1_X", 1}, {"P1", 2}, {"p2", 3}}, {{"O2R_A", 0x18000}, {"O4R_B", 0xFFFF}});
    EXPECT_EQ(IhmParamFindName(*record, "P1"), 1) << "the whole name, not its start";
    EXPECT_EQ(IhmParamValue(*record, "P1"), 2);
    EXPECT_EQ(IhmParamValue(*record, "P2"), std::nullopt) << "case counts";
    // Only p2 exists, so writing P2 finds no entry: none is added and the 3 stays.
    IhmParamSetValue(*record, "P2", 9);
    EXPECT_EQ(record->params[2].value, 3);
    IhmParamSetValue(*record, "P1", 9);
    EXPECT_EQ(record->params[1].value, 9);

    EXPECT_EQ(IhmParamSetpoint16(*record, "O2R_PS1"), -32768);
    EXPECT_EQ(IhmParamSetpoint16(*record, "O6R_PS3"), std::nullopt);
    int field = 12;
    // The field keeps its former 12 both for a stored -1 and for a missing setpoint, so a caller
    // must set its default before loading.
    IhmParamLoadSetpoint16(*record, "O4R_PS2", field);
    EXPECT_EQ(field, 12) << "0xFFFF is -1, which is ignored";
    IhmParamLoadSetpoint16(*record, "O6R_PS3", field);
    EXPECT_EQ(field, 12);
    IhmParamLoadSetpoint16(*record, "O2R_PS1", field);
    EXPECT_EQ(field, -32768);
    // 32768 is 0x8000 in 16 bits and is stored with its sign, hence -32768 in the wider value
    // field.
    IhmParamSetSetpoint16(*record, "O4R_PS2", 32768);
    EXPECT_EQ(record->setpoints[1].value, -32768);

    record->locked = 1;
    EXPECT_FALSE(IhmParamModificationAllowed(*record));
    // Only 1 forbids modification; 2 allows it, so locked must not be tested as a plain true or
    // false. The setter writes only 1 or 0, and a former 2 is not restored.
    record->locked = 2;
    EXPECT_TRUE(IhmParamModificationAllowed(*record));
    IhmParamSetModificationAllowed(*record, false);
    EXPECT_EQ(record->locked, 1);
    IhmParamSetModificationAllowed(*record, true);
    EXPECT_EQ(record->locked, 0);
}

TEST(IhmSpinSteps, StepFollowsTheHoldTime)
{
    // Each threshold belongs to the larger step: 999 still gives 1 and 1000 gives 10. Past 6000
    // the step stays at 500 however long the button is held.
    const struct
    {
        long held;
        int step;
    } cases[] = {{0, 1},      {999, 1},    {1000, 10},  {3999, 10},
                 {4000, 100}, {5999, 100}, {6000, 500}, {60000, 500}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.held);
        EXPECT_EQ(IhmSpinStepAfter(c.held), c.step);
    }
}

TEST(IhmSpinSteps, ForcingDialogStepsSooner)
{
    // With the forcing table the step of 100 starts at 3000 instead of 4000, and 5000 gives 1000,
    // a step the default table does not reach.
    const struct
    {
        long held;
        int step;
    } cases[] = {{0, 1}, {1000, 10}, {2999, 10}, {3000, 100}, {5000, 1000}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.held);
        EXPECT_EQ(IhmSpinStepAfter(c.held, kIhmForcingSpinSteps), c.step);
    }
}

TEST(IhmSpinSteps, RangeLabel)
{
    g_Ressources.SetLanguage(0);
    // The texts of language 0 are installed in the global g_Ressources before a label is asked
    // for, and they stay there after the test.
    g_Ressources.SetModule(CLanguageModule::Load(std::string(J9_SOURCE_DIR) + "/data/", 0));
    EXPECT_EQ(IhmSpinRangeLabel(-32768, 32767), "(-32768...32767)");
    EXPECT_EQ(IhmSpinRangeLabel(1, 30), "(1...30)");
}

struct STitleCase
{
    const char* name;
    unsigned firstTab;
    std::vector<EIhmTabPage> pages;
    std::vector<unsigned> titles;
};

using P = EIhmTabPage;

// The title depends on position as well as kind. After 34000, plain pages take 34005, then 34142,
// then 0, which keeps the caption the tab already has. A time switch gets 36178 in third place but
// plain 34005 in second. A message type page takes 41510 and moves 34005 on to the page after it.
// With a first tab of 34005 no common title is added.
const STitleCase kTitleCases[] = {
    {"common alone", 0, {P::kOther}, {34000}},
    {"common and one page", 0, {P::kOther, P::kOther}, {34000, 34005}},
    {"fourth tab keeps its caption",
     0,
     {P::kOther, P::kOther, P::kOther, P::kOther},
     {34000, 34005, 34142, 0}},
    {"a time switch third", 0, {P::kOther, P::kOther, P::kTimeSwitch}, {34000, 34005, 36178}},
    {"a time switch second is a page", 0, {P::kOther, P::kTimeSwitch}, {34000, 34005}},
    {"message type and message",
     0,
     {P::kOther, P::kLdN7ComType, P::kLdN7Com},
     {34000, 41510, 34005}},
    {"pages alone", 34005, {P::kOther}, {34005}},
    {"no tab", 0, {}, {}},
};

TEST(IhmParamTabTitles, ByPageKind)
{
    for (const STitleCase& c : kTitleCases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IhmParamTabTitleIds(c.firstTab, c.pages), c.titles);
    }
}

} // namespace
