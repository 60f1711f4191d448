#pragma once

// The step of an up-down control held pressed: one at once, ten after two seconds, fifty after
// four.

#include <cstdint>

constexpr int IhmHeldStep(std::int64_t heldMs)
{
    return heldMs >= 4000 ? 50 : heldMs >= 2000 ? 10 : 1;
}
