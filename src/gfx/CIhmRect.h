#pragma once

// The outlines of one dragged object: its main rectangle and kind, and the rectangles and kinds
// of the graphics that hang on it (pins, labels), as the drag source collects them and as the
// placement test and the drag feedback of the views read them.

#include "base/CBaseObjet.h"

#include <vector>

class CGfxObjet;

class CIhmRect : public CBaseObjet
{
public:
    CIhmRect() = default;

    /// The first graphic gives the main rectangle (current and initial copies too) and the
    /// kind; each later one adds an extra rectangle with its kind.
    void AddGraphic(CGfxObjet& graphic);
    /// Main and current rectangles and the kind; with `withInitial` the initial one too.
    void SetRect(const RECT& rect, u32 kind, bool withInitial);
    /// Every rectangle empty, kind 0, the extra rectangles gone, first drawing again.
    void Reset();
    /// From one zoom ratio to another: main and current rectangles, and, when the ratio
    /// changed, the extra and current extra ones; initial rectangles stay. Nothing when the new
    /// denominator is 0.
    void Rescale(u8 numerator, u8 denominator, u8 oldNumerator, u8 oldDenominator);

    const RECT& GetRect() const { return m_main; }
    const RECT& GetCurrentRect() const { return m_current; }
    const RECT& GetInitialRect() const { return m_initial; }
    u32 GetKind() const { return m_kind; }
    u32 GetExtraCount() const { return static_cast<u32>(m_extra.size()); }
    /// Null past the count.
    const RECT* GetExtraRect(u32 index) const;
    /// 0 past the count.
    u32 GetExtraKind(u32 index) const;
    bool IsEmpty() const;
    bool IsFirstDrawing() const { return m_firstDrawing; }

    /// Where the outlines were drawn last (client coordinates); the first drawing is over.
    void SetDrawn(const RECT& current, const std::vector<RECT>& currentExtra);
    /// Nothing drawn any more: the current rectangles empty.
    void ClearDrawn();
    const std::vector<RECT>& GetCurrentExtraRects() const { return m_currentExtra; }

    /// Type code 0 and id, the main rectangle, the kind, u16 extra count and each extra's
    /// rectangle and kind. Reading skips the 8 header bytes and takes the main rectangle as
    /// the initial one too, with nothing drawn yet.
    bool Serialize(CBaseBuffer& stream) override;

private:
    RECT m_main;
    RECT m_current;
    RECT m_initial;
    u32 m_kind = 0;
    bool m_hasMain = false;
    std::vector<RECT> m_extra;
    std::vector<RECT> m_currentExtra;
    std::vector<RECT> m_initialExtra;
    std::vector<u32> m_extraKinds;
    bool m_firstDrawing = true;
};
