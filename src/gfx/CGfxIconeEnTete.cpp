/*
 * Lays out the titles above the ladder element palette as a row of items, measured from the font
 * and the block's abilities. BuildItems needs the block set first; without one, or with a repeat
 * count of 0, the row stays empty.
 */
#include "gfx/CGfxIconeEnTete.h"

#include "app/IhmMessages.h"
#include "fct/core/CFctBase.h"
#include "fct/core/SBlocLettres.h"

#include <algorithm>

CGfxIconeEnTete::CGfxIconeEnTete()
{
    SetType(GfxClass::kIconeEnTete);
}

void CGfxIconeEnTete::BuildItems(const SGfxFont& font)
{
    m_items.clear();
    m_font = font;
    CFctBase* block = GetBlock();
    if (block == nullptr)
    {
        return;
    }
    const SMeasures m = Measure(font);
    const bool contact = HasBitOutputs();
    const SBlocLettres* letters = block->GetLadderLetters();
    const s32 coils =
        letters != nullptr
            ? static_cast<s32>(std::min<u32>(letters->variantCount, kLadderMaxVariants))
            : 0;
    const s32 buttonWidth = 3 * (contact ? m.one : m.two);
    s32 x = 0;
    for (u32 repeat = 0; repeat < m_repeatCount; ++repeat)
    {
        auto add = [&](s32 width, u32 background, std::string text)
        {
            SItem item;
            item.rect = RECT{x, 0, x + width, m.height};
            item.background = background;
            item.text = std::move(text);
            m_items.push_back(item);
            // The next item starts on the last pixel of this one, so they share a border line.
            x = item.rect.right - 1;
        };
        add(m.number, kFace, IhmLoadString(kNumberTitle));
        if (contact)
        {
            add(2 * m.number, kWhite, std::string());
        }
        if (coils > 0)
        {
            // Buttons share borders too: three coils 21 wide take 20 * 3 + 1 = 61.
            add((buttonWidth - 1) * coils + 1, kGreen, std::string());
        }
        add(kCommentWidth, kFace, IhmLoadString(kCommentTitle));
        // A new repeat starts beside the last item, without the shared pixel.
        x = m_items.back().rect.right;
    }
}
