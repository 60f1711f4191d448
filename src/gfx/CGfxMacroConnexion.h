#pragma once

// A pin at the edge of the macro view: it stands for an external link of the macro definition
// (the binding between a pin of the macro instance and a pin of a block inside), and answers for
// the inner block's pin where a pin answers for its block. Unbound, it is a spare pin: joining
// a link to it creates a new input or output of the macro.

#include "gfx/CGfxConnexion.h"

class CFctLienExterne;

class CGfxMacroConnexion : public CGfxConnexion
{
public:
    static constexpr u8 kUnbound = 255;

    CGfxMacroConnexion();

    /// The root record, u8 pin kind, u16 index, u32 signal kind, u8 external pin kind, the name
    /// with its NUL; storing, the link set's record and subscription lists.
    bool Serialize(CBaseBuffer& stream) override;
    /// Binds again to the external link of the definition the macro view shows.
    void ResolveAfterLoad(CBaseBuffer& stream) override;
    /// A link leaving a bound pin removes that input or output from the macro; the pin then
    /// goes (once the current walk has ended).
    void OnSubscriberRemoved(CBaseAbonne* subscriber) override;
    int Notify(CBaseObjet* publisher, u32 event, void* payload, u32 size) override;
    bool HitTest(POINT point) override;
    void GetInvalidRect(RECT& rect, u32 depth) override;
    void Draw(CGfxDC& dc) override;
    const std::string* GetTooltip() override;
    void UpdateState(int type, int mode) override;

    bool IsConnected() override;
    u32 GetIndex() const override;
    u32 GetSignalKind() override;
    void UpdateStyleFromSignal() override;
    void SetKind(u32) override {}
    SBlocLiens* GetOutputPortData() override { return nullptr; }
    SBlocSource* GetInputPortData() override { return nullptr; }
    SBlocLiensConsigne* GetSetpointPortData() override { return nullptr; }
    bool AddOutputTarget(SBlocSource*) override { return false; }
    bool AddSetpointTarget(SBlocSource*) override { return false; }
    SBlocSource* ConnectToOutput(SBlocLiens*) override { return nullptr; }
    SBlocSource* ConnectToSetpoint(SBlocLiensConsigne*) override { return nullptr; }
    void Disconnect(SBlocSource*) override {}
    s32 GetValue() override;
    void SetValue(s32 value) override;
    s32 GetForceState() override;
    void SetForceState(s32 state) override;
    void RedrawWithTwin(int) override {}
    CGfxConnexion* FindTwinPin() override { return nullptr; }
    void SetPinName(const std::string& text) override;
    void SetDefaultLabel() override;
    std::string GetPinName() override;
    void FreePinData() override;
    int SetLabelText(const std::string& text) override;
    void ChangeValue(int, int, bool) override {}

    /// In a macro view showing a macro, with a binding: the definition's inner block of the
    /// binding; else null.
    CFctBase* GetInnerBlock() const;
    void SetSignalKind(u32 kind) { m_signalKind = kind; }
    /// Binds to the external link; a pin without name gets the next default label.
    void AttachExternalLink(CFctLienExterne* link);
    /// Index and external pin kind again from the binding (255 without one).
    void RefreshFromExternalLink();
    CFctLienExterne* GetExternalLink() const { return m_external; }
    const std::string& GetName() const { return m_name; }
    /// Where the name is drawn: 110 × 15 beside the pin, outside the view's edge.
    RECT GetNameBox() const;

private:
    CFctLienExterne* m_external = nullptr;
    u32 m_signalKind = 0;
    u32 m_externalKind = kUnbound;
    std::string m_name;
};

/// A new macro pin of that kind and index, moved to the position and sized.
CGfxMacroConnexion* GfxNewMacroConnexion(u32 kind, u32 index, POINT size, POINT position);
