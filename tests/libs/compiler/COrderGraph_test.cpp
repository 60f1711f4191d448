// Guards the link graph of the order walk: a loop among the descended links is found (a block
// feeding itself included), and the number of times a walk along every path meets the source of
// a closing link on its path is counted from path counts, saturating instead of wrapping.
#include "libs/compiler/COrderGraph.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
struct Link
{
    size_t block;
    size_t source;
};

COrderGraph Graph(size_t count, std::initializer_list<Link> descended,
                  std::initializer_list<Link> closing = {})
{
    COrderGraph graph(count);
    for (const Link& link : descended)
        graph.AddDescended(link.block, link.source);
    for (const Link& link : closing)
        graph.AddClosing(link.block, link.source);
    return graph;
}
} // namespace

TEST(OrderGraphTest, ConsumersComeBeforeTheirSourcesAndALoopHasNoOrder)
{
    EXPECT_EQ(Graph(3, {{0, 1}, {1, 2}}).ConsumersFirst(), (std::vector<size_t>{0, 1, 2}));
    EXPECT_EQ(Graph(3, {{2, 1}, {1, 0}}).ConsumersFirst(), (std::vector<size_t>{2, 1, 0}));
    EXPECT_EQ(Graph(0, {}).ConsumersFirst(), std::vector<size_t>{});
    // A closing link is not descended: it closes no loop.
    EXPECT_TRUE(Graph(2, {{1, 0}}, {{0, 1}}).ConsumersFirst().has_value());
    EXPECT_FALSE(Graph(2, {{0, 1}, {1, 0}}).ConsumersFirst().has_value());
    EXPECT_FALSE(Graph(3, {{0, 1}, {1, 1}}).ConsumersFirst().has_value());
}

TEST(OrderGraphTest, ClosingEncountersCountEverySearchOfTheSourceTimesItsPathsToTheBlock)
{
    struct Case
    {
        const char* name;
        COrderGraph graph;
        std::vector<uint32_t> starts;
        uint64_t expected;
    };
    const Case cases[] = {
        // Step 1 descends into initial step 0, readers 2 and 3 into step 1, each started twice:
        // step 1 is searched 1 + 2 + 2 times, with one path down to the initial step.
        {"a chart loop read twice", Graph(4, {{1, 0}, {2, 1}, {3, 1}}, {{0, 1}}), {1, 1, 2, 2}, 5},
        // Block 0 reaches block 3 through 1 and through 2.
        {"a diamond", Graph(4, {{0, 1}, {0, 2}, {1, 3}, {2, 3}}, {{3, 0}}), {1, 1, 1, 1}, 2},
        {"a step reading its own token", Graph(1, {}, {{0, 0}}), {2}, 2},
        {"two token inputs from one source", Graph(2, {{1, 0}}, {{0, 1}, {0, 1}}), {1, 1}, 2},
        {"a source that does not reach the block", Graph(3, {{1, 2}}, {{0, 1}}), {1, 1, 1}, 0},
        {"no closing link", Graph(2, {{1, 0}}), {2, 2}, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::optional<std::vector<size_t>> order = c.graph.ConsumersFirst();
        ASSERT_TRUE(order.has_value());
        EXPECT_EQ(c.graph.ClosingEncounters(*order, c.starts), c.expected);
    }
}

TEST(OrderGraphTest, ClosingEncountersSaturate)
{
    // Block k descends into k-1 and k-2: the paths from block 99 down to block 0 are the ways of
    // writing 99 as a sum of ones and twos, the Fibonacci number F(100) > 3 * 10^20 > 2^64.
    constexpr size_t kCount = 100;
    COrderGraph graph(kCount);
    for (size_t k = 1; k < kCount; ++k)
    {
        graph.AddDescended(k, k - 1);
        if (k >= 2)
            graph.AddDescended(k, k - 2);
    }
    graph.AddClosing(0, kCount - 1);
    const std::optional<std::vector<size_t>> order = graph.ConsumersFirst();
    ASSERT_TRUE(order.has_value());
    EXPECT_EQ(graph.ClosingEncounters(*order, std::vector<uint32_t>(kCount, 1)),
              std::numeric_limits<uint64_t>::max());
}
