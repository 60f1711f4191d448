// Guards the copy of live values onto the diagram's ports: the change states the views redraw
// by (3/4, and 1/2 for an output in another state), a 16-bit word compared on its low half, a
// missing value or an output type not copied stopping every later copy of the call, a setpoint
// the user is editing kept through a refresh until the target holds it, the changes of one block
// per send, and the entry without a loader handle.
#include "libs/monitor/MonitorChanges.h"
#include "libs/monitor/MonitorValueCopy.h"
#include "shared/MonitorEntry.h"
#include "shared/SFaceAvant.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

namespace
{

// Builds a diagram of two blocks, each with one output, one setpoint and one parameter, for the
// tests to set up and inspect. Copies run from the target's value arrays, indexed by a port's
// address, onto the ports, and leave a state there that tells whether the value changed.
// Collection runs the other way and gathers the pending changes of one block into a list to send.
// The last test reaches the same copies through the library's exported entry.
struct SBlocks
{
    std::array<std::unique_ptr<SBlocDiagramme>, 2> records{std::make_unique<SBlocDiagramme>(),
                                                           std::make_unique<SBlocDiagramme>()};
    // Slots other than 3 and 4 stay null, so each pass over the table also has to step over empty
    // entries.
    std::array<SBlocDiagramme*, kMonitorBlockCount> table{};
    std::array<SBlocLiens, 2> outputs{};
    std::array<SBlocLiensConsigne, 2> setpoints{};
    std::array<SBlocValeur, 2> params{};

    SBlocks()
    {
        for (int b = 0; b < 2; ++b)
        {
            SBlocDiagramme& r = *records[b];
            r.outputCount = 1;
            // The records point into this object's own arrays. Moving it would leave them aimed at
            // the old place, so build it where it is used.
            r.outputs[0].links = &outputs[b];
            r.setpointCount = 1;
            r.setpoints[0].setpoint = &setpoints[b];
            r.setpoints[0].dataType = 8;
            r.paramCount = 1;
            r.params[0].value = &params[b];
            r.params[0].dataType = 7;
            table[static_cast<std::size_t>(3 + b)] = &r;
        }
    }
};

TEST(MonitorValueCopy, OutputChangeStates)
{
    struct Case
    {
        const char* what;
        uint32_t type;
        // The state before the copy picks the pair of results: from 3 or 4 a copy gives 3 for
        // changed and 4 for same, from 1 or 2 it gives 1 and 2.
        int32_t state;
        int32_t current;
        uint32_t value;
        bool valid;
        int result;
        int32_t valueAfter;
        int32_t stateAfter;
    };
    // In the 16-bit case the port holds 0x0001FFFF and the target 0xFFFF. The low halves are
    // equal, so the state is 4 and the stored value keeps its upper half. From state 0 the first
    // copy only moves the state to 4: the target's 1 is not taken and the value stays 0.
    const Case cases[] = {
        {"changed bit", 2, 4, 0, 1, true, 0, 1, 3},
        {"same bit", 3, 3, 1, 1, true, 0, 1, 4},
        {"state 0 only becomes unchanged", 2, 0, 0, 1, true, 0, 0, 4},
        {"other state changed", 2, 2, 0, 1, true, 0, 1, 1},
        {"other state same", 2, 1, 1, 1, true, 0, 1, 2},
        {"16-bit word on its low half", 5, 4, 0x0001FFFF, 0xFFFF, true, 0, 0x0001FFFF, 4},
        {"32-bit word", 9, 4, 0, 7, true, 0, 7, 3},
        {"missing bit", 2, 4, 0, 1, false, MONITOR_ERR_VALEUR, 0, 4},
        {"type not copied", 1, 4, 0, 1, true, MONITOR_ERR_VALEUR, 0, 4},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        SBlocks blocks;
        // Leaving only the first block's output makes the result code belong to the case alone.
        blocks.records[1]->outputCount = 0;
        blocks.records[0]->outputs[0].dataType = c.type;
        blocks.outputs[0] = {};
        blocks.outputs[0].address = 7;
        blocks.outputs[0].value = c.current;
        blocks.outputs[0].forceState = c.state;
        auto values = std::make_unique<SValeursCible>();
        // In this test types up to 3 get their value in the bit arrays and the others in the word
        // arrays, both at the port's address 7. Type 1 fails although its value is marked valid.
        const bool bit = c.type <= 3;
        (bit ? values->bitValues : values->wordValues)[7] = c.value;
        (bit ? values->bitValid : values->wordValid)[7] = c.valid ? 1 : 0;
        EXPECT_EQ(CopyMonitorValues(blocks.table.data(), *values, MonitorCopy::Outputs), c.result);
        EXPECT_EQ(blocks.outputs[0].value, c.valueAfter);
        EXPECT_EQ(blocks.outputs[0].forceState, c.stateAfter);
    }
}

TEST(MonitorValueCopy, AnOutputNotCopiedStopsTheLaterValuesButStatesAreWritten)
{
    SBlocks blocks;
    blocks.records[0]->outputs[0].dataType = 1;
    blocks.records[1]->outputs[0].dataType = 2;
    blocks.outputs[1].address = 2;
    blocks.outputs[1].forceState = 4;
    blocks.setpoints[1] = {};
    blocks.setpoints[1].address = 4;
    blocks.setpoints[1].forceState = 4;
    auto values = std::make_unique<SValeursCible>();
    // The second block's values are valid and differ from what its ports hold, so only the failure
    // in the first block explains why they are not taken. Otherwise the output would become 1 with
    // state 3.
    values->bitValues[2] = 1;
    values->bitValid[2] = 1;
    values->paramValues[4] = 9;
    values->paramValid[4] = 1;
    EXPECT_EQ(CopyMonitorValues(blocks.table.data(), *values, MonitorCopy::All),
              MONITOR_ERR_VALEUR);
    EXPECT_EQ(blocks.outputs[1].value, 0);
    EXPECT_EQ(blocks.outputs[1].forceState, 4);
    EXPECT_EQ(blocks.setpoints[1].live, 0);
    EXPECT_EQ(blocks.setpoints[1].forceState, 4);
}

TEST(MonitorValueCopy, AnEditedSetpointIsKeptUntilTheTargetHoldsIt)
{
    SBlocks blocks;
    // The outputs have no copied type, and a failure there would stop the setpoint copy before it
    // began.
    blocks.records[0]->outputCount = 0;
    blocks.records[1]->outputCount = 0;
    SBlocLiensConsigne& setpoint = blocks.setpoints[0];
    setpoint.address = 10;
    setpoint.programmed = 50;
    setpoint.live = 60; // the user's edit, not sent yet
    setpoint.forceState = 3;
    auto values = std::make_unique<SValeursCible>();
    // The target still holds the programmed 50, so the difference from the live 60 is the user's
    // edit and not a change on the target. The edit and its state 3 survive the refresh.
    values->paramValues[10] = 50;
    values->paramValid[10] = 1;
    values->paramValid[0] = 1; // the other ports' reference
    ASSERT_EQ(CopyMonitorValues(blocks.table.data(), *values, MonitorCopy::All), MONITOR_OK);
    EXPECT_EQ(setpoint.live, 60);
    EXPECT_EQ(setpoint.forceState, 3);

    // Sent: the target holds it, and the next refresh finds it so.
    values->paramValues[10] = 60;
    ASSERT_EQ(CopyMonitorValues(blocks.table.data(), *values, MonitorCopy::All), MONITOR_OK);
    EXPECT_EQ(setpoint.live, 60);
    EXPECT_EQ(setpoint.forceState, 4);

    // A change on the target side is taken, live and programmed alike.
    values->paramValues[10] = 70;
    ASSERT_EQ(CopyMonitorValues(blocks.table.data(), *values, MonitorCopy::All), MONITOR_OK);
    EXPECT_EQ(setpoint.live, 70);
    EXPECT_EQ(setpoint.programmed, 70);
    EXPECT_EQ(setpoint.forceState, 3);
    // Command 3 takes the programmed value without comparing.
    values->paramValues[10] = 80;
    ASSERT_EQ(CopyMonitorValues(blocks.table.data(), *values, MonitorCopy::Programmed), MONITOR_OK);
    EXPECT_EQ(setpoint.programmed, 80);
    EXPECT_EQ(setpoint.live, 70);
}

TEST(MonitorChanges, OneBlockPerSend)
{
    SBlocks blocks;
    // This parameter is to go out as value 11 under reference 20, and the second block's as 12
    // under 21.
    blocks.params[0] = {1, 11, 3, 20, 0};
    blocks.params[1] = {1, 12, 3, 21, 0};
    blocks.setpoints[1].forceState = 3;
    blocks.setpoints[1].address = 30;
    blocks.setpoints[1].live = 300;
    auto changes = std::make_unique<SModifsCible>();
    CollectMonitorChanges(blocks.table.data(), *changes);
    // Both blocks have changes waiting, but only the first block's single one is collected.
    ASSERT_EQ(changes->count, 1);
    EXPECT_EQ(changes->entries[0].dataType, 7u);
    EXPECT_EQ(changes->entries[0].reference, 20);
    EXPECT_EQ(changes->entries[0].value, 11u);
    // The target took it: the first block's parameter is unchanged now.
    blocks.params[0].state = 4;
    // The list is rebuilt, not extended: the earlier entry is gone and the second block's two
    // changes take its place.
    CollectMonitorChanges(blocks.table.data(), *changes);
    ASSERT_EQ(changes->count, 2);
    EXPECT_EQ(changes->entries[0].reference, 30); // setpoint outputs first
    EXPECT_EQ(changes->entries[1].reference, 21);
}

TEST(MonitorEntry, WithoutALoaderHandleOnlyTheCopiesWork)
{
    void* library = dlopen((std::string(J9_PROGRAM_DIR) + "/" + kMonitorFileName).c_str(),
                           RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    const auto entry = reinterpret_cast<MonitorEntry>(dlsym(library, "J9DC43_MONITOR"));
    ASSERT_NE(entry, nullptr);
    SBlocks blocks;
    auto values = std::make_unique<SValeursCible>();
    SFaceAvant panel{};
    SVersionDll version{};
    EXPECT_EQ(entry(0, MONITOR_VERSION, &version, nullptr, nullptr, nullptr, nullptr, nullptr,
                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
              MONITOR_OK);
    EXPECT_EQ(version.module, 43);
    EXPECT_EQ(version.major, 0);
    EXPECT_EQ(version.minor, 1);
    const auto call = [&](int command)
    {
        return entry(0, command, nullptr, blocks.table.data(), &panel, values.get(), nullptr,
                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    };
    // Sending changes and refreshing the front panel need the loader handle, which is 0 here, so
    // both report the missing library.
    EXPECT_EQ(call(MONITOR_ENVOIE_MODIFS), MONITOR_ERR_DLL);
    EXPECT_EQ(call(MONITOR_MAJ_FACE_AVANT), MONITOR_ERR_DLL);
    // The ports all keep address 0, so a copied output type and valid flags at index 0 are enough
    // for the copies to succeed. Without them the calls would give MONITOR_ERR_VALEUR.
    blocks.records[0]->outputs[0].dataType = 2;
    blocks.records[1]->outputs[0].dataType = 2;
    values->bitValid[0] = 1;
    values->paramValid[0] = 1;
    EXPECT_EQ(call(MONITOR_MAJ_SORTIES), MONITOR_OK);
    EXPECT_EQ(call(MONITOR_MAJ_TOUT), MONITOR_OK);
    EXPECT_EQ(call(MONITOR_MAJ_ENTREES), MONITOR_OK);
    EXPECT_EQ(call(MONITOR_RIEN), MONITOR_OK);
    // An unknown command has its own code, so a caller can tell it from a command that lacks the
    // loader handle.
    EXPECT_EQ(call(7), MONITOR_ERR_COMMANDE);
    // The entry pointer and the lambda using it are dead after this, so it must stay the last
    // step.
    dlclose(library);
}

} // namespace
