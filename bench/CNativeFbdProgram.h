#pragma once

// The cyclic FBD program that the simulator runs, rebuilt as a native C++ program: the reference
// the simulator's speed is measured against. Each instruction of the laid-out byte code becomes
// a native block whose operands are host places found once (a bit as its byte and mask, a word
// or a byte as its host bytes, a parameter record as its bytes), run by the simulator's own block
// algorithms (FbdLogic, CFbdOnOffDelay, ...) with no decoding, no dispatch table and no check at
// each access, as a program written natively for these blocks would run. It works on its own
// copy of the shared variables and advances the simulated time before each cycle as the kernel
// does, so that from the same state, inputs and time it leaves the same memories as the
// simulator (the benchmark compares their digests).

#include "libs/interf/SInterfVariables.h"
#include "libs/simulator/fbd/FbdIoMapping.h"
#include "libs/simulator/fbd/SFbdPass.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class CNativeFbdProgram
{
public:
    /// Rebuilds the cyclic program of `vars` over a copy of them; false, with the operation code
    /// in `unknown`, for a code it has no native block for or an operand that leads nowhere.
    bool Build(const SInterfVariables& vars, uint8_t& unknown);

    /// The copy of the shared variables the program works on.
    SInterfVariables& Vars() { return *m_vars; }
    int BlockCount() const { return static_cast<int>(m_blocks.size()); }

    /// `cycles` program cycles, each after the time step of one cycle.
    void RunCycles(uint64_t cycles);

    /// A bit operand as its byte and mask; any other operand as its host bytes (mask 0).
    struct SOperand
    {
        uint8_t* at = nullptr;
        uint8_t mask = 0;
    };

private:
    struct SBlock
    {
        uint8_t code = 0;
        std::array<SOperand, 18> ops{};
        SIoBit io;                   ///< the input or output of an I/O block
        std::vector<uint8_t> events; ///< the time switch's event list
    };

    bool Resolve(SBlock& block, const uint8_t* operands, const char* layout);
    void TimeStep();
    void Run(SBlock& block, const SFbdPass& pass);

    std::unique_ptr<SInterfVariables> m_vars;
    std::vector<SBlock> m_blocks;
};
