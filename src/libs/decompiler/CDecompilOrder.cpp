#include "libs/decompiler/CDecompilOrder.h"

#include "libs/compiler/CCompilDiagram.h"
#include "libs/compiler/CCompilOrder.h"
#include "libs/compiler/CompilBlockFields.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>

CDecompilOrder::CDecompilOrder(const std::vector<SBlocDiagramme*>& blocks, bool extended)
    : m_blocks(blocks), m_extended(extended)
{
    for (std::size_t n = 0; n < blocks.size(); ++n)
        m_position.emplace(blocks[n], n);
}

std::vector<SBlocDiagramme*> CDecompilOrder::TableOrder() const
{
    if (m_blocks.size() < 2)
        return m_blocks;
    Order byNumber = m_blocks;
    std::stable_sort(byNumber.begin(), byNumber.end(),
                     [](const SBlocDiagramme* a, const SBlocDiagramme* b)
                     { return a->number < b->number; });
    Order found = m_blocks;
    if (!Matches(m_blocks))
    {
        if (Matches(byNumber))
            found = byNumber;
        else if (!Search(byNumber, found))
            found = m_blocks;
    }
    ClearWorkFields();
    return found;
}

std::optional<CDecompilOrder::Order> CDecompilOrder::Emitted(const Order& table) const
{
    if (m_visitsLeft == 0)
        return std::nullopt;
    auto scratch = std::make_unique<SDiagramme>();
    std::copy(table.begin(), table.end(), scratch->blocks);
    CCompilDiagram diagram(*scratch);
    SCompilProgress progress;
    progress.visitLimit = m_visitsLeft;
    CCompilOrder order(diagram, progress);
    const int result = m_extended ? order.ExtendedPass() : order.BasicPass();
    m_visitsLeft -= std::min(m_visitsLeft, order.Visits());
    if (result != COMPIL_OK)
        return std::nullopt;
    order.CompactRanks();
    // As generation orders them: from the highest rank down, table order within a rank.
    Order emitted = table;
    std::stable_sort(emitted.begin(), emitted.end(),
                     [](const SBlocDiagramme* a, const SBlocDiagramme* b)
                     { return Rank(*a) > Rank(*b); });
    return emitted;
}

bool CDecompilOrder::Matches(const Order& table) const
{
    const std::optional<Order> emitted = Emitted(table);
    return emitted && *emitted == m_blocks;
}

std::optional<int> CDecompilOrder::Agreement(const Order& table) const
{
    const std::optional<Order> emitted = Emitted(table);
    if (!emitted)
        return std::nullopt;
    std::vector<std::size_t> positions;
    positions.reserve(emitted->size());
    for (const SBlocDiagramme* block : *emitted)
        positions.push_back(m_position.at(block));
    int agreeing = 0;
    for (std::size_t i = 0; i < positions.size(); ++i)
        for (std::size_t j = i + 1; j < positions.size(); ++j)
            if (positions[i] < positions[j])
                ++agreeing;
    return agreeing;
}

// A block moved to another place is a step; the search takes the first step that brings more
// pairs into instruction order, and when none does, starts again from the best order met,
// moved a little at random (a fixed seed: the same program always gives the same diagram).
bool CDecompilOrder::Search(Order current, Order& found) const
{
    const std::size_t n = current.size();
    const int all = static_cast<int>(n * (n - 1) / 2);
    std::mt19937 random(1);
    int budget = kSearchSteps;
    const std::optional<int> first = Agreement(current);
    if (!first)
        return false;
    int score = *first;
    Order best = current;
    int bestScore = score;
    while (budget > 0)
    {
        bool improved = false;
        for (std::size_t from = 0; from < n && !improved && budget > 0; ++from)
            for (std::size_t to = 0; to < n && !improved && budget > 0; ++to)
            {
                if (from == to)
                    continue;
                Order step = current;
                SBlocDiagramme* const block = step[from];
                step.erase(step.begin() + static_cast<std::ptrdiff_t>(from));
                step.insert(step.begin() + static_cast<std::ptrdiff_t>(to), block);
                --budget;
                const std::optional<int> agreement = Agreement(step);
                if (!agreement)
                    return false;
                const int stepScore = *agreement;
                if (stepScore == all)
                {
                    found = step;
                    return true;
                }
                if (stepScore > score)
                {
                    current = step;
                    score = stepScore;
                    improved = true;
                }
            }
        if (score > bestScore)
        {
            best = current;
            bestScore = score;
        }
        if (!improved)
        {
            current = best;
            for (int k = 0; k < 3; ++k)
            {
                const std::size_t from = random() % n;
                const std::size_t to = random() % n;
                SBlocDiagramme* const block = current[from];
                current.erase(current.begin() + static_cast<std::ptrdiff_t>(from));
                current.insert(current.begin() + static_cast<std::ptrdiff_t>(to), block);
            }
            --budget;
            const std::optional<int> agreement = Agreement(current);
            if (!agreement)
                return false;
            score = *agreement;
            if (score == all)
            {
                found = current;
                return true;
            }
        }
    }
    return false;
}

void CDecompilOrder::ClearWorkFields() const
{
    for (SBlocDiagramme* block : m_blocks)
    {
        SetRank(*block, 0);
        SetVisited(*block, false);
        block->compiledSourceCount = 0;
        std::memset(block->compiledSources, 0, sizeof block->compiledSources);
    }
}
