#pragma once

// Whether a dragged or pasted object may be placed where its outline is: by its occupancy kind,
// the kinds already in the occupancy mask under it and the page. An input or output block over
// free terminals of its side snaps onto the one it overlaps most.

#include "base/BaseTypes.h"

class CGfxGestVue;
class CIhmGrille;

namespace IhmOccupancy
{
inline constexpr u32 kInputTerminal = 0x10000;
inline constexpr u32 kTerminalComment = 0x20000;
inline constexpr u32 kBoundInputBlock = 0x40000;
inline constexpr u32 kBoundOutputBlock = 0x80000;
inline constexpr u32 kFreeInputBlock = 0x100000;
inline constexpr u32 kFreeOutputBlock = 0x200000;
inline constexpr u32 kOutputTerminal = 0x800000;
inline constexpr u32 kCoilCell = 0x1000000;
inline constexpr u32 kCell = 0x2000000;
inline constexpr u32 kLadderComment = 0x4000000;
/// Kinds of blocks bound to a terminal.
inline constexpr u32 kBoundBlocks = kBoundInputBlock | kBoundOutputBlock;
} // namespace IhmOccupancy

/// What the placement test is given.
struct SIhmPlacementQuery
{
    u32 kind = 0;
    RECT rect;
    bool extraMode = false; ///< an outline hanging on a dragged object
};

/// True when the rectangle may not be placed. `graphics` gives the mask and the terminals (may
/// be null: nothing is occupied), `sheet` the page (may be null: nothing sticks out). A
/// terminal attachment writes the displacement that puts the rectangle against its terminal
/// into `snap` (else it is left as it was).
bool IhmIsPlacementRefused(const SIhmPlacementQuery& query, CGfxGestVue* graphics,
                           const CIhmGrille* sheet, POINT& snap);
