#pragma once

#include "ihm/frame/logic/IIhmFrameView.h"

class CIhmMacroFrame;

/// The macro view a macro frame shows, as the main frame routes commands to it while the frame
/// is active: the dependency display, Select all and the zooms of the shown view. The edit
/// commands that change the macro (clear, cut, paste) are not routed here: they must carry the
/// change to every instance of the macro.
class CIhmMacroFrameView : public IIhmFrameView
{
public:
    /// `frame` must outlive this object.
    explicit CIhmMacroFrameView(CIhmMacroFrame& frame) : m_frame(frame) {}

    uint32_t GetViewType() const override;
    /// False: no command routed here acts on the selection.
    bool HasSelection() const override { return false; }
    bool CanPaste() const override { return false; }
    void ShowFoundObject(const SFindHit& hit) override;
    void ForgetFoundObject() override;
    bool OnCommand(uint32_t commandId) override;
    std::optional<SCommandUi> OnUpdateCommand(uint32_t commandId,
                                              const SFrameSituation& situation) override;

private:
    CIhmMacroFrame& m_frame;
};
