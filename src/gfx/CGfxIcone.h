#pragma once

// One entry of a block palette: the picture of a block type, or of a macro wizard, that the
// user drags onto a sheet. A ladder element's entry is a row of small buttons instead: its
// number box, its contact and one button per coil type, so that exactly the contact or the
// coil type wanted is dragged.

#include "gfx/CGfxObjet.h"
#include "gfx/SGfxFont.h"

#include <string>
#include <vector>

class CFctBase;
class CFctBaseWizard;
class IFctBitmap;

class CGfxIcone : public CGfxObjet
{
public:
    /// Item backgrounds.
    static constexpr u32 kPlain = 0;
    static constexpr u32 kGreen = 1;
    static constexpr u32 kWhite = 2;
    static constexpr u32 kFace = 3;

    /// One button of a ladder element's entry, or one title of the header.
    struct SItem
    {
        RECT rect{};           ///< relative to the icon's top-left corner
        std::string text;      ///< Windows-1252
        bool disabled = false; ///< greyed and not draggable
        u32 background = kPlain;
        u8 variant = 0; ///< the coil type a coil button stands for
        bool coil = false;
    };

    CGfxIcone();

    /// With a font, the items are laid out again and the icon takes their size less 2 in
    /// width, at (0, 0).
    void SetBlock(CFctBase* block, const SGfxFont* font);
    CFctBase* GetBlock() const { return m_block; }
    void SetWizard(CFctBaseWizard* wizard) { m_wizard = wizard; }
    /// The palette picture of the type (not owned).
    void SetPicture(const IFctBitmap* picture) { m_picture = picture; }
    /// Lays out a ladder element's buttons, measured in the font.
    virtual void BuildItems(const SGfxFont& font);
    /// The text of a ladder element's number box (its place in the palette); nothing for an
    /// entry without items.
    void SetNumberCaption(const std::string& caption);
    const std::vector<SItem>& GetItems() const { return m_items; }
    u32 GetPressedItem() const { return m_pressed; }

    /// The item under the point becomes the pressed one (the later of two overlapping
    /// buttons); disabled items and titles are passed over, and a contact without bit output.
    /// With a drawing context the first hit is taken and the items are drawn highlighted.
    u32 HitItem(CGfxDC* dc, POINT point);
    /// The object a drag from the point carries: a ladder cell of the contact or coil button,
    /// the block's frame, or a wizard graphic; null when nothing applies.
    CGfxObjet* CreateDragObject(POINT point);
    void Draw(CGfxDC& dc) override;
    /// The palette name of the block, or the wizard's name; null without either.
    const std::string* GetTooltip() override;
    /// For a ladder element, the pin label of the button under the point.
    const std::string* GetTooltipAt(POINT point);

protected:
    /// The widths of "XXX", "X" and "XX" and the largest height in the font.
    struct SMeasures
    {
        s32 number = 0;
        s32 one = 0;
        s32 two = 0;
        s32 height = 0;
    };
    static SMeasures Measure(const SGfxFont& font);
    bool IsLadderElement() const;
    /// The element can be placed as a contact.
    bool HasBitOutputs() const;

    std::vector<SItem> m_items;
    SGfxFont m_font;

private:
    void DrawItems(CGfxDC& dc, bool highlight);
    void DrawPicture(CGfxDC& dc);
    /// The item's rectangle on the sheet.
    RECT ItemRect(const SItem& item) const;
    /// The first item without background (disabled included) under the point; -1 when none.
    int PlainItemAt(POINT point, bool enabledOnly) const;

    const IFctBitmap* m_picture = nullptr;
    CFctBase* m_block = nullptr;
    CFctBaseWizard* m_wizard = nullptr;
    u32 m_pressed = 0;
    std::string m_tooltipText;
};
