#pragma once

// The graphic of one pin of a block on an FBD sheet: a small stub at the edge of the block's
// frame, where links leave or arrive. It meets the block (which holds the pin's data in its
// compile record), the links, and the live values that it shows beside itself in simulation
// and monitoring and that a click changes or forces. An output pin owns the link set of the
// links leaving it.

#include "gfx/CGfxForme.h"

#include <string>

class CFctBase;
class CGfxGestLien;
class CGfxLien;
class IGfxView;
struct SBlocLiens;
struct SBlocLiensConsigne;
struct SBlocSource;
struct SDescES;

/// Signal kinds of a pin (the data type of the pin in the block's description).
namespace GfxSignal
{
inline constexpr u32 kBit = 2;
inline constexpr u32 kStepToken = 3;
inline constexpr u32 kNumber = 5;
} // namespace GfxSignal

/// Pin sizes, logical units: on the left or right side of a frame, and on its top or bottom.
inline constexpr POINT kGfxSidePinSize{6, 11};
inline constexpr POINT kGfxEdgePinSize{11, 8};

class CGfxConnexion : public CGfxForme
{
public:
    /// Pin kinds, as the block's pin operations take them.
    static constexpr u32 kOutput = 0;
    static constexpr u32 kInput = 1;
    static constexpr u32 kSetpoint = 2;

    CGfxConnexion();
    /// The link set (not owning its links) goes, and every subscriber of the pin.
    ~CGfxConnexion() override;

    /// The root record, u8 pin kind, u16 index; storing, the link set's record, its links and
    /// subscription lists and the pin's own lists (not in a project file, nor for a pin inside
    /// a macro once the stream holds the macro's definition).
    bool Serialize(CBaseBuffer& stream) override;
    void CopyFrom(const CBaseObjet& other) override;
    /// A link that stops following the pin undoes its model connection.
    void OnSubscriberRemoved(CBaseAbonne* subscriber) override;
    int Notify(CBaseObjet* publisher, u32 event, void* payload, u32 size) override;
    /// The point lies in GetPinRect.
    bool HitTest(POINT point) override;
    /// The root's area, and the value label's in simulation and monitoring.
    void GetInvalidRect(RECT& rect, u32 depth) override;
    void Draw(CGfxDC& dc) override;
    /// Below half size a pin is drawn 2 × 2.
    void Rescale(u8 numerator, u8 denominator) override;
    const std::string* GetTooltip() override;
    /// The link set shows in the same view.
    void SetOwner(CGfxGestObjet* container, int* flag) override;
    u32 GetOccupancyKind() override;
    /// A click: a connected input passes it to its peer, an output changes its value.
    void UpdateState(int type, int mode) override;
    /// Repaints the value label's room on the live-value timer.
    void Refresh(u32 depth, u32 value) override;

    bool IsInput() const { return m_kind == kInput; }
    /// Where links attach, device units: the middle of the bottom edge for a step token, of the
    /// right edge otherwise.
    virtual POINT GetAnchor();
    /// Deletes every link subscribed to the pin.
    void DeleteLinks();
    /// The block's model says the pin is wired.
    virtual bool IsConnected();
    /// An output pin without link set gets one (it subscribes the pin).
    void EnsureLinkSet();
    virtual u32 GetIndex() const { return m_index; }
    void SetIndex(u32 index) { m_index = index; }
    /// The block's data type of the pin; 0 without block.
    virtual u32 GetSignalKind();
    /// Pen and fill by signal kind and the project colours.
    virtual void UpdateStyleFromSignal();
    /// The device rectangle lengthened by one zoomed unit at both ends along the pin's axis.
    RECT GetPinRect() const;
    u32 GetKind() const { return m_kind; }
    virtual void SetKind(u32 kind) { m_kind = kind; }
    /// The side letter of the pin's code ('L', 'R', 'U', 'D'); 'L' without block.
    char GetSide() const;

    /// The pin's records in the block's compile record; null without one.
    virtual SBlocLiens* GetOutputPortData();
    virtual SBlocSource* GetInputPortData();
    virtual SBlocLiensConsigne* GetSetpointPortData();
    /// Appends the input record to the output's targets; false when full (64) or without record.
    virtual bool AddOutputTarget(SBlocSource* input);
    virtual bool AddSetpointTarget(SBlocSource* input);
    /// An unconnected input takes the output (setpoint output) as its source; its record, or
    /// null.
    virtual SBlocSource* ConnectToOutput(SBlocLiens* output);
    virtual SBlocSource* ConnectToSetpoint(SBlocLiensConsigne* setpoint);
    /// A connected pin drops the connection (an output the given input record).
    virtual void Disconnect(SBlocSource* input);

    virtual s32 GetValue();
    virtual void SetValue(s32 value);
    virtual s32 GetForceState();
    virtual void SetForceState(s32 state);
    /// The block redrawn with mode, and its twin inside or around the macro.
    virtual void RedrawWithTwin(int mode);
    /// The same pin of the same block in the other view; null when none.
    virtual CGfxConnexion* FindTwinPin();
    /// The first link subscribed to the pin; null when none.
    CGfxLien* GetFirstLink() const;
    /// The other end of the first link; null without link.
    CGfxConnexion* GetPeerPin() const;

    virtual void SetPinName(const std::string& text);
    /// Names the pin "L%02d" with the graph's label counter (which the caller then advances).
    virtual void SetDefaultLabel();
    /// The program graph's label counter goes one up.
    static void AdvanceLinkLabel();
    virtual std::string GetPinName();
    virtual void FreePinData();
    /// Names the signal of an output shown as text labels; 0 when it cannot.
    virtual int SetLabelText(const std::string& text);
    /// Changes or forces the value: type 1 a click, 2 a forcing command; noDialog takes the
    /// toggled value of a bit pin without asking.
    virtual void ChangeValue(int type, int mode, bool noDialog);
    /// A value label of that size placed beside the pin.
    RECT GetValueRect(POINT size) const;
    CFctBase* GetBlock() const { return m_block; }
    CGfxGestLien* GetLinkSet() const { return m_linkSet; }

protected:
    /// The value label's text for the value of a pin of that signal kind.
    std::string ValueText(u32 signal, s32 value, bool stepOutput) const;
    /// Draws the value label with its background.
    void DrawValueLabel(CGfxDC& dc, const std::string& text, u32 background);
    /// The shape and chevron of a pin.
    void DrawStub(CGfxDC& dc);
    /// Forces through the document once the value is known.
    void WriteValue(int type, s32 value);
    /// Adds the area a dialog covered to the view's update region.
    void AddDialogArea(const RECT& screenArea);
    /// The document of the pin's view, else the active one.
    static class IGfxDocument* Document();
    /// The set becomes the pin's; a set made for the pin before it goes, its links moved over.
    void TakeLinkSet(CGfxGestLien& set);
    /// The tooltip of a block's pin of that kind and index: a library block's pin name without
    /// its code, underscores as spaces, else the block's label of the pin.
    const std::string* PinTooltip(CFctBase& block, u32 kind, int index);

    CFctBase* m_block = nullptr;
    CGfxGestLien* m_linkSet = nullptr;
    u32 m_kind = kInput;
    u32 m_index = 0;
};

/// A new pin of that kind and index, moved to the position and sized (logical size).
CGfxConnexion* GfxNewConnexion(u32 kind, u32 index, POINT size, POINT position);
/// The pin graphic of that kind and index of the block in a view of that type; null when none.
CGfxConnexion* GfxFindPinInView(CFctBase& block, u32 kind, u32 index, u32 viewType);
/// The size of the last value label measured, shared by every pin.
POINT GfxValueLabelSize();
