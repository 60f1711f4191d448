#pragma once

// An input/output terminal of an FBD sheet: a box at the sheet's left (inputs) or right edge
// (outputs) for one connection of the controller or of an extension, labelled with the
// connection's name, onto which an input or output block is dropped to bind it to that
// connection. It keeps a copy of the model's 289-byte connection entry.

#include "gfx/CGfxForme.h"
#include "shared/SConnectionEntry.h"

#include <string>

class CFctBase;
class CGfxSelection;

class CGfxPlotES : public CGfxForme
{
public:
    /// The size of every terminal, logical units.
    static constexpr POINT kSize{40, 36};
    /// Fill colour while a block is attached.
    static constexpr u32 kAttachedFill = 0xFF8080;

    CGfxPlotES();

    /// The root record (no style), u16 kind, u16 index, u8 input, u32 reference, u16 size
    /// (289) and the entry, the name with its NUL. A size other than 289, or more than 8 names
    /// in the entry, is a load error; a previous generation's entry is converted.
    bool Serialize(CBaseBuffer& stream) override;
    /// The label again, and an attached block aligned on the terminal.
    void ResolveAfterLoad(CBaseBuffer& stream) override;
    /// A block frame attaches: connected, highlighted.
    void OnSubscriberAdded(CBaseAbonne* subscriber) override;
    /// A block frame leaves: the window colour again, cells marked again, repainted.
    void OnSubscriberRemoved(CBaseAbonne* subscriber) override;
    int Notify(CBaseObjet* publisher, u32 event, void* payload, u32 size) override;
    /// The tooltip text itself (no text number).
    const std::string* GetTooltip() override;
    /// 0x10000 for an input terminal, 0x800000 for an output terminal.
    u32 GetOccupancyKind() override;

    void SetConnection(u16 kind, u32 index, u32 reference, const SConnectionEntry& entry,
                       bool input);
    bool IsConnection(u16 kind, u32 index, bool input) const;
    bool IsSameConnection(u16 kind, u32 index, u32 reference, const SConnectionEntry& entry,
                          bool input) const;
    /// One of the entry's names is the text (names compared within their 32 bytes).
    bool HasName(const std::string& text) const;
    /// An input or output block whose model's connection the entry names.
    bool AcceptsBlock(const CFctBase& block) const;
    /// The user's name of the connection, "_" shown as a blank.
    void SetName(const std::string& text);
    /// The label the view gives: the part before its first "-" is shown, the rest is the
    /// tooltip.
    void SetFullLabel(const std::string& label) { m_fullLabel = label; }
    void UpdateTooltip();
    /// The first note subscribed to the terminal shows the label beside the box.
    void UpdateLabel();
    /// Moves the block frame onto the terminal: an input block's right edge on the terminal's
    /// right edge, another block's left edge on its left edge, centred vertically.
    void AlignObject(CGfxObjet& graphic);
    /// The displacement that would align a rectangle of that kind so.
    POINT SnapOffset(const RECT& rect, u32 kind) const;
    /// 0x100000 (input block) or 0x200000 (output block).
    u32 GetBlockKind() const;
    bool IsConnected() const { return m_connected; }
    bool IsInput() const { return m_input; }
    u16 GetConnectionKind() const { return m_kind; }
    u32 GetConnectionIndex() const { return m_index; }
    u32 GetReference() const { return m_reference; }
    const std::string& GetFullLabel() const { return m_fullLabel; }
    const SConnectionEntry& GetEntry() const { return m_entry; }
    const std::string& GetName() const { return m_name; }
    bool IsRelabelPending() const { return m_relabel; }

private:
    u16 m_kind = 0;
    u32 m_index = 0;
    bool m_input = true;
    u32 m_reference = 0;
    SConnectionEntry m_entry{};
    bool m_relabel = false;
    CGfxSelection* m_frame = nullptr;
    bool m_connected = false;
    std::string m_name;
    std::string m_fullLabel;
};

/// A new terminal moved to the position and sized.
CGfxPlotES* GfxNewPlotES(POINT position, POINT size);
/// The first block frame subscribed to the object; null when none.
CGfxObjet* GfxGetBlockGraphic(CBaseObjet* object);

/// The marker drawn around a found or faulty object: an outline without fill, its pen never
/// zoomed.
class CGfxObjFound : public CGfxForme
{
public:
    CGfxObjFound();
    void Draw(CGfxDC& dc) override;
};

CGfxObjFound* GfxNewObjFound(POINT position, POINT size, u32 penColour, u8 shapeKind, u8 penWidth);
