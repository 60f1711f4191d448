/*
 * Keeps one constant table of the values expected of every built-in block description, so that a
 * check can walk the rows and compare each field with the real description. Each row is a plain
 * aggregate filled by position, and the four named strings above the table spare the rows repeated
 * literals. Rows are grouped by kind of block, not sorted by type, so a row has to be found by its
 * type field and not by its index. Everything is constexpr and inline: nothing is built at run
 * time, and all translation units that include the header share the same objects.
 */
#pragma once

#include <cstdint>

/// What each built-in block description must carry: name, counts of inputs, outputs, setpoint
/// outputs, parameters and internal variables, target interface, connection and flags.
struct SExpectedBuiltin
{
    // Identifies the row: each type occurs once in the table. The values run from 1 to 99 without
    // a gap and then from 151 to 175 with gaps, so a loop over consecutive numbers would hit types
    // that have no row.
    uint16_t type;
    // Not a key, since blocks of different kinds can share a name: "COUNTER" is both type 5 and
    // type 152. Like the other strings here it is a bare pointer, so compare the characters; ==
    // would compare addresses.
    const char* name;
    // Number of inputs in use, from 0 up to the 16 of BITS->MOT.
    int inputs;
    int outputs;
    // Counted apart from outputs, not as a part of them: type 151 has 1 output and 2 setpoint
    // outputs, and type 49 has 1 setpoint output with no plain output at all.
    int setpoints;
    // The widest range of the counts, from 0 to 88 for the two text blocks, types 98 and 154.
    int params;
    // Internal state entries, at most 5 in this table (types 153 and 175).
    int variables;
    // One of kExpFbd, kExpLadder or kExpAny.
    const char* interfaceName;
    // Holds kExpNone when the block needs no connection, never a null pointer, so a string
    // comparison needs no special case.
    const char* connection;
    // Cannot be derived from the connection: DISPLAY has it set with kExpNone, while IN_TOR has it
    // clear with "TOR".
    bool drivesOutside;
    // Set only on rows without inputs, and never together with drivesOutside. Within the
    // initialisation group it is true exactly where the input count is 0: INIT_CONST_A has it,
    // INIT_VAR_A with its one input does not. A name with CONST in it is not enough, as IN_CONST
    // has it clear.
    bool constant;
};

// Also expected of all the sequence blocks, types 42 to 48.
inline constexpr const char* kExpFbd = "N7DC51";
// Expected of every row from type 151 up.
inline constexpr const char* kExpLadder = "N7DC55";
// Carried by most initialisation rows and by the three input rows 39, 40 and 49.
inline constexpr const char* kExpAny = "TOUS";
inline constexpr const char* kExpNone = "NON_CONNECTEE";

// Columns follow the field order of SExpectedBuiltin, and the five counts in the middle are all
// ints, so two swapped counts still compile. Read type 5 as 3 inputs, 3 outputs, 1 setpoint
// output, 4 parameters and 3 internal variables. The group headings are only for the reader and do
// not settle the interface: INIT_JETON, type 41, expects kExpFbd while its neighbours expect
// kExpAny. The array takes its size from its rows, so a new row needs no count changed here.
inline constexpr SExpectedBuiltin kExpectedBuiltins[] = {
    // Function-block diagram blocks.
    {1, "ALT", 2, 1, 0, 1, 1, kExpFbd, kExpNone, false, false},
    {2, "AND4", 4, 1, 0, 0, 0, kExpFbd, kExpNone, false, false},
    {3, "BOOLEAN", 4, 1, 0, 2, 0, kExpFbd, kExpNone, false, false},
    {4, "COMPARE", 3, 1, 0, 1, 0, kExpFbd, kExpNone, false, false},
    {5, "COUNTER", 3, 3, 1, 4, 3, kExpFbd, kExpNone, false, false},
    {6, "DELAY", 2, 3, 2, 2, 3, kExpFbd, kExpNone, false, false},
    {7, "DISPLAY", 2, 0, 0, 78, 0, kExpFbd, kExpNone, true, false},
    {8, "FLICKER", 1, 4, 3, 4, 3, kExpFbd, kExpNone, false, false},
    {9, "GAIN", 2, 1, 0, 5, 0, kExpFbd, kExpNone, false, false},
    {10, "H_METER", 2, 3, 2, 1, 3, kExpFbd, kExpNone, false, false},
    {21, "NAND4", 4, 1, 0, 0, 0, kExpFbd, kExpNone, false, false},
    {22, "NOR4", 4, 1, 0, 0, 0, kExpFbd, kExpNone, false, false},
    {23, "NOT", 1, 1, 0, 0, 0, kExpFbd, kExpNone, false, false},
    {24, "ONE SHOT", 2, 2, 1, 3, 3, kExpFbd, kExpNone, false, false},
    {25, "OR4", 4, 1, 0, 0, 0, kExpFbd, kExpNone, false, false},
    {26, "PULSE", 1, 1, 0, 1, 1, kExpFbd, kExpNone, false, false},
    {27, "SCHMITT", 4, 1, 0, 0, 0, kExpFbd, kExpNone, false, false},
    {28, "SET RESET", 2, 1, 0, 2, 0, kExpFbd, kExpNone, false, false},
    {29, "TIME_SW", 0, 1, 0, 3, 0, kExpFbd, kExpNone, false, false},
    {30, "UP/DOWN COUNTER", 5, 2, 0, 1, 2, kExpFbd, kExpNone, false, false},
    {31, "XOR", 2, 1, 0, 0, 0, kExpFbd, kExpNone, false, false},
    {32, "ZONE CMP", 4, 1, 0, 1, 0, kExpFbd, kExpNone, false, false},
    {33, "IN_ANA", 0, 1, 0, 2, 0, kExpFbd, "S16", false, false},
    {34, "IN_ANA_F", 0, 1, 0, 3, 1, kExpFbd, "S16", false, false},
    {35, "IN_TOR", 0, 1, 0, 1, 0, kExpFbd, "TOR", false, false},
    {36, "IN_TOR_F", 0, 1, 0, 2, 1, kExpFbd, "TOR", false, false},
    {37, "OUT_PWM", 1, 0, 0, 1, 0, kExpFbd, "PWM", true, false},
    {38, "OUT_TOR", 1, 0, 0, 1, 0, kExpFbd, "TOR", true, false},
    {39, "IN_C_ON", 0, 1, 0, 0, 0, kExpAny, kExpNone, false, false},
    {40, "IN_C_OFF", 0, 1, 0, 0, 0, kExpAny, kExpNone, false, false},
    {49, "IN_CONST", 0, 0, 1, 0, 0, kExpAny, kExpNone, false, false},
    {50, "IN_1_SEC", 0, 1, 0, 0, 1, kExpFbd, kExpNone, false, false},
    {51, "IN_BT_A", 0, 1, 0, 0, 0, kExpFbd, kExpNone, false, false},
    {52, "IN_BT_B", 0, 1, 0, 0, 0, kExpFbd, kExpNone, false, false},
    {53, "IN_BT_B", 1, 0, 0, 2, 2, kExpFbd, kExpNone, true, false},
    {54, "IN_BT_ESC", 0, 1, 0, 0, 0, kExpFbd, kExpNone, false, false},
    {55, "IN_BT_OK", 0, 1, 0, 0, 0, kExpFbd, kExpNone, false, false},
    {56, "IN_BT_PLUS", 0, 1, 0, 0, 0, kExpFbd, kExpNone, false, false},
    {57, "IN_BT_MOINS", 0, 1, 0, 0, 0, kExpFbd, kExpNone, false, false},
    {58, "MULTIPLEXER", 3, 1, 0, 0, 0, kExpFbd, kExpNone, false, false},
    {59, "IN_ETE_HIVER", 0, 1, 0, 0, 0, kExpFbd, kExpNone, false, false},
    {60, "INTEGER_IN", 0, 1, 0, 1, 0, kExpFbd, "BUSINTS16", false, false},
    {61, "INTEGER_OUT", 1, 0, 0, 1, 0, kExpFbd, "BUSINTS16", true, false},
    {62, "ETAT_MODULE", 0, 7, 0, 0, 0, kExpFbd, kExpNone, false, false},
    {80, "ADD_SUB", 4, 2, 0, 0, 0, kExpFbd, kExpNone, false, false},
    {81, "MUL_DIV", 4, 2, 0, 0, 0, kExpFbd, kExpNone, false, false},
    {82, "CAM_BLOC_S", 3, 9, 0, 52, 2, kExpFbd, kExpNone, false, false},
    {83, "ARCHIVE_S", 4, 8, 0, 1, 1, kExpFbd, kExpNone, false, false},
    {84, "HIGH SPEED COUNTER", 2, 3, 1, 5, 1, kExpFbd, kExpNone, false, false},
    {85, "MOT->BITS", 1, 16, 0, 0, 0, kExpFbd, kExpNone, false, false},
    {86, "BITS->MOT", 16, 1, 0, 0, 0, kExpFbd, kExpNone, false, false},
    {87, "MESSAGE", 3, 1, 0, 6, 1, kExpFbd, kExpNone, false, false},
    {88, "IN_ANA_10_BITS", 0, 1, 0, 2, 0, kExpFbd, "ANALOG_10_BITS", false, false},
    {89, "OUT_ANA_10_BITS", 1, 0, 0, 1, 0, kExpFbd, "ANALOGPWM_10_BITS", true, false},
    {90, "TOTALISATEUR", 2, 2, 1, 3, 3, kExpFbd, kExpNone, false, false},
    {91, "TIMER AC 2", 4, 3, 0, 2, 3, kExpFbd, kExpNone, false, false},
    {92, "TIMER Li 2", 4, 4, 0, 4, 3, kExpFbd, kExpNone, false, false},
    {93, "TIMER BH 2", 3, 2, 0, 3, 3, kExpFbd, kExpNone, false, false},
    {94, "TOTALISATEUR 2", 3, 2, 0, 3, 3, kExpFbd, kExpNone, false, false},
    {95, "IN_SUPERVISION", 0, 8, 0, 1, 0, kExpFbd, kExpNone, false, false},
    {96, "OUT_SUPERVISION", 8, 0, 0, 1, 0, kExpFbd, kExpNone, true, false},
    {97, "MIN MAX", 2, 2, 0, 1, 0, kExpFbd, kExpNone, false, false},
    {98, "FBD_TEXTE", 6, 0, 0, 88, 0, kExpLadder, kExpNone, true, false},
    {99, "IN_ANA_12_BITS", 0, 1, 0, 2, 0, kExpFbd, "ANALOG_12_BITS", false, false},
    // Sequence blocks.
    {42, "RESETABLE_INITIAL_STEP", 4, 3, 0, 0, 0, kExpFbd, kExpNone, false, false},
    {43, "INITIAL_STEP", 4, 2, 0, 0, 0, kExpFbd, kExpNone, false, false},
    {44, "STEP", 4, 2, 0, 0, 0, kExpFbd, kExpNone, false, false},
    {45, "STEP_DIVOR_2", 5, 3, 0, 0, 0, kExpFbd, kExpNone, false, false},
    {46, "CONV_OR_2", 4, 1, 0, 0, 0, kExpFbd, kExpNone, false, false},
    {47, "DIV_AND_2", 2, 2, 0, 0, 0, kExpFbd, kExpNone, false, false},
    {48, "STEP_CONV_AND_2", 6, 3, 0, 0, 2, kExpFbd, kExpNone, false, false},
    // Initialisation descriptions.
    {11, "INIT_CONST_A", 0, 1, 0, 0, 0, kExpAny, kExpNone, false, true},
    {12, "INIT_CONST_B", 0, 1, 0, 0, 0, kExpAny, kExpNone, false, true},
    {13, "INIT_CONST_C", 0, 0, 0, 0, 1, kExpAny, kExpNone, false, true},
    {14, "INIT_CONST_D", 0, 0, 0, 0, 1, kExpAny, kExpNone, false, true},
    {15, "INIT_CONST_M_A", 0, 1, 0, 1, 0, kExpAny, kExpNone, false, true},
    {16, "INIT_CONST_M_B", 0, 1, 0, 1, 0, kExpAny, kExpNone, false, true},
    {17, "INIT_CONST_M_C", 0, 0, 0, 1, 1, kExpAny, kExpNone, false, true},
    {18, "INIT_CONST_M_D", 0, 0, 0, 1, 1, kExpAny, kExpNone, false, true},
    {19, "INIT_VAR_A", 1, 0, 0, 0, 1, kExpAny, kExpNone, false, false},
    {20, "INIT_VAR_M_A", 1, 0, 0, 1, 1, kExpAny, kExpNone, false, false},
    {41, "INIT_JETON", 0, 1, 0, 0, 0, kExpFbd, kExpNone, false, true},
    {63, "INIT_VI_CONST_U16", 0, 0, 0, 0, 1, kExpAny, kExpNone, false, true},
    {64, "INIT_VI_CONST_M_U16", 0, 0, 0, 1, 1, kExpAny, kExpNone, false, true},
    {65, "INIT_S_VAR_TOR", 1, 1, 0, 0, 0, kExpAny, kExpNone, false, false},
    {66, "INIT_S_VAR_M_TOR", 1, 1, 0, 1, 0, kExpAny, kExpNone, false, false},
    {67, "INIT_VI_S16_VAR_S16", 1, 0, 0, 0, 1, kExpAny, kExpNone, false, false},
    {68, "INIT_VI_S16_VAR_M_S16", 1, 0, 0, 1, 1, kExpAny, kExpNone, false, false},
    {69, "INIT_VI_CONST_U32", 0, 0, 0, 0, 1, kExpAny, kExpNone, false, true},
    {70, "INIT_VI_CONST_M_U32", 0, 0, 0, 1, 1, kExpAny, kExpNone, false, true},
    {71, "INIT_S_VAR_JETON", 1, 1, 0, 0, 0, kExpAny, kExpNone, false, false},
    {72, "INIT_S_VAR_M_JETON", 1, 1, 0, 1, 0, kExpAny, kExpNone, false, false},
    {73, "INIT_S_VAR_S16", 1, 1, 0, 0, 0, kExpAny, kExpNone, false, false},
    {74, "INIT_S_VAR_M_S16", 1, 1, 0, 1, 0, kExpAny, kExpNone, false, false},
    {75, "INIT_VI_CONST_JETON", 0, 0, 0, 0, 1, kExpAny, kExpNone, false, true},
    {76, "INIT_VI_CONST_M_JETON", 0, 0, 0, 1, 1, kExpAny, kExpNone, false, true},
    {77, "INIT_VI_VAR_JETON", 1, 0, 0, 0, 1, kExpAny, kExpNone, false, false},
    {78, "INIT_VI_VAR_M_JETON", 1, 0, 0, 1, 1, kExpAny, kExpNone, false, false},
    {79, "INIT_M_JETON", 0, 1, 0, 1, 0, kExpFbd, kExpNone, false, true},
    // Ladder blocks.
    {151, "comparateur analogique", 0, 1, 2, 5, 0, kExpLadder, kExpNone, false, false},
    {152, "COUNTER", 3, 2, 1, 3, 1, kExpLadder, kExpNone, false, false},
    {153, "temporisateur", 2, 3, 3, 3, 5, kExpLadder, kExpNone, false, false},
    {154, "LD_TEXTE", 6, 0, 0, 88, 0, kExpLadder, kExpNone, true, false},
    {155, "LD_HORLOGE", 0, 1, 0, 3, 0, kExpLadder, kExpNone, false, false},
    {156, "LD_MEMOIRE_INTERNE", 4, 1, 0, 1, 2, kExpLadder, kExpNone, false, false},
    {157, "comparateur compteur", 2, 1, 2, 2, 0, kExpLadder, kExpNone, false, false},
    {158, "LD_INIT_DISPATCHEUR", 0, 0, 0, 1, 0, kExpLadder, kExpNone, false, false},
    {159, "LD_DISPATCHEUR", 0, 0, 0, 11, 0, kExpLadder, kExpNone, false, false},
    {161, "LD_IN_TOR", 0, 2, 0, 1, 0, kExpLadder, "TOR", false, false},
    {162, "LD_IN_BOUTON", 0, 1, 0, 1, 0, kExpLadder, kExpNone, false, false},
    {166, "LD_OUT_TOR", 4, 1, 0, 2, 2, kExpLadder, "TOR", true, false},
    {167, "LD_OUT_BACKLIGHT", 1, 0, 0, 2, 2, kExpLadder, kExpNone, true, false},
    {168, "LD_IN_ETE_HIVER", 0, 1, 0, 0, 0, kExpLadder, kExpNone, false, false},
    {173, "HIGH SPEED COUNTER", 2, 3, 1, 5, 1, kExpLadder, kExpNone, false, false},
    {174, "LD_MESSAGE", 3, 1, 0, 6, 1, kExpLadder, kExpNone, false, false},
    {175, "ld_timer j9", 2, 4, 3, 5, 5, kExpLadder, kExpNone, false, false},
};
