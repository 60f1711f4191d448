#include "libs/compiler/COrderGraph.h"

#include <limits>

namespace
{
constexpr uint64_t kMost = std::numeric_limits<uint64_t>::max();

uint64_t SaturatingAdd(uint64_t a, uint64_t b)
{
    return a > kMost - b ? kMost : a + b;
}

uint64_t SaturatingMultiply(uint64_t a, uint64_t b)
{
    return a != 0 && b > kMost / a ? kMost : a * b;
}
} // namespace

COrderGraph::COrderGraph(size_t blockCount) : m_descended(blockCount) {}

void COrderGraph::AddDescended(size_t block, size_t source)
{
    m_descended[block].push_back(source);
}

void COrderGraph::AddClosing(size_t block, size_t source)
{
    m_closing.emplace_back(block, source);
}

std::optional<std::vector<size_t>> COrderGraph::ConsumersFirst() const
{
    // Kahn's order: a block is taken once every block descending into it has been taken.
    std::vector<size_t> consumers(m_descended.size(), 0);
    for (const std::vector<size_t>& sources : m_descended)
        for (const size_t source : sources)
            ++consumers[source];
    std::vector<size_t> order;
    order.reserve(m_descended.size());
    for (size_t block = 0; block < m_descended.size(); ++block)
        if (consumers[block] == 0)
            order.push_back(block);
    for (size_t next = 0; next < order.size(); ++next)
        for (const size_t source : m_descended[order[next]])
            if (--consumers[source] == 0)
                order.push_back(source);
    if (order.size() != m_descended.size())
        return std::nullopt;
    return order;
}

std::vector<uint64_t> COrderGraph::PathsFrom(const std::vector<size_t>& order, size_t from) const
{
    std::vector<uint64_t> paths(m_descended.size(), 0);
    paths[from] = 1;
    for (const size_t block : order)
        if (paths[block] != 0)
            for (const size_t source : m_descended[block])
                paths[source] = SaturatingAdd(paths[source], paths[block]);
    return paths;
}

uint64_t COrderGraph::ClosingEncounters(const std::vector<size_t>& order,
                                        const std::vector<uint32_t>& starts) const
{
    // A block is searched once per start from it and once per search of each block descending
    // into it.
    std::vector<uint64_t> searches(starts.begin(), starts.end());
    for (const size_t block : order)
        for (const size_t source : m_descended[block])
            searches[source] = SaturatingAdd(searches[source], searches[block]);
    // The source of a closing link is on the path of a search of its block once for every
    // search of the source and every path leading from the source down to the block.
    uint64_t total = 0;
    for (const auto& [block, source] : m_closing)
        total = SaturatingAdd(
            total, SaturatingMultiply(searches[source], PathsFrom(order, source)[block]));
    return total;
}
