#pragma once

#include "ihm/frame/CIhmSheetFrameView.h"

class CIhmEditFrame;
class CIhmEditView;

/// The FBD program view as the main frame routes commands to it while its frame is active:
/// the edit commands of the clipboard, the link commands of the view and its macro commands
/// (made and shown as its frame allows), the frame's split command and its switch between the
/// program view and the parameters view (the sheet's commands off while the latter shows).
class CIhmProgramFrameView : public CIhmSheetFrameView
{
public:
    /// `frame` (null: none, the macro and split commands off) must outlive this object.
    explicit CIhmProgramFrameView(CIhmEditView& view, CIhmEditFrame* frame = nullptr);

    /// The frame's shown view; the program view's without frame.
    uint32_t GetViewType() const override;
    /// The selected objects or links.
    bool HasSelection() const override;
    bool OnCommand(uint32_t commandId) override;
    std::optional<SCommandUi> OnUpdateCommand(uint32_t commandId,
                                              const SFrameSituation& situation) override;

private:
    CIhmEditView& m_view;
    CIhmEditFrame* m_frame;
};
