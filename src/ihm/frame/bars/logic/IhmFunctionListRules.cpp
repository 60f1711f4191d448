/*
 * Pure functions that work out row order and cell texts from plain values, without touching a
 * widget.
 */
#include "ihm/frame/bars/logic/IhmFunctionListRules.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

// Returns old row indices in their new order: keys b, a, b give 1, 0, 2 ascending and 0, 2, 1
// descending. Descending swaps the operands and does not reverse the result, which would also
// reverse equal rows.
std::vector<std::size_t> IhmSortRows(const std::vector<std::string>& keys, bool descending)
{
    std::vector<std::size_t> order(keys.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // The keys were taken before anything moves, so the comparison never reads a row that the
    // sort is moving.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b)
                     { return descending ? keys[b] < keys[a] : keys[a] < keys[b]; });
    return order;
}

std::string IhmFormatPositions(const std::string& prefix, const std::vector<u32>& positions)
{
    std::string text = prefix;
    for (u32 position : positions)
    {
        char part[32];
        // For example, 0x00020004 gives (3/5).
        std::snprintf(part, sizeof part, "(%u/%u)  ", (position >> 16) + 1,
                      (position & 0xFFFFu) + 1);
        text += part;
    }
    return text;
}

std::string IhmReferencedName(const std::vector<std::string>& names, u8 reference)
{
    // Reference 2 is the first name. The lower bound is tested before the subtraction, which would
    // otherwise go negative and wrap to a huge index.
    if (reference == 0 || reference == 255 || reference < 2 ||
        static_cast<std::size_t>(reference - 2) >= names.size())
    {
        return {};
    }
    return names[static_cast<std::size_t>(reference - 2)];
}

std::string IhmOneLineText(const std::string& text)
{
    std::size_t end = text.size();
    while (end > 0 && (text[end - 1] == '\n' || text[end - 1] == '\r'))
    {
        --end;
    }
    std::string line;
    for (std::size_t i = 0; i < end; ++i)
    {
        // A CR LF pair counts as one break: the CR is dropped and the LF adds the blanks.
        if (text[i] == '\r' && i + 1 < end && text[i + 1] == '\n')
        {
            continue;
        }
        if (text[i] == '\n' || text[i] == '\r')
        {
            line += "     ";
        }
        else
        {
            line += text[i];
        }
    }
    return line;
}
