// Guards the execution order: a block is ranked above every block it feeds, loops and the
// token links into initial steps are cut, ranks compact to 1, 2, ... with their ties, the wait
// callback comes once when the feedback count passes the limit, the interrupt flag stops a
// pass with 53, and the macro-pin pseudo-blocks leave the diagram with their link entries.
#include "libs/compiler/CCompilOrder.h"

#include "CompilTestDiagram.h"
#include "libs/compiler/CompilBlockFields.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace
{
constexpr uint32_t kBit = 2;
constexpr uint32_t kToken = 3;

std::atomic<int> s_waits{0};
std::atomic<int32_t>* s_interruptOnWait = nullptr;

int CountWait()
{
    ++s_waits;
    if (s_interruptOnWait != nullptr)
        s_interruptOnWait->store(1);
    return 0;
}

class OrderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s_waits = 0;
        s_interruptOnWait = nullptr;
    }

    int Pass(bool extended)
    {
        CCompilDiagram diagram(m_diagram.Diagram());
        CCompilOrder order(diagram, m_progress);
        const int result = extended ? order.ExtendedPass() : order.BasicPass();
        m_feedback = order.FeedbackCount();
        return result;
    }

    CompilTestDiagram m_diagram;
    std::atomic<int32_t> m_interrupt{0};
    SCompilProgress m_progress{&m_interrupt, kCompilStepLimit, CountWait};
    uint32_t m_feedback = 0;
};
} // namespace

TEST_F(OrderTest, AChainIsRankedFromItsLastBlockUp)
{
    for (const bool extended : {false, true})
    {
        SCOPED_TRACE(extended ? "extended" : "basic");
        CompilTestDiagram diagram;
        SBlocDiagramme& a = diagram.AddPins(23, 1, {}, {kBit});
        SBlocDiagramme& b = diagram.AddPins(23, 2, {kBit}, {kBit});
        SBlocDiagramme& c = diagram.AddPins(23, 3, {kBit}, {});
        diagram.Link(a, 0, b, 0);
        diagram.Link(b, 0, c, 0);
        CCompilDiagram blocks(diagram.Diagram());
        CCompilOrder order(blocks, m_progress);
        ASSERT_EQ(extended ? order.ExtendedPass() : order.BasicPass(), COMPIL_OK);
        EXPECT_EQ(Rank(c), 1u);
        EXPECT_EQ(Rank(b), 2u);
        EXPECT_EQ(Rank(a), 3u);
    }
}

TEST_F(OrderTest, ADenselyLinkedDiagramGetsTheRanksOfItsLongestPaths)
{
    // Block k is fed by blocks k-1 and k-2: about 2^80 paths lead up from the last block, and
    // the longest from block 79 to block k runs down the chain through every block between.
    constexpr int kCount = 80;
    for (const bool extended : {false, true})
    {
        SCOPED_TRACE(extended ? "extended" : "basic");
        CompilTestDiagram diagram;
        std::vector<SBlocDiagramme*> blocks;
        for (int k = 0; k < kCount; ++k)
        {
            blocks.push_back(
                &diagram.AddPins(23, static_cast<uint16_t>(k + 1), {kBit, kBit}, {kBit}));
            if (k >= 1)
                diagram.Link(*blocks[k - 1], 0, *blocks[k], 0);
            if (k >= 2)
                diagram.Link(*blocks[k - 2], 0, *blocks[k], 1);
        }
        CCompilDiagram compiled(diagram.Diagram());
        CCompilOrder order(compiled, m_progress);
        ASSERT_EQ(extended ? order.ExtendedPass() : order.BasicPass(), COMPIL_OK);
        for (int k = 0; k < kCount; ++k)
            EXPECT_EQ(Rank(*blocks[k]), static_cast<uint32_t>(kCount - k)) << "block " << k;
        EXPECT_EQ(order.FeedbackCount(), 0u);
    }
}

TEST_F(OrderTest, ALoopIsRankedAlongEveryPathOfTheSearch)
{
    // A and B feed each other, C reads A. Diagram order A, B, C:
    //   from A: B rises to 2, B meets A on the path (1);
    //   from B: A rises to 3, A meets B (2);
    //   from C: A stays at 3, but searched again it raises B to 4, B meets A (3);
    //   from C again (it feeds nothing): nothing rises, B meets A (4).
    SBlocDiagramme& a = m_diagram.AddPins(25, 1, {kBit}, {kBit});
    SBlocDiagramme& b = m_diagram.AddPins(25, 2, {kBit}, {kBit});
    SBlocDiagramme& c = m_diagram.AddPins(25, 3, {kBit}, {});
    m_diagram.Link(b, 0, a, 0);
    m_diagram.Link(a, 0, b, 0);
    m_diagram.Link(a, 0, c, 0);
    ASSERT_EQ(Pass(false), COMPIL_OK);
    EXPECT_EQ(Rank(a), 3u);
    EXPECT_EQ(Rank(b), 4u);
    EXPECT_EQ(Rank(c), 1u);
    EXPECT_EQ(m_feedback, 4u);
}

TEST_F(OrderTest, AChartLoopReadTwiceCountsEveryMeetingOfTheInitialStep)
{
    // The initial step I and the step T feed each other by tokens, C1 and C2 read T. Diagram
    // order I, T, C1, C2; the search never descends the token link into I but meets T on the
    // path from I once per search of I from T: from T (1), from C1 (2) and C2 (3), and from C1
    // (4) and C2 (5) again as they feed nothing. Ranks C1 = C2 = 1, T = 2, I = 3.
    struct Case
    {
        const char* name;
        int stepLimit;
        bool stopAtWait;
        int expected;
        int waits;
    };
    const Case cases[] = {
        {"five meetings stay within a limit of 5", 5, false, COMPIL_OK, 0},
        {"the fifth meeting passes a limit of 4", 4, false, COMPIL_OK, 1},
        {"stopped at the wait", 4, true, COMPIL_INTERROMPU, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        s_waits = 0;
        std::atomic<int32_t> interrupt{0};
        s_interruptOnWait = c.stopAtWait ? &interrupt : nullptr;
        CompilTestDiagram diagram;
        SBlocDiagramme& initial = diagram.AddPins(kTypeInitialStep, 1, {kToken}, {kToken});
        SBlocDiagramme& step = diagram.AddPins(44, 2, {kToken}, {kToken, kBit});
        SBlocDiagramme& reader1 = diagram.AddPins(25, 3, {kBit}, {});
        SBlocDiagramme& reader2 = diagram.AddPins(25, 4, {kBit}, {});
        diagram.Link(initial, 0, step, 0);
        diagram.Link(step, 0, initial, 0);
        diagram.Link(step, 1, reader1, 0);
        diagram.Link(step, 1, reader2, 0);
        CCompilDiagram compiled(diagram.Diagram());
        CCompilOrder order(compiled, {&interrupt, c.stepLimit, CountWait});
        ASSERT_EQ(order.BasicPass(), c.expected);
        EXPECT_EQ(s_waits.load(), c.waits);
        if (c.expected != COMPIL_OK)
            continue;
        EXPECT_EQ(order.FeedbackCount(), 5u);
        EXPECT_EQ(Rank(initial), 3u);
        EXPECT_EQ(Rank(step), 2u);
        EXPECT_EQ(Rank(reader1), 1u);
        EXPECT_EQ(Rank(reader2), 1u);
    }
}

TEST_F(OrderTest, CompactionKeepsOrderAndTies)
{
    SBlocDiagramme& a = m_diagram.AddPins(23, 1, {}, {});
    SBlocDiagramme& b = m_diagram.AddPins(23, 2, {}, {});
    SBlocDiagramme& c = m_diagram.AddPins(23, 3, {}, {});
    SetRank(a, 5);
    SetRank(b, 5);
    SetRank(c, 9);
    CCompilDiagram diagram(m_diagram.Diagram());
    CCompilOrder(diagram, m_progress).CompactRanks();
    EXPECT_EQ(Rank(a), 1u);
    EXPECT_EQ(Rank(b), 1u);
    EXPECT_EQ(Rank(c), 2u);
}

TEST_F(OrderTest, TheLoopBackIntoAnInitialStepDoesNotRaiseTheStep)
{
    SBlocDiagramme& initial = m_diagram.AddPins(kTypeInitialStep, 1, {kToken}, {kToken});
    SBlocDiagramme& step = m_diagram.AddPins(44, 2, {kToken}, {kToken});
    m_diagram.Link(initial, 0, step, 0);
    m_diagram.Link(step, 0, initial, 0);
    ASSERT_EQ(Pass(false), COMPIL_OK);
    EXPECT_EQ(Rank(step), 1u);
    EXPECT_EQ(Rank(initial), 2u);
    // Searching the initial step from the step meets the step on the path: one loop encounter.
    EXPECT_EQ(m_feedback, 1u);
}

TEST_F(OrderTest, BlocksFeedingEachOtherKeepFiniteRanksAndCallTheWaitCallbackOnce)
{
    // A and B feed each other, C and D read B: the search meets the loop again from every
    // consumer, far more often than the limit of 3.
    SBlocDiagramme& a = m_diagram.AddPins(25, 1, {kBit}, {kBit});
    SBlocDiagramme& b = m_diagram.AddPins(25, 2, {kBit}, {kBit});
    SBlocDiagramme& c = m_diagram.AddPins(25, 3, {kBit}, {});
    SBlocDiagramme& d = m_diagram.AddPins(25, 4, {kBit}, {});
    m_diagram.Link(a, 0, b, 0);
    m_diagram.Link(b, 0, a, 0);
    m_diagram.Link(b, 0, c, 0);
    m_diagram.Link(b, 0, d, 0);
    m_progress.stepLimit = 3;
    ASSERT_EQ(Pass(false), COMPIL_OK);
    EXPECT_GT(m_feedback, 4u);
    EXPECT_EQ(s_waits.load(), 1);
    EXPECT_GE(Rank(a), 1u);
    EXPECT_LE(Rank(a), 4u);
    EXPECT_LE(Rank(b), 4u);
}

TEST_F(OrderTest, TheInterruptFlagStopsEitherPassWith53)
{
    SBlocDiagramme& a = m_diagram.AddPins(23, 1, {}, {kBit});
    SBlocDiagramme& b = m_diagram.AddPins(23, 2, {kBit}, {});
    m_diagram.Link(a, 0, b, 0);
    m_interrupt = 1;
    EXPECT_EQ(Pass(false), COMPIL_INTERROMPU);
    EXPECT_EQ(Pass(true), COMPIL_INTERROMPU);
}

TEST_F(OrderTest, AUserWhoStopsAtTheWaitCallbackEndsThePassWith53)
{
    SBlocDiagramme& a = m_diagram.AddPins(25, 1, {kBit}, {kBit});
    SBlocDiagramme& b = m_diagram.AddPins(25, 2, {kBit}, {kBit});
    SBlocDiagramme& c = m_diagram.AddPins(25, 3, {kBit}, {});
    m_diagram.Link(a, 0, b, 0);
    m_diagram.Link(b, 0, a, 0);
    m_diagram.Link(b, 0, c, 0);
    m_progress.stepLimit = 1;
    s_interruptOnWait = &m_interrupt;
    EXPECT_EQ(Pass(false), COMPIL_INTERROMPU);
    EXPECT_EQ(s_waits.load(), 1);
}

TEST_F(OrderTest, AnInputLinkedOutsideTheDiagramGives50)
{
    SBlocLiens stranger{};
    SBlocDiagramme& b = m_diagram.AddPins(23, 1, {kBit}, {});
    b.inputs[0].source->output = &stranger;
    EXPECT_EQ(Pass(false), COMPIL_ERR_PRECEDENT);
    EXPECT_EQ(Pass(true), COMPIL_ERR_PRECEDENT);
}

TEST_F(OrderTest, AnEmptyDiagramHasNothingToCompile)
{
    EXPECT_EQ(Pass(false), kCompilNothingToCompile);
    EXPECT_EQ(Pass(true), kCompilNothingToCompile);
}

TEST_F(OrderTest, TheExtendedPassMarksTheBackEdgeOfALoop)
{
    SBlocDiagramme& a = m_diagram.AddPins(25, 1, {kBit}, {kBit});
    SBlocDiagramme& b = m_diagram.AddPins(25, 2, {kBit}, {kBit});
    SBlocDiagramme& c = m_diagram.AddPins(25, 3, {kBit}, {});
    m_diagram.Link(a, 0, b, 0);
    m_diagram.Link(b, 0, a, 0);
    m_diagram.Link(b, 0, c, 0);
    ASSERT_EQ(Pass(true), COMPIL_OK);
    // From C: B, then A, whose predecessor B is on the path: that entry is the back edge.
    ASSERT_EQ(a.compiledSourceCount, 1);
    EXPECT_TRUE(IsLoopPredecessor(a.compiledSources[0]));
    ASSERT_EQ(b.compiledSourceCount, 1);
    EXPECT_FALSE(IsLoopPredecessor(b.compiledSources[0]));
    EXPECT_EQ(Rank(c), 1u);
    EXPECT_EQ(Rank(b), 2u);
    EXPECT_EQ(Rank(a), 3u);
}

TEST_F(OrderTest, MacroPinsLeaveTheDiagramWithTheirLinkEntries)
{
    SBlocDiagramme& a = m_diagram.AddPins(23, 1, {}, {kBit});
    SBlocDiagramme& other = m_diagram.AddPins(23, 2, {kBit}, {});
    SBlocDiagramme& pin = m_diagram.AddPins(kTypeMacroOutputPin, 3, {kBit}, {});
    m_diagram.Link(a, 0, other, 0);
    m_diagram.Link(a, 0, pin, 0);
    CCompilDiagram diagram(m_diagram.Diagram());
    EXPECT_EQ(CCompilOrder(diagram, m_progress).MacroPinPass(), COMPIL_OK);
    EXPECT_EQ(a.outputs[0].links->count, 1);
    EXPECT_EQ(a.outputs[0].links->links[0], other.inputs[0].source);
    EXPECT_EQ(m_diagram.Diagram().blocks[2], nullptr);
    EXPECT_EQ(diagram.Blocks().size(), 2u);
}

TEST_F(OrderTest, AnUnlinkedMacroPinGives50AndATypeAboveThePinsGives87)
{
    struct Case
    {
        const char* name;
        uint16_t type;
        int expected;
    };
    const Case cases[] = {{"unlinked pin", kTypeMacroInputPin, COMPIL_ERR_PRECEDENT},
                          {"above the pins", kTypeMacroOutputPin + 1, COMPIL_ERR_TYPE_PSEUDO}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CompilTestDiagram blocks;
        blocks.AddPins(c.type, 1, {kBit}, {});
        blocks.AddPins(23, 2, {}, {});
        CCompilDiagram diagram(blocks.Diagram());
        EXPECT_EQ(CCompilOrder(diagram, m_progress).MacroPinPass(), c.expected);
    }
}
