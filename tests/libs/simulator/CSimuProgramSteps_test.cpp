// Guards the cyclic program decoded once into steps: an operation code rewritten between passes
// or by a library routine during one runs as rewritten, a handler registered or replaced after a
// pass runs in the next, a handler that leaves `Index` elsewhere than its operand length says has
// the pass go on from there, and an instruction too near the end of the code for the steps still
// runs.
#include "libs/simulator/CSimuInterpreter.h"

#include "SimuTestSupport.h"

#include <string>
#include <vector>

namespace
{
constexpr uint32_t kProg = CSimuAddressMap::kProgBase;
constexpr uint8_t kMark = 38;  ///< operand length 6 in the FBD build
constexpr uint8_t kOther = 35; ///< operand length 6 as well
constexpr uint8_t kSkip = 23;  ///< operand length 4

/// The letters of the handlers run, in order.
std::string g_run;

void Mark(CSimuMachine& m)
{
    g_run += 'M';
    m.IncIndex(6);
}

void Other(CSimuMachine& m)
{
    g_run += 'O';
    m.IncIndex(6);
}

/// Leaves `Index` 6 bytes past its operand length of 4: the next instruction is skipped.
void Skip(CSimuMachine& m)
{
    g_run += 'S';
    m.IncIndex(10);
}

/// When set, the routine rewrites the code of the instruction after it (at byte 3) to kOther.
bool g_rewrite = false;

void RewriteNext()
{
    g_run += 'R';
    if (g_rewrite)
        J9DC4c_Variables.IS160_ProgNormal[3] = kOther;
}

class CSimuProgramStepsTest : public SimuVariablesTest
{
protected:
    void SetUp() override
    {
        SimuVariablesTest::SetUp();
        g_run.clear();
        g_rewrite = false;
        handlers.Set(kMark, Mark);
        handlers.Set(kSkip, Skip);
    }

    /// Instructions of `code` with zero operands, one after the other from `at`.
    void Put(std::size_t at, std::initializer_list<uint8_t> codes)
    {
        for (uint8_t code : codes)
        {
            vars.IS160_ProgNormal[at] = code;
            at += 3 + CSimuHandlerTable::OperandLength(SimuBuild::Fbd, code);
        }
    }

    std::string Pass()
    {
        g_run.clear();
        interpreter.RunCyclicProgram();
        return g_run;
    }

    CSimuHandlerTable handlers{SimuBuild::Fbd};
    CSimuInterpreter interpreter{vars, handlers};
};
} // namespace

TEST_F(CSimuProgramStepsTest, ACodeRewrittenBetweenPassesRunsAsRewritten)
{
    handlers.Set(kOther, Other);
    Put(0, {kMark, kMark});
    EXPECT_EQ(Pass(), "MM");
    vars.IS160_ProgNormal[9] = kOther;
    EXPECT_EQ(Pass(), "MO");
    vars.IS160_ProgNormal[0] = 0;
    EXPECT_EQ(Pass(), "");
    EXPECT_EQ(vars.IS175_Erreur, 0);
}

TEST_F(CSimuProgramStepsTest, AHandlerRegisteredAfterAPassRunsInTheNext)
{
    Put(0, {kMark, kOther, kMark});
    EXPECT_EQ(Pass(), "M");
    EXPECT_EQ(vars.IS175_Erreur, kErrorUndefinedCode);
    vars.IS175_Erreur = 0;
    handlers.Set(kOther, Other);
    EXPECT_EQ(Pass(), "MOM");
    EXPECT_EQ(vars.IS175_Erreur, 0);
}

TEST_F(CSimuProgramStepsTest, AHandlerReplacedAfterAPassRunsInTheNext)
{
    handlers.Set(kOther, Other);
    Put(0, {kMark, kOther, kMark});
    EXPECT_EQ(Pass(), "MOM");
    handlers.Set(kOther, Mark);
    EXPECT_EQ(Pass(), "MMM");
}

TEST_F(CSimuProgramStepsTest, ALibraryRoutineRewritingTheNextCodeHasItRunAsRewritten)
{
    handlers.Set(kOther, Other);
    vars.MetierRoutines[0] = RewriteNext;
    vars.IS184_Slot[0].routine = 1;
    // The routine (operand length 0) at 0, then kMark at 3 that it turns into kOther.
    vars.IS160_ProgNormal[0] = 192;
    Put(3, {kMark, kMark});
    EXPECT_EQ(Pass(), "RMM");
    g_rewrite = true;
    EXPECT_EQ(Pass(), "ROM");
    EXPECT_EQ(Pass(), "ROM");
}

TEST_F(CSimuProgramStepsTest, APassGoesOnWhereAHandlerLeavesIndex)
{
    // kSkip at 0 (7 bytes by its length) leaves Index at 13, not 7: the kMark at 7 never runs,
    // the one at 13 (within 7's operands) does, then the one after it.
    Put(0, {kSkip, kMark});
    Put(13, {kMark, kMark});
    for (int pass = 0; pass < 2; ++pass)
    {
        SCOPED_TRACE(pass);
        EXPECT_EQ(Pass(), "SMM");
        EXPECT_EQ(vars.IS175_Erreur, 0);
    }
}

TEST_F(CSimuProgramStepsTest, AnInstructionNearTheEndOfTheCodeStillRuns)
{
    // kMark instructions (9 bytes each) fill the code up to its last byte, the end code: the
    // last ones lie where an operand could reach past the code.
    const std::size_t count = (kProgNormalSize - 1) / 9;
    for (std::size_t k = 0; k < count; ++k)
        vars.IS160_ProgNormal[9 * k] = kMark;
    for (int pass = 0; pass < 2; ++pass)
    {
        SCOPED_TRACE(pass);
        EXPECT_EQ(Pass(), std::string(count, 'M'));
        EXPECT_EQ(vars.IS175_Erreur, 0);
        EXPECT_EQ(vars.Index, kProg + 9 * count);
    }
}
