#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

/// The links an order walk follows between blocks, by their position in the diagram: the links
/// it descends from a block into a source, and the closing links it only looks at (the token
/// links entering an initial step). It tells whether the descended links close a loop and, when
/// they do not, how often a walk that enumerates every path would find the source of a closing
/// link on its own path.
class COrderGraph
{
public:
    explicit COrderGraph(size_t blockCount);

    size_t BlockCount() const { return m_descended.size(); }
    /// One descended link from a block into a source block (a link counts once per input).
    void AddDescended(size_t block, size_t source);
    /// One closing link from a block to a source block.
    void AddClosing(size_t block, size_t source);
    const std::vector<size_t>& Descended(size_t block) const { return m_descended[block]; }

    /// Every block before the sources it descends into; none when the descended links close a
    /// loop.
    std::optional<std::vector<size_t>> ConsumersFirst() const;
    /// How many times a walk that starts starts[b] times from each block b and descends every
    /// link along every path meets a closing link whose source is on its path. `order` is the
    /// result of ConsumersFirst. Saturates at the largest uint64_t.
    uint64_t ClosingEncounters(const std::vector<size_t>& order,
                               const std::vector<uint32_t>& starts) const;

private:
    /// The number of descended paths from one block to each block (1 to itself).
    std::vector<uint64_t> PathsFrom(const std::vector<size_t>& order, size_t from) const;

    std::vector<std::vector<size_t>> m_descended;
    std::vector<std::pair<size_t, size_t>> m_closing; ///< (block, source)
};
