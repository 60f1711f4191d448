#pragma once

// The packing of a bar's controls in a row: when a control of the packing order becomes
// visible every later control moves right by its width + 3, when it is hidden they move left
// by as much, so that the shown controls stay side by side; the bar is then as wide as the
// right edge of the last visible control + 5.

#include "base/BaseTypes.h"

#include <vector>

struct SIhmPackedControl
{
    u32 id = 0;
    s32 x = 0; ///< left edge, relative to the bar's left edge
    s32 width = 0;
    bool visible = true;
};

class CIhmControlPacking
{
public:
    static constexpr s32 kGap = 3;
    static constexpr s32 kRightMargin = 5;

    /// The controls in packing order, all remembered as visible.
    explicit CIhmControlPacking(std::vector<SIhmPackedControl> controls);

    /// Shows or hides a control (unknown ids do nothing); the caller repacks.
    void SetVisible(u32 id, bool visible);
    /// Moves the controls whose visibility differs from the remembered one's; the bar width.
    s32 Repack();
    /// The right edge of the last visible control + 5; 5 when none is visible.
    s32 GetBarWidth() const;
    const std::vector<SIhmPackedControl>& GetControls() const { return m_controls; }
    const SIhmPackedControl* Find(u32 id) const;

private:
    std::vector<SIhmPackedControl> m_controls;
    std::vector<bool> m_remembered;
};
