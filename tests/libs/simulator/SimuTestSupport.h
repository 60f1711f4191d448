#pragma once

// Shared by the simulator tests: the process's shared variables cleared before each test (as
// the library leaves them at load), and small byte-code programs written into them.

#include "libs/interf/SInterfVariables.h"
#include "libs/simulator/CSimuAddressMap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

class SimuVariablesTest : public ::testing::Test
{
protected:
    void SetUp() override { std::memset(&vars, 0, sizeof vars); }

    /// Writes bytes at the start of a program memory.
    static void WriteProgram(uint8_t* program, std::initializer_list<uint8_t> bytes)
    {
        std::size_t i = 0;
        for (uint8_t b : bytes)
            program[i++] = b;
    }

    /// Marks a valid program loaded with a cycle factor.
    void LoadValidProgram(uint16_t cycleFactor = 1)
    {
        vars.IS156_TableConf2[256] = 0x55;
        vars.IS156_TableConf2[210] = static_cast<uint8_t>(cycleFactor);
        vars.IS156_TableConf2[211] = static_cast<uint8_t>(cycleFactor >> 8);
    }

    SInterfVariables& vars = J9DC4c_Variables;
};
