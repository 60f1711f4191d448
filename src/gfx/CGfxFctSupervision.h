#pragma once

// A block on the supervision sheet: its picture and label, and, in simulation and monitoring,
// the live value of its first output in a value cell right of the panel, which a click forces.
// The panel refers to the program's block; it never owns it.

#include "gfx/CGfxObjet.h"

#include <string>
#include <vector>

class CFctBase;
class QPaintDevice;

class CGfxFctSupervision : public CGfxObjet
{
public:
    /// Forcing actions of ForceValue.
    static constexpr int kMomentary = 1;
    static constexpr int kHold = 2;
    static constexpr int kRelease = 3;

    CGfxFctSupervision();
    /// Deletes what is subscribed to the panel (its comment box).
    ~CGfxFctSupervision() override;

    /// The root record; in a payload, the block's own record after it.
    bool Serialize(CBaseBuffer& stream) override;
    /// A panel left without block is dropped once the load's walk has ended; from a payload,
    /// the block's comment box is made.
    void ResolveAfterLoad(CBaseBuffer& stream) override;
    /// The root's copy only.
    void CopyFrom(const CBaseObjet& other) override;
    void OnAddedToContainer(CBaseGestObjet* container) override;
    int Notify(CBaseObjet* publisher, u32 event, void* payload, u32 size) override;
    /// Inside the panel; in simulation and monitoring also in a value cell.
    bool HitTest(POINT point) override;
    /// With a depth above 1, the room of a value cell on both sides.
    void GetInvalidRect(RECT& rect, u32 depth) override;
    void Draw(CGfxDC& dc) override;
    void Rescale(u8 numerator, u8 denominator) override;
    /// The block's text (the panel's tooltip without a point).
    const std::string* GetTooltip() override;
    void GetFrameStyle(SGfxFrameStyle& style) override;
    void Refresh(u32 depth, u32 value) override;

    /// The panel's logical size: (max(picture, 15 + label) + 6, picture + label + 6) in device
    /// units at its zoom, converted; (0, 0) outside a view.
    POINT ComputeSize(QPaintDevice* device);
    /// The value cell under the point: output index and data type; false when none.
    bool HitCell(POINT point, int& side, int& index, u32& dataType) const;
    int EditBlock();
    /// Forces the first output: 1 momentary, 2 hold, 3 release.
    void ForceValue(int action, int unused, POINT point);
    /// The tooltip for a point: output 0's label over the title's right part, else the block's.
    const std::string* GetTooltipAt(POINT point);
    CFctBase* GetBlock() const { return m_block; }
    /// The value cell of output 0 (empty before a drawing in simulation or monitoring).
    RECT GetValueCell() const;
    s32 GetPictureWidth() const { return m_pictureWidth; }
    s32 GetTitleHeight() const { return m_titleHeight; }

private:
    struct SCell
    {
        RECT rect;
        std::string text;
    };
    /// The title cell again, in the view's small font made bold.
    void BuildTitle(QPaintDevice* device);
    /// The title line's rectangle (device units).
    RECT TitleLine() const;
    /// Where output 0's value cell lies, for its data type; empty when it shows no value.
    RECT PlaceValueCell() const;
    void DrawValue(CGfxDC& dc, const RECT& cell, u32 dataType, s16 value, s32 force, bool flag);
    bool IsLive() const;

    CFctBase* m_block = nullptr;
    s32 m_pictureWidth = 0;
    s32 m_pictureHeight = 0;
    s32 m_titleHeight = 0;
    std::vector<SCell> m_titleCells;
    std::vector<RECT> m_valueCells;
    std::vector<RECT> m_previousValueCells;
};
