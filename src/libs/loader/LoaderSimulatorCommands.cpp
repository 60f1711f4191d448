/*
 * Carries out loader commands against a simulated controller held in memory: the handlers copy
 * between the caller's SLoaderCall and the shared J9DC4c_Variables, and some then call the
 * simulator's entry to act on the new data. Library numbers must be stored before a program that
 * uses them is downloaded, because encoding and decoding both look them up in the slot table.
 * Starting the monitoring decodes the downloaded program back into the loader state, and writing
 * inputs, reading values and forcing are refused until that has succeeded. The run commands merely
 * set bits in the shared state word. Handlers return a CHARGEUR_ code, where zero lets a chain of
 * steps continue.
 */
#include "libs/loader/LoaderSimulatorCommands.h"

#include "libs/interf/SInterfVariables.h"
#include "libs/loader/CLoader.h"
#include "libs/loader/ForcingList.h"
#include "libs/loader/LayoutTypes.h"
#include "libs/loader/MonitorValues.h"
#include "libs/loader/ParameterArea.h"
#include "libs/loader/ParameterTableRebuild.h"
#include "libs/loader/ProgramCode.h"
#include "libs/loader/SimulatorIdentification.h"
#include "libs/loader/TargetBytes.h"
#include "shared/SFaceAvant.h"
#include "shared/SHorlogeCible.h"
#include "shared/SListeMetiers.h"
#include "shared/SModifsCible.h"
#include "shared/SimuEntries.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace
{

constexpr uint16_t kRunBit = 1u << 0;
constexpr uint16_t kForcingsBit = 1u << 1;
constexpr uint16_t kLoadedBit = 1u << 4;
// Bits 0 and 9: the run bit plus one that a plain run does not set.
constexpr uint16_t kRunInit = 0x201;
// The same as kRunInit with bit 5 added, which is the sole difference between the two starts.
constexpr uint16_t kRunResume = 0x221;
// Binary 001001, two lit positions three apart; FrontPanel rotates this pattern.
constexpr uint8_t kRunIndicatorStart = 9;
// Index in the program header of the byte Download sets to kProgHeaderValidMark.
constexpr int kImageValidByte = 256;
constexpr std::size_t kInputRecordBytes = 60;
constexpr int kLanguageCount = 10;

SInterfVariables& Vars()
{
    return J9DC4c_Variables;
}

std::span<const uint16_t> SlotTable()
{
    return std::span<const uint16_t>(Vars().IS184_Metier, kSlotCount);
}

// Works in two phases: everything that can fail is encoded into local buffers first, and the
// shared memory is overwritten only afterwards, so an error return leaves the simulated
// controller's memory alone. Keep new checks above the first memset.
int Download(CLoader& loader, const SLoaderCall& call)
{
    if (call.image == nullptr || call.controller == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    SInterfVariables& v = Vars();
    const SDescCible target = v.CiblePC;
    SProgImage& image = *call.image;
    CLoaderModels models(call.logic);
    std::vector<uint8_t> cyclic;
    std::vector<uint8_t> init;
    std::vector<uint8_t> area;
    if (const int result =
            EncodeProgramCode(image.cyclic, target, SlotTable(), models.Lookup(), cyclic))
        return result;
    if (const int result =
            EncodeProgramCode(image.init, target, SlotTable(), models.Lookup(), init))
        return result;
    // The copies below have no bound of their own for these two buffers, so this test is what
    // keeps them inside the simulated memory.
    if (cyclic.size() > kProgNormalSize || init.size() > kInitNormalSize)
        return CHARGEUR_ERR_CONVERSION;
    if (const int result = PackParameters(image.params, target, area))
        return result;
    // The extension models are resolved before anything is written: a missing one leaves the
    // simulated controller as it was.
    uint8_t eeprom[kEepromSize];
    // Work starts from the present EEPROM contents, so bytes the identification does not set
    // survive when the copy is put back.
    std::memcpy(eeprom, v.IS131_Eeprom, kEepromSize);
    if (const int result =
            BuildSimulatorIdentification(*call.controller, image, call.extension, eeprom))
        return result;

    // Each zone is zeroed before the copy so that a shorter program leaves no tail of the previous
    // one behind it.
    std::memset(v.IS160_ProgNormal, 0, kProgNormalSize);
    std::copy(cyclic.begin(), cyclic.end(), v.IS160_ProgNormal);
    std::memset(v.IS166_InitNormal, 0, kInitNormalSize);
    std::copy(init.begin(), init.end(), v.IS166_InitNormal);
    std::memset(v.IS162_ParamNormal, 0, kParamNormalSize);
    std::copy(area.begin(), area.begin() + std::min(area.size(), kParamNormalSize),
              v.IS162_ParamNormal);
    // The mark is set in the caller's own image, not in a copy, so the image stays marked after
    // the command returns.
    uint8_t* header = reinterpret_cast<uint8_t*>(&image.header);
    header[kImageValidByte] = kProgHeaderValidMark;
    std::memcpy(v.IS156_TableConf2, header, kTableConf2Size);
    std::memcpy(v.IS131_Eeprom, eeprom, kEepromSize);
    // The initialisation comes after the program, parameters, header and EEPROM are in place, so
    // the simulator starts from the complete new contents.
    call.simulator(SIMU_INIT, nullptr);
    loader.State().runIndicator = kRunIndicatorStart;
    v.IS163_EtatJ9 |= kLoadedBit;
    return CHARGEUR_OK;
}

// Replaces the library table that SlotTable exposes to Download and StartMonitoring. The position
// in the list becomes the slot index, so the order of the entries matters. The count is checked
// against both the list's capacity and the slot table before anything is cleared.
int LibrarySlots(CLoader&, const SLoaderCall& call)
{
    if (call.libraries == nullptr || call.libraries->count > kListeMetiersMax ||
        call.libraries->count > kSlotCount)
        return CHARGEUR_ERR_CONVERSION;
    SInterfVariables& v = Vars();
    // Slots beyond the new count get number 0, so a library of an earlier, longer list can no
    // longer be found by its number.
    std::memset(v.IS184_Metier, 0, sizeof v.IS184_Metier);
    for (int i = 0; i < call.libraries->count; ++i)
    {
        const SBinaireMetier& library = call.libraries->entries[i];
        v.IS184_Metier[i] = library.number;
        // The routine is the id the simulator's own routine table gave it, never an address.
        v.IS184_Slot[i].routine = library.routine;
        v.IS184_Slot[i].operandLength = library.operandLength;
        v.IS184_Slot[i].versionMajor = library.versionMajor;
        v.IS184_Slot[i].versionMinor = library.versionMinor;
    }
    return CHARGEUR_OK;
}

// The target's declared parameter zone, cut to the size of the simulated memory so that a larger
// declared zone cannot make a reader or writer run past the array.
std::span<const uint8_t> ParameterArea()
{
    return std::span<const uint8_t>(
        Vars().IS162_ParamNormal,
        std::min<std::size_t>(Vars().CiblePC.zones[kZoneParameters].count, kParamNormalSize));
}

// Rebuilds the program from the simulated memory, not from the caller's image, then derives from
// it the lists of values to watch and the parameter table. The decoded cyclic code feeds both
// later steps, so the order is fixed.
int StartMonitoring(CLoader& loader, const SLoaderCall& call)
{
    SLoaderState& state = loader.State();
    // Cleared first and set again only at the end: a failure in between leaves the monitoring off,
    // and the commands that depend on these lists refuse to run.
    state.monitoring = false;
    SInterfVariables& v = Vars();
    CLoaderModels models(call.logic);
    state.lastRead.Clear();
    if (const int result =
            DecodeProgramCode(std::span<const uint8_t>(v.IS160_ProgNormal, kProgNormalSize),
                              v.CiblePC, SlotTable(), models.Lookup(), state.lastRead.cyclic))
        return result;
    if (const int result = BuildMonitorLists(state.lastRead.cyclic, models.Lookup(), state))
        return result;
    if (const int result = RebuildParameterTable(state.lastRead.cyclic, ParameterArea(), v.CiblePC,
                                                 models.Lookup(), *state.lastRead.params))
        return result;
    v.IS163_EtatJ9 |= kForcingsBit;
    state.monitoring = true;
    return CHARGEUR_OK;
}

// Drops the forcings on both sides. The simulator's tables and count are zeroed, and the loader's
// own list is emptied too; otherwise the next Forcing would copy the old entries back into the
// simulator.
int StopMonitoring(CLoader& loader, const SLoaderCall&)
{
    SInterfVariables& v = Vars();
    loader.State().monitoring = false;
    v.IS163_EtatJ9 = static_cast<uint16_t>(v.IS163_EtatJ9 & ~kForcingsBit);
    v.NbrForcageSimu = 0;
    std::memset(v.ForceVerrouSimu, 0, sizeof v.ForceVerrouSimu);
    std::memset(v.ForceFujSimu, 0, sizeof v.ForceFujSimu);
    loader.State().forcings.clear();
    return CHARGEUR_OK;
}

// Refreshes the loader's parameter table from the simulated memory, then spreads it into the
// caller's arrays. It does not test the monitoring flag itself; ReadValues does so before calling
// it.
int ReadParameters(CLoader& loader, const SLoaderCall& call)
{
    if (call.values == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    SLoaderState& state = loader.State();
    if (const int result =
            UnpackParameters(ParameterArea(), Vars().CiblePC, *state.lastRead.params))
        return result;
    return StoreParameterValues(*state.lastRead.params, *call.values);
}

// Applies a list of parameter changes, all or none: the first loop checks each entry and the
// second writes.
int WriteChanges(CLoader&, const SLoaderCall& call)
{
    if (call.changes == nullptr || call.changes->count > kProgParamEntries)
        return CHARGEUR_ERR_CONVERSION;
    SInterfVariables& v = Vars();
    const std::size_t areaSize = ParameterArea().size();
    for (int i = 0; i < call.changes->count; ++i)
    {
        const SProgParamEntry& entry = call.changes->entries[i];
        const uint32_t size = LayoutValueSize(entry.dataType);
        // The value must end within the area. With an area of 100 bytes, a 4-byte value at 98
        // would end at 102 and is refused, while a 2-byte value there ends at 100 and is accepted.
        // A size of 0 means a type that has no stored value.
        if (size == 0 || entry.reference + size > areaSize)
            return CHARGEUR_ERR_CONVERSION;
    }
    for (int i = 0; i < call.changes->count; ++i)
    {
        const SProgParamEntry& entry = call.changes->entries[i];
        PutTargetValue(v.IS162_ParamNormal + entry.reference, entry.value,
                       LayoutValueSize(entry.dataType), true);
    }
    return CHARGEUR_OK;
}

// Unpacks a 60-byte record: 4 bytes of discrete inputs, 12 words from byte 4, then 8 words from
// byte 28 and 8 from byte 44. The caller must supply the full record, since the buffer carries no
// length. The simulator is run once the inputs are all stored, so it sees one consistent set.
int WriteInputs(CLoader& loader, const SLoaderCall& call)
{
    if (!loader.State().monitoring)
        return CHARGEUR_ERR_INTERDIT;
    if (call.buffer == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    SInterfVariables& v = Vars();
    const uint8_t* in = call.buffer;
    v.IS135_In_1_8 = in[0];
    v.IS135_In_9_G = in[1];
    v.IS135_In_H_N = in[2];
    v.IS135_In_P_X = in[3];
    // Words arrive high byte first: 0x01 then 0x2C gives 0x012C, which is 300.
    const auto word = [&](std::size_t at)
    { return static_cast<uint16_t>(in[at] << 8 | in[at + 1]); };
    for (int i = 0; i < 12; ++i)
        v.AnaInBase[i] = word(4 + 2 * i);
    for (int i = 0; i < 8; ++i)
    {
        v.AnaInXCs1[i] = word(28 + 2 * i);
        v.AnaInXCs2[i] = word(44 + 2 * i);
    }
    // Ties the last offset to the record size, 44 + 16 = 60, so a change to one without the other
    // does not compile.
    static_assert(44 + 2 * 8 == kInputRecordBytes);
    call.simulator(SIMU_EXECUTE, nullptr);
    return CHARGEUR_OK;
}

// Takes the watched bits and words from simulated memory into the loader's lists, copies them to
// the caller's arrays, then adds the parameters. The outputs are optional: a null buffer skips
// them, otherwise it needs 4 bytes. An error part way may leave some of the caller's arrays
// already updated.
int ReadValues(CLoader& loader, const SLoaderCall& call)
{
    SLoaderState& state = loader.State();
    if (!state.monitoring)
        return CHARGEUR_ERR_INTERDIT;
    if (call.values == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    SInterfVariables& v = Vars();
    if (const int result =
            TakeListValues(std::span<const uint8_t>(v.IS161_Bits, kBitMemorySize),
                           std::span<const uint8_t>(v.IS161_Mots, kMotsSize), true, state))
        return result;
    if (const int result = StoreListValues(state, *call.values))
        return result;
    if (const int result = ReadParameters(loader, call))
        return result;
    if (call.buffer != nullptr)
    {
        call.buffer[0] = v.IS143_Out_1_8;
        call.buffer[1] = v.IS143_Out_9_A;
        call.buffer[2] = v.IS143_Out_B_E;
        call.buffer[3] = v.IS143_Out_F_L;
    }
    return CHARGEUR_OK;
}

// Splits the reference low byte first: 0x1234 is stored as 0x34, 0x12.
void ToSimulatorForcing(const SForcing& forcing, SForcageSimu& simulated)
{
    simulated.type = forcing.type;
    simulated.operand[0] = static_cast<uint8_t>(forcing.reference);
    simulated.operand[1] = static_cast<uint8_t>(forcing.reference >> 8);
    simulated.value = forcing.value;
}

// Action 1 fills the one-shot table and leaves the loader's list of lasting forcings alone. Other
// accepted actions update that list through ApplyForcing, and the simulator's table is then
// rewritten from it in full, so a removed forcing disappears there too.
int Forcing(CLoader& loader, const SLoaderCall& call)
{
    SLoaderState& state = loader.State();
    if (!state.monitoring)
        return CHARGEUR_ERR_INTERDIT;
    if (call.buffer == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    SInterfVariables& v = Vars();
    const SForcingRequest request = DecodeForcingRequest(call.buffer);
    if (const int result = CheckForcingRequest(request, v.CiblePC))
        return result;
    if (request.action == 1)
    {
        // A new one-shot request replaces the previous one, including entries it has no
        // counterpart for.
        std::memset(v.ForceFujSimu, 0, sizeof v.ForceFujSimu);
        const std::vector<SForcing> entries = ForcingEntries(request, true);
        for (std::size_t i = 0; i < entries.size() && i < kOneShotForcings; ++i)
            ToSimulatorForcing(entries[i], v.ForceFujSimu[i]);
        return CHARGEUR_OK;
    }
    if (const int result = ApplyForcing(request, true, v.CiblePC.forcingCapacity, state.forcings))
        return result;
    std::memset(v.ForceVerrouSimu, 0, sizeof v.ForceVerrouSimu);
    for (std::size_t i = 0; i < state.forcings.size() && i < kForcingCapacity; ++i)
        ToSimulatorForcing(state.forcings[i], v.ForceVerrouSimu[i]);
    // Held to the same limit as the loop above, so the count never exceeds the entries actually
    // copied.
    v.NbrForcageSimu =
        static_cast<uint16_t>(std::min<std::size_t>(state.forcings.size(), kForcingCapacity));
    return CHARGEUR_OK;
}

int Key(CLoader&, const SLoaderCall& call)
{
    if (call.buffer == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    Vars().IS147_ToucheSim = call.buffer[0];
    return CHARGEUR_OK;
}

// Copies the screen and icons and advances the run indicator by one step per call while the
// controller runs; when stopped, the indicator keeps its last position.
int FrontPanel(CLoader& loader, const SLoaderCall& call)
{
    if (call.frontPanel == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    SInterfVariables& v = Vars();
    SFaceAvant& panel = *call.frontPanel;
    std::memcpy(panel.screen, v.IS144_Ecran, kFaceAvantChars);
    uint8_t& phase = loader.State().runIndicator;
    if ((v.IS163_EtatJ9 & kRunBit) != 0)
    {
        phase = static_cast<uint8_t>(phase << 1);
        // Wraps the six-bit pattern. From 9 the calls give 18, then 36, then 72, whose bit 6 is
        // set: 72 & 0x3E is 8, and adding bit 0 gives 9 again.
        if ((phase & 0xC0) != 0)
            phase = static_cast<uint8_t>((phase & 0x3E) | 1);
    }
    panel.byte72 = 0;
    panel.runIndicator = phase;
    panel.icons = v.IS144_Icone;
    return CHARGEUR_OK;
}

// Only adds bits; clearing the run bit is left to Stop.
int SetState(uint16_t set)
{
    Vars().IS163_EtatJ9 |= set;
    return CHARGEUR_OK;
}

int RunWithInit(CLoader&, const SLoaderCall&)
{
    return SetState(kRunInit);
}

int RunResume(CLoader&, const SLoaderCall&)
{
    return SetState(kRunResume);
}

int Run(CLoader&, const SLoaderCall&)
{
    return SetState(kRunBit);
}

// Clears the run bit but keeps the rest of the state word, such as the loaded bit. The outputs are
// zeroed here so that a stopped controller does not go on showing its last ones.
int Stop(CLoader&, const SLoaderCall&)
{
    SInterfVariables& v = Vars();
    v.IS163_EtatJ9 = static_cast<uint16_t>(v.IS163_EtatJ9 & ~kRunBit);
    v.IS143_Out_1_8 = v.IS143_Out_9_A = v.IS143_Out_B_E = v.IS143_Out_F_L = 0;
    return CHARGEUR_OK;
}

int ReadClock(CLoader&, const SLoaderCall& call)
{
    if (call.clock == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    SInterfVariables& v = Vars();
    // Fills the first 7 bytes of the structure directly, so SHorlogeCible must keep those bytes
    // first and in the simulator's order. WriteClock relies on the same layout.
    std::memcpy(call.clock, v.IS133_Horloge, 7);
    std::memcpy(call.clock->summerRule, v.IS133_HeureEte, kHorlogeRuleBytes);
    call.clock->drift = v.IS133_Derive;
    return CHARGEUR_OK;
}

int WriteClock(CLoader&, const SLoaderCall& call)
{
    if (call.clock == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    std::memcpy(Vars().IS133_Horloge, call.clock, 7);
    // The simulator is told to take up the new time; the summer rule needs the same call, whereas
    // the drift is merely stored.
    call.simulator(SIMU_MAJ_HORLOGE, nullptr);
    return CHARGEUR_OK;
}

int WriteSummerRule(CLoader&, const SLoaderCall& call)
{
    if (call.clock == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    std::memcpy(Vars().IS133_HeureEte, call.clock->summerRule, kHorlogeRuleBytes);
    call.simulator(SIMU_MAJ_HORLOGE, nullptr);
    return CHARGEUR_OK;
}

int WriteDrift(CLoader&, const SLoaderCall& call)
{
    if (call.clock == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    Vars().IS133_Derive = call.clock->drift;
    return CHARGEUR_OK;
}

int WriteStep(CLoader&, const SLoaderCall& call)
{
    if (call.buffer == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    Vars().SimuTime = call.buffer[0];
    return CHARGEUR_OK;
}

int ReadStep(CLoader&, const SLoaderCall& call)
{
    if (call.buffer == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    call.buffer[0] = Vars().SimuTime;
    return CHARGEUR_OK;
}

// Takes 5 bytes: the cycles per tick, then the acceleration on 4 bytes, high byte first.
// ReadCadence returns the same layout, so its result can be sent back unchanged.
int WriteCadence(CLoader&, const SLoaderCall& call)
{
    if (call.buffer == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    SInterfVariables& v = Vars();
    // No cycle per tick would stop the simulated time: one at least.
    v.NbrCycleSimu = std::max<uint8_t>(call.buffer[0], 1);
    v.Coeff_Acceleration = GetTargetValue(call.buffer + 1, 4, false);
    return CHARGEUR_OK;
}

int ReadCadence(CLoader&, const SLoaderCall& call)
{
    if (call.buffer == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    SInterfVariables& v = Vars();
    call.buffer[0] = v.NbrCycleSimu;
    PutTargetValue(call.buffer + 1, v.Coeff_Acceleration, 4, false);
    return CHARGEUR_OK;
}

// A table byte is 0 for an absent language, 1 for a present one and 2 for the selected one. The
// checks come before any change, so a refused request keeps the current selection.
int SetLanguage(CLoader&, const SLoaderCall& call)
{
    if (call.buffer == nullptr || call.buffer[0] >= kLanguageCount)
        return CHARGEUR_ERR_CONVERSION;
    uint8_t* table = Vars().IS156_Langues;
    const uint8_t index = call.buffer[0];
    if (table[index] == 0)
        return CHARGEUR_LANGUE_ABSENTE;
    if (table[index] == 2)
        return CHARGEUR_NON_APPLICABLE;
    if (table[index] != 1)
        return CHARGEUR_ERR_CONVERSION;
    // Any earlier selection goes back to present first, which keeps at most one entry at 2.
    // Selecting 3 while 1 is selected turns entry 1 into 1 and entry 3 into 2.
    for (int i = 0; i < kLanguageCount; ++i)
        if (table[i] == 2)
            table[i] = 1;
    table[index] = 2;
    return CHARGEUR_OK;
}

// Answers through the return code alone, and CHARGEUR_OK means selected, not just present.
int TestLanguage(CLoader&, const SLoaderCall& call)
{
    if (call.buffer == nullptr || call.buffer[0] >= kLanguageCount)
        return CHARGEUR_ERR_CONVERSION;
    switch (Vars().IS156_Langues[call.buffer[0]])
    {
    case 0:
        return CHARGEUR_LANGUE_ABSENTE;
    case 1:
        return CHARGEUR_LANGUE_PRESENTE;
    case 2:
        return CHARGEUR_OK;
    default:
        return CHARGEUR_ERR_CONVERSION;
    }
}

} // namespace

void RegisterSimulatorCommands(CLoaderCommandTable& table)
{
    constexpr LoaderColumn kSimulators = LoaderColumn::Simulators;
    // A command is added by one row here; the handlers all go into the simulators' column.
    const struct
    {
        int command;
        LoaderHandler handler;
    } handlers[] = {
        {CHARGEUR_ECRIT_PROGRAMME, Download},
        {CHARGEUR_ECRIT_METIERS, LibrarySlots},
        {CHARGEUR_DEBUT_MONITOR, StartMonitoring},
        {CHARGEUR_FIN_MONITOR, StopMonitoring},
        {CHARGEUR_LIT_PARAMETRES, ReadParameters},
        {CHARGEUR_ECRIT_PARAMETRES, WriteChanges},
        {CHARGEUR_ECRIT_ENTREES, WriteInputs},
        {CHARGEUR_LIT_VALEURS, ReadValues},
        {CHARGEUR_FORCAGE, Forcing},
        {CHARGEUR_TOUCHE, Key},
        {CHARGEUR_LIT_FACE_AVANT, FrontPanel},
        {CHARGEUR_MARCHE_INIT, RunWithInit},
        {CHARGEUR_MARCHE_REPRISE, RunResume},
        {CHARGEUR_MARCHE, Run},
        {CHARGEUR_ARRET, Stop},
        {CHARGEUR_LIT_HORLOGE, ReadClock},
        {CHARGEUR_ECRIT_HORLOGE, WriteClock},
        {CHARGEUR_ECRIT_HEURE_ETE, WriteSummerRule},
        {CHARGEUR_ECRIT_DERIVE, WriteDrift},
        {CHARGEUR_ECRIT_PAS_SIMU, WriteStep},
        {CHARGEUR_LIT_PAS_SIMU, ReadStep},
        {CHARGEUR_ECRIT_CADENCE_SIMU, WriteCadence},
        {CHARGEUR_LIT_CADENCE_SIMU, ReadCadence},
        {CHARGEUR_ECRIT_LANGUE, SetLanguage},
        {CHARGEUR_TESTE_LANGUE, TestLanguage},
    };
    for (const auto& h : handlers)
        table.SetHandler(kSimulators, h.command, h.handler);
}
