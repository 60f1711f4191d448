/*
 * Turns two constant tables into the list of block descriptions, one SModeleLogique per block
 * type, in rising type order. BuildBuiltinDescriptions first fills the head of each model from
 * kBlocks, then walks kRows once and lets AppendRow add each row to its model, and only then runs
 * Complete, which needs the final counts. The walk moves its block index forward and never back,
 * so the rows must follow the order of the blocks. TableIsWellFormed proves that order, the name
 * lengths and the table sizes during compilation, and the walk at run time relies on it without a
 * bounds test.
 */
#include "libs/modlog/BuiltinDescriptions.h"

#include <cassert>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string_view>

// The built-in descriptions as data: one header row per block type, then its pins, parameters
// and internal variables in table order. Pin names carry their pin code (I<n>L or I<n>U for
// inputs, O<n>R or O<n>D for outputs and setpoint outputs, which share one numbering), then
// "_" and the label. The operand layout that the simulator's handlers expect follows from the
// data types: bit-like pins (types 1 to 3) take bit operands, the others word operands.

namespace
{
// The bits share one byte and are tested one by one with a mask, so a block could carry several of
// them; in the table no block has both. A new flag needs the next free power of two, and
// BuildBuiltinDescriptions must copy it to a member of the model, since the byte itself is not
// kept there.
enum BlockFlag : uint8_t
{
    // Leaves both constantInit and outputFlag of the model at 0.
    kPlain = 0,
    kDrivesOutside = 1, ///< the output flag: the block drives something outside the program
    kConstant = 2,      ///< an initialisation that sets a constant
};

// Head of one description. The rows of kRows find it by type alone, because the name is no key:
// COUNTER stands for types 5 and 152, HIGH SPEED COUNTER for 84 and 173. The texts are pointers to
// string literals, so the table owns nothing, and CopyText copies them into the model's own
// fields.
struct SBuiltinBlock
{
    // Must rise strictly from entry to entry; gaps are allowed, as between 99 and 151.
    uint16_t type;
    const char* name;
    const char* interfaceName;
    // None of the three texts may be null, as CopyText takes their length; a block without a
    // connection names kNone instead.
    const char* connection;
    // BlockFlag bits, each turned into a member of its own when the model is built.
    uint8_t flags;
    // Nonzero for type 48 alone, which has 1.
    uint8_t versionMajor;
};

// What a row adds to its block. TableIsWellFormed uses the numeric value as an index into its six
// counters, so the values must stay contiguous from 0 and the counter array must grow with them.
// AppendRow needs a case for each value, and a kind with a new array needs its limit in the check
// as well.
enum class Row : uint8_t
{
    Input,
    Output,
    // Goes to an array of its own, apart from the outputs: type 5 has the outputs O1R, O3R and O4R
    // and the setpoint O2R.
    Setpoint,
    Param,
    ParamRun, ///< `extra` parameters named "P<n>" after their position, all with one default
    Variable,
};

// One table line; which members count depends on the kind. An input, setpoint or single parameter
// ignores extra, and a run has no name. The braces of the table refuse a constant that does not
// fit its member, so an extra of 300 does not compile instead of being cut to 44.
struct SBuiltinRow
{
    uint16_t type;
    Row row;
    // Null for a ParamRun and only for it; AppendRow makes the names of a run itself.
    const char* name;
    // Copied unchanged into the model; a run gives it to each of its parameters.
    uint8_t dataType;
    // Has to be signed, as one default of type 9 is -32768.
    int32_t value; ///< input default, initial value of an output, setpoint or variable, default
    // One byte for three uses that cannot meet in one row. It bounds a run to 255 parameters; the
    // longest in the table has 77.
    uint8_t extra; ///< output: marker; variable: memory code; parameter run: its length
};

// Texts for the interface and connection fields. They end up in the models, so a change here
// reaches every description whose block names the constant, and a longer text must still fit the
// field it goes to.
constexpr const char* kFbd = "N7DC51";
constexpr const char* kLadder = "N7DC55";
constexpr const char* kAny = "TOUS";
// A real text, not an empty field: the model of an unconnected block holds these letters.
constexpr const char* kNone = "NON_CONNECTEE";

// One-letter names for the data types of the rows. In the table Y stands on parameters only, and L
// only on the variables of types 69 and 70. The two filter types have no letter; types 34 and 36
// use them once each under their full names.
constexpr uint8_t Y = kTypeYesNo;
constexpr uint8_t B = kTypeBit;
constexpr uint8_t T = kTypeToken;
// Also the type of every setpoint row.
constexpr uint8_t W = kTypeWord;
constexpr uint8_t S = kTypeSmall;
constexpr uint8_t U = kTypeUnsignedWord;
constexpr uint8_t L = kTypeUnsigned32;

// Short names for the row kinds. Out and Set fill different arrays, so a pin written with the
// wrong one can compile and pass the table checks and still land in the wrong list.
constexpr Row In = Row::Input;
constexpr Row Out = Row::Output;
constexpr Row Set = Row::Setpoint;
constexpr Row Par = Row::Param;
constexpr Row Run = Row::ParamRun;
constexpr Row Var = Row::Variable;

/// The marker that the three outputs of the resettable initial step (type 42) carry.
constexpr uint8_t kStepOutputMarker = 255;

// The position of an entry here is the position of its model in the result. Types 1 to 99 have no
// gap; 151 to 175 leave out 160, 163 to 165 and 169 to 172. To add a block, insert it at its place
// in the type order, raise kBuiltinDescriptionCount and put its rows at the matching place in
// kRows; the models behind it then move up by one index. A block without rows would still pass the
// checks and yield a model with no pins, parameters or variables.
constexpr SBuiltinBlock kBlocks[] = {
    {1, "ALT", kFbd, kNone, kPlain, 0},
    {2, "AND4", kFbd, kNone, kPlain, 0},
    {3, "BOOLEAN", kFbd, kNone, kPlain, 0},
    {4, "COMPARE", kFbd, kNone, kPlain, 0},
    {5, "COUNTER", kFbd, kNone, kPlain, 0},
    {6, "DELAY", kFbd, kNone, kPlain, 0},
    {7, "DISPLAY", kFbd, kNone, kDrivesOutside, 0},
    {8, "FLICKER", kFbd, kNone, kPlain, 0},
    {9, "GAIN", kFbd, kNone, kPlain, 0},
    {10, "H_METER", kFbd, kNone, kPlain, 0},
    {11, "INIT_CONST_A", kAny, kNone, kConstant, 0},
    {12, "INIT_CONST_B", kAny, kNone, kConstant, 0},
    {13, "INIT_CONST_C", kAny, kNone, kConstant, 0},
    {14, "INIT_CONST_D", kAny, kNone, kConstant, 0},
    {15, "INIT_CONST_M_A", kAny, kNone, kConstant, 0},
    {16, "INIT_CONST_M_B", kAny, kNone, kConstant, 0},
    {17, "INIT_CONST_M_C", kAny, kNone, kConstant, 0},
    {18, "INIT_CONST_M_D", kAny, kNone, kConstant, 0},
    {19, "INIT_VAR_A", kAny, kNone, kPlain, 0},
    {20, "INIT_VAR_M_A", kAny, kNone, kPlain, 0},
    {21, "NAND4", kFbd, kNone, kPlain, 0},
    {22, "NOR4", kFbd, kNone, kPlain, 0},
    {23, "NOT", kFbd, kNone, kPlain, 0},
    {24, "ONE SHOT", kFbd, kNone, kPlain, 0},
    {25, "OR4", kFbd, kNone, kPlain, 0},
    {26, "PULSE", kFbd, kNone, kPlain, 0},
    {27, "SCHMITT", kFbd, kNone, kPlain, 0},
    {28, "SET RESET", kFbd, kNone, kPlain, 0},
    {29, "TIME_SW", kFbd, kNone, kPlain, 0},
    {30, "UP/DOWN COUNTER", kFbd, kNone, kPlain, 0},
    {31, "XOR", kFbd, kNone, kPlain, 0},
    {32, "ZONE CMP", kFbd, kNone, kPlain, 0},
    {33, "IN_ANA", kFbd, "S16", kPlain, 0},
    {34, "IN_ANA_F", kFbd, "S16", kPlain, 0},
    {35, "IN_TOR", kFbd, "TOR", kPlain, 0},
    {36, "IN_TOR_F", kFbd, "TOR", kPlain, 0},
    {37, "OUT_PWM", kFbd, "PWM", kDrivesOutside, 0},
    {38, "OUT_TOR", kFbd, "TOR", kDrivesOutside, 0},
    {39, "IN_C_ON", kAny, kNone, kPlain, 0},
    {40, "IN_C_OFF", kAny, kNone, kPlain, 0},
    {41, "INIT_JETON", kFbd, kNone, kConstant, 0},
    {42, "RESETABLE_INITIAL_STEP", kFbd, kNone, kPlain, 0},
    {43, "INITIAL_STEP", kFbd, kNone, kPlain, 0},
    {44, "STEP", kFbd, kNone, kPlain, 0},
    {45, "STEP_DIVOR_2", kFbd, kNone, kPlain, 0},
    {46, "CONV_OR_2", kFbd, kNone, kPlain, 0},
    {47, "DIV_AND_2", kFbd, kNone, kPlain, 0},
    {48, "STEP_CONV_AND_2", kFbd, kNone, kPlain, 1},
    {49, "IN_CONST", kAny, kNone, kPlain, 0},
    {50, "IN_1_SEC", kFbd, kNone, kPlain, 0},
    {51, "IN_BT_A", kFbd, kNone, kPlain, 0},
    {52, "IN_BT_B", kFbd, kNone, kPlain, 0},
    // The backlight block: its stored name repeats that of type 52.
    {53, "IN_BT_B", kFbd, kNone, kDrivesOutside, 0},
    {54, "IN_BT_ESC", kFbd, kNone, kPlain, 0},
    {55, "IN_BT_OK", kFbd, kNone, kPlain, 0},
    {56, "IN_BT_PLUS", kFbd, kNone, kPlain, 0},
    {57, "IN_BT_MOINS", kFbd, kNone, kPlain, 0},
    {58, "MULTIPLEXER", kFbd, kNone, kPlain, 0},
    {59, "IN_ETE_HIVER", kFbd, kNone, kPlain, 0},
    {60, "INTEGER_IN", kFbd, "BUSINTS16", kPlain, 0},
    {61, "INTEGER_OUT", kFbd, "BUSINTS16", kDrivesOutside, 0},
    {62, "ETAT_MODULE", kFbd, kNone, kPlain, 0},
    {63, "INIT_VI_CONST_U16", kAny, kNone, kConstant, 0},
    {64, "INIT_VI_CONST_M_U16", kAny, kNone, kConstant, 0},
    {65, "INIT_S_VAR_TOR", kAny, kNone, kPlain, 0},
    {66, "INIT_S_VAR_M_TOR", kAny, kNone, kPlain, 0},
    {67, "INIT_VI_S16_VAR_S16", kAny, kNone, kPlain, 0},
    {68, "INIT_VI_S16_VAR_M_S16", kAny, kNone, kPlain, 0},
    {69, "INIT_VI_CONST_U32", kAny, kNone, kConstant, 0},
    {70, "INIT_VI_CONST_M_U32", kAny, kNone, kConstant, 0},
    {71, "INIT_S_VAR_JETON", kAny, kNone, kPlain, 0},
    {72, "INIT_S_VAR_M_JETON", kAny, kNone, kPlain, 0},
    {73, "INIT_S_VAR_S16", kAny, kNone, kPlain, 0},
    {74, "INIT_S_VAR_M_S16", kAny, kNone, kPlain, 0},
    {75, "INIT_VI_CONST_JETON", kAny, kNone, kConstant, 0},
    {76, "INIT_VI_CONST_M_JETON", kAny, kNone, kConstant, 0},
    {77, "INIT_VI_VAR_JETON", kAny, kNone, kPlain, 0},
    {78, "INIT_VI_VAR_M_JETON", kAny, kNone, kPlain, 0},
    {79, "INIT_M_JETON", kFbd, kNone, kConstant, 0},
    {80, "ADD_SUB", kFbd, kNone, kPlain, 0},
    {81, "MUL_DIV", kFbd, kNone, kPlain, 0},
    {82, "CAM_BLOC_S", kFbd, kNone, kPlain, 0},
    {83, "ARCHIVE_S", kFbd, kNone, kPlain, 0},
    {84, "HIGH SPEED COUNTER", kFbd, kNone, kPlain, 0},
    {85, "MOT->BITS", kFbd, kNone, kPlain, 0},
    {86, "BITS->MOT", kFbd, kNone, kPlain, 0},
    {87, "MESSAGE", kFbd, kNone, kPlain, 0},
    {88, "IN_ANA_10_BITS", kFbd, "ANALOG_10_BITS", kPlain, 0},
    {89, "OUT_ANA_10_BITS", kFbd, "ANALOGPWM_10_BITS", kDrivesOutside, 0},
    {90, "TOTALISATEUR", kFbd, kNone, kPlain, 0},
    {91, "TIMER AC 2", kFbd, kNone, kPlain, 0},
    {92, "TIMER Li 2", kFbd, kNone, kPlain, 0},
    {93, "TIMER BH 2", kFbd, kNone, kPlain, 0},
    {94, "TOTALISATEUR 2", kFbd, kNone, kPlain, 0},
    {95, "IN_SUPERVISION", kFbd, kNone, kPlain, 0},
    {96, "OUT_SUPERVISION", kFbd, kNone, kDrivesOutside, 0},
    {97, "MIN MAX", kFbd, kNone, kPlain, 0},
    {98, "FBD_TEXTE", kLadder, kNone, kDrivesOutside, 0},
    {99, "IN_ANA_12_BITS", kFbd, "ANALOG_12_BITS", kPlain, 0},
    {151, "comparateur analogique", kLadder, kNone, kPlain, 0},
    {152, "COUNTER", kLadder, kNone, kPlain, 0},
    {153, "temporisateur", kLadder, kNone, kPlain, 0},
    {154, "LD_TEXTE", kLadder, kNone, kDrivesOutside, 0},
    {155, "LD_HORLOGE", kLadder, kNone, kPlain, 0},
    {156, "LD_MEMOIRE_INTERNE", kLadder, kNone, kPlain, 0},
    {157, "comparateur compteur", kLadder, kNone, kPlain, 0},
    {158, "LD_INIT_DISPATCHEUR", kLadder, kNone, kPlain, 0},
    {159, "LD_DISPATCHEUR", kLadder, kNone, kPlain, 0},
    {161, "LD_IN_TOR", kLadder, "TOR", kPlain, 0},
    {162, "LD_IN_BOUTON", kLadder, kNone, kPlain, 0},
    {166, "LD_OUT_TOR", kLadder, "TOR", kDrivesOutside, 0},
    {167, "LD_OUT_BACKLIGHT", kLadder, kNone, kDrivesOutside, 0},
    {168, "LD_IN_ETE_HIVER", kLadder, kNone, kPlain, 0},
    {173, "HIGH SPEED COUNTER", kLadder, kNone, kPlain, 0},
    {174, "LD_MESSAGE", kLadder, kNone, kPlain, 0},
    {175, "ld_timer j9", kLadder, kNone, kPlain, 0},
};

// Among rows of one kind the order is the order in the model's array, so swapping two input rows
// of a block swaps their indexes. Runs number on from the rows before them: in type 7, P1 is a row
// and the run of 77 becomes P2 to P78. In types 98 and 154, three named parameters, a run of 72
// blanks and thirteen runs of length 1 give P1 to P88: the text takes P4 to P75, the four value
// fields P76 to P87, and P88 is the closing 0.
constexpr SBuiltinRow kRows[] = {
    // 1 ALT: toggle relay.
    {1, In, "I1L_COMMANDE", B, 0, 0},
    {1, In, "I2L_REMISE A ZERO", B, 0, 0},
    {1, Out, "O1R_SORTIE", B, 0, 0},
    {1, Par, "P1_RECUP_COUPURE_SECT", Y, 1, 0},
    {1, Var, "VI1", B, 0, 0}, // previous command
    // 2 AND4.
    {2, In, "I1L_ENTREE 1", B, 1, 0},
    {2, In, "I2L_ENTREE 2", B, 1, 0},
    {2, In, "I3L_ENTREE 3", B, 1, 0},
    {2, In, "I4L_ENTREE 4", B, 1, 0},
    {2, Out, "O1R_SORTIE", B, 0, 0},
    // 3 BOOLEAN: truth table and output option.
    {3, In, "I1L_ENTREE 1", B, 0, 0},
    {3, In, "I2L_ENTREE 2", B, 0, 0},
    {3, In, "I3L_ENTREE 3", B, 0, 0},
    {3, In, "I4L_ENTREE 4", B, 0, 0},
    {3, Out, "O1R_SORTIE", B, 0, 0},
    {3, Par, "P1", U, 0, 0},
    {3, Par, "P2", Y, 1, 0},
    // 4 COMPARE.
    {4, In, "I1L_VALIDATION FONCTION", B, 1, 0},
    {4, In, "I2L_VALEUR 1", W, 0, 0},
    {4, In, "I3L_VALEUR 2", W, 0, 0},
    {4, Out, "O1R_SORTIE", B, 0, 0},
    {4, Par, "P1", S, 1, 0},
    // 5 COUNTER.
    {5, In, "I1L_COMPTAGE", B, 0, 0},
    {5, In, "I2L_DECOMPTAGE", B, 0, 0},
    {5, In, "I3L_REMISE A ZERO", B, 0, 0},
    {5, Out, "O1R_SORTIE", B, 0, 0},
    {5, Out, "O3R_VALEUR COURANTE COMPTAGE", W, 0, 0},
    {5, Out, "O4R_VALEUR COURANTE TEMPORISATION", W, 0, 0},
    {5, Set, "O2R_VALEUR DE PRESELECTION", W, 0, 0},
    {5, Par, "P1", W, 1, 0},
    {5, Par, "P2", Y, 0, 0},
    {5, Par, "P3", Y, 0, 0},
    {5, Par, "P4_RECUP_COUPURE_SECT", Y, 1, 0},
    {5, Var, "VI1", B, 1, 0}, // previous up input
    {5, Var, "VI2", B, 1, 0}, // previous down input
    {5, Var, "VI3", S, 0, 0}, // tenth-of-second reference
    // 6 DELAY.
    {6, In, "I1L_COMMANDE", B, 0, 0},
    {6, In, "I2L_REMISE A ZERO", B, 0, 0},
    {6, Out, "O1R_SORTIE", B, 0, 0},
    {6, Out, "O3R_VALEUR COURANTE RETARD MARCHE x 0.1 S", W, 0, 0},
    {6, Out, "O5R_VALEUR COURANTE RETARD ARRET x 0.1 S", W, 0, 0},
    {6, Set, "O2R_VALEUR CONSIGNE RETARD MARCHE x 0.1 S", W, 0, 0},
    {6, Set, "O4R_VALEUR CONSIGNE RETARD ARRET_x 0.1 S", W, 0, 0},
    {6, Par, "P1_RECUP_COUPURE_SECT", Y, 1, 0},
    {6, Par, "P2_UNITE", S, 2, 0},
    {6, Var, "VI1", B, 0, 0}, // previous command
    {6, Var, "VI2", S, 0, 0}, // tenth-of-second reference
    {6, Var, "VI3", S, 0, 0}, // second reference
    // 7 DISPLAY: kind word, then the display description.
    {7, In, "I1L_VALIDATION FONCTION", B, 1, 0},
    {7, In, "I2L_ENTREE VALEUR", W, 0, 0},
    {7, Par, "P1", S, 64, 0},
    {7, Run, nullptr, S, 0, 77},
    // 8 FLICKER.
    {8, In, "I1L_COMMANDE", B, 1, 0},
    {8, Out, "O1R_SORTIE", B, 0, 0},
    {8, Out, "O3R_VALEUR COURANTE MARCHE x 0.1 S", W, 0, 0},
    {8, Out, "O5R_VALEUR COURANTE ARRET x 0.1 S", W, 0, 0},
    {8, Out, "O7R_VALEUR COURANTE NOMBRE/DUREE CYCLES x 0.1 S", W, 0, 0},
    {8, Set, "O2R_VALEUR CONSIGNE MARCHE x 0.1 S", W, 1, 0},
    {8, Set, "O4R_VALEUR CONSIGNE ARRET x 0.1 S", W, 1, 0},
    {8, Set, "O6R_NOMBRE/DUREE CYCLES x 0.1 S", W, 0, 0},
    {8, Par, "P1", S, 3, 0},
    {8, Par, "P2_RECUP_COUPURE_SECT", Y, 1, 0},
    {8, Par, "P3_UNITE", S, 2, 0},
    {8, Par, "P4_DEMARRAGE", Y, 1, 0},
    {8, Var, "VI1", S, 0, 0}, // tenth-of-second reference
    {8, Var, "VI2", S, 0, 0}, // second reference
    {8, Var, "VI3", S, 0, 0}, // phase
    // 9 GAIN.
    {9, In, "I1L_VALIDATION FONCTION", B, 1, 0},
    {9, In, "I2L_ENTREE CALCUL", W, 0, 0},
    {9, Out, "O1R_SORTIE CALCUL", W, 0, 0},
    {9, Par, "P1", W, 1, 0},
    {9, Par, "P2", W, 1, 0},
    {9, Par, "P3", W, 0, 0},
    {9, Par, "P4", W, 32767, 0},
    {9, Par, "P5", W, -32768, 0},
    // 10 H_METER.
    {10, In, "I1L_COMMANDE", B, 1, 0},
    {10, In, "I2L_REMISE A ZERO", B, 0, 0},
    {10, Out, "O1R_SORTIE", B, 0, 0},
    {10, Out, "O3R_VALEUR COURANTE NOMBRE D'HEURES", W, 0, 0},
    {10, Out, "O5R_VALEUR COURANTE NOMBRE DE MINUTES", W, 0, 0},
    {10, Set, "O2R_VALEUR CONSIGNE NOMBRE D'HEURES", W, 0, 0},
    {10, Set, "O4R_VALEUR CONSIGNE NOMBRE DE MINUTES", W, 0, 0},
    {10, Par, "P1_RECUP_COUPURE_SECT", Y, 1, 0},
    {10, Var, "VI1", S, 0, 0}, // last second seen
    {10, Var, "VI2", S, 0, 0}, // seconds counted
    {10, Var, "VI3", B, 0, 0}, // previous run input
    // 11 to 20: constant loads and copies of the initialisation program.
    {11, Out, "O1R_SORTIE", B, 0, 0},
    {12, Out, "O1R_SORTIE", W, 0, 0},
    {13, Var, "VI1", B, 0, 0},
    {14, Var, "VI1", S, 0, 0},
    {15, Out, "O1R_SORTIE", B, 0, 0},
    {15, Par, "P1_RECUP_COUPURE_SECT", Y, 1, 0},
    {16, Out, "O1R_SORTIE", W, 0, 0},
    {16, Par, "P1_RECUP_COUPURE_SECT", Y, 1, 0},
    {17, Par, "P1_RECUP_COUPURE_SECT", Y, 1, 0},
    {17, Var, "VI1", B, 0, 0},
    {18, Par, "P1_RECUP_COUPURE_SECT", Y, 1, 0},
    {18, Var, "VI1", S, 0, 0},
    {19, In, "I1L_ENTREE", B, 0, 0},
    {19, Var, "VI1", B, 0, 0},
    {20, In, "I1L_ENTREE", B, 0, 0},
    {20, Par, "P1_RECUP_COUPURE_SECT", Y, 1, 0},
    {20, Var, "VI1", B, 0, 0},
    // 21 NAND4.
    {21, In, "I1L_ENTREE 1", B, 1, 0},
    {21, In, "I2L_ENTREE 2", B, 1, 0},
    {21, In, "I3L_ENTREE 3", B, 1, 0},
    {21, In, "I4L_ENTREE 4", B, 1, 0},
    {21, Out, "O1R_SORTIE", B, 0, 0},
    // 22 NOR4.
    {22, In, "I1L_ENTREE 1", B, 0, 0},
    {22, In, "I2L_ENTREE 2", B, 0, 0},
    {22, In, "I3L_ENTREE 3", B, 0, 0},
    {22, In, "I4L_ENTREE 4", B, 0, 0},
    {22, Out, "O1R_SORTIE", B, 0, 0},
    // 23 NOT.
    {23, In, "I1L_ENTREE", B, 0, 0},
    {23, Out, "O1R_SORTIE", B, 0, 0},
    // 24 ONE SHOT.
    {24, In, "I1L_COMMANDE", B, 0, 0},
    {24, In, "I2L_REMISE A ZERO", B, 0, 0},
    {24, Out, "O1R_SORTIE", B, 0, 0},
    {24, Out, "O3R_VALEUR COURANTE MARCHE x 0.1 S", W, 0, 0},
    {24, Set, "O2R_VALEUR CONSIGNE MARCHE x 0.1 S", W, 0, 0},
    {24, Par, "P1", S, 0, 0},
    {24, Par, "P2_RECUP_COUPURE_SECT", Y, 1, 0},
    {24, Par, "P3_UNITE", S, 2, 0},
    {24, Var, "VI1", B, 0, 0}, // previous command
    {24, Var, "VI2", S, 0, 0}, // tenth-of-second reference
    {24, Var, "VI3", S, 0, 0}, // second reference
    // 25 OR4.
    {25, In, "I1L_ENTREE 1", B, 0, 0},
    {25, In, "I2L_ENTREE 2", B, 0, 0},
    {25, In, "I3L_ENTREE 3", B, 0, 0},
    {25, In, "I4L_ENTREE 4", B, 0, 0},
    {25, Out, "O1R_SORTIE", B, 0, 0},
    // 26 PULSE: no retention parameter, so its previous input starts as the input itself.
    {26, In, "I1L_COMMANDE", B, 0, 0},
    {26, Out, "O1R_SORTIE", B, 0, 0},
    {26, Par, "P1", S, 2, 0},
    {26, Var, "VI1_I1LPR", B, 0, 1},
    // 27 SCHMITT.
    {27, In, "I1L_VALIDATION FONCTION", B, 1, 0},
    {27, In, "I2L_VALEUR A COMPARER", W, 0, 0},
    {27, In, "I3L_CONSIGNE DE MARCHE A ARRET", W, 0, 0},
    {27, In, "I4L_CONSIGNE DE ARRET A MARCHE", W, 0, 0},
    {27, Out, "O1R_SORTIE", B, 0, 0},
    // 28 SET RESET.
    {28, In, "I1L_SET", B, 0, 0},
    {28, In, "I2L_RESET", B, 0, 0},
    {28, Out, "O1R_SORTIE", B, 0, 0},
    {28, Par, "P1", Y, 0, 0},
    {28, Par, "P2_RECUP_COUPURE_SECT", Y, 1, 0},
    // 29 TIME_SW: lock, then the counts of dated and weekly events.
    {29, Out, "O1R_SORTIE", B, 0, 0},
    {29, Par, "P1_LOCKIHM", Y, 0, 0},
    {29, Par, "P2", S, 0, 0},
    {29, Par, "P3", S, 0, 0},
    // 30 UP/DOWN COUNTER.
    {30, In, "I1L_COMPTAGE_UP", B, 0, 0},
    {30, In, "I2L_COMPTAGE_DOWN", B, 0, 0},
    {30, In, "I3L_RESET", B, 0, 0},
    {30, In, "I4L_SET_PRESELECTION", B, 0, 0},
    {30, In, "I5L_PRESELECTION", W, 0, 0},
    {30, Out, "O1R_SORTIE", B, 0, 0},
    {30, Out, "O2R_VALEUR COURANTE COMPTAGE", W, 0, 0},
    {30, Par, "P1_RECUP_COUPURE_SECT", Y, 1, 0},
    {30, Var, "VI1", B, 1, 0}, // previous up input
    {30, Var, "VI2", B, 1, 0}, // previous down input
    // 31 XOR.
    {31, In, "I1L_ENTREE 1", B, 1, 0},
    {31, In, "I2L_ENTREE 2", B, 1, 0},
    {31, Out, "O1R_SORTIE", B, 0, 0},
    // 32 ZONE CMP.
    {32, In, "I1L_VALIDATION FONCTION", B, 1, 0},
    {32, In, "I2L_VALEUR A COMPARER", W, 0, 0},
    {32, In, "I3L_VALEUR MINI", W, 0, 0},
    {32, In, "I4L_VALEUR MAXI", W, 0, 0},
    {32, Out, "O1R_SORTIE", B, 0, 0},
    {32, Par, "P1", Y, 1, 0},
    // 33 to 38: inputs and outputs of the controller.
    {33, Out, "O1R_ENTREE ANA", W, 0, 0},
    {33, Par, "P1_N0_SORTIE_PHYSIQUE", S, 0, 0},
    {33, Par, "P2", S, 0, 0},
    {34, Out, "O1R_ENTREE ANA FILTREE", W, 0, 0},
    {34, Par, "P1_N0_SORTIE_PHYSIQUE", S, 0, 0},
    {34, Par, "P2", kTypeAnalogueFilter, 255, 0},
    {34, Par, "P3", S, 1, 0},
    {34, Var, "VI1", W, 0, 0},
    {35, Out, "O1R_ENTREE TOR", B, 0, 0},
    {35, Par, "P1_N0_SORTIE_PHYSIQUE", S, 0, 0},
    {36, Out, "O1R_ENTREE TOR FILTREE", B, 0, 0},
    {36, Par, "P1_N0_SORTIE_PHYSIQUE", S, 0, 0},
    {36, Par, "P2", kTypeDigitalFilter, 1, 0},
    {36, Var, "VI1", S, 0, 0}, // filter counter
    {37, In, "I1L_SORTIE PWM", W, 0, 0},
    {37, Par, "P1_N0_SORTIE_PHYSIQUE", S, 0, 0},
    {38, In, "I1L_SORTIE TOR", B, 0, 0},
    {38, Par, "P1_N0_SORTIE_PHYSIQUE", S, 0, 0},
    // 39, 40: permanent levels.
    {39, Out, "O1R_NIVEAU 1 PERMANENT", B, 1, 0},
    {40, Out, "O1R_NIVEAU 0 PERMANENT", B, 0, 0},
    // 41 INIT_JETON.
    {41, Out, "O1R_SORTIE", T, 0, 0},
    // 42 to 48: sequential-function-chart steps. The "INV" pins carry the hidden reset link
    // of a chart and hold no place on the block frame.
    {42, In, "I1L_REINITIALISATION", B, 0, 0},
    {42, In, "I2L_TRANSITION", B, 0, 0},
    {42, In, "I1U_ENTREE 1 D'ETAPE", T, 0, 0},
    {42, In, "I2U_ENTREE 2 D'ETAPE", T, 0, 0},
    {42, Out, "O1R_SORTIE D'ETAPE", B, 1, kStepOutputMarker},
    {42, Out, "O1D_SORTIE TRANSITION D'ETAPE", T, 0, kStepOutputMarker},
    {42, Out, "INV", B, 0, kStepOutputMarker},
    {43, In, "I1L_TRANSITION", B, 0, 0},
    {43, In, "I1U_ENTREE 1 D'ETAPE", T, 0, 0},
    {43, In, "I2U_ENTREE 2 D'ETAPE", T, 0, 0},
    {43, In, "INV", B, 0, 0},
    {43, Out, "O1R_SORTIE D'ETAPE", B, 1, 0},
    {43, Out, "O1D_SORTIE TRANSITION D'ETAPE", T, 0, 0},
    {44, In, "I1L_TRANSITION", B, 0, 0},
    {44, In, "I1U_ENTREE 1 D'ETAPE", T, 0, 0},
    {44, In, "I2U_ENTREE 2 D'ETAPE", T, 0, 0},
    {44, In, "INV", B, 0, 0},
    {44, Out, "O1R_SORTIE D'ETAPE", B, 0, 0},
    {44, Out, "O1D_SORTIE TRANSITION D'ETAPE", T, 0, 0},
    {45, In, "I1L_TRANSITION 1", B, 0, 0},
    {45, In, "I2L_TRANSITION 2", B, 0, 0},
    {45, In, "I1U_ENTREE 1 DE DIVERGENCE EN OU", T, 0, 0},
    {45, In, "I2U_ENTREE 2 DE DIVERGENCE EN OU", T, 0, 0},
    {45, In, "INV", B, 0, 0},
    {45, Out, "O1R_SORTIE DE DIVERGENCE EN OU", B, 0, 0},
    {45, Out, "O1D_SORTIE TRANSITION 1 DE DIVERGENCE EN OU", T, 0, 0},
    {45, Out, "O2D_SORTIE TRANSITION 2 DE DIVERGENCE EN OU", T, 0, 0},
    {46, In, "I1U_ENTREE 1 DE CONVERGENCE EN OU", T, 0, 0},
    {46, In, "I2U_ENTREE 2 DE CONVERGENCE EN OU", T, 0, 0},
    {46, In, "I3U_ENTREE 3 DE CONVERGENCE EN OU", T, 0, 0},
    {46, In, "I4U_ENTREE 4 DE CONVERGENCE EN OU", T, 0, 0},
    {46, Out, "O1D_SORTIE DE CONVERGENCE EN OU", T, 0, 0},
    {47, In, "I1U_ENTREE 1 DE DIVERGENCE EN ET", T, 0, 0},
    {47, In, "I2U_ENTREE 2 DE DIVERGENCE EN ET", T, 0, 0},
    {47, Out, "O1D_SORTIE 1 DE DIVERGENCE EN ET", T, 0, 0},
    {47, Out, "O2D_SORTIE 1 DE DIVERGENCE EN ET", T, 0, 0},
    {48, In, "I1L_TRANSITION", B, 0, 0},
    {48, In, "I1U_ENTREE 1 DE CONVERGENCE EN ET", T, 0, 0},
    {48, In, "I2U_ENTREE 2 DE CONVERGENCE EN ET", T, 0, 0},
    {48, In, "I3U_ENTREE 3 DE CONVERGENCE EN ET", T, 0, 0},
    {48, In, "I4U_ENTREE 4 DE CONVERGENCE EN ET", T, 0, 0},
    {48, In, "INV", B, 0, 0},
    {48, Out, "O1R_SORTIE 1 DE CONVERGENCE EN ET", B, 0, 0},
    {48, Out, "O2R_SORTIE 2 DE CONVERGENCE EN ET", B, 0, 0},
    {48, Out, "O1D_SORTIE DE TRANSITION DE CONVERGENCE EN ET", T, 0, 0},
    {48, Var, "O1R_prec", B, 0, 0}, // branch memories
    {48, Var, "O2R_prec", B, 0, 0},
    // 49 IN_CONST: the constant is its setpoint output.
    {49, Set, "O1R_CONSTANTE NUMERIQUE", W, 0, 0},
    // 50 IN_1_SEC.
    {50, Out, "O1R_CLIGNOTANT 1 S", B, 0, 0},
    {50, Var, "VI1", U, 0, 0}, // millisecond reference
    // 51 to 57: front-panel keys and the backlight.
    {51, Out, "O1R_BOUTON A", B, 0, 0},
    {52, Out, "O1R_BOUTON B", B, 0, 0},
    {53, In, "I1L_RETROECLAIRAGE", B, 0, 0},
    {53, Par, "P1_TOUCHES_ACTIVES", S, 63, 0},
    {53, Par, "P2_MINUTERIE", S, 30, 0},
    {53, Var, "VI1", B, 0, 0},
    {53, Var, "VI2", U, 0, 0},
    {54, Out, "O1R_BOUTON ESC", B, 0, 0},
    {55, Out, "O1R_BOUTON OK", B, 0, 0},
    {56, Out, "O1R_BOUTON +", B, 0, 0},
    {57, Out, "O1R_BOUTON -", B, 0, 0},
    // 58 MULTIPLEXER: channel A is input 3 and comes before channel B.
    {58, In, "I1L_COMMANDE", B, 0, 0},
    {58, In, "I3L_VOIE A", W, 0, 0},
    {58, In, "I2L_VOIE B", W, 0, 0},
    {58, Out, "O1R_SORTIE", W, 0, 0},
    // 59 IN_ETE_HIVER.
    {59, Out, "O1R_ETE = NIVEAU 1", B, 0, 0},
    // 60, 61: integers over the extension bus.
    {60, Out, "O1R_ENTREE VALEUR", W, 0, 0},
    {60, Par, "P1_N0_SORTIE_PHYSIQUE", S, 0, 0},
    {61, In, "I1L_SORTIE VALEUR", W, 0, 0},
    {61, Par, "P1_N0_SORTIE_PHYSIQUE", S, 0, 0},
    // 62 ETAT_MODULE.
    {62, Out, "O1R_WARNING_CONTROLEUR", B, 0, 0},
    {62, Out, "O2R_RUN_MONITORING", B, 0, 0},
    {62, Out, "O3R_RUN_PARAMETRAGE", B, 0, 0},
    {62, Out, "O4R_PULSE_INIT_FROID", B, 0, 0},
    {62, Out, "O5R_PULSE_INIT_CHAUD", B, 0, 0},
    {62, Out, "O6R_CYCLE", B, 0, 0},
    {62, Out, "O7R_N0_ERREUR_WARNING", W, 0, 0},
    // 63 to 79: further constant loads and copies of the initialisation program.
    {63, Var, "VI1", U, 0, 0},
    {64, Par, "P1", Y, 1, 0},
    {64, Var, "VI1", U, 0, 0},
    {65, In, "I1L_ENTREE", B, 0, 0},
    {65, Out, "O1R_SORTIE", B, 0, 0},
    {66, In, "I1L_ENTREE", B, 0, 0},
    {66, Out, "O1R_SORTIE", B, 0, 0},
    {66, Par, "P1_RECUP_COUPURE_SECT", Y, 1, 0},
    {67, In, "I1L_ENTREE", W, 0, 0},
    {67, Var, "VI1", W, 0, 0},
    {68, In, "I1L_ENTREE", W, 0, 0},
    {68, Par, "P1_RECUP_COUPURE_SECT", Y, 1, 0},
    {68, Var, "VI1", W, 0, 0},
    {69, Var, "VI1", L, 0, 0},
    {70, Par, "P1_RECUP_COUPURE_SECT", Y, 1, 0},
    {70, Var, "VI1", L, 0, 0},
    {71, In, "I1L_ENTREE", T, 0, 0},
    {71, Out, "O1R_SORTIE", T, 0, 0},
    {72, In, "I1L_ENTREE", T, 0, 0},
    {72, Out, "O1R_SORTIE", T, 0, 0},
    {72, Par, "P1_RECUP_COUPURE_SECT", Y, 1, 0},
    {73, In, "I1L_ENTREE", W, 0, 0},
    {73, Out, "O1R_SORTIE", W, 0, 0},
    {74, In, "I1L_ENTREE", W, 0, 0},
    {74, Out, "O1R_SORTIE", W, 0, 0},
    {74, Par, "P1_RECUP_COUPURE_SECT", Y, 1, 0},
    {75, Var, "VI1", T, 0, 0},
    {76, Par, "P1_RECUP_COUPURE_SECT", Y, 1, 0},
    {76, Var, "VI1", T, 0, 0},
    {77, In, "I1L_ENTREE", T, 0, 0},
    {77, Var, "VI1", T, 0, 0},
    {78, In, "I1L_ENTREE", T, 0, 0},
    {78, Par, "P1_RECUP_COUPURE_SECT", Y, 1, 0},
    {78, Var, "VI1", T, 0, 0},
    {79, Out, "O1R_SORTIE", T, 0, 0},
    {79, Par, "P1_RECUP_COUPURE_SECT", Y, 1, 0},
    // 80 ADD_SUB.
    {80, In, "I1L_PROPAGATION D'ERREUR", B, 0, 0},
    {80, In, "I2L_ENTREE 1", W, 0, 0},
    {80, In, "I3L_ENTREE 2", W, 0, 0},
    {80, In, "I4L_ENTREE 3", W, 0, 0},
    {80, Out, "O1R_ERREUR/DEBORDEMENT", B, 0, 0},
    {80, Out, "O2R_SORTIE CALCUL", W, 0, 0},
    // 81 MUL_DIV: unconnected factors and divisor count as 1.
    {81, In, "I1L_PROPAGATION D'ERREUR", B, 0, 0},
    {81, In, "I2L_ENTREE 1", W, 1, 0},
    {81, In, "I3L_ENTREE 2", W, 1, 0},
    {81, In, "I4L_ENTREE 3", W, 1, 0},
    {81, Out, "O1R_ERREUR/DEBORDEMENT", B, 0, 0},
    {81, Out, "O2R_SORTIE CALCUL", W, 0, 0},
    // 82 CAM_BLOC_S: retention, number of positions, then the outputs of positions 0 to 49.
    {82, In, "I1L_AVANCER", B, 0, 0},
    {82, In, "I2L_RECULER", B, 0, 0},
    {82, In, "I3L_REMISE A ZERO", B, 0, 0},
    {82, Out, "O1R_SORTIE 1", B, 0, 0},
    {82, Out, "O2R_SORTIE 2", B, 0, 0},
    {82, Out, "O3R_SORTIE 3", B, 0, 0},
    {82, Out, "O4R_SORTIE 4", B, 0, 0},
    {82, Out, "O5R_SORTIE 5", B, 0, 0},
    {82, Out, "O6R_SORTIE 6", B, 0, 0},
    {82, Out, "O7R_SORTIE 7", B, 0, 0},
    {82, Out, "O8R_SORTIE 8", B, 0, 0},
    {82, Out, "O9R_POSITION", W, 0, 0},
    {82, Par, "P1_RECUP_COUPURE_SECT", Y, 1, 0},
    {82, Par, "P2_CAM SIZE", S, 1, 0},
    {82, Run, nullptr, S, 0, 50},
    {82, Var, "VI1", B, 0, 0}, // previous advance input
    {82, Var, "VI2", B, 0, 0}, // previous step-back input
    // 83 ARCHIVE_S.
    {83, In, "I1L_MEMORISATION", B, 0, 0},
    {83, In, "I2L_REMISE A ZERO", B, 0, 0},
    {83, In, "I3L_1ERE_VALEUR", W, 0, 0},
    {83, In, "I4L_2E_VALEUR", W, 0, 0},
    {83, Out, "O1R_ARCHIVE VALIDE", B, 0, 0},
    {83, Out, "O2R_MINUTE", W, 0, 0},
    {83, Out, "O3R_HEURE", W, 0, 0},
    {83, Out, "O4R_JOUR", W, 1, 0},
    {83, Out, "O5R_MOIS", W, 1, 0},
    {83, Out, "O6R_ANNEE", W, 1, 0},
    {83, Out, "O7R_1ERE_VALEUR ARCHIVEE", W, 0, 0},
    {83, Out, "O8R_2E_VALEUR ARCHIVEE", W, 0, 0},
    {83, Par, "P1_RECUP_COUPURE_SECT", Y, 1, 0},
    {83, Var, "VI1", B, 0, 0}, // previous trigger
    // 84 HIGH SPEED COUNTER.
    {84, In, "I1L_DEVALIDATION", B, 0, 0},
    {84, In, "I2L_REMISE A ZERO", B, 0, 0},
    {84, Out, "O1R_SORTIE", B, 0, 0},
    {84, Out, "O3R_VALEUR COURANTE COMPTAGE", W, 0, 0},
    {84, Out, "O4R_VALEUR COURANTE TEMPORISATION", W, 0, 0},
    {84, Set, "O2R_VALEUR DE PRESELECTION", W, 0, 0},
    {84, Par, "P1", W, 0, 0},
    {84, Par, "P2", Y, 0, 0},
    {84, Par, "P3", Y, 0, 0},
    {84, Par, "P4_RECUP_COUPURE_SECT", Y, 1, 0},
    {84, Par, "P5_LOCKIHM", Y, 0, 0},
    {84, Var, "VI1", S, 0, 0}, // tenth-of-second reference
    // 85 MOT->BITS.
    {85, In, "I1L_ENTREE 1", W, 0, 0},
    {85, Out, "O1R_SORTIE 1", B, 0, 0},
    {85, Out, "O2R_SORTIE 2", B, 0, 0},
    {85, Out, "O3R_SORTIE 3", B, 0, 0},
    {85, Out, "O4R_SORTIE 4", B, 0, 0},
    {85, Out, "O5R_SORTIE 5", B, 0, 0},
    {85, Out, "O6R_SORTIE 6", B, 0, 0},
    {85, Out, "O7R_SORTIE 7", B, 0, 0},
    {85, Out, "O8R_SORTIE 8", B, 0, 0},
    {85, Out, "O9R_SORTIE 9", B, 0, 0},
    {85, Out, "O10R_SORTIE 10", B, 0, 0},
    {85, Out, "O11R_SORTIE 11", B, 0, 0},
    {85, Out, "O12R_SORTIE 12", B, 0, 0},
    {85, Out, "O13R_SORTIE 13", B, 0, 0},
    {85, Out, "O14R_SORTIE 14", B, 0, 0},
    {85, Out, "O15R_SORTIE 15", B, 0, 0},
    {85, Out, "O16R_SORTIE 16", B, 0, 0},
    // 86 BITS->MOT.
    {86, In, "I1L_ENTREE 1", B, 0, 0},
    {86, In, "I2L_ENTREE 2", B, 0, 0},
    {86, In, "I3L_ENTREE 3", B, 0, 0},
    {86, In, "I4L_ENTREE 4", B, 0, 0},
    {86, In, "I5L_ENTREE 5", B, 0, 0},
    {86, In, "I6L_ENTREE 6", B, 0, 0},
    {86, In, "I7L_ENTREE 7", B, 0, 0},
    {86, In, "I8L_ENTREE 8", B, 0, 0},
    {86, In, "I9L_ENTREE 9", B, 0, 0},
    {86, In, "I10L_ENTREE 10", B, 0, 0},
    {86, In, "I11L_ENTREE 11", B, 0, 0},
    {86, In, "I12L_ENTREE 12", B, 0, 0},
    {86, In, "I13L_ENTREE 13", B, 0, 0},
    {86, In, "I14L_ENTREE 14", B, 0, 0},
    {86, In, "I15L_ENTREE 15", B, 0, 0},
    {86, In, "I16L_ENTREE 16", B, 0, 0},
    {86, Out, "O1R_SORTIE", W, 0, 0},
    // 87 MESSAGE: no retention parameter, so its previous trigger starts as the trigger itself.
    {87, In, "I1L_DECLENCHEMENT", B, 0, 0},
    {87, In, "I2L_VAL_TOR", B, 0, 0},
    {87, In, "I3L_VAL_S16", W, 0, 0},
    {87, Out, "O1R_SORTIE", B, 0, 0},
    {87, Par, "P1_NUMERO", S, 0, 0},
    {87, Par, "P2_CONDITION", S, 0, 0},
    {87, Par, "P3_MODIF_I2L", Y, 0, 0},
    {87, Par, "P4_MODIF_I3L", Y, 0, 0},
    {87, Par, "P5_BORNE_SUP", W, 0, 0},
    {87, Par, "P6_BORNE_INF", W, 0, 0},
    {87, Var, "VI1_I1LPR", B, 0, 1},
    // 88, 89, 99: analogue inputs and output of the extensions.
    {88, Out, "O1R_ENTREE_10_BITS", W, 0, 0},
    {88, Par, "P1_N0_SORTIE_PHYSIQUE", S, 0, 0},
    {88, Par, "P2", S, 0, 0},
    {89, In, "I1L_SORTIE_10_BITS", W, 0, 0},
    {89, Par, "P1_N0_SORTIE_PHYSIQUE", S, 0, 0},
    // 90 TOTALISATEUR.
    {90, In, "I1L_COMMANDE", B, 1, 0},
    {90, In, "I2L_RESET", B, 0, 0},
    {90, Out, "O1R_SORTIE", B, 0, 0},
    {90, Out, "O3R_VALEUR COURANTE", W, 0, 0},
    {90, Set, "O2R_VALEUR CONSIGNE", W, 0, 0},
    {90, Par, "P1", S, 1, 0},
    {90, Par, "P2_UNITE", S, 2, 0},
    {90, Par, "P3_RECUP_COUPURE_SECT", Y, 1, 0},
    {90, Var, "VI1", B, 0, 0}, // previous input
    {90, Var, "VI2", S, 0, 0}, // millisecond reference byte
    {90, Var, "VI3", U, 0, 0}, // time accumulator in milliseconds
    // 91 TIMER AC 2: presets on word inputs.
    {91, In, "I1L_COMMANDE", B, 0, 0},
    {91, In, "I2L_REMISE A ZERO", B, 0, 0},
    {91, In, "I3L_VALEUR CONSIGNE RETARD MARCHE", W, 0, 0},
    {91, In, "I4L_VALEUR CONSIGNE RETARD ARRET", W, 0, 0},
    {91, Out, "O1R_SORTIE", B, 0, 0},
    {91, Out, "O2R_VALEUR COURANTE RETARD MARCHE x 0.1 S", W, 0, 0},
    {91, Out, "O3R_VALEUR COURANTE RETARD ARRET x 0.1 S", W, 0, 0},
    {91, Par, "P1_RECUP_COUPURE_SECT", Y, 1, 0},
    {91, Par, "P2_UNITE", S, 2, 0},
    {91, Var, "VI1", B, 0, 0},
    {91, Var, "VI2", S, 0, 0},
    {91, Var, "VI3", S, 0, 0},
    // 92 TIMER Li 2.
    {92, In, "I1L_COMMANDE", B, 1, 0},
    {92, In, "I2L_VALEUR CONSIGNE MARCHE", W, 0, 0},
    {92, In, "I3L_VALEUR CONSIGNE ARRET", W, 0, 0},
    {92, In, "I4L_NOMBRE/DUREE CYCLES", W, 0, 0},
    {92, Out, "O1R_SORTIE", B, 0, 0},
    {92, Out, "O2R_VALEUR COURANTE MARCHE x 0.1 S", W, 0, 0},
    {92, Out, "O3R_VALEUR COURANTE ARRET x 0.1 S", W, 0, 0},
    {92, Out, "O4R_VALEUR COURANTE NOMBRE/DUREE CYCLES x 0.1 S", W, 0, 0},
    {92, Par, "P1", S, 3, 0},
    {92, Par, "P2_RECUP_COUPURE_SECT", Y, 1, 0},
    {92, Par, "P3_UNITE", S, 2, 0},
    {92, Par, "P4_DEMARRAGE", Y, 1, 0},
    {92, Var, "VI1", S, 0, 0},
    {92, Var, "VI2", S, 0, 0},
    {92, Var, "VI3", S, 0, 0},
    // 93 TIMER BH 2: the preset input's name ends with a blank.
    {93, In, "I1L_COMMANDE", B, 0, 0},
    {93, In, "I2L_REMISE A ZERO", B, 0, 0},
    {93, In, "I3L_VALEUR CONSIGNE MARCHE ", W, 0, 0},
    {93, Out, "O1R_SORTIE", B, 0, 0},
    {93, Out, "O2R_VALEUR COURANTE MARCHE x 0.1 S", W, 0, 0},
    {93, Par, "P1", S, 0, 0},
    {93, Par, "P2_RECUP_COUPURE_SECT", Y, 1, 0},
    {93, Par, "P3_UNITE", S, 2, 0},
    {93, Var, "VI1", B, 0, 0},
    {93, Var, "VI2", S, 0, 0},
    {93, Var, "VI3", S, 0, 0},
    // 94 TOTALISATEUR 2: setpoint on a word input.
    {94, In, "I1L_COMMANDE", B, 1, 0},
    {94, In, "I2L_RESET", B, 0, 0},
    {94, In, "I3L_VALEUR CONSIGNE", W, 0, 0},
    {94, Out, "O1R_SORTIE", B, 0, 0},
    {94, Out, "O2R_VALEUR COURANTE", W, 0, 0},
    {94, Par, "P1", S, 1, 0},
    {94, Par, "P2_UNITE", S, 2, 0},
    {94, Par, "P3_RECUP_COUPURE_SECT", Y, 1, 0},
    {94, Var, "VI1", B, 0, 0},
    {94, Var, "VI2", S, 0, 0},
    {94, Var, "VI3", U, 0, 0},
    // 95, 96: supervision buffers.
    {95, Out, "O1R", W, 0, 0},
    {95, Out, "O2R", W, 0, 0},
    {95, Out, "O3R", W, 0, 0},
    {95, Out, "O4R", W, 0, 0},
    {95, Out, "O5R", W, 0, 0},
    {95, Out, "O6R", W, 0, 0},
    {95, Out, "O7R", W, 0, 0},
    {95, Out, "O8R", W, 0, 0},
    {95, Par, "P1_ADRESSE", S, 0, 0},
    {96, In, "I1L", W, 0, 0},
    {96, In, "I2L", W, 0, 0},
    {96, In, "I3L", W, 0, 0},
    {96, In, "I4L", W, 0, 0},
    {96, In, "I5L", W, 0, 0},
    {96, In, "I6L", W, 0, 0},
    {96, In, "I7L", W, 0, 0},
    {96, In, "I8L", W, 0, 0},
    {96, Par, "P1_ADRESSE", S, 0, 0},
    // 97 MIN MAX.
    {97, In, "I1L_RESET", B, 0, 0},
    {97, In, "I2L_VALEUR", W, 0, 0},
    {97, Out, "O1R_MAXIMUM", W, 0, 0},
    {97, Out, "O2R_MINIMUM", W, 0, 0},
    {97, Par, "P1_RECUP_COUPURE_SECT", Y, 1, 0},
    // 98 FBD_TEXTE: kind, start cell, length, 72 blanks, four value fields (last field first)
    // of (in use, not placed, linked value), then the closing 0.
    {98, In, "I1L_SET_AFFICHAGE", B, 1, 0},
    {98, In, "I2L_RESET_AFFICHAGE", B, 0, 0},
    {98, In, "I3L_ENTREE VALEUR 1", W, 0, 0},
    {98, In, "I4L_ENTREE VALEUR 2", W, 0, 0},
    {98, In, "I5L_ENTREE VALEUR 3", W, 0, 0},
    {98, In, "I6L_ENTREE VALEUR 4", W, 0, 0},
    {98, Par, "P1", S, 64, 0},
    {98, Par, "P2", S, 0, 0},
    {98, Par, "P3", S, 72, 0},
    {98, Run, nullptr, S, ' ', 72},
    {98, Run, nullptr, S, 128, 1},
    {98, Run, nullptr, S, 255, 1},
    {98, Run, nullptr, S, 20, 1},
    {98, Run, nullptr, S, 128, 1},
    {98, Run, nullptr, S, 255, 1},
    {98, Run, nullptr, S, 20, 1},
    {98, Run, nullptr, S, 128, 1},
    {98, Run, nullptr, S, 255, 1},
    {98, Run, nullptr, S, 20, 1},
    {98, Run, nullptr, S, 128, 1},
    {98, Run, nullptr, S, 255, 1},
    {98, Run, nullptr, S, 20, 1},
    {98, Run, nullptr, S, 0, 1},
    // 99 IN_ANA_12_BITS.
    {99, Out, "O1R_ENTREE_12_BITS", W, 0, 0},
    {99, Par, "P1_N0_SORTIE_PHYSIQUE", S, 0, 0},
    {99, Par, "P2", S, 0, 0},
    // 151 comparateur analogique.
    {151, Out, "O1R_SORTIE", B, 0, 0},
    {151, Set, "O4R_VALEUR_HYSTERESIS", W, 0, 0},
    {151, Set, "O5R_VALEUR_REF", W, 0, 0},
    {151, Par, "P1_TYPE_COMP", S, 3, 0},
    {151, Par, "P2_ENTREE_ANAL_X1", S, 255, 0},
    {151, Par, "P3_ENTREE_ANAL_X2", S, 255, 0},
    {151, Par, "P4_POTARD", S, 0, 0},
    {151, Par, "P5_LOCKIHM", Y, 0, 0},
    // 152 ladder COUNTER.
    {152, In, "I1L_PULSE_COMPTE", B, 0, 0},
    {152, In, "I2L_COMPTAGE/DECOMPTAGE", B, 0, 0},
    {152, In, "I3L_REMISE A ZERO", B, 0, 0},
    {152, Out, "O1R_SORTIE", B, 0, 0},
    {152, Out, "O3R_VALEUR COURANTE COMPTAGE", W, 0, 0},
    {152, Set, "O2R_VALEUR DE PRESELECTION", W, 0, 0},
    {152, Par, "P1_RECUP_COUPURE_SECT", Y, 1, 0},
    {152, Par, "P2_SENS_PRESELECTION", Y, 0, 0},
    {152, Par, "P3_LOCKIHM", Y, 0, 0},
    {152, Var, "VI1", B, 0, 0}, // previous count input
    // 153 temporisateur: the earlier ladder timer with eleven modes.
    {153, In, "I1L_COMMANDE", B, 0, 0},
    {153, In, "I2L_RESET", B, 0, 0},
    {153, Out, "O1R_SORTIE", B, 0, 0},
    {153, Out, "O2R_VALEUR COURANTE A", W, 0, 0},
    {153, Out, "O3R_VALEUR COURANTE B", W, 0, 0},
    {153, Set, "O4R_VALEUR CONSIGNE A", W, 0, 0},
    {153, Set, "O5R_VALEUR CONSIGNE B", W, 0, 0},
    {153, Set, "O6R_UNITE_CONSIGNE", W, 0, 0},
    {153, Par, "P1_RECUP_COUPURE_SECT", Y, 1, 0},
    {153, Par, "P2_MODE", S, 1, 0},
    {153, Par, "P3_LOCKIHM", Y, 0, 0},
    {153, Var, "VI1", B, 0, 0}, // previous command
    {153, Var, "VI2", S, 0, 0}, // millisecond reference byte
    {153, Var, "VI3", U, 0, 0}, // sub-counter
    {153, Var, "VI4", B, 0, 0}, // running
    {153, Var, "VI5_RPREC", B, 0, 2},
    // 154 LD_TEXTE: as FBD_TEXTE.
    {154, In, "I1L_SET_AFFICHAGE", B, 0, 0},
    {154, In, "I2L_RESET_AFFICHAGE", B, 0, 0},
    {154, In, "I3L_ENTREE VALEUR 1", W, 0, 0},
    {154, In, "I4L_ENTREE VALEUR 2", W, 0, 0},
    {154, In, "I5L_ENTREE VALEUR 3", W, 0, 0},
    {154, In, "I6L_ENTREE VALEUR 4", W, 0, 0},
    {154, Par, "P1", S, 64, 0},
    {154, Par, "P2", S, 0, 0},
    {154, Par, "P3", S, 72, 0},
    {154, Run, nullptr, S, ' ', 72},
    {154, Run, nullptr, S, 128, 1},
    {154, Run, nullptr, S, 255, 1},
    {154, Run, nullptr, S, 20, 1},
    {154, Run, nullptr, S, 128, 1},
    {154, Run, nullptr, S, 255, 1},
    {154, Run, nullptr, S, 20, 1},
    {154, Run, nullptr, S, 128, 1},
    {154, Run, nullptr, S, 255, 1},
    {154, Run, nullptr, S, 20, 1},
    {154, Run, nullptr, S, 128, 1},
    {154, Run, nullptr, S, 255, 1},
    {154, Run, nullptr, S, 20, 1},
    {154, Run, nullptr, S, 0, 1},
    // 155 LD_HORLOGE: as TIME_SW.
    {155, Out, "O1R_SORTIE", B, 0, 0},
    {155, Par, "P1_LOCKIHM", Y, 0, 0},
    {155, Par, "P2", S, 0, 0},
    {155, Par, "P3", S, 0, 0},
    // 156 LD_MEMOIRE_INTERNE: coils state, edge, set and reset.
    {156, In, "I1L_ACTIF_ETAT", B, 0, 0},
    {156, In, "I2L_ACTIF_FRONT", B, 0, 0},
    {156, In, "I3L_SET", B, 0, 0},
    {156, In, "I4L_RESET", B, 0, 0},
    {156, Out, "O1R_SORTIE", B, 0, 0},
    {156, Par, "P1_RECUP_COUPURE_SECT", Y, 1, 0},
    {156, Var, "VI1", B, 0, 0}, // previous toggle command
    {156, Var, "VI2", S, 0, 0}, // state
    // 157 comparateur compteur.
    {157, In, "I1L_COMPTEUR1", W, 0, 0},
    {157, In, "I2L_COMPTEUR2", W, 0, 0},
    {157, Out, "O1R_SORTIE", B, 0, 0},
    {157, Set, "O2R_OFFSET_X", W, 0, 0},
    {157, Set, "O3R_OFFSET_Y", W, 0, 0},
    {157, Par, "P1_TYPE_COMP", S, 3, 0},
    {157, Par, "P2_LOCKIHM", Y, 0, 0},
    // 158 LD_INIT_DISPATCHEUR: builds the evaluation table from the grid record.
    {158, Par, "P1", S, 0, 0},
    // 159 LD_DISPATCHEUR: rung count, type count, cells, then the element records' fields.
    {159, Par, "P1_NB_LIGNES", S, 150, 0},
    {159, Par, "P2_NB_TYPES_FONCTIONS", S, 0, 0},
    {159, Par, "P3", U, 0, 0},
    {159, Par, "P4", U, 0, 0},
    {159, Par, "P5_SYMBOLE_FONCTION", S, 0, 0},
    {159, Par, "P6_SYMBOLE_SORTIE_INV", S, 0, 0},
    {159, Par, "P7_NB_MAX_FONC", S, 0, 0},
    {159, Par, "P8_NOM_DEBUT_NUMEROTATION", S, 0, 0},
    {159, Par, "P9_DEPLACEMENT_1ERE_SORTIE_1ER_BLOC", U, 0, 0},
    {159, Par, "P10_NBR_ENTREES", S, 0, 0},
    {159, Par, "P11_SYMBOLE_ENTREE", S, 0, 0},
    // 161 LD_IN_TOR.
    {161, Out, "O1R_ENTREE TOR", B, 0, 0},
    {161, Out, "O2R_ENTREE ANA", W, 0, 0},
    {161, Par, "P1_N0_SORTIE_PHYSIQUE", S, 0, 0},
    // 162 LD_IN_BOUTON.
    {162, Out, "O1R_BOUTON", B, 0, 0},
    {162, Par, "P1_NUM_BOUTON", S, 4, 0},
    // 166 LD_OUT_TOR.
    {166, In, "I1L_ACTIF_ETAT", B, 0, 0},
    {166, In, "I2L_ACTIF_FRONT", B, 0, 0},
    {166, In, "I3L_SET", B, 0, 0},
    {166, In, "I4L_RESET", B, 0, 0},
    {166, Out, "O1R_SORTIE", B, 0, 0},
    {166, Par, "P1_RECUP_COUPURE_SECT", Y, 1, 0},
    {166, Par, "P2_N0_SORTIE_PHYSIQUE", S, 0, 0},
    {166, Var, "VI1", B, 0, 0}, // previous toggle command
    {166, Var, "VI2", S, 0, 0}, // state
    // 167 LD_OUT_BACKLIGHT.
    {167, In, "I1L_RETROECLAIRAGE", B, 0, 0},
    {167, Par, "P1_TOUCHES_ACTIVES", S, 63, 0},
    {167, Par, "P2_MINUTERIE", S, 30, 0},
    {167, Var, "VI1", B, 0, 0},
    {167, Var, "VI2", U, 0, 0},
    // 168 LD_IN_ETE_HIVER.
    {168, Out, "O1R_ETE = NIVEAU 1", B, 0, 0},
    // 173 ladder HIGH SPEED COUNTER: as type 84.
    {173, In, "I1L_DEVALIDATION", B, 0, 0},
    {173, In, "I2L_REMISE A ZERO", B, 0, 0},
    {173, Out, "O1R_SORTIE", B, 0, 0},
    {173, Out, "O3R_VALEUR COURANTE COMPTAGE", W, 0, 0},
    {173, Out, "O4R_VALEUR COURANTE TEMPORISATION", W, 0, 0},
    {173, Set, "O2R_VALEUR DE PRESELECTION", W, 0, 0},
    {173, Par, "P1", W, 0, 0},
    {173, Par, "P2", Y, 0, 0},
    {173, Par, "P3", Y, 0, 0},
    {173, Par, "P4_RECUP_COUPURE_SECT", Y, 1, 0},
    {173, Par, "P5_LOCKIHM", Y, 0, 0},
    {173, Var, "VI1", S, 0, 0},
    // 174 LD_MESSAGE: as MESSAGE.
    {174, In, "I1L_DECLENCHEMENT", B, 0, 0},
    {174, In, "I2L_VAL_TOR", B, 0, 0},
    {174, In, "I3L_VAL_S16", W, 0, 0},
    {174, Out, "O1R_SORTIE", B, 0, 0},
    {174, Par, "P1_NUMERO", S, 0, 0},
    {174, Par, "P2_CONDITION", S, 0, 0},
    {174, Par, "P3_MODIF_I2L", Y, 0, 0},
    {174, Par, "P4_MODIF_I3L", Y, 0, 0},
    {174, Par, "P5_BORNE_SUP", W, 0, 0},
    {174, Par, "P6_BORNE_INF", W, 0, 0},
    {174, Var, "VI1_I1LPR", B, 0, 1},
    // 175 ld_timer j9: one of five timer functions; the output names T1 and T2 end with a
    // blank.
    {175, In, "I1L_COMMANDE", B, 0, 0},
    {175, In, "I2L_RESET", B, 0, 0},
    {175, Out, "O1R_SORTIE", B, 0, 0},
    {175, Out, "O3R_NUMT", W, 0, 0},
    {175, Out, "O5R_NUMT1 ", W, 0, 0},
    {175, Out, "O7R_NUMT2 ", W, 0, 0},
    {175, Set, "O2R_VALEUR CONSIGNE_T", W, 0, 0},
    {175, Set, "O4R_VALEUR CONSIGNE_T1", W, 0, 0},
    {175, Set, "O6R_VALEUR CONSIGNE_T2", W, 0, 0},
    {175, Par, "P1_RECUP_COUPURE_SECT", Y, 1, 0},
    {175, Par, "P2_TYPE_TEMPO", S, 0, 0},
    {175, Par, "P3_TYPE_UNITE", S, 2, 0},
    {175, Par, "P4_OPTION_1", S, 0, 0},
    {175, Par, "P5_OPTION_2", S, 0, 0},
    {175, Var, "VI1", B, 0, 0}, // previous command
    {175, Var, "VI2", S, 0, 0}, // tenth-of-second reference
    {175, Var, "VI3", U, 0, 0}, // second reference, or the totaliser's accumulator
    {175, Var, "VI4", S, 0, 0}, // phase
    {175, Var, "VI5", B, 0, 0}, // previous reset
};

// Checks of the table at compile time: every row belongs to a block, in block order; every
// name fits its field with its NUL; no count exceeds its table.

constexpr bool NameFits(const char* text, std::size_t field)
{
    // The strict comparison leaves a byte for the NUL: a field of 12 bytes takes at most 11
    // characters. Null counts as fitting because run rows have no name; TableIsWellFormed tests
    // separately that no other row lacks one.
    return text == nullptr || std::string_view(text).size() < field;
}

// Size of the model field that a row's name must fit. Internal variables are measured by their own
// field, all other kinds by the input's, so the name fields of outputs, setpoints and parameters
// must not be smaller than that one. For a run the size does not matter, as its null name always
// passes.
constexpr std::size_t NameField(Row row)
{
    // Applying sizeof to a member through its class needs no object, so this works in a constant
    // expression.
    return row == Row::Variable ? sizeof(SModeleVarInterne::name) : sizeof(SModeleEntree::name);
}

// Proves what the run-time code takes for granted, in three passes: block types rise strictly,
// each row finds its block in one forward walk, and names and counts fit the model. The result
// feeds a static_assert, so a row that breaks a rule stops the build. It returns at the first
// breach without telling which one, so after a failed build look at the entries edited last.
constexpr bool TableIsWellFormed()
{
    // Starts at 1 because each entry is compared with the one before it.
    for (std::size_t b = 1; b < std::size(kBlocks); ++b)
    {
        // An equal type fails as well as a smaller one: with a type listed twice, the walk over
        // the rows would stop at the first of the two and leave the second model without rows.
        if (kBlocks[b - 1].type >= kBlocks[b].type)
            return false;
    }
    // Declared outside the loop and never set back, as in BuildBuiltinDescriptions. That is how
    // rows out of order are found: a row of type 5 after one of type 6 starts its search at type 6
    // and runs to the end of the table.
    std::size_t b = 0;
    for (const SBuiltinRow& row : kRows)
    {
        // The size is tested before the entry is read, so the search stops at the table's end
        // instead of reading past it.
        while (b < std::size(kBlocks) && kBlocks[b].type != row.type)
            ++b;
        // The type is either unknown or lies behind the walk; both cases would lead the walk at
        // run time out of kBlocks.
        if (b == std::size(kBlocks))
            return false;
        // A name must be missing on runs and nowhere else. Without this test a pin row with a null
        // name would reach strlen in CopyText, and a name written on a run would be dropped
        // without a sign, since AppendRow makes up P<n> there.
        if ((row.row == Row::ParamRun) != (row.name == nullptr) ||
            !NameFits(row.name, NameField(row.row)))
            return false;
    }
    // Scans all rows anew for each block; the work grows with the product of both tables, but it
    // is spent while compiling.
    for (const SBuiltinBlock& block : kBlocks)
    {
        // Each text is measured by the field of the model that it goes to, so the three limits can
        // differ.
        if (!NameFits(block.name, sizeof(SModeleLogique::name)) ||
            !NameFits(block.interfaceName, sizeof(SModeleLogique::interfaceName)) ||
            !NameFits(block.connection, sizeof(SModeleLogique::connection)))
            return false;
        // One counter per Row value, starting from 0 again for each block.
        int counts[6] = {};
        for (const SBuiltinRow& row : kRows)
        {
            // A run counts with its length, since it fills that many parameters: for type 82 the
            // two named rows give 2 under Param and the run gives 50 under ParamRun.
            if (row.type == block.type)
                counts[static_cast<int>(row.row)] += row.row == Row::ParamRun ? row.extra : 1;
        }
        // These limits guard the arrays that AppendRow fills without a bounds test. Named
        // parameters and runs share one array, so they are added before the comparison: type 82
        // needs 2 + 50 = 52 places, type 98 needs 3 + 72 + 13 = 88. Reaching a limit exactly is
        // allowed.
        if (counts[static_cast<int>(Row::Input)] > kModelMaxInputs ||
            counts[static_cast<int>(Row::Output)] > kModelMaxOutputs ||
            counts[static_cast<int>(Row::Setpoint)] > kModelMaxSetpoints ||
            counts[static_cast<int>(Row::Param)] + counts[static_cast<int>(Row::ParamRun)] >
                kModelMaxParams ||
            counts[static_cast<int>(Row::Variable)] > kModelMaxVariables)
            return false;
    }
    return true;
}

// Ties the declared count to the table, so that neither can change alone.
static_assert(std::size(kBlocks) == kBuiltinDescriptionCount);
// The last type is the greatest because the list rises, which the next check proves. It is 175
// now.
static_assert(kBlocks[std::size(kBlocks) - 1].type <= 190, "built-in types end at 190");
// Without this proof the loop over kRows in BuildBuiltinDescriptions could leave kBlocks, and
// AppendRow could leave the arrays of the model.
static_assert(TableIsWellFormed());

// Copies a text with its NUL into a fixed field. The compiler deduces the field's size from the
// array, so a call cannot state a wrong one, and a plain pointer is refused as the target. The
// text must not be null. Bytes behind the NUL keep what they held; nothing pads the field.
template <std::size_t N> void CopyText(char (&field)[N], const char* text)
{
    const std::size_t length = std::strlen(text);
    // A build with NDEBUG drops this test; for the texts of the tables the compile-time checks
    // still hold.
    assert(length < N);
    // One byte more than the length takes the NUL along.
    std::memcpy(field, text, length + 1);
}

/// Placeholder name of the table entries beyond a count that the descriptions carry.
constexpr const char* kPlaceholder = "NULL";

/// The built-in descriptions fill the first 20 inputs and outputs and the first 10 setpoint
/// outputs, parameters and internal variables beyond their counts with the placeholder name.
constexpr int kPlaceholderInputs = 20;
// Like the other two limits, this must not exceed the size of an array it serves, as Complete
// writes every entry below it. A block with more real entries than the limit simply gets no
// placeholders of that kind.
constexpr int kPlaceholderOutputs = 20;
// Serves three arrays at once, so the smallest of them bounds it.
constexpr int kPlaceholderOthers = 10;

// Adds one row to the model of its block. Each kind takes the first free entry of its own array
// and raises that array's count, so the counts must be 0 before a model's first row. There is no
// bounds test, because TableIsWellFormed has already compared the totals with the array sizes.
// Retention numbers and placeholders are left to Complete, as they depend on rows that may still
// follow.
void AppendRow(SModeleLogique& model, const SBuiltinRow& row)
{
    // There is no default case, so a compiler that warns about unhandled enumerators points here
    // when Row grows.
    switch (row.row)
    {
    case Row::Input:
    {
        // The old count is the index, the new one the number of entries. In type 58 the row of I3L
        // comes second, so it gets index 1 and I2L gets index 2: the index follows the rows, not
        // the pin number.
        SModeleEntree& input = model.inputs[model.inputCount++];
        CopyText(input.name, row.name);
        input.dataType = row.dataType;
        // Types 2 and 21 give 1 here, types 22 and 25 give 0: the values that do not sway an AND
        // or an OR. In type 81 the 1 does the same for a product.
        input.defaultValue = row.value;
        break;
    }
    case Row::Output:
    {
        // Outputs have their own count, so in type 5 the pins O1R, O3R and O4R get the indexes 0,
        // 1 and 2. The number in the name is no guide to the index.
        SModeleSortie& output = model.outputs[model.outputCount++];
        CopyText(output.name, row.name);
        output.dataType = row.dataType;
        // The initial steps, types 42 and 43, begin with O1R at 1, the ordinary step of type 44
        // with 0.
        output.initialValue = row.value;
        // 0 for every output except the three of type 42.
        output.marker = row.extra;
        break;
    }
    case Row::Setpoint:
    {
        // The setpoint O2R of type 5 gets index 0 here, though its number lies between those of
        // two outputs. No retention number is set for a setpoint, neither here nor in Complete.
        SModeleConsigne& setpoint = model.setpoints[model.setpointCount++];
        CopyText(setpoint.name, row.name);
        setpoint.dataType = row.dataType;
        setpoint.initialValue = row.value;
        break;
    }
    case Row::Param:
    {
        // A parameter's number is its index plus 1, and RetentionParam reports numbers in that
        // sense. The P<n> at the start of a written name is only text and is not compared with the
        // position, so keep the two in step when inserting a row.
        SModeleParam& param = model.params[model.paramCount++];
        CopyText(param.name, row.name);
        param.dataType = row.dataType;
        param.defaultValue = row.value;
        break;
    }
    // Stands for many parameters of one type and default, and goes on from those already there. In
    // type 82 two are in place, so the 50 of the run become P3 to P52: P3 holds the outputs of
    // position 0, P52 those of position 49. Several runs in a row go on in the same way, which
    // lets type 98 place single values with runs of length 1.
    case Row::ParamRun:
        for (int i = 0; i < row.extra; ++i)
        {
            // The count is raised only at the end of the pass, because index and name are both
            // made from it: with paramCount at 2, entry 2 gets the name P3.
            SModeleParam& param = model.params[model.paramCount];
            // snprintf cuts the text to the field and still writes the NUL, so a made-up name
            // needs no length check in the table test.
            std::snprintf(param.name, sizeof(param.name), "P%d", model.paramCount + 1);
            param.dataType = row.dataType;
            param.defaultValue = row.value;
            ++model.paramCount;
        }
        break;
    case Row::Variable:
    {
        // The array order is the row order here too. Type 48 names its two variables after the
        // outputs O1R and O2R instead of VI<n>, so their index is the only number they have.
        SModeleVarInterne& variable = model.variables[model.variableCount++];
        CopyText(variable.name, row.name);
        variable.dataType = row.dataType;
        variable.initialValue = row.value;
        // 1 for VI1_I1LPR in types 26, 87 and 174, 2 for VI5_RPREC in type 153, and 0 for all
        // other variables. The three blocks with a 1 have no retention parameter.
        variable.memoryCode = row.extra;
        break;
    }
    }
}

/// Number (from 1) of the retention parameter, the one whose name holds
/// "RECUP_COUPURE_SECT", or 0 when the block has none.
uint8_t RetentionParam(const SModeleLogique& model)
{
    // Only the real parameters are searched, and the first hit wins. In type 5 the name stands at
    // index 3, so the result is 4; in type 26 no name matches.
    for (int i = 0; i < model.paramCount; ++i)
    {
        // Looks inside the name, since the text follows a prefix such as P1_ or P4_ that differs
        // from block to block. A parameter renamed without this text would no longer be found, and
        // the block's outputs and variables would get 0.
        if (std::strstr(model.params[i].name, "RECUP_COUPURE_SECT") != nullptr)
            return static_cast<uint8_t>(i + 1);
    }
    // Parameter numbers begin at 1, which leaves 0 free for this case.
    return 0;
}

// Finishes a model once all its rows are in; run earlier, it would work on unfinished data. In
// type 1 the row of the output comes before that of P1_RECUP_COUPURE_SECT, so the retention number
// is not known while outputs are added, and the placeholders must begin at the final counts. The
// counts are not raised here, so a reader that goes by them never meets a placeholder.
void Complete(SModeleLogique& model)
{
    // The number belongs to the whole block: every output and internal variable gets the same one,
    // 0 included.
    const uint8_t retention = RetentionParam(model);
    for (int i = 0; i < model.outputCount; ++i)
        model.outputs[i].powerCutParam = retention;
    for (int i = 0; i < model.variableCount; ++i)
        model.variables[i].powerCutParam = retention;

    // Begins at the first unused entry: type 5 has three inputs, so entries 3 to 19 are named
    // NULL. Only the name is written; the other members of such an entry stay as they were built.
    // When the count has reached the limit, the loop does not run.
    for (int i = model.inputCount; i < kPlaceholderInputs; ++i)
        CopyText(model.inputs[i].name, kPlaceholder);
    // Type 85 has 16 outputs, which leaves entries 16 to 19 for the placeholder.
    for (int i = model.outputCount; i < kPlaceholderOutputs; ++i)
        CopyText(model.outputs[i].name, kPlaceholder);
    // A block without any setpoint, such as type 1, gets all ten entries named.
    for (int i = model.setpointCount; i < kPlaceholderOthers; ++i)
        CopyText(model.setpoints[i].name, kPlaceholder);
    // Type 7 has 78 parameters and type 82 has 52, both beyond the limit of 10, so neither gets a
    // placeholder here.
    for (int i = model.paramCount; i < kPlaceholderOthers; ++i)
        CopyText(model.params[i].name, kPlaceholder);
    for (int i = model.variableCount; i < kPlaceholderOthers; ++i)
        CopyText(model.variables[i].name, kPlaceholder);
}
} // namespace

// Builds all descriptions anew on each call and returns them by value, so the caller owns the list
// and may change it without effect on a later call. The index is not the type: type 1 is at 0,
// type 99 at 98 and type 151 at 99, so a lookup has to compare the type member. There is no error
// result; a failed allocation leaves as an exception from the vector.
std::vector<SModeleLogique> BuildBuiltinDescriptions()
{
    // Makes all models at once, so that models[b] belongs to kBlocks[b] throughout. The elements
    // are value-initialised, and AppendRow relies on counts that start from 0. Nothing is added to
    // the vector afterwards, so references to its elements stay valid.
    std::vector<SModeleLogique> models(std::size(kBlocks));
    for (std::size_t b = 0; b < std::size(kBlocks); ++b)
    {
        const SBuiltinBlock& block = kBlocks[b];
        SModeleLogique& model = models[b];
        CopyText(model.name, block.name);
        model.type = block.type;
        // Stores exactly 0 or 1; the bare mask would give 2 for kConstant.
        model.constantInit = (block.flags & kConstant) != 0 ? 1 : 0;
        // The same for every built-in block, as is lockState below; neither comes from the table.
        model.origin = 1;
        model.versionMajor = block.versionMajor;
        CopyText(model.interfaceName, block.interfaceName);
        CopyText(model.connection, block.connection);
        // Set for type 53 and clear for type 52, which tells apart two models with the same stored
        // name.
        model.outputFlag = (block.flags & kDrivesOutside) != 0 ? 1 : 0;
        model.lockState = 1;
    }
    // Starts at the first block and only moves forward, so one pass over the rows serves all
    // models.
    std::size_t b = 0;
    for (const SBuiltinRow& row : kRows)
    {
        // Needs no end test, because TableIsWellFormed has made the same walk over the same
        // tables. Within a block the type is equal and the index stays; at the first row of
        // another block it moves on, past any block that has no rows.
        while (kBlocks[b].type != row.type)
            ++b;
        AppendRow(models[b], row);
    }
    // A separate loop, since kRows has no mark for the last row of a block: only after the whole
    // table is read are all models known to be full.
    for (SModeleLogique& model : models)
        Complete(model);
    return models;
}
