// Guards the main road of the workbench headless, through the real shared objects loaded by
// file name: a compiled FBD program (the compiler's golden image of an input, an on-delay and an
// output) is written to a controller over the pseudo-terminal, started, monitored and forced,
// its clock set and read, and read back and compared. The controller runs the simulator kernel
// behind its memory map, so a layout or a command that reaches the wrong place shows as an
// output that does not follow the program, a forcing without effect, or a compare that fails.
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
        slave = std::make_shared<CVirtualKernelSlave>(setup, *model);
        device->SetSlave(1, slave);
        ASSERT_TRUE(SetLienCommPort(link, device->DevicePath()));

        std::string error;
        ASSERT_TRUE(ReadGoldenImage(std::string(J9_TEST_DATA_DIR) + "/compiler/on_delay.hex",
                                    *image, error))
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
    /// The on-delay's output as the live values give it, -1 when it is not valid.
    int DelayOutput()
    {
        if (Loader(CHARGEUR_LIT_VALEURS_SEULES) != CHARGEUR_OK)
            return -1;
        return values->bitValid[kDelayOutputBit] != 0
                   ? static_cast<int>(values->bitValues[kDelayOutputBit])
                   : -1;
    }
    int Force(uint8_t action, uint8_t value)
    {
        std::array<uint8_t, 6> request{0, action, 0, kDelayOutputBit, 0, value};
        return Loader(CHARGEUR_FORCAGE, request.data());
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
    ChargeurEntry loader = nullptr;
    MonitorEntry monitor = nullptr;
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
    int Simulator(int command, uint8_t* buffer = nullptr, SProgImage* program = nullptr,
                  SFaceAvant* panel = nullptr)
    {
        return loader(CHARGEUR_CIBLE_SIMU_FBD, command, buffer, nullptr, program, nullptr, nullptr,
                      nullptr, nullptr, nullptr, panel, values.get(), changes.get(), header.data(),
                      &clock, &link, model.get(), nullptr, modLog.handle, fbd.handle, nullptr,
                      nullptr);
    }
    Library fbd{"J9DC44_simuFBD_0.so"};
};

TEST_F(SimulatorRoad, DownloadedProgramRunsOnHostTicksAndThePanelAnswers)
{
    ASSERT_NE(fbd.handle, nullptr) << dlerror();
    SInterfVariables& vars = J9DC4c_Variables;
    std::memset(vars.IS160_ProgNormal, 0, kProgNormalSize);
    std::memcpy(model->name, "SR2B121BD", 10);
    std::memcpy(model->reference, "SR2B121B", 8);

    // The golden header names a first extension the logic model library does not know: 74,
    // and nothing of the program reaches the simulated controller.
    EXPECT_EQ(Simulator(CHARGEUR_ECRIT_PROGRAMME, nullptr, image.get()),
              CHARGEUR_ERR_MODELE_EXTENSION);
    EXPECT_EQ(vars.IS160_ProgNormal[0], 0);
    reinterpret_cast<uint8_t*>(&image->header)[257] = 0;
    ASSERT_EQ(Simulator(CHARGEUR_ECRIT_PROGRAMME, nullptr, image.get()), CHARGEUR_OK);
    EXPECT_NE(vars.IS160_ProgNormal[0], 0);
    EXPECT_EQ(vars.IS156_TableConf2[256], 0x55);
    EXPECT_EQ(std::memcmp(vars.IS131_Eeprom, "SR2B121BD   SR2B121B", 20), 0);
    EXPECT_EQ(vars.IS131_Eeprom[28], 29);
    EXPECT_EQ(vars.IS131_Eeprom[58], 2); // FBD, header byte 200
    EXPECT_EQ(vars.IS131_Eeprom[72], 0);
    EXPECT_EQ(std::memcmp(vars.IS131_Eeprom + 73, "                    ", 20), 0);
    EXPECT_NE(vars.IS163_EtatJ9 & 0x10, 0);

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
    const auto outputAfter = [&](int ticks)
    {
        for (int t = 0; t < ticks; ++t)
        {
            std::array<uint8_t, 64> inputs{1};
            if (Simulator(CHARGEUR_ECRIT_ENTREES, inputs.data()) != CHARGEUR_OK)
                return -1;
        }
        std::array<uint8_t, 8> outputs{};
        if (Simulator(CHARGEUR_LIT_VALEURS, outputs.data()) != CHARGEUR_OK)
            return -1;
        return outputs[0] & 1;
    };
    EXPECT_EQ(outputAfter(300), 0);
    EXPECT_EQ(outputAfter(300), 1);
    EXPECT_EQ(values->bitValues[kDelayOutputBit], 1u);

    // The run indicator cycles while running; a key reaches the simulated controller.
    SFaceAvant panel{};
    std::string phases;
    for (int i = 0; i < 4; ++i)
    {
        ASSERT_EQ(Simulator(CHARGEUR_LIT_FACE_AVANT, nullptr, nullptr, &panel), CHARGEUR_OK);
        phases += std::to_string(panel.runIndicator) + " ";
    }
    EXPECT_EQ(phases, "18 36 9 18 ");
    buffer = {0x08};
    ASSERT_EQ(Simulator(CHARGEUR_TOUCHE, buffer.data()), CHARGEUR_OK);
    EXPECT_EQ(vars.IS147_ToucheSim, 0x08);
    ASSERT_EQ(Simulator(CHARGEUR_FIN_MONITOR), CHARGEUR_OK);
    ASSERT_EQ(Simulator(CHARGEUR_ARRET), CHARGEUR_OK);
    EXPECT_EQ(Simulator(CHARGEUR_LIT_ETAT, buffer.data()), CHARGEUR_A_L_ARRET);
}

TEST_F(MainRoad, WrittenProgramRunsIsMonitoredForcedAndReadBackIdentical)
{
    ASSERT_EQ(Grant(), CHARGEUR_SANS_MOT_DE_PASSE);
    ASSERT_EQ(Loader(CHARGEUR_ECRIT_PROGRAMME, nullptr, image.get()), CHARGEUR_OK);
    ASSERT_EQ(Loader(CHARGEUR_MARCHE), CHARGEUR_OK);
    ASSERT_TRUE(ProgramLoaded());
    std::array<uint8_t, 8> state{};
    EXPECT_EQ(Loader(CHARGEUR_LIT_ETAT, state.data()), CHARGEUR_EN_MARCHE);

    ASSERT_EQ(Loader(CHARGEUR_DEBUT_MONITOR), CHARGEUR_OK);
    EXPECT_EQ(link.keepOpenMark, 1u);

    // The diagram's on-delay block, its output linked at the on-delay's output bit.
    auto block = std::make_unique<SBlocDiagramme>();
    SBlocLiens output{};
    output.address = kDelayOutputBit;
    output.forceState = kForceCreated;
    block->outputCount = 1;
    block->outputs[0].dataType = 2;
    block->outputs[0].links = &output;
    std::array<SBlocDiagramme*, kMonitorBlockCount> blocks{};
    blocks[1] = block.get();

    // Input 1 on: the on-delay of 50 tenths lets the output follow 5 s later, not before.
    Tick(5);
    SetInputs(1);
    Tick(300);
    EXPECT_EQ(DelayOutput(), 0);
    EXPECT_EQ(Monitor(MONITOR_MAJ_ENTREES, blocks.data()), MONITOR_OK);
    EXPECT_EQ(output.value, 0);
    EXPECT_EQ(output.forceState, 4);
    Tick(300);
    EXPECT_EQ(DelayOutput(), 1);
    EXPECT_EQ(Output1(), 1);
    EXPECT_EQ(Monitor(MONITOR_MAJ_ENTREES, blocks.data()), MONITOR_OK);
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

    // The clock set is the clock read, the caller's weekday byte left as it was.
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

    ASSERT_EQ(Loader(CHARGEUR_FIN_MONITOR), CHARGEUR_OK);
    EXPECT_EQ(link.keepOpenMark, 0u);
    ASSERT_EQ(Loader(CHARGEUR_ARRET), CHARGEUR_OK);

    // Read back: the same programs and parameters; one setpoint changed makes them differ.
    ASSERT_EQ(Grant(), CHARGEUR_SANS_MOT_DE_PASSE);
    EXPECT_EQ(Loader(CHARGEUR_COMPARE_PROGRAMME, nullptr, image.get()), CHARGEUR_IDENTIQUE);
    auto readBack = std::make_unique<SProgImage>();
    ASSERT_EQ(Grant(), CHARGEUR_SANS_MOT_DE_PASSE);
    ASSERT_EQ(Loader(CHARGEUR_LIT_PROGRAMME, nullptr, readBack.get()), CHARGEUR_OK);
    EXPECT_EQ(std::memcmp(readBack->cyclic, image->cyclic, sizeof image->cyclic), 0);
    EXPECT_EQ(std::memcmp(readBack->init, image->init, sizeof image->init), 0);
    EXPECT_EQ(std::memcmp(header.data(), &image->header, kChargeurHeaderSize), 0);

    // Decompiled, the program read back is the diagram again: the on-delay with its 50 tenths.
    Library decompiler{kDecompilateurFileName};
    ASSERT_NE(decompiler.handle, nullptr) << dlerror();
    const auto decompile =
        reinterpret_cast<DecompilateurEntry>(dlsym(decompiler.handle, "J9DC45_DECOMPILATEUR"));
    ASSERT_NE(decompile, nullptr);
    auto diagram = std::make_unique<SDiagramme>();
    uint16_t detail = 0;
    ASSERT_EQ(decompile(DECOMPIL_PROGRAMME, nullptr, diagram.get(), readBack.get(), modLog.handle,
                        &detail, DecompiledAlloc, DecompiledFree),
              DECOMPIL_OK);
    ASSERT_NE(diagram->blocks[1], nullptr);
    EXPECT_EQ(diagram->blocks[1]->type, 6);
    ASSERT_EQ(diagram->blocks[1]->setpointCount, 2);
    ASSERT_NE(diagram->blocks[1]->setpoints[0].setpoint, nullptr);
    EXPECT_EQ(diagram->blocks[1]->setpoints[0].setpoint->programmed, 50);
    FreeDecompiled();

    bool changed = false;
    for (int i = 0; i < image->params.count; ++i)
        if (image->params.entries[i].reference == kOnDelaySetpoint)
        {
            image->params.entries[i].value = 20;
            changed = true;
        }
    ASSERT_TRUE(changed);
    EXPECT_EQ(Loader(CHARGEUR_COMPARE_DERNIERE_LECTURE, nullptr, image.get()),
              CHARGEUR_PARAMETRES_DIFFERENTS);
}

} // namespace
