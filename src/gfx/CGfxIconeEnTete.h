#pragma once

// The header row above the ladder element palette: the titles of the number box, the contact,
// the coil types and the comment, repeated over the element columns it spans.

#include "gfx/CGfxIcone.h"

class CGfxIconeEnTete : public CGfxIcone
{
public:
    static constexpr u32 kNumberTitle = 36338;
    static constexpr u32 kCommentTitle = 38191;
    static constexpr s32 kCommentWidth = 100;

    CGfxIconeEnTete();

    void SetRepeatCount(u32 count) { m_repeatCount = count; }
    u32 GetRepeatCount() const { return m_repeatCount; }
    /// The titles of every repeat, measured in the font.
    void BuildItems(const SGfxFont& font) override;

private:
    u32 m_repeatCount = 0;
};
