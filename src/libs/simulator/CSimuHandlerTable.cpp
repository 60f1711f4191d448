/*
 * Keeps the handlers registered for one build and answers how many operand bytes follow an
 * instruction's head. Registration is checked against the build's highest code and counted, so
 * that users of the table can notice a change. The lengths are constant tables, independent of
 * what is registered: one shared by both builds, searched first, and one specific to each.
 */
#include "libs/simulator/CSimuHandlerTable.h"

namespace
{

struct SLength
{
    uint8_t code;
    uint8_t length;
};

// Operation descriptors 1..99 of the FBD build; codes 1..96 are the same in the ladder build.
constexpr SLength kCommonLengths[] = {
    {1, 12},  {2, 10},  {3, 14},  {4, 16},  {5, 32},  {6, 36},  {7, 10},  {8, 44},  {9, 14},
    {10, 36}, {11, 3},  {12, 6},  {13, 3},  {14, 5},  {15, 7},  {16, 10}, {17, 7},  {18, 9},
    {19, 4},  {20, 8},  {21, 10}, {22, 10}, {23, 4},  {24, 28}, {25, 10}, {26, 10}, {27, 16},
    {28, 10}, {29, 6},  {30, 26}, {31, 6},  {32, 20}, {33, 8},  {34, 12}, {35, 6},  {36, 10},
    {37, 8},  {38, 6},  {39, 2},  {40, 2},  {41, 3},  {42, 14}, {43, 12}, {44, 12}, {45, 16},
    {46, 10}, {47, 8},  {48, 22}, {49, 4},  {50, 6},  {51, 2},  {52, 2},  {53, 12}, {54, 2},
    {55, 2},  {56, 2},  {57, 2},  {58, 14}, {59, 2},  {60, 8},  {61, 8},  {62, 16}, {63, 6},
    {64, 10}, {65, 4},  {66, 8},  {67, 8},  {68, 12}, {69, 8},  {70, 12}, {73, 8},  {74, 12},
    {80, 20}, {81, 20}, {82, 34}, {83, 48}, {84, 26}, {85, 36}, {86, 36}, {87, 16}, {88, 8},
    {89, 8},  {90, 28}, {91, 36}, {92, 44}, {93, 28}, {94, 28}, {95, 36}, {96, 36},
};

// FBD only (the ladder build gives them length 0).
constexpr SLength kFbdOnlyLengths[] = {{97, 18}, {98, 24}, {99, 8}};

// Ladder elements.
constexpr SLength kLadderLengths[] = {
    {151, 14}, {152, 22}, {153, 44}, {154, 24}, {155, 6}, {156, 20}, {157, 22}, {158, 4},  {159, 4},
    {161, 10}, {162, 6},  {166, 20}, {167, 12}, {168, 2}, {173, 26}, {174, 16}, {175, 50},
};

template <std::size_t N> uint8_t Find(const SLength (&table)[N], uint8_t code)
{
    for (const SLength& entry : table)
    {
        if (entry.code == code)
            return entry.length;
    }
    // No table holds a length of 0, so 0 can only mean that the code is not listed, as for 71 or
    // 79.
    return 0;
}
} // namespace

CSimuHandlerTable::CSimuHandlerTable(SimuBuild build) : m_build(build) {}

bool CSimuHandlerTable::Set(uint8_t code, SimuHandler handler)
{
    if (code == 0 || code > LastCode() || handler == nullptr)
        return false;
    // A second registration of a code replaces the first and still raises the version; a refused
    // one changes neither.
    m_handlers[code] = handler;
    ++m_version;
    return true;
}

uint8_t CSimuHandlerTable::OperandLength(SimuBuild build, uint8_t code)
{
    if (const uint8_t length = Find(kCommonLengths, code))
        return length;
    // Code 97 gives 18 in the FBD build but 0 in the ladder build, while 151 gives 0 and 14.
    if (build == SimuBuild::Fbd)
        return Find(kFbdOnlyLengths, code);
    return Find(kLadderLengths, code);
}
