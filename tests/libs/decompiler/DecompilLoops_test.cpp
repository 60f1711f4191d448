// Guards the read-back of programs with feedback loops: the compiler ranks the blocks by walking
// them in table order, and a diagram rebuilt in instruction order could come out of a loop in
// another execution order, so that a program read back compiled to other bytes. Generated
// diagrams with loops (a fixed seed), compiled with the basic and with the extended order pass,
// in block-number order (as the program hands them to the compiler) and in any order, must
// compile to the same image after a read-back, and the rebuilt records carry none of the
// compiler's work fields.
#include "CompilGoldenImage.h"
#include "DecompilTestFixture.h"
#include "libs/compiler/CompilBlockFields.h"

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace
{
/// The program option of a program compiled with the extended order pass.
constexpr uint8_t kExtendedOrderOption = 2;

struct SLoopCase
{
    const char* name;
    bool extended;
    bool numberOrder; ///< the table holds the blocks by ascending number
};

void PrintTo(const SLoopCase& c, std::ostream* os)
{
    *os << c.name;
}

/// A diagram of 3 to 12 logic blocks whose inputs are linked at random to the blocks' outputs
/// (their own included), as block edges by position: consumer, source.
struct SGenerated
{
    std::vector<uint16_t> types;
    std::vector<uint16_t> numbers;
    std::vector<std::vector<int>> sources; ///< per block and input, -1 unlinked
};

SGenerated Generate(std::mt19937& random, bool numberOrder)
{
    static const uint16_t kTypes[] = {2, 21, 22, 23, 25, 31}; // AND4 NAND4 NOR4 NOT OR4 XOR
    static const int kInputs[] = {4, 4, 4, 1, 4, 2};
    SGenerated g;
    const int n = 3 + static_cast<int>(random() % 10);
    for (int b = 0; b < n; ++b)
    {
        const int kind = static_cast<int>(random() % 6);
        g.types.push_back(kTypes[kind]);
        g.numbers.push_back(static_cast<uint16_t>(b + 1));
        std::vector<int> inputs;
        for (int i = 0; i < kInputs[kind]; ++i)
            inputs.push_back(random() % 10 < 6 ? static_cast<int>(random() % n) : -1);
        g.sources.push_back(inputs);
    }
    if (!numberOrder)
        std::shuffle(g.numbers.begin(), g.numbers.end(), random);
    return g;
}

/// True when following sources from some block leads back to it.
bool HasLoop(const SGenerated& g)
{
    const std::size_t n = g.types.size();
    std::vector<int> state(n, 0); // 0 unseen, 1 on the path, 2 done
    std::vector<std::pair<std::size_t, std::size_t>> stack;
    for (std::size_t start = 0; start < n; ++start)
    {
        if (state[start] != 0)
            continue;
        stack.push_back({start, 0});
        state[start] = 1;
        while (!stack.empty())
        {
            auto& [block, next] = stack.back();
            if (next == g.sources[block].size())
            {
                state[block] = 2;
                stack.pop_back();
                continue;
            }
            const int source = g.sources[block][next++];
            if (source < 0)
                continue;
            if (state[source] == 1)
                return true;
            if (state[source] == 0)
            {
                state[source] = 1;
                stack.push_back({static_cast<std::size_t>(source), 0});
            }
        }
    }
    return false;
}

class DecompilLoops : public DecompilTest, public ::testing::WithParamInterface<SLoopCase>
{
protected:
    void Build(const SGenerated& g, uint8_t programOption)
    {
        m_diagram = std::make_unique<CompilTestDiagram>(m_logic);
        m_diagram->Diagram().programOption = programOption;
        std::vector<SBlocDiagramme*> blocks;
        for (std::size_t b = 0; b < g.types.size(); ++b)
            blocks.push_back(&m_diagram->Add(g.types[b], g.numbers[b]));
        for (std::size_t b = 0; b < g.types.size(); ++b)
            for (std::size_t i = 0; i < g.sources[b].size(); ++i)
                if (g.sources[b][i] >= 0)
                    m_diagram->Link(*blocks[g.sources[b][i]], 0, *blocks[b], static_cast<int>(i));
    }
};

TEST_P(DecompilLoops, ProgramsWithLoopsReadBackAsTheSameImage)
{
    const SLoopCase& c = GetParam();
    std::mt19937 random(30);
    int diagrams = 0;
    while (diagrams < 120)
    {
        const SGenerated g = Generate(random, c.numberOrder);
        if (!HasLoop(g))
            continue;
        ++diagrams;
        SCOPED_TRACE(diagrams);
        Build(g, c.extended ? kExtendedOrderOption : 0);
        ASSERT_EQ(CompileDiagram(m_diagram->Diagram(), *m_source), COMPIL_OK);
        ASSERT_EQ(Decompile(*m_source), DECOMPIL_OK);
        EXPECT_EQ(DescribeDiagram(*m_out), DescribeDiagram(m_diagram->Diagram()));
        for (const SBlocDiagramme* block : Blocks())
        {
            EXPECT_EQ(block->blockOrder, 0u);
            EXPECT_EQ(block->compilerFlag2, 0);
            EXPECT_EQ(block->compiledSourceCount, 0);
        }
        auto again = std::make_unique<SProgImage>();
        ASSERT_EQ(CompileDiagram(*m_out, *again), COMPIL_OK);
        const std::string difference = FirstDifference(*m_source, *again);
        ASSERT_EQ(difference, "");
    }
}

// 40 OR4 blocks, each read by four others around a ring: the order pass would walk more paths
// than can be counted; the read-back stops trying orders and keeps the instruction order.
TEST_F(DecompilTest, ADenseLoopKeepsTheInstructionOrderWithoutWalkingEveryPath)
{
    constexpr uint32_t kOr4 = 25;
    constexpr uint32_t kBlocks = 40;
    for (uint32_t b = 0; b < kBlocks; ++b)
        Cyclic(*m_source, 7 * b,
               {kOr4, b + 1, (b + 1) % kBlocks, (b + 3) % kBlocks, (b + 7) % kBlocks,
                (b + 13) % kBlocks, b});
    ASSERT_EQ(Decompile(*m_source), DECOMPIL_OK);
    const std::vector<const SBlocDiagramme*> blocks = Blocks();
    ASSERT_EQ(blocks.size(), kBlocks);
    for (uint32_t b = 0; b < kBlocks; ++b)
        EXPECT_EQ(blocks[b]->number, b + 1);
}

INSTANTIATE_TEST_SUITE_P(Passes, DecompilLoops,
                         ::testing::Values(SLoopCase{"BasicByNumber", false, true},
                                           SLoopCase{"BasicAnyOrder", false, false},
                                           SLoopCase{"ExtendedByNumber", true, true},
                                           SLoopCase{"ExtendedAnyOrder", true, false}),
                         [](const ::testing::TestParamInfo<SLoopCase>& info)
                         { return std::string(info.param.name); });

} // namespace
