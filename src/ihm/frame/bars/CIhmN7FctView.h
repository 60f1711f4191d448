#pragma once

// The function palette: the block types of a category (FBD: their palette pictures, flowing in
// rows) or the elements of a ladder category (drawn entries down one or two columns under a
// header, each with an editable label holding its comment), from which a new block is dragged
// onto a program view with the payload of a view's selection. It accepts no drop.

#include "ihm/views/CIhmBaseView.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CFctBase;
class CFctBaseWizard;
class CGfxIcone;
class CGfxIconeEnTete;
class CGfxPixmap;
class CGfxTexte;

class CIhmN7FctView : public CIhmBaseView
{
public:
    static constexpr int kModeFbd = 1;
    static constexpr int kModeLadder = 2;
    /// Ladder elements in one column up to this count, in two above it.
    static constexpr u32 kOneColumnMost = 16;
    static constexpr s32 kLabelWidth = 100;
    /// The palette's text size, tenths of a point.
    static constexpr int kPaletteFontTenths = 90;
    /// Background of a hovered label.
    static constexpr u32 kHoverLabelColour = 0x30D0F0; // RGB(240, 208, 48)
    /// "Changer texte", the undo label of a changed comment.
    static constexpr u32 kTextChangeLabel = 39022;

    CIhmN7FctView();
    ~CIhmN7FctView() override;

    /// The first display: a sheet of 12 x 12 at 1:1 (the icons lie on the margin's face
    /// colour), then the base view's.
    void InitialUpdate();
    /// Fills the palette: the wizard entries (FBD), then the blocks in the order given; the
    /// first block sets the mode. The document may be null.
    void LoadFunctions(const std::vector<CFctBase*>& blocks,
                       const std::vector<CFctBaseWizard*>* wizards, CIhmProjetDoc* document);
    /// Places the objects for a client area of that size; the size to scroll.
    POINT ArrangeIcons(s32 clientWidth, s32 clientHeight);
    /// The same for the window's client area.
    POINT ArrangeIcons();
    /// The size the objects need (the popup takes it).
    POINT CalcContentSize() const;
    /// Empties the palette (a label edit open is committed first).
    void Clear();

    int GetMode() const { return m_mode; }
    u32 GetColumns() const { return m_columns; }
    const std::vector<CGfxIcone*>& GetIcons() const { return m_icons; }
    CGfxIconeEnTete* GetHeader() const { return m_header; }
    const std::vector<CGfxTexte*>& GetLabels() const { return m_labels; }

    /// The palette object under a client point; null when none.
    CGfxObjet* ObjectAt(POINT client);
    /// A press: a new block (or ladder cell, or wizard entry) from the icon under the point is
    /// dragged; true when a drag ran.
    bool DragFrom(POINT client);
    /// The tooltip of the object under the point; empty when none.
    std::string TooltipAt(POINT client);

    /// Ladder mode: the object under the mouse (null when it left).
    void SetHovered(CGfxObjet* object);
    CGfxObjet* GetHovered() const { return m_hovered; }
    /// A double click on a label opens its editor empty; true when consumed.
    bool OnDoubleClick(POINT client);
    /// A printable character with the mouse over a label opens its editor with it; true when
    /// consumed.
    bool OnCharacter(char character);
    bool IsEditingLabel() const { return m_editedBlock != nullptr; }
    /// Ends the label edit: the text goes to the block's comment, as one undo step when it
    /// changed it and there is a document.
    void EndLabelEdit();
    /// What hides the popup that holds the palette when a drag starts in a ladder program.
    void SetHideParent(std::function<void()> hide) { m_hideParent = std::move(hide); }

    bool BeginTextEdit(const SGfxTextEditRequest& request) override;
    /// The editor's end (Enter, Escape, focus lost) commits the label edit.
    bool EndTextEdit() override;
    /// The palette is a bar of this program's main window: what it drags comes from there.
    u32 GetPayloadMainWindow() const override;

private:
    bool MayEditLabels() const;
    CGfxTexte* LabelAt(POINT client);
    bool BeginLabelEdit(CGfxTexte& label, const std::string& initial);
    SGfxFont PaletteFont() const;

    CGfxObjet* m_hovered = nullptr;
    int m_mode = kModeFbd;
    u32 m_columns = 255;
    CFctBase* m_editedBlock = nullptr;
    CGfxTexte* m_editedLabel = nullptr;
    CIhmProjetDoc* m_paletteDocument = nullptr;
    std::vector<CGfxIcone*> m_icons;
    std::vector<CGfxTexte*> m_labels;
    CGfxIconeEnTete* m_header = nullptr;
    std::function<void()> m_hideParent;
    /// The tiles shown for block types without a palette picture.
    std::vector<std::unique_ptr<CGfxPixmap>> m_nameTiles;
};
