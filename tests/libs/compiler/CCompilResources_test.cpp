// Guards the resource and cycle-time check: statuses against the limits, program sizes counted
// in controller bytes (never in slots), the seven sizes written only when everything fits, the
// time switch's cost per event and date without reading past its parameters, the cycle time
// available computed signed, the user block-type capacity, and the check skipped for a
// controller that asks for none.
#include "CompilResourceTest.h"
#include "libs/compiler/CCompilModels.h"
#include "libs/compiler/CCompilResources.h"

#include <cstring>
#include <string>
#include <vector>

namespace
{
using ResourceTest = CompilResourceTest;

/// The on-delay program's sizes with the fixture's operand sizes (bit 1, word 2, setpoint 3,
/// internal bit 4, internal word 5), worked out from its golden image:
/// cyclic: IN_TOR 3 + 1 + 3, DELAY 3 + 2x1 + 1 + 2x2 + 2x3 + 4 + 2x5 + 3, OUT_TOR 3 + 1 + 3,
///   end 1 = 7 + 33 + 7 + 1 = 48;
/// init: two INIT_CONST_A 3 + 1 + 1, INIT_CONST_M_C 3 + 4 + 3 + 1, two INIT_CONST_M_D
///   3 + 5 + 3 + 1, INIT_CONST_M_A 3 + 1 + 3 + 1, two INIT_CONST_M_B 3 + 2 + 3 + 2, end 1
///   = 10 + 11 + 24 + 8 + 20 + 1 = 74;
/// then setpoint bytes 8, output bits 3, output word bytes 4, internal bits 1, internal bytes 2.
const uint16_t kOnDelaySizes[7] = {48, 74, 8, 3, 4, 1, 2};

std::vector<uint16_t> ImageSizes(const SProgImageHeader& h)
{
    return {h.cyclicSize,      h.initSize,     h.setpointBytes,    h.outputBits,
            h.outputWordBytes, h.internalBits, h.internalWordBytes};
}
} // namespace

TEST(ResourceStatus, UsedAgainstALimitOf100)
{
    struct Case
    {
        uint32_t used;
        uint32_t limit;
        uint32_t status;
    };
    const Case cases[] = {
        {95, 100, 2}, {80, 100, 1}, {105, 100, 3}, {150, 100, 4}, {100, 100, 2},
        {90, 100, 1}, {91, 100, 2}, {110, 100, 3}, {111, 100, 3}, {112, 100, 4},
        {0, 0, 2},    {1, 0, 4},    {0, 5, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.used) + " of " + std::to_string(c.limit));
        EXPECT_EQ(ResourceStatus(c.used, c.limit), c.status);
    }
}

TEST_F(ResourceTest, AProgramThatFitsGetsItsSizesInBothHeaders)
{
    AddPerf({{35, 10}, {6, 20}, {38, 30}});
    BuildOnDelay();
    ASSERT_EQ(Compile(COMPIL_VERIFIE), COMPIL_OK);
    ASSERT_EQ(Compile(COMPIL_FBD_SANS_VERIF), COMPIL_OK);
    const SCompilRapport& r = *m_report;
    const std::vector<uint32_t> fields = {
        r.setpointStatus,    r.setpointBytes,   r.setpointLimit,   r.bitStatus,
        r.outputBits,        r.outputBitLimit,  r.internalBits,    r.internalBitLimit,
        r.wordStatus,        r.outputWordBytes, r.outputWordLimit, r.internalWordBytes,
        r.internalWordLimit, r.programStatus,   r.cyclicSize,      r.cyclicLimit,
        r.initSize,          r.initLimit,       r.userTypeStatus,  r.userTypeSlots,
        r.userTypeCapacity,  r.cycleStatus,     r.cycleCost,       r.cycleAvailable,
        r.baseCycleMs};
    // Cost 10 + 20 + 30; available 2 x 10 ms x 1000 - 500. No user type: 0 of 10 slots.
    const std::vector<uint32_t> expected = {1, 8,   100, 1,   3,  100,   1,    100, 1,
                                            4, 100, 2,   100, 1,  48,    1000, 74,  1000,
                                            1, 0,   10,  1,   60, 19500, 10};
    EXPECT_EQ(fields, expected);
    const std::vector<uint16_t> sizes(std::begin(kOnDelaySizes), std::end(kOnDelaySizes));
    EXPECT_EQ(ImageSizes(m_image->header), sizes);
    const uint16_t* diagramSizes = m_diagram->Diagram().programSizes;
    EXPECT_EQ(std::vector<uint16_t>(diagramSizes, diagramSizes + 7), sizes);
}

TEST_F(ResourceTest, AnAreaOverItsLimitGives90WithTheImageWholeAndNoSizes)
{
    AddPerf({{35, 10}, {6, 20}, {38, 30}});
    BuildOnDelay();
    // Internal words: 2 bytes used of 1 (status 4) while the output words fit: the pair takes
    // the internal status.
    m_controller->byteVariables.count = 1;
    EXPECT_EQ(Compile(COMPIL_FBD_SIMPLE), COMPIL_ERR_PERFORMANCES);
    EXPECT_EQ(m_report->wordStatus, 4u);
    EXPECT_EQ(m_image->cyclic[0], 35u);
    EXPECT_EQ(m_image->header.cyclicSize, 0);
    EXPECT_EQ(m_diagram->Diagram().programSizes[0], 0);
}

TEST_F(ResourceTest, FbdWithoutPerformanceKeyGives90WithTheCycleNotEvaluated)
{
    m_controller->perfTableNumber = 0;
    BuildOnDelay();
    EXPECT_EQ(Compile(COMPIL_FBD_SIMPLE), COMPIL_ERR_PERFORMANCES);
    EXPECT_EQ(m_report->cycleStatus, 0u);
    EXPECT_EQ(m_report->cycleCost, 0u);
    EXPECT_EQ(m_report->cycleAvailable, 0u);
    // Everything else fits, so the sizes are written all the same.
    EXPECT_EQ(m_image->header.cyclicSize, kOnDelaySizes[0]);
}

TEST_F(ResourceTest, IdentificationZeroSkipsTheCheck)
{
    m_controller->modelKey = 0;
    m_controller->parameters.count = 1; // would be far over
    BuildOnDelay();
    m_diagram->Diagram().programSizes[0] = 0x1234;
    EXPECT_EQ(Compile(COMPIL_FBD_SIMPLE), COMPIL_OK);
    EXPECT_EQ(m_report->setpointBytes, 0u);
    EXPECT_EQ(m_report->setpointStatus, 0u);
    EXPECT_EQ(m_image->header.cyclicSize, 0);
    EXPECT_EQ(m_diagram->Diagram().programSizes[0], 0x1234);
}

TEST_F(ResourceTest, ATimeSwitchCostsItsEntryTimesItsEventsAndDates)
{
    AddPerf({{29, 7}, {38, 11}});
    // 3 + 6 x 3 events + 5 x 2 dates = 31 parameters: the lock, the event count 3 at 1 and the
    // date count 2 at 2 + 6 x 3 = 20.
    std::vector<uint32_t> types(31, 7);
    types[0] = 1;
    std::vector<int32_t> values(31, 0);
    values[1] = 3;
    values[20] = 2;
    SBlocDiagramme& timeSwitch = Add(29, 1);
    SBlocDiagramme& output = Add(38, 2);
    m_diagram->SetOwnParamList(timeSwitch, types, values);
    Link(timeSwitch, 0, output, 0);
    EXPECT_EQ(Compile(COMPIL_FBD_SIMPLE), COMPIL_OK);
    EXPECT_EQ(m_report->cycleCost, 7u * 5 + 11);
    EXPECT_EQ(m_report->cycleStatus, 1u);
}

TEST_F(ResourceTest, ATimeSwitchWhoseDateCountLiesPastItsParametersIsNotEvaluated)
{
    AddPerf({{29, 7}, {38, 11}});
    std::vector<uint32_t> types(31, 7);
    std::vector<int32_t> values(31, 0);
    values[1] = 10; // the date count would be parameter 62
    SBlocDiagramme& timeSwitch = Add(29, 1);
    m_diagram->SetOwnParamList(timeSwitch, types, values);
    EXPECT_EQ(Compile(COMPIL_FBD_SIMPLE), COMPIL_ERR_PERFORMANCES);
    EXPECT_EQ(m_report->cycleCost, 0u);
    EXPECT_EQ(m_report->cycleStatus, 0u);
}

TEST_F(ResourceTest, AnOverheadAboveTheCycleLeavesNothingAvailable)
{
    AddPerf({{35, 10}, {6, 20}, {38, 30}});
    BuildOnDelay();
    auto extension = std::make_unique<SModeleExtension>();
    extension->unavailableCycle = 19000;
    SCompilArgs args;
    args.command = COMPIL_FBD_SIMPLE;
    args.diagram = &m_diagram->Diagram();
    args.controller = m_controller.get();
    args.extensions[1] = extension.get();
    args.image = m_image.get();
    args.report = m_report.get();
    args.interruptFlag = &m_interrupt;
    args.modLogModule = m_modLog;
    // 20000 - 500 - 19000 = 500 left for a cost of 60.
    EXPECT_EQ(CCompilateur(args).Run(), COMPIL_OK);
    EXPECT_EQ(m_report->cycleAvailable, 500u);
    // 20000 - 500 - 29000 is negative: nothing is available, not a wrapped-around plenty.
    extension->unavailableCycle = 29000;
    EXPECT_EQ(CCompilateur(args).Run(), COMPIL_ERR_PERFORMANCES);
    EXPECT_EQ(m_report->cycleAvailable, 0u);
    EXPECT_EQ(m_report->cycleStatus, 4u);
}

TEST_F(ResourceTest, UserBlockTypesTakeLibrarySlotsUpTo99Types)
{
    auto table = std::make_unique<SModelePerf>();
    table->tableNumber = kPerfTable;
    for (uint16_t i = 0; i < 100; ++i)
    {
        const auto type = static_cast<uint16_t>(191 + i);
        auto model = UserModel(type);
        Register(*model);
        SModelePerfEntry& entry = table->entries[table->entryCount++];
        entry.key = static_cast<int16_t>(type);
        entry.zero39 = 1;
        entry.value = 1;
    }
    AddPerfTable(*table);
    for (uint16_t i = 0; i < 99; ++i)
        Add(static_cast<uint16_t>(191 + i), static_cast<uint16_t>(1 + i));
    Add(191, 100); // a type met again counts once
    EXPECT_EQ(Compile(COMPIL_FBD_SIMPLE), COMPIL_ERR_PERFORMANCES);
    EXPECT_EQ(m_report->userTypeSlots, 99u);
    EXPECT_EQ(m_report->userTypeCapacity, 10u);
    EXPECT_EQ(m_report->userTypeStatus, 4u);

    Add(290, 101);
    EXPECT_EQ(Compile(COMPIL_FBD_SIMPLE), COMPIL_ERR_CAPACITE);
}

TEST_F(ResourceTest, AUserTypeWithoutPerformanceEntryGives10)
{
    AddPerf({{35, 10}});
    auto model = UserModel(191);
    Register(*model);
    Add(191, 1);
    EXPECT_EQ(Compile(COMPIL_FBD_SIMPLE), COMPIL_ERR_MODELE_LOGIQUE);
}

TEST_F(ResourceTest, CheckThenGenerateGivesTheImageOfTheOneCallCommand)
{
    AddPerf({{35, 10}, {6, 20}, {38, 30}});
    BuildOnDelay();
    ASSERT_EQ(Compile(COMPIL_VERIFIE), COMPIL_OK);
    ASSERT_EQ(Compile(COMPIL_FBD_SANS_VERIF), COMPIL_OK);
    auto checked = std::make_unique<SProgImage>();
    std::memcpy(static_cast<void*>(checked.get()), m_image.get(), sizeof(SProgImage));
    const SCompilRapport report = *m_report;
    std::memset(static_cast<void*>(m_image.get()), 0, sizeof(SProgImage));
    ASSERT_EQ(Compile(COMPIL_FBD_SIMPLE), COMPIL_OK);
    EXPECT_EQ(std::memcmp(checked.get(), m_image.get(), sizeof(SProgImage)), 0);
    EXPECT_EQ(std::memcmp(&report, m_report.get(), sizeof report), 0);
}

TEST_F(ResourceTest, GenerationWithoutRanksGives82BeforeAnyCheck)
{
    AddPerf({{35, 10}, {6, 20}, {38, 30}});
    BuildOnDelay();
    EXPECT_EQ(Compile(COMPIL_FBD_SANS_VERIF), COMPIL_ERR_RANG_GENERATION);
    EXPECT_EQ(m_report->setpointLimit, 0u);
}

TEST_F(ResourceTest, SizesAreCountedInBytesOrNotAtAll)
{
    auto twoOutputs = UserModel(191);
    twoOutputs->constantInit = 1;
    twoOutputs->outputCount = 2;
    twoOutputs->outputs[0].dataType = 2;
    twoOutputs->outputs[1].dataType = 2;
    Register(*twoOutputs);
    CCompilModels models(m_modLog);
    ASSERT_EQ(models.BindAll(), COMPIL_OK);
    const SModeleExtension* none[3] = {};
    CCompilResources resources(*m_controller, none, models, false);
    struct Case
    {
        const char* name;
        std::vector<uint32_t> slots;
        int result;
        uint32_t size;
    };
    const Case cases[] = {
        // INIT_CONST_B {12, 1, word 0, constant}: 3 + 2 + 2, then the end.
        {"word constant", {12, 1, 0, 0x1234, 0}, COMPIL_OK, 8},
        // GAIN {9, 2, enable bit 0, value, output word 0, parameters at 2}: 3 + 1 + value + 2
        // + 3, the value input a word operand, or a setpoint operand when it reads a setpoint.
        {"word input", {9, 2, 0, 4, 0, 2, 0}, COMPIL_OK, 3 + 1 + 2 + 2 + 3 + 1},
        {"setpoint input", {9, 2, 0, 0x8000, 0, 2, 0}, COMPIL_OK, 3 + 1 + 3 + 2 + 3 + 1},
        {"empty", {0}, COMPIL_OK, 1},
        {"unknown opcode", {12, 1, 0, 5, 0x7777, 1, 0}, COMPIL_ERR_MODELE_LOGIQUE, 0},
        {"constant of no single pin", {191, 1, 0, 1, 0, 0}, COMPIL_ERR_MODELE_LOGIQUE, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        uint32_t size = 99;
        EXPECT_EQ(resources.ProgramSize(c.slots, c.slots.size() - 1, size), c.result);
        EXPECT_EQ(size, c.size);
    }
}
