// Guards the choice of the initialisation instruction for every row of its table: the operand
// kind, its data type and where its initial value comes from.
#include "libs/compiler/CompilInitChoice.h"

#include "shared/CompilateurEntry.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace
{
using Target = CompilInitTarget;

// One expectation shared by several data types; the test calls the function once for each type
// listed.
struct Row
{
    Target target;
    // Only a view of the braced list. The values live as long as the table that the row is written
    // in, so rows belong directly in kRows.
    std::initializer_list<uint32_t> types;
    bool fromParam;
    bool fromInput;
    int result;
    // Rows that expect an error expect 0 here, not an untouched value.
    uint16_t opcode;
};

// For outputs, each combination of sources has its own instruction. Internal operands refuse both
// sources together, except for types 5, 8 and 10, and for types 4, 7, 6, 9 and 11 an input alone
// changes nothing: 14 or 69 either way. Type 3 gives 41 for each target, but only without a
// source. Reserved types 12 to 14 report their own error even when a source is given, so the type
// check outranks the source check.
const Row kRows[] = {
    {Target::kOutput, {1, 2}, true, true, COMPIL_OK, 66},
    {Target::kOutput, {1, 2}, true, false, COMPIL_OK, 15},
    {Target::kOutput, {1, 2}, false, true, COMPIL_OK, 65},
    {Target::kOutput, {1, 2}, false, false, COMPIL_OK, 11},
    {Target::kOutput, {4, 5, 6, 7, 8, 9, 10, 11}, true, true, COMPIL_OK, 74},
    {Target::kOutput, {4, 5, 6, 7, 8, 9, 10, 11}, true, false, COMPIL_OK, 16},
    {Target::kOutput, {4, 5, 6, 7, 8, 9, 10, 11}, false, true, COMPIL_OK, 73},
    {Target::kOutput, {4, 5, 6, 7, 8, 9, 10, 11}, false, false, COMPIL_OK, 12},
    {Target::kInternal, {1, 2}, true, true, COMPIL_ERR_INSTRUCTION, 0},
    {Target::kInternal, {1, 2}, true, false, COMPIL_OK, 17},
    {Target::kInternal, {1, 2}, false, true, COMPIL_OK, 19},
    {Target::kInternal, {1, 2}, false, false, COMPIL_OK, 13},
    {Target::kInternal, {4, 7}, true, true, COMPIL_ERR_INSTRUCTION, 0},
    {Target::kInternal, {4, 7}, true, false, COMPIL_OK, 18},
    {Target::kInternal, {4, 7}, false, true, COMPIL_OK, 14},
    {Target::kInternal, {4, 7}, false, false, COMPIL_OK, 14},
    {Target::kInternal, {5, 8, 10}, true, true, COMPIL_OK, 68},
    {Target::kInternal, {5, 8, 10}, true, false, COMPIL_OK, 64},
    {Target::kInternal, {5, 8, 10}, false, true, COMPIL_OK, 67},
    {Target::kInternal, {5, 8, 10}, false, false, COMPIL_OK, 63},
    {Target::kInternal, {6, 9, 11}, true, true, COMPIL_ERR_INSTRUCTION, 0},
    {Target::kInternal, {6, 9, 11}, true, false, COMPIL_OK, 70},
    {Target::kInternal, {6, 9, 11}, false, true, COMPIL_OK, 69},
    {Target::kInternal, {6, 9, 11}, false, false, COMPIL_OK, 69},
    {Target::kOutput, {3}, false, false, COMPIL_OK, 41},
    {Target::kInternal, {3}, false, false, COMPIL_OK, 41},
    {Target::kInputDefault, {3}, false, false, COMPIL_OK, 41},
    {Target::kOutput, {3}, true, false, COMPIL_ERR_INSTRUCTION, 0},
    {Target::kInternal, {3}, false, true, COMPIL_ERR_INSTRUCTION, 0},
    {Target::kInputDefault, {1, 2}, false, false, COMPIL_OK, 11},
    {Target::kInputDefault, {4, 5, 6, 7, 8, 9, 10, 11}, false, false, COMPIL_OK, 12},
    {Target::kInputDefault, {2}, true, false, COMPIL_ERR_INSTRUCTION, 0},
    {Target::kInputDefault, {5}, false, true, COMPIL_ERR_INSTRUCTION, 0},
    {Target::kOutput, {12, 13, 14}, false, false, COMPIL_ERR_TYPE_RESERVE, 0},
    {Target::kInternal, {12, 13, 14}, true, false, COMPIL_ERR_TYPE_RESERVE, 0},
    {Target::kInputDefault, {0, 15, 255}, false, false, COMPIL_ERR_TYPE_DONNEE, 0},
};
} // namespace

TEST(CompilInitChoice, EveryRowOfTheTableGivesItsInstruction)
{
    // Counted from one, so a failure traced as "row 5, type 7" is the first output row for types 4
    // to 11, which expects 74.
    int row = 0;
    for (const Row& r : kRows)
    {
        ++row;
        for (const uint32_t type : r.types)
        {
            SCOPED_TRACE("row " + std::to_string(row) + ", type " + std::to_string(type));
            // Starts at a value no row expects, so the check for 0 on error rows passes only if
            // the function really wrote it.
            uint16_t opcode = 0xFFFF;
            EXPECT_EQ(ChooseInitOpcode(r.target, type, r.fromParam, r.fromInput, opcode), r.result);
            EXPECT_EQ(opcode, r.opcode);
        }
    }
}
