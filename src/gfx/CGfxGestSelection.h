#pragma once

// A selection set: the selection frames of a view's current selection or its groups, and the
// body of the clipboard and drag payloads (the set, its frames and the graphics they frame).
// The set remembers where it was taken from (its origin) and at which zoom, to place a paste.

#include "gfx/CGfxGestObjet.h"

#include <memory>
#include <vector>

class CBaseBuffer;
class CGfxTexte;
class CGfxSelection;
class IGfxGrid;
class IGfxView;

/// The text of the free text that stands for a block the target refuses in a payload: "*NOK*"
/// after a control byte that no one can type into a text, so that a user's own "*NOK*" is
/// never taken for it.
inline constexpr char kGfxRejectedStandIn[] = "\x01*NOK*";

/// The free text is the stand-in of a refused block.
bool GfxIsRejectedStandIn(const CGfxTexte& text);

class CGfxGestSelection : public CGfxGestObjet
{
public:
    CGfxGestSelection();
    ~CGfxGestSelection() override;

    /// After the header: u16 count, u32 origin x and y, u32 first graphic kind, bool keep
    /// copies, u8 zoom numerator and denominator; storing then writes the member list record.
    /// A zero zoom byte read is refused (CBaseLoadException naming its offset).
    bool Serialize(CBaseBuffer& stream) override;
    void CopyFrom(const CBaseObjet& other) override;
    /// Without keep copies the group frames leave the set first (not deleted).
    void DeleteAll() override;
    /// Members of the other set with subscribers join (with keep copies only the group
    /// frames); members without subscriber are taken out of the other and deleted.
    void Append(const CBaseGestObjet& other) override;
    /// The members, then the origin and the zoom bytes, to the ratio.
    void RescaleAll(u8 numerator, u8 denominator) override;
    /// With two members or more the first is drawn highlighted, first.
    void DrawAll(CGfxDC& dc) override;

    void SetOrigin(POINT origin) { m_origin = origin; }
    POINT GetOrigin() const { return m_origin; }
    void SetZoomBytes(u8 numerator, u8 denominator);
    u8 GetZoomNum() const { return m_zoomNum; }
    u8 GetZoomDen() const { return m_zoomDen; }
    void SetKeepCopies(bool keep) { m_keepCopies = keep; }
    bool GetKeepCopies() const { return m_keepCopies; }
    void SetPreview(u32 preview) { m_preview = preview; }
    u32 GetPreview() const { return m_preview; }
    /// The class code of the first graphic read from a stream.
    u32 GetStoredFirstGraphicKind() const { return m_firstGraphicKind; }

    /// The members rescaled back from the set's ratio (its bytes exchanged), the origin too;
    /// the zoom bytes stay.
    void RescaleContents();
    /// Head to tail, each member's area with what hangs on it united into rect; with a
    /// collector, a new outline (CIhmRect) per member is added to it and filled.
    void CollectInvalidRects(RECT& rect, CBaseGestObjet* collector, u32 depth);
    /// The class code of the first subscriber of the first member that has one; 0 if none.
    u32 GetFirstGraphicKind() const;
    /// Each member moved by target − origin, its top-left snapped before and after.
    void MoveContentsTo(POINT target, const IGfxGrid* grid);
    /// Places a pasted set on the sheet, stepping from the position by 11 zoomed units.
    void PlaceOnSheet(POINT& position, const IGfxGrid* grid, RECT bounds);
    /// One of the framed graphics is a block frame bound to a terminal.
    bool HasTerminalBoundBlock() const;
    /// While the macros are locked: every member framing a macro's block leaves the set (not
    /// deleted) and a frame around a free text kGfxRejectedStandIn of the block's size takes its
    /// place.
    void MarkRejectedBlocks(IGfxView* view);
    /// Storing only: the set, its members, every graphic they frame with its subscription
    /// lists and subscribers; false when reading.
    bool SerializeWithGraphics(CBaseBuffer& stream);

private:
    POINT m_origin;
    u32 m_firstGraphicKind = 0;
    bool m_keepCopies = false;
    u8 m_zoomNum = 1;
    u8 m_zoomDen = 1;
    u32 m_workingWords[2] = {0, 0};
    u32 m_preview = 0;
    /// The free texts made in place of locked macros; the set owns them.
    std::vector<std::unique_ptr<CGfxTexte>> m_rejected;
};
