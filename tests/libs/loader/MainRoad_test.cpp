// Guards the main road of the workbench headless, through the real shared objects loaded by
// file name: a compiled FBD program (the compiler's golden image of an input, an on-delay and an
// output) and a compiled ladder program (a rung of contacts driving an output) are written to a
// controller over the pseudo-terminal, started, monitored and forced, their clock set and read,
// and read back, decompiled and compared; the same programs run on the simulator targets. The
// controller runs the simulator kernel behind its memory map, so a layout or a command that
// reaches the wrong place shows as an output that does not follow the program, a forcing
// without effect, or a compare that fails.
#include "CVirtualController.h"
#include "CVirtualKernelSlave.h"
#include "CompilGoldenImage.h"
#include "libs/interf/SInterfVariables.h"
#include "shared/ChargeurEntry.h"
#include "shared/CommEntry.h"
#include "shared/DecompilateurEntry.h"
#include "shared/ModLogEntries.h"
#include "shared/MonitorEntry.h"
#include "shared/SBlocDiagramme.h"
#include "shared/SDiagramme.h"
#include "shared/SFaceAvant.h"
#include "shared/SHorlogeCible.h"
#include "shared/SModifsCible.h"
#include "shared/SimuEntries.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{

struct Library
{
    void* handle = nullptr;
    explicit Library(const std::string& fileName)
        : handle(
              dlopen((std::string(J9_PROGRAM_DIR) + "/" + fileName).c_str(), RTLD_NOW | RTLD_LOCAL))
    {
    }
    ~Library()
    {
        if (handle != nullptr)
            dlclose(handle);
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
};

/// The records the decompiler allocates through the program's callbacks, freed at the end.
std::vector<void*> g_decompiled;

void* DecompiledAlloc(std::size_t size)
{
    void* block = std::calloc(1, size);
    g_decompiled.push_back(block);
    return block;
}

void DecompiledFree(void* block)
{
    std::erase(g_decompiled, block);
    std::free(block);
}

void FreeDecompiled()
{
    for (void* block : g_decompiled)
        std::free(block);
    g_decompiled.clear();
}

constexpr uint8_t kDelayOutputBit = 1; ///< the on-delay's output, read by the output block
constexpr uint16_t kOnDelaySetpoint = 1;

// The ladder program ld_contacts: Q1 = (I1 or I3) and I2, each input element's state at bits
// 2, 3, 4, Q1's state at bit 6; its retention parameter at byte 47 of the parameter area.
constexpr uint8_t kI1Bit = 2;
constexpr uint8_t kQ1Bit = 6;
constexpr uint16_t kQ1Retention = 0x2F;
constexpr uint8_t kI1 = 0b001, kI2 = 0b010, kI3 = 0b100;

struct SLadderCase
{
    const char* name;
    uint8_t inputs;
    int q1;
};
constexpr SLadderCase kLadderCases[] = {
    {"none", 0, 0},
    {"I1 alone", kI1, 0},
    {"I2 alone", kI2, 0},
    {"I1 and I2", kI1 | kI2, 1},
    {"I3 alone", kI3, 0},
    {"I3 and I2", kI3 | kI2, 1},
    {"I1 and I3", kI1 | kI3, 0},
    {"all", kI1 | kI2 | kI3, 1},
    {"none again", 0, 0},
};

class MainRoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(modLog.handle, nullptr) << dlerror();
        ASSERT_NE(comm.handle, nullptr) << dlerror();
        ASSERT_NE(loaderLibrary.handle, nullptr) << dlerror();
        ASSERT_NE(monitorLibrary.handle, nullptr) << dlerror();
        loader = reinterpret_cast<ChargeurEntry>(dlsym(loaderLibrary.handle, "J9DC46_CHARGEUR"));
        monitor = reinterpret_cast<MonitorEntry>(dlsym(monitorLibrary.handle, "J9DC43_MONITOR"));
        ASSERT_NE(loader, nullptr);
        ASSERT_NE(monitor, nullptr);

        model->littleEndian = 1;
        model->librarySlotCount = 16;
        model->parameters = {300, 2};
        model->bitOutputs = {64, 2};
        model->byteOutputs = {128, 2};
        model->bitVariables = {256, 2};
        model->byteVariables = {512, 2};
        model->programSize = 0x1000;
        model->initProgramSize = 0x1800;
        setup.littleEndian = true;
        setup.outputWordBase = 0x0400;
        setup.internalWordBase = 0x0600;
        device = std::make_unique<CVirtualController>(setup);
        ASSERT_TRUE(device->IsReady());
        slave = std::make_shared<CVirtualKernelSlave>(setup, *model, kernelBuild);
        device->SetSlave(1, slave);
        ASSERT_TRUE(SetLienCommPort(link, device->DevicePath()));

        std::string error;
        ASSERT_TRUE(
            ReadGoldenImage(std::string(J9_TEST_DATA_DIR) + "/compiler/" + golden, *image, error))
            << error;
    }

    int Loader(int command, uint8_t* buffer = nullptr, SProgImage* program = nullptr)
    {
        return loader(CHARGEUR_CIBLE_CONTROLEUR, command, buffer, nullptr, program, nullptr,
                      nullptr, nullptr, nullptr, nullptr, nullptr, values.get(), changes.get(),
                      header.data(), &clock, &link, model.get(), nullptr, modLog.handle, nullptr,
                      nullptr, comm.handle);
    }
    int Monitor(int command, SBlocDiagramme** blocks, SFaceAvant* panel = nullptr)
    {
        return monitor(CHARGEUR_CIBLE_CONTROLEUR, command, nullptr, blocks, panel, values.get(),
                       &link, model.get(), nullptr, modLog.handle, nullptr, nullptr,
                       loaderLibrary.handle, comm.handle);
    }
    void Tick(int ticks)
    {
        const auto lock = device->Lock();
        slave->Tick(ticks);
    }
    /// The slave's state is the line thread's too: read it under the device's lock.
    bool ProgramLoaded()
    {
        const auto lock = device->Lock();
        return slave->ProgramLoaded();
    }
    int Output1()
    {
        const auto lock = device->Lock();
        return slave->Outputs() & 1;
    }
    void SetInputs(uint8_t inputs)
    {
        const auto lock = device->Lock();
        slave->SetInputs(inputs);
    }
    /// A bit as the live values give it, -1 when it is not valid.
    int LiveBit(uint8_t bit)
    {
        if (Loader(CHARGEUR_LIT_VALEURS_SEULES) != CHARGEUR_OK)
            return -1;
        return values->bitValid[bit] != 0 ? static_cast<int>(values->bitValues[bit]) : -1;
    }
    /// The on-delay's output as the live values give it, -1 when it is not valid.
    int DelayOutput() { return LiveBit(kDelayOutputBit); }
    int ForceBit(uint8_t bit, uint8_t action, uint8_t value)
    {
        std::array<uint8_t, 6> request{0, action, 0, bit, 0, value};
        return Loader(CHARGEUR_FORCAGE, request.data());
    }
    int Force(uint8_t action, uint8_t value) { return ForceBit(kDelayOutputBit, action, value); }
    /// The clock set is the clock read, the caller's weekday byte left as it was.
    void ExpectClockSetIsClockRead()
    {
        clock = {5, 30, 12, 99, 15, 6, 26, {}, 0};
        ASSERT_EQ(Loader(CHARGEUR_ECRIT_HORLOGE), CHARGEUR_OK);
        clock = {};
        clock.weekday = 99;
        ASSERT_EQ(Loader(CHARGEUR_LIT_HORLOGE), CHARGEUR_OK);
        EXPECT_EQ(clock.second, 5);
        EXPECT_EQ(clock.minute, 30);
        EXPECT_EQ(clock.hour, 12);
        EXPECT_EQ(clock.weekday, 99);
        EXPECT_EQ(clock.day, 15);
        EXPECT_EQ(clock.month, 6);
        EXPECT_EQ(clock.year, 26);
    }
    /// Reads the program back into `readBack` and decompiles it into `diagram`; the program,
    /// parameters and header read back are the ones written.
    void ReadBackAndDecompile(SProgImage& readBack, SDiagramme& diagram)
    {
        ASSERT_EQ(Grant(), CHARGEUR_SANS_MOT_DE_PASSE);
        EXPECT_EQ(Loader(CHARGEUR_COMPARE_PROGRAMME, nullptr, image.get()), CHARGEUR_IDENTIQUE);
        ASSERT_EQ(Grant(), CHARGEUR_SANS_MOT_DE_PASSE);
        ASSERT_EQ(Loader(CHARGEUR_LIT_PROGRAMME, nullptr, &readBack), CHARGEUR_OK);
        EXPECT_EQ(std::memcmp(readBack.cyclic, image->cyclic, sizeof image->cyclic), 0);
        EXPECT_EQ(std::memcmp(readBack.init, image->init, sizeof image->init), 0);
        EXPECT_EQ(std::memcmp(header.data(), &image->header, kChargeurHeaderSize), 0);
        ASSERT_NE(decompiler.handle, nullptr) << dlerror();
        const auto decompile =
            reinterpret_cast<DecompilateurEntry>(dlsym(decompiler.handle, "J9DC45_DECOMPILATEUR"));
        ASSERT_NE(decompile, nullptr);
        uint16_t detail = 0;
        ASSERT_EQ(decompile(DECOMPIL_PROGRAMME, nullptr, &diagram, &readBack, modLog.handle,
                            &detail, DecompiledAlloc, DecompiledFree),
                  DECOMPIL_OK);
    }
    /// Changes the value of the parameter entry at `reference`; false when there is none.
    bool ChangeParameter(uint16_t reference, int32_t value)
    {
        bool changed = false;
        for (int i = 0; i < image->params.count; ++i)
            if (image->params.entries[i].reference == reference)
            {
                image->params.entries[i].value = value;
                changed = true;
            }
        return changed;
    }
    /// The image with the parameter at `reference` changed differs from the last read in its
    /// parameters.
    void ExpectChangedParameterDiffers(uint16_t reference, int32_t value)
    {
        ASSERT_TRUE(ChangeParameter(reference, value));
        EXPECT_EQ(Loader(CHARGEUR_COMPARE_DERNIERE_LECTURE, nullptr, image.get()),
                  CHARGEUR_PARAMETRES_DIFFERENTS);
    }
    /// Writes the program, runs it and starts the monitoring.
    void WriteRunAndMonitor()
    {
        ASSERT_EQ(Grant(), CHARGEUR_SANS_MOT_DE_PASSE);
        ASSERT_EQ(Loader(CHARGEUR_ECRIT_PROGRAMME, nullptr, image.get()), CHARGEUR_OK);
        ASSERT_EQ(Loader(CHARGEUR_MARCHE), CHARGEUR_OK);
        ASSERT_TRUE(ProgramLoaded());
        std::array<uint8_t, 8> state{};
        EXPECT_EQ(Loader(CHARGEUR_LIT_ETAT, state.data()), CHARGEUR_EN_MARCHE);
        ASSERT_EQ(Loader(CHARGEUR_DEBUT_MONITOR), CHARGEUR_OK);
    }
    /// A diagram block at `index` of the monitor's list whose one bit output is linked at `bit`.
    struct SWatchedOutput
    {
        SBlocLiens output{};
        SBlocDiagramme block{};
        std::array<SBlocDiagramme*, kMonitorBlockCount> blocks{};
    };
    static std::unique_ptr<SWatchedOutput> WatchBitOutput(int index, uint8_t bit)
    {
        auto watched = std::make_unique<SWatchedOutput>();
        watched->output.address = bit;
        watched->output.forceState = kForceCreated;
        watched->block.outputCount = 1;
        watched->block.outputs[0].dataType = 2;
        watched->block.outputs[0].links = &watched->output;
        watched->blocks[static_cast<std::size_t>(index)] = &watched->block;
        return watched;
    }
    int Grant()
    {
        std::array<uint8_t, 8> buffer{};
        return Loader(CHARGEUR_ETAT_MOT_DE_PASSE, buffer.data());
    }

    Library modLog{kModLogFileName};
    Library comm{"J9DC47_Comm.so"};
    Library loaderLibrary{kChargeurFileName};
    Library monitorLibrary{kMonitorFileName};
    Library decompiler{kDecompilateurFileName};
    ChargeurEntry loader = nullptr;
    MonitorEntry monitor = nullptr;
    /// The kernel behind the controller and the golden program it is given.
    SimuBuild kernelBuild = SimuBuild::Fbd;
    std::string golden = "on_delay.hex";
    SVirtualControllerSetup setup;
    std::unique_ptr<SModeleControleur> model = std::make_unique<SModeleControleur>();
    std::unique_ptr<CVirtualController> device;
    std::shared_ptr<CVirtualKernelSlave> slave;
    SLienComm link{};
    std::unique_ptr<SProgImage> image = std::make_unique<SProgImage>();
    std::unique_ptr<SValeursCible> values = std::make_unique<SValeursCible>();
    std::unique_ptr<SModifsCible> changes = std::make_unique<SModifsCible>();
    std::array<uint8_t, kChargeurHeaderSize> header{};
    SHorlogeCible clock{};
};

class SimulatorRoad : public MainRoad
{
protected:
    void SetUp() override
    {
        MainRoad::SetUp();
        simulator = std::make_unique<Library>(
            target == CHARGEUR_CIBLE_SIMU_LD ? "J9DC4a_SimuLD_0.so" : "J9DC44_simuFBD_0.so");
        ASSERT_NE(simulator->handle, nullptr) << dlerror();
        std::memset(J9DC4c_Variables.IS160_ProgNormal, 0, kProgNormalSize);
        std::memcpy(model->name, "SR2B121BD", 10);
        std::memcpy(model->reference, "SR2B121B", 8);
    }
    /// The simulated controller's memory after a program write of `language` (header byte
    /// 200: 1 ladder, 2 FBD): the model's name and reference, the program's identity bytes.
    void ExpectIdentityWritten(uint8_t language)
    {
        const SInterfVariables& vars = J9DC4c_Variables;
        EXPECT_EQ(vars.IS156_TableConf2[256], 0x55);
        EXPECT_EQ(std::memcmp(vars.IS131_Eeprom, "SR2B121BD   SR2B121B", 20), 0);
        EXPECT_EQ(vars.IS131_Eeprom[28], 29);
        EXPECT_EQ(vars.IS131_Eeprom[58], language);
        EXPECT_EQ(vars.IS131_Eeprom[72], 0);
        EXPECT_EQ(std::memcmp(vars.IS131_Eeprom + 73, "                    ", 20), 0);
        EXPECT_NE(vars.IS163_EtatJ9 & 0x10, 0);
    }
    /// Writes `inputs` for `ticks` host ticks, one cycle each; output 1 then, -1 on an error.
    int OutputAfter(uint8_t inputs, int ticks)
    {
        for (int t = 0; t < ticks; ++t)
        {
            std::array<uint8_t, 64> record{inputs};
            if (Simulator(CHARGEUR_ECRIT_ENTREES, record.data()) != CHARGEUR_OK)
                return -1;
        }
        std::array<uint8_t, 8> outputs{};
        if (Simulator(CHARGEUR_LIT_VALEURS, outputs.data()) != CHARGEUR_OK)
            return -1;
        return outputs[0] & 1;
    }
    /// The running simulation's panel: the run indicator cycles and `key` reaches the
    /// simulated controller; then the monitoring ends and the simulation stops.
    void ExpectPanelAnswersThenStop(uint8_t key)
    {
        EXPECT_EQ(RunIndicatorPhases(), "18 36 9 18 ");
        std::array<uint8_t, 64> buffer{key};
        ASSERT_EQ(Simulator(CHARGEUR_TOUCHE, buffer.data()), CHARGEUR_OK);
        EXPECT_EQ(J9DC4c_Variables.IS147_ToucheSim, key);
        ASSERT_EQ(Simulator(CHARGEUR_FIN_MONITOR), CHARGEUR_OK);
        ASSERT_EQ(Simulator(CHARGEUR_ARRET), CHARGEUR_OK);
        EXPECT_EQ(Simulator(CHARGEUR_LIT_ETAT, buffer.data()), CHARGEUR_A_L_ARRET);
    }
    int Simulator(int command, uint8_t* buffer = nullptr, SProgImage* program = nullptr,
                  SFaceAvant* panel = nullptr)
    {
        void* fbd = target == CHARGEUR_CIBLE_SIMU_FBD ? simulator->handle : nullptr;
        void* ladder = target == CHARGEUR_CIBLE_SIMU_LD ? simulator->handle : nullptr;
        return loader(target, command, buffer, nullptr, program, nullptr, nullptr, nullptr, nullptr,
                      nullptr, panel, values.get(), changes.get(), header.data(), &clock, &link,
                      model.get(), nullptr, modLog.handle, fbd, ladder, nullptr);
    }
    /// The run indicator of four front-panel reads.
    std::string RunIndicatorPhases()
    {
        SFaceAvant panel{};
        std::string phases;
        for (int i = 0; i < 4; ++i)
        {
            if (Simulator(CHARGEUR_LIT_FACE_AVANT, nullptr, nullptr, &panel) != CHARGEUR_OK)
                return "error";
            phases += std::to_string(panel.runIndicator) + " ";
        }
        return phases;
    }

    int target = CHARGEUR_CIBLE_SIMU_FBD;
    std::unique_ptr<Library> simulator;
};

TEST_F(SimulatorRoad, DownloadedProgramRunsOnHostTicksAndThePanelAnswers)
{
    SInterfVariables& vars = J9DC4c_Variables;

    // The golden header names a first extension the logic model library does not know: 74,
    // and nothing of the program reaches the simulated controller.
    EXPECT_EQ(Simulator(CHARGEUR_ECRIT_PROGRAMME, nullptr, image.get()),
              CHARGEUR_ERR_MODELE_EXTENSION);
    EXPECT_EQ(vars.IS160_ProgNormal[0], 0);
    reinterpret_cast<uint8_t*>(&image->header)[257] = 0;
    ASSERT_EQ(Simulator(CHARGEUR_ECRIT_PROGRAMME, nullptr, image.get()), CHARGEUR_OK);
    EXPECT_NE(vars.IS160_ProgNormal[0], 0);
    ExpectIdentityWritten(2); // FBD

    std::array<uint8_t, 64> buffer{};
    EXPECT_EQ(Simulator(CHARGEUR_ECRIT_ENTREES, buffer.data()), CHARGEUR_ERR_INTERDIT);
    buffer = {3, 0, 0, 1, 0};
    ASSERT_EQ(Simulator(CHARGEUR_ECRIT_CADENCE_SIMU, buffer.data()), CHARGEUR_OK);
    buffer = {};
    ASSERT_EQ(Simulator(CHARGEUR_LIT_CADENCE_SIMU, buffer.data()), CHARGEUR_OK);
    EXPECT_EQ(buffer[0], 3);
    EXPECT_EQ(buffer[3], 1); // 256, most significant first
    buffer = {0, 0, 0, 0, 1};
    ASSERT_EQ(Simulator(CHARGEUR_ECRIT_CADENCE_SIMU, buffer.data()), CHARGEUR_OK);
    EXPECT_EQ(vars.NbrCycleSimu, 1); // no cycle per tick is taken as one
    buffer = {10};
    ASSERT_EQ(Simulator(CHARGEUR_ECRIT_PAS_SIMU, buffer.data()), CHARGEUR_OK);
    ASSERT_EQ(Simulator(CHARGEUR_MARCHE), CHARGEUR_OK);
    ASSERT_EQ(Simulator(CHARGEUR_DEBUT_MONITOR), CHARGEUR_OK);

    // Input 1 on; each input write is one host tick of one 10 ms cycle: the output follows
    // after the on-delay's 5 s.
    EXPECT_EQ(OutputAfter(1, 300), 0);
    EXPECT_EQ(OutputAfter(1, 300), 1);
    EXPECT_EQ(values->bitValues[kDelayOutputBit], 1u);

    ASSERT_NO_FATAL_FAILURE(ExpectPanelAnswersThenStop(0x08));
}

TEST_F(MainRoad, WrittenProgramRunsIsMonitoredForcedAndReadBackIdentical)
{
    ASSERT_NO_FATAL_FAILURE(WriteRunAndMonitor());
    EXPECT_EQ(link.keepOpenMark, 1u);

    // The diagram's on-delay block, its output linked at the on-delay's output bit.
    const auto watched = WatchBitOutput(1, kDelayOutputBit);
    const SBlocLiens& output = watched->output;

    // Input 1 on: the on-delay of 50 tenths lets the output follow 5 s later, not before.
    Tick(5);
    SetInputs(1);
    Tick(300);
    EXPECT_EQ(DelayOutput(), 0);
    EXPECT_EQ(Monitor(MONITOR_MAJ_ENTREES, watched->blocks.data()), MONITOR_OK);
    EXPECT_EQ(output.value, 0);
    EXPECT_EQ(output.forceState, 4);
    Tick(300);
    EXPECT_EQ(DelayOutput(), 1);
    EXPECT_EQ(Output1(), 1);
    EXPECT_EQ(Monitor(MONITOR_MAJ_ENTREES, watched->blocks.data()), MONITOR_OK);
    EXPECT_EQ(output.value, 1);
    EXPECT_EQ(output.forceState, 3);

    // A latched forcing of the bit to 0 holds the output off. The on-delay keeps its state in
    // its output bit: it has counted its 50 tenths already, so once the forcing is released
    // it sets the output again at its next tenth (within 10 ticks of 10 ms).
    ASSERT_EQ(Force(2, 0), CHARGEUR_OK);
    Tick(3);
    EXPECT_EQ(DelayOutput(), 0);
    EXPECT_EQ(Output1(), 0);
    ASSERT_EQ(Force(3, 0), CHARGEUR_OK);
    EXPECT_EQ(Force(3, 0), CHARGEUR_ERR_FORCAGE_ABSENT);
    Tick(10);
    EXPECT_EQ(DelayOutput(), 1);
    EXPECT_EQ(Output1(), 1);

    ExpectClockSetIsClockRead();

    ASSERT_EQ(Loader(CHARGEUR_FIN_MONITOR), CHARGEUR_OK);
    EXPECT_EQ(link.keepOpenMark, 0u);
    ASSERT_EQ(Loader(CHARGEUR_ARRET), CHARGEUR_OK);

    // Read back: the same programs and parameters; decompiled, the program read back is the
    // diagram again: the on-delay with its 50 tenths. One setpoint changed makes them differ.
    auto readBack = std::make_unique<SProgImage>();
    auto diagram = std::make_unique<SDiagramme>();
    ASSERT_NO_FATAL_FAILURE(ReadBackAndDecompile(*readBack, *diagram));
    ASSERT_NE(diagram->blocks[1], nullptr);
    EXPECT_EQ(diagram->blocks[1]->type, 6);
    ASSERT_EQ(diagram->blocks[1]->setpointCount, 2);
    ASSERT_NE(diagram->blocks[1]->setpoints[0].setpoint, nullptr);
    EXPECT_EQ(diagram->blocks[1]->setpoints[0].setpoint->programmed, 50);
    FreeDecompiled();

    ExpectChangedParameterDiffers(kOnDelaySetpoint, 20);
}

class LadderMainRoad : public MainRoad
{
protected:
    void SetUp() override
    {
        kernelBuild = SimuBuild::Ladder;
        golden = "ld_contacts.hex";
        MainRoad::SetUp();
    }
};

TEST_F(LadderMainRoad, WrittenRungFollowsItsInputsIsForcedAndReadBackIdentical)
{
    ASSERT_NO_FATAL_FAILURE(WriteRunAndMonitor());

    // Q1's output element in the diagram, its state output linked at bit 6.
    const auto watched = WatchBitOutput(4, kQ1Bit);
    const SBlocLiens& output = watched->output;

    // The output element skips the very first cycle; three cycles per case are enough.
    for (const SLadderCase& c : kLadderCases)
    {
        SCOPED_TRACE(c.name);
        SetInputs(c.inputs);
        Tick(3);
        EXPECT_EQ(Output1(), c.q1);
        EXPECT_EQ(LiveBit(kQ1Bit), c.q1);
        EXPECT_EQ(Monitor(MONITOR_MAJ_ENTREES, watched->blocks.data()), MONITOR_OK);
        EXPECT_EQ(output.value, c.q1);
    }

    // I2 alone leaves Q1 off; I1's contact forced on (latched) closes the rung, and released
    // it opens it again.
    SetInputs(kI2);
    Tick(3);
    EXPECT_EQ(Output1(), 0);
    ASSERT_EQ(ForceBit(kI1Bit, 2, 1), CHARGEUR_OK);
    Tick(3);
    EXPECT_EQ(LiveBit(kI1Bit), 1);
    EXPECT_EQ(Output1(), 1);
    EXPECT_EQ(Monitor(MONITOR_MAJ_ENTREES, watched->blocks.data()), MONITOR_OK);
    EXPECT_EQ(output.value, 1);
    EXPECT_EQ(output.forceState, 3);
    ASSERT_EQ(ForceBit(kI1Bit, 3, 0), CHARGEUR_OK);
    EXPECT_EQ(ForceBit(kI1Bit, 3, 0), CHARGEUR_ERR_FORCAGE_ABSENT);
    Tick(3);
    EXPECT_EQ(LiveBit(kI1Bit), 0);
    EXPECT_EQ(Output1(), 0);

    ExpectClockSetIsClockRead();
    ASSERT_EQ(Loader(CHARGEUR_FIN_MONITOR), CHARGEUR_OK);
    ASSERT_EQ(Loader(CHARGEUR_ARRET), CHARGEUR_OK);

    // Decompiled, the program read back is the ladder diagram again: the grid with its two
    // rungs (30 parameters: 2 counts, 12 cells, the records of I and Q), I1's physical input.
    auto readBack = std::make_unique<SProgImage>();
    auto diagram = std::make_unique<SDiagramme>();
    ASSERT_NO_FATAL_FAILURE(ReadBackAndDecompile(*readBack, *diagram));
    const SBlocDiagramme* grid = diagram->blocks[0];
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->type, 159);
    ASSERT_EQ(grid->paramCount, 30);
    const auto cell = [&](int i) { return grid->params[i].value->programmed; };
    EXPECT_EQ(cell(0), 2);
    EXPECT_EQ(cell(2), 0x7002);
    EXPECT_EQ(cell(7), 7);
    EXPECT_EQ(cell(8), 0xA004);
    ASSERT_NE(diagram->blocks[1], nullptr);
    EXPECT_EQ(diagram->blocks[1]->type, 161);
    EXPECT_EQ(diagram->blocks[1]->params[0].value->programmed, 1);
    FreeDecompiled();

    ExpectChangedParameterDiffers(kQ1Retention, 0);
}

class LadderSimulatorRoad : public SimulatorRoad
{
protected:
    void SetUp() override
    {
        target = CHARGEUR_CIBLE_SIMU_LD;
        golden = "ld_contacts.hex";
        SimulatorRoad::SetUp();
    }
};

TEST_F(LadderSimulatorRoad, DownloadedRungRunsOnHostTicksAndThePanelAnswers)
{
    SInterfVariables& vars = J9DC4c_Variables;
    std::memset(vars.IS200_tab_ladder, 0, kTabLadderSize);

    ASSERT_EQ(Simulator(CHARGEUR_ECRIT_PROGRAMME, nullptr, image.get()), CHARGEUR_OK);
    EXPECT_EQ(vars.IS160_ProgNormal[0], 159);
    EXPECT_EQ(vars.IS166_InitNormal[0], 158);
    EXPECT_EQ(vars.IS162_ParamNormal[0], 2); // the grid's two rungs
    ExpectIdentityWritten(1);                // ladder
    // The power-up built the grid's evaluation table: one coil, and the execution bits of the
    // grid's contacts and coil (2, 3, 4 and 7).
    EXPECT_EQ(vars.IS200_tab_ladder[2160], 1);
    EXPECT_EQ(vars.IS161_Bits_Exec[0], 0x9C);

    std::array<uint8_t, 64> buffer{0, 0, 0, 0, 1};
    ASSERT_EQ(Simulator(CHARGEUR_ECRIT_CADENCE_SIMU, buffer.data()), CHARGEUR_OK);
    buffer = {10};
    ASSERT_EQ(Simulator(CHARGEUR_ECRIT_PAS_SIMU, buffer.data()), CHARGEUR_OK);
    ASSERT_EQ(Simulator(CHARGEUR_MARCHE), CHARGEUR_OK);
    ASSERT_EQ(Simulator(CHARGEUR_DEBUT_MONITOR), CHARGEUR_OK);

    for (const SLadderCase& c : kLadderCases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OutputAfter(c.inputs, 3), c.q1);
        EXPECT_EQ(values->bitValues[kQ1Bit], static_cast<uint32_t>(c.q1));
    }

    // I1's contact forced on closes the rung with I2 alone; released, it opens again.
    std::array<uint8_t, 6> forcing{0, 2, 0, kI1Bit, 0, 1};
    ASSERT_EQ(Simulator(CHARGEUR_FORCAGE, forcing.data()), CHARGEUR_OK);
    EXPECT_EQ(OutputAfter(kI2, 3), 1);
    forcing = {0, 3, 0, kI1Bit, 0, 0};
    ASSERT_EQ(Simulator(CHARGEUR_FORCAGE, forcing.data()), CHARGEUR_OK);
    EXPECT_EQ(OutputAfter(kI2, 3), 0);

    ASSERT_NO_FATAL_FAILURE(ExpectPanelAnswersThenStop(0x04));
    EXPECT_EQ(vars.IS143_Out_1_8, 0);
}

} // namespace
