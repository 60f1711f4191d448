#pragma once

// What the tests of the libraries' routines share: a program of built-in input and output
// blocks around a library's block, compiled, its libraries' slots written and downloaded into
// the simulator by the headless runner, then run tick by tick with its discrete and integer
// inputs set and its outputs read.

#include "CHeadlessRunner.h"
#include "CRunnerProgram.h"
#include "RunnerFailure.h"
#include "fct/core/CFctBase.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

class CMetierRoutineRunTest : public ::testing::Test
{
protected:
    static constexpr u16 kDiscreteInput = 35;
    static constexpr u16 kDiscreteOutput = 38;
    static constexpr u16 kIntegerInput = 60;
    static constexpr u16 kIntegerOutput = 61;
    static constexpr s32 kIntegerNumber = 0x40;

    static void SetUpTestSuite()
    {
        SetRunnerFailureHandler(FailTest);
        std::string error;
        ASSERT_TRUE(CRunnerProgram::LoadLibraries(J9_PROGRAM_DIR, error)) << error;
        ASSERT_TRUE(CRunnerProgram::LoadBlockLibraries(error)) << error;
    }
    static void FailTest(const std::string& message) { ADD_FAILURE() << message; }

    /// The block's input `pin` fed by discrete input n (bit) or integer input k (word).
    void BitIn(CFctBase& block, int pin, int n)
    {
        CFctBase* input = program->Add(kDiscreteInput, m_number++);
        ASSERT_NE(input, nullptr);
        input->SetParam(0, n);
        program->Link(*input, 0, block, pin);
    }
    void WordIn(CFctBase& block, int pin, int k)
    {
        CFctBase* input = program->Add(kIntegerInput, m_number++);
        ASSERT_NE(input, nullptr);
        input->SetParam(0, kIntegerNumber | k);
        program->Link(*input, 0, block, pin);
    }
    /// The block's output `pin` onto discrete output n (bit) or integer output k (word).
    void BitOut(CFctBase& block, int pin, int n)
    {
        CFctBase* output = program->Add(kDiscreteOutput, m_number++);
        ASSERT_NE(output, nullptr);
        output->SetParam(0, n);
        program->Link(block, pin, *output, 0);
    }
    void WordOut(CFctBase& block, int pin, int k)
    {
        CFctBase* output = program->Add(kIntegerOutput, m_number++);
        ASSERT_NE(output, nullptr);
        output->SetParam(0, kIntegerNumber | k);
        program->Link(block, pin, *output, 0);
    }

    /// Discrete input n copied onto discrete output q by two built-in blocks: a block after a
    /// library's shows whether the routine left `Index` at the next instruction.
    void InputToOutput(int n, int q)
    {
        CFctBase* input = program->Add(kDiscreteInput, m_number++);
        CFctBase* output = program->Add(kDiscreteOutput, m_number++);
        ASSERT_TRUE(input != nullptr && output != nullptr);
        input->SetParam(0, n);
        output->SetParam(0, q);
        program->Link(*input, 0, *output, 0);
    }

    void Start()
    {
        ASSERT_EQ(program->Compile(*image), 0);
        runner = std::make_unique<CHeadlessRunner>(false);
        ASSERT_EQ(runner->Load(*image), 0);
        ASSERT_TRUE(runner->PowerUp());
    }
    SInterfVariables& V() { return runner->Vars(); }
    void SetWord(int k, int16_t value)
    {
        V().IS136_XdIn[2 * k - 1] = static_cast<uint8_t>(static_cast<uint16_t>(value) >> 8);
        V().IS136_XdIn[2 * k] = static_cast<uint8_t>(value & 0xFF);
    }
    int16_t Word(int k)
    {
        return static_cast<int16_t>(V().IS171_XdOut[2 * k] << 8 | V().IS171_XdOut[2 * k + 1]);
    }
    /// Discrete inputs and outputs 1 .. 16 of the controller.
    void SetBit(int n, bool on)
    {
        uint8_t& group = n <= 8 ? V().IS135_In_1_8 : V().IS135_In_9_G;
        const uint8_t mask = static_cast<uint8_t>(1u << ((n - 1) % 8));
        group = on ? group | mask : group & ~mask;
    }
    int Bit(int n)
    {
        const uint8_t group = n <= 8 ? V().IS143_Out_1_8 : V().IS143_Out_9_A;
        return (group >> ((n - 1) % 8)) & 1;
    }
    /// The model reference of the simulated controller's identification (8 characters).
    void SetModel(const char* reference) { std::memcpy(V().IS131_Eeprom + 12, reference, 8); }
    /// One tick of the program.
    void Tick()
    {
        const std::string record = runner->Run(
            1, [](int) {}, [] { return '.'; });
        ASSERT_EQ(record, ".");
    }

    std::unique_ptr<CRunnerProgram> program = std::make_unique<CRunnerProgram>(false);
    std::unique_ptr<SProgImage> image = std::make_unique<SProgImage>();
    std::unique_ptr<CHeadlessRunner> runner;
    u16 m_number = 20;
};
