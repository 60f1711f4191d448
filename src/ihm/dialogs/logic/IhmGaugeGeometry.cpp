/*
 * Computes pixel spans and texts for a progress bar and a line gauge, without drawing anything.
 * Both scale a position to the inner width by multiplying before dividing, in 64 bits.
 */
#include "ihm/dialogs/logic/IhmGaugeGeometry.h"

#include "app/IhmMessages.h"

#include <algorithm>

namespace {

constexpr unsigned kTextLines = 34317; // "Ligne(s)"

} // namespace

bool IhmProgressLayout(int innerLeft, int innerWidth, int position, int total,
                       SIhmProgressLayout& out)
{
    if (total == 0)
        return false;
    // Rounds down: position 1 of 3 over 200 pixels gives a 66-pixel bar and "33 %".
    const long long width = static_cast<long long>(innerWidth) * position / total;
    out.bar = {innerLeft, innerLeft + static_cast<int>(width)};
    out.text = std::to_string(static_cast<long long>(position) * 100 / total) + " %";
    return true;
}

SIhmGaugeLayout IhmGaugeLayout(int innerLeft, int innerWidth, const std::vector<int>& used,
                               int cursorLine, int usedCount)
{
    SIhmGaugeLayout out;
    const long long n = static_cast<long long>(used.size());
    const int innerRight = innerLeft + innerWidth;
    for (long long i = 0; i < n; ++i) {
        if (used[static_cast<std::size_t>(i)] == 0)
            continue;
        // Both edges come from line indices, so neighbouring spans meet without gaps: three lines
        // over 100 pixels end at 33, 66 and 100.
        const int left = innerLeft + static_cast<int>(i * innerWidth / n);
        const int right = i == n - 1 ? innerRight : innerLeft + static_cast<int>((i + 1) * innerWidth / n);
        out.usedSpans.push_back({left, right});
    }
    // Also fails for an empty list, which avoids a division by zero.
    if (cursorLine >= 0 && cursorLine < n) {
        // Pulled back to leave room for two pixels at the right edge.
        const int x = std::min(innerLeft + static_cast<int>(cursorLine * innerWidth / n), innerRight - 2);
        out.hasCursor = true;
        out.cursor = {x, std::min(x + 2, innerRight)};
    }
    out.text = std::to_string(usedCount) + " " + IhmLoadString(kTextLines) + " / " + std::to_string(n);
    return out;
}
