#pragma once

// One link of an FBD sheet, from an output (or setpoint output) pin to an input pin: an
// orthogonal route recomputed when a pin moves, around the cells that blocks occupy and the
// segments of other links, keeping a shape the user gave it when a whole group moves, with a
// middle segment the user can drag. Drawn by its source pin's link set: a line (bits), a double
// line (numbers), a hatched band (step tokens) or two labels (a textual signal). Creating it
// wires the two blocks in the model; deleting it unwires them.

#include "gfx/CGfxForme.h"

#include <string>
#include <vector>

class CGfxConnexion;
class CGfxGestVue;
class IGfxGrid;
class IGfxView;

class CGfxLien : public CGfxForme
{
public:
    /// Text 37019: the model refused the connection.
    static constexpr u32 kTextModelRefused = 37019;

    CGfxLien();
    /// Leaves the source pin's link set and every publisher.
    ~CGfxLien() override;

    /// The shape's record, bool backward, u16 logical point count and points, u16 device point
    /// count and points. Point lists that do not fit the route (4 forward, 6 backward, as many
    /// logical as device points) or the bytes left are dropped and the link routed again.
    bool Serialize(CBaseBuffer& stream) override;
    /// Wires the model again after a load.
    void ResolveAfterLoad(CBaseBuffer& stream) override;
    int Notify(CBaseObjet* publisher, u32 event, void* payload, u32 size) override;
    /// Called when a pin moves: routes again, keeping the shape after a freeze request.
    void MoveBy(POINT displacement, bool logical) override;
    bool HitTest(POINT point) override;
    /// The area of the source pin's whole link set.
    void GetInvalidRect(RECT& rect, u32 depth) override;
    /// Nothing: the link set draws its links.
    void Draw(CGfxDC& dc) override;
    void Rescale(u8 numerator, u8 denominator) override;
    u32 GetOccupancyKind() override { return 0; }
    void UpdateState(int type, int mode) override;
    void Refresh(u32 depth, u32 value) override;

    /// Routes again from the pins, forgetting the shape.
    void Reset();
    u32 GetSourceSignalKind() const;
    u32 GetSourcePinKind() const;
    bool HasBothPins() const { return m_source != nullptr && m_destination != nullptr; }
    CGfxConnexion* GetSource() const { return m_source; }
    CGfxConnexion* GetDestination() const { return m_destination; }
    void SetSelected(bool selected) { m_selected = selected; }
    bool IsSelected() const { return m_selected; }
    bool IsBackward() const { return m_backward; }
    /// The device points 2 to 5 become the route points; with `freeze` the next move keeps the
    /// shape.
    void TakeRoutePoints(bool freeze);
    /// From the last hit: 0 a vertical segment (moves along x), 1 a horizontal one, 2 not
    /// draggable (end segments, textual links, no hit).
    int GetDragAxis() const;
    int GetHitSegment(POINT (&context)[4]) const;
    /// Moves the hit segment to the four points; false for an end segment or a bad index.
    bool DragSegment(const POINT (&points)[4]);
    /// The device rectangle widened by zoomed 4, with both label rectangles.
    void GetLinkRect(RECT& rect);
    /// The rectangle of the label at the source end (end 1) or at the destination end (end 0);
    /// empty for a wired link.
    RECT GetLabelRect(int end);
    void SetWired(bool wired);
    bool IsWired() const;
    void SetLabel(const std::string& text);
    std::string GetLabel() const;
    /// A textual link whose label (or source pin name) matches: mode 1 whole word, 2 equal,
    /// else contains; the source or the destination pin, else null.
    CGfxConnexion* MatchLabel(const std::string& text, bool caseSensitive, int mode,
                              bool wantSource);
    /// A wired link with a segment on the same line as p–q whose extent overlaps it.
    bool OverlapsSegment(POINT p, POINT q) const;
    /// Wires the model; false when it refuses.
    bool ApplyToModel();
    /// The colour by the mode and the destination's value.
    void UpdateColour();
    /// Draws the route (or the labels of a textual link).
    void DrawRoute(CGfxDC& dc);
    /// The junction of this link with another of the same set; (0, 0) when none.
    POINT FindJunction(const CGfxLien& other) const;

    const std::vector<POINT>& GetDevicePoints() const { return m_device; }
    const std::vector<POINT>& GetLogicalPoints() const { return m_logicalPoints; }
    /// Routes from the pins with a displacement (the vertical variant for step tokens).
    void RouteFromPins(POINT displacement, bool logical);

private:
    bool IsVertical() const;
    void Route(POINT displacement, bool logical);
    /// The inner points of the route without obstacles.
    void PlainRoute(POINT s, POINT t);
    /// The obstacle-aware forward and backward routes; false when a needed object is missing.
    bool RouteForward(POINT s, POINT t);
    bool RouteBackward(POINT s, POINT t);
    void KeepShape(POINT s, POINT t, POINT displacement, bool backwardChanged);
    void StoreRoute(POINT s, POINT t);
    void FitRectToPoints();
    bool SegmentHitsOtherLink(POINT p, POINT q) const;
    bool SegmentFree(POINT p, POINT q, bool cellsToo) const;
    /// A point of the route with x and y exchanged for vertical links.
    POINT Axis(POINT p) const;
    RECT SegmentBand(POINT p, POINT q) const;
    /// The point lists read agree with each other and with the route.
    bool PointListsFit() const;

    struct SRouteContext;
    bool MakeRouteContext(SRouteContext& context) const;

    bool m_backward = false;
    bool m_selected = false;
    POINT m_hitContext[4] = {};
    u32 m_hitSegment = 0;
    std::vector<POINT> m_device;
    std::vector<POINT> m_logicalPoints;
    POINT m_route[4] = {};
    POINT m_cached[4] = {};
    bool m_freezeRequest = false;
    bool m_keepShape = false;
    CGfxConnexion* m_source = nullptr;
    CGfxConnexion* m_destination = nullptr;
};

/// A new link from pin a to pin b (each pin's kind decides the ends), routed, with the pen
/// width of the source's signal; with `check`, the model must accept it, else message 37019,
/// no link (null).
CGfxLien* GfxNewLink(CGfxConnexion* a, CGfxConnexion* b, bool check);
