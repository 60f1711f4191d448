#pragma once

// Every shared variable of the simulated controller, held once in the process by
// J9DC4c_Interf.so and reached by the two simulators, the loader and the block libraries through
// `J9DC4c_Variables`. Reach them by linking J9DC4c_Interf.so, never by looking the name up in
// its module handle: an executable linked with the library holds the variables through a copy
// relocation, which every linked user shares and a lookup in the library would miss. All of it is
// zero when the library is loaded and lives until the process ends. Byte-addressed memories (words,
// parameters, programs) are byte arrays holding little-endian values: the byte code reaches them by
// 32-bit controller addresses that the simulators translate and check
// (libs/simulator/CSimuAddressMap.h); nothing here holds a host pointer in a 32-bit field.

#include "shared/MetierEntry.h"
#include "shared/SDescCible.h"

#include <cstddef>
#include <cstdint>

/// Sizes of the byte-addressed memories.
inline constexpr std::size_t kProgNormalSize = 131072; ///< cyclic program, 32767 slots x 4
inline constexpr std::size_t kInitNormalSize = 262144; ///< init program, 65535 slots x 4
inline constexpr std::size_t kParamNormalSize = 32768; ///< setpoints and parameters
inline constexpr std::size_t kTableConf2Size = 512;    ///< copy of the program header
inline constexpr std::size_t kEepromSize = 256;        ///< identity of the simulated controller
inline constexpr std::size_t kBitMemorySize = 8192;    ///< bytes of each bit memory
inline constexpr std::size_t kMotsSize = 4096;         ///< 2048 global words
inline constexpr std::size_t kMotsIntSize = 2048;      ///< 1024 internal words
inline constexpr std::size_t kTabLadderSize = 8192;    ///< ladder evaluation table
inline constexpr std::size_t kEcranSize = 72;          ///< LCD, 4 lines of 18
inline constexpr int kSlotCount = 64;                  ///< block-library slots
inline constexpr int kForcingCapacity = 256;           ///< latched forcing entries
inline constexpr int kOneShotForcings = 2;
inline constexpr int kDisplaySlotCount = 8; ///< display blocks registered for the screen at most
/// Native simulation routines of the block libraries that a slot's routine id can name.
inline constexpr int kMetierRoutineCapacity = 256;

/// One forcing entry: type 1 a global bit, type 2 a byte of the global words; others skipped.
struct SForcageSimu
{
    uint8_t type;
    uint8_t operand[2]; ///< little-endian: a bit address, or the byte offset in its low byte
    uint8_t value;
};
static_assert(sizeof(SForcageSimu) == 4);

/// A block library's simulation routine, run by the interpreter with no arguments.
using MetierRoutine = void (*)();

struct SInterfVariables
{
    // Program, configuration and identity.
    uint8_t IS160_ProgNormal[kProgNormalSize];   ///< cyclic byte code, ended by a zero code
    uint8_t IS166_InitNormal[kInitNormalSize];   ///< initialisation byte code
    uint8_t IS162_ParamNormal[kParamNormalSize]; ///< parameter records of the blocks
    uint8_t IS156_TableConf2[kTableConf2Size];   ///< header copy; byte 256 0x55 when valid
    uint8_t IS156_Langues[10];                   ///< 0 absent, 1 present, 2 current
    uint8_t IS131_Eeprom[kEepromSize];           ///< identity written by the loader
    SDescCible CiblePC;                          ///< the simulated target's memory map

    // Memories.
    uint8_t IS161_Bits[kBitMemorySize];      ///< global bits, bit address = byte x 8 + bit
    uint8_t IS161_BitsInt[kBitMemorySize];   ///< block-internal bits
    uint8_t IS161_Bits_Exec[kBitMemorySize]; ///< ladder execution bits
    uint8_t IS161_Mots[kMotsSize];           ///< global words, little-endian
    uint8_t IS161_MotsInt[kMotsIntSize];     ///< block-internal words, little-endian
    uint8_t IS200_tab_ladder[kTabLadderSize];
    uint8_t IS203_CompteurRapide[7];
    uint32_t PtrData1; ///< cursor of the memory clear (a controller address)
    uint8_t Nbr;       ///< byte count of the memory clear

    // Inputs and outputs.
    uint8_t IS135_In_1_8, IS135_In_9_G, IS135_In_H_N, IS135_In_P_X;
    uint8_t IS143_Out_1_8, IS143_Out_9_A, IS143_Out_B_E, IS143_Out_F_L;
    uint16_t AnaInBase[12];
    uint16_t AnaInXCs1[8], AnaInXCs2[8];
    uint16_t AnaOutBase[10];
    uint16_t AnaOutXCs1[8], AnaOutXCs2[8];
    uint8_t IS136_XdIn[32];  ///< big-endian words
    uint8_t IS171_XdOut[32]; ///< big-endian words
    uint32_t DC53_TypeSortie;
    uint8_t IS204_Backlight;
    uint8_t IS223_Buffers_Supervision[256]; ///< big-endian words
    uint8_t IS210_ALARM_EVENTS[128];
    uint8_t IS211_MODIF_EVENTS_N7COM[128];

    // Clock and time.
    uint8_t IS133_Horloge[7];     ///< second, minute, hour, weekday 0 Monday, day, month, year-2000
    uint8_t IS133_HorlogeSave[7]; ///< copy for change detection
    uint8_t IS133_HeureEte[6];    ///< offset min, kind, start month, week, end month, week
    uint8_t IS133_EteHiver;       ///< 1 summer, 2 winter, 3 to be recomputed
    uint8_t IS133_Derive;
    uint64_t NanoHeureLocale; ///< 100-ns units since 1 January 1601
    uint16_t milliseconde;    ///< wrapping

    // Simulation control and state.
    uint8_t SimuTime;            ///< ms per cycle-factor unit
    uint8_t NbrCycleSimu;        ///< cycles per host tick (0 is taken as 1)
    uint32_t Coeff_Acceleration; ///< 0: the tick is refused
    uint8_t FlagSimuRunABlanc;
    uint8_t Cycle_de_base; ///< front-panel phase 0..7
    uint32_t DC27_Ctrl;
    uint8_t DC61_Timer;
    uint16_t IS163_EtatJ9;
    uint8_t IS165_Status;
    uint8_t IS175_Erreur; ///< bits 0-5 number, 6 warning, 7 fatal
    uint8_t IS180_Cartouche;
    uint8_t DC69_Erreur, DC69_Erreur_X1, DC69_SelExt;
    uint32_t Index; ///< instruction pointer, a controller address
    SSlotMetier IS184_Slot[kSlotCount];
    uint16_t IS184_Metier[kSlotCount];
    uint8_t Flags;
    /// Set by an operand access that the address map refused; the interpreter ends the pass
    /// with error 180 and clears it.
    uint8_t AccesRefuse;
    /// Routine ids of `SSlotMetier::routine` are 1-based indexes here; 0 names no routine.
    MetierRoutine MetierRoutines[kMetierRoutineCapacity];

    // Forcing.
    SForcageSimu ForceVerrouSimu[kForcingCapacity];
    uint16_t NbrForcageSimu; ///< taken as at most kForcingCapacity
    SForcageSimu ForceFujSimu[kOneShotForcings];

    // Keys, front panel and screen.
    uint8_t IS147_ToucheSim; ///< OK 0x01, plus 0x02, minus 0x04, Esc 0x08, B 0x10, A 0x20
    uint8_t IS147_Touche, Combi_touche, Touches;
    uint16_t Nbre_Appels_RUN_SIMU, Auto_repeat;
    uint8_t IS144_Ecran[kEcranSize];
    uint32_t IS144_Icone;
    uint8_t IS144_PosCur, IS144_LenCur, IS144_RunSeg, Alternance_Clignotement;
    uint8_t Compteur_FBD_Display, Flag_BlocText, Max_Num_Texte;
    /// Controller addresses of the operand slots that hold the registered display and text
    /// descriptions; the first `Compteur_FBD_Display` are in use.
    uint32_t DisplaySlots[kDisplaySlotCount];
    uint16_t Etat_courant, Etat_depart, Etat_Display;
    uint8_t affichage_precedent;
    uint8_t DC65_Curseur;
    uint8_t Variable[4];
    uint8_t Type_Var, Type_Var_Temp;
    uint8_t Tampon_Chaine[13];
    uint8_t No_FBD, No_Macro, No_Par;
    uint32_t Ptr_Prog, Ptr_P1, Ptr_Texte, Ptr_Par, Ptr_Param1; ///< controller addresses
    uint8_t DC77_NombreMaxLignes, DC77_NombreDeTypes;
    uint8_t IS185_Fabrium[2];
};

extern "C"
{
    /// The one instance of the process, defined in J9DC4c_Interf.so.
    extern SInterfVariables J9DC4c_Variables;
}

/// The routine id that names a block library's simulation routine in `SSlotMetier::routine`:
/// its 1-based place in `MetierRoutines`, where it is entered the first time; 0 for a null
/// routine or when the table is full.
inline uint32_t MetierRoutineId(SInterfVariables& vars, MetierRoutine routine)
{
    if (routine == nullptr)
        return 0;
    for (int i = 0; i < kMetierRoutineCapacity; ++i)
    {
        if (vars.MetierRoutines[i] == routine)
            return static_cast<uint32_t>(i + 1);
        if (vars.MetierRoutines[i] == nullptr)
        {
            vars.MetierRoutines[i] = routine;
            return static_cast<uint32_t>(i + 1);
        }
    }
    return 0;
}
