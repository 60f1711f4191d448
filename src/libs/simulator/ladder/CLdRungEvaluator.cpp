/*
 * Evaluates through a temporary CLdRungProgram, so the table is decoded at each call that gets
 * past the bit memory size check.
 */
#include "libs/simulator/ladder/CLdRungEvaluator.h"

#include "libs/simulator/ladder/CLdRungProgram.h"

bool CLdRungEvaluator::Evaluate(const CLdEvalTable& table, std::span<uint8_t> bits)
{
    CLdRungProgram program;
    return program.Evaluate(table, bits);
}
