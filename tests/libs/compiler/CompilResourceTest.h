#pragma once

#include "CompilTestFixture.h"
#include "shared/SModelePerf.h"

#include <initializer_list>
#include <memory>

/// A compile test on a controller that asks for the resource check: every limit, operand size
/// and cycle figure set (operand sizes differ per area so that a mix-up shows), and a
/// performance table of the test's own registered in the logic model library.
class CompilResourceTest : public CompilTest
{
protected:
    struct SPerf
    {
        uint16_t type;
        int32_t cost;
        uint8_t slots = 0;
    };

    static constexpr uint8_t kPerfTable = 0xE7;

    void SetUp() override
    {
        CompilTest::SetUp();
        m_perf = reinterpret_cast<ModLogPerfEntry>(dlsym(m_modLog, "J9DC41_MODELE_PERF"));
        ASSERT_NE(m_perf, nullptr);
        SModeleControleur& c = *m_controller;
        c.modelKey = 0x0101;
        c.parameters = {100, 3};
        c.bitVariables = {100, 4};
        c.byteVariables = {100, 5};
        c.bitOutputs = {100, 1};
        c.byteOutputs = {100, 2};
        c.programSize = 1000;
        c.initProgramSize = 1000;
        c.librarySlotCount = 10;
        c.baseCycleMs = 10;
        c.unavailableCycle = 500;
        c.perfTableNumber = kPerfTable;
        m_diagram->Diagram().cycleFactor = 2;
    }

    void TearDown() override
    {
        if (m_perfAdded)
            m_perf(MODLOG_RETIRE_PERF, nullptr, nullptr, &kPerfTable, nullptr, nullptr, nullptr);
        CompilTest::TearDown();
    }

    /// Registers the controller's performance table with these entries.
    void AddPerf(std::initializer_list<SPerf> entries)
    {
        auto table = std::make_unique<SModelePerf>();
        table->tableNumber = kPerfTable;
        for (const SPerf& e : entries)
        {
            SModelePerfEntry& entry = table->entries[table->entryCount++];
            entry.key = static_cast<int16_t>(e.type);
            entry.zero39 = e.slots;
            entry.value = e.cost;
        }
        AddPerfTable(*table);
    }

    void AddPerfTable(const SModelePerf& table)
    {
        const int32_t size = kPerfTableSize;
        ASSERT_EQ(m_perf(MODLOG_AJOUTE_PERF, nullptr, nullptr, &kPerfTable, &size, &table, nullptr),
                  MODLOG_OK);
        m_perfAdded = true;
    }

    /// IN_TOR #1 -> DELAY #2 -> OUT_TOR #3, as in the golden on-delay image.
    void BuildOnDelay()
    {
        SBlocDiagramme& input = Add(35, 1);
        SBlocDiagramme& delay = Add(6, 2);
        SBlocDiagramme& output = Add(38, 3);
        input.params[0].value->programmed = 1;
        output.params[0].value->programmed = 1;
        delay.setpoints[0].setpoint->programmed = 50;
        Link(input, 0, delay, 0);
        Link(delay, 0, output, 0);
    }

    ModLogPerfEntry m_perf = nullptr;
    bool m_perfAdded = false;
};
