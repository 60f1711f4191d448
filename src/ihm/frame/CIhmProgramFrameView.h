#pragma once

#include "ihm/frame/CIhmSheetFrameView.h"

class CIhmEditFrame;
class CIhmEditView;

/// The FBD program view as the main frame routes commands to it while its frame is active:
/// the edit commands of the clipboard, the link commands of the view and its macro commands
/// (made and shown as its frame allows), and the frame's split command.
class CIhmProgramFrameView : public CIhmSheetFrameView
{
public:
    /// `frame` (null: none, the macro and split commands off) must outlive this object.
    explicit CIhmProgramFrameView(CIhmEditView& view, CIhmEditFrame* frame = nullptr);

    /// The selected objects or links.
    bool HasSelection() const override;
    bool OnCommand(uint32_t commandId) override;
    std::optional<SCommandUi> OnUpdateCommand(uint32_t commandId,
                                              const SFrameSituation& situation) override;

private:
    CIhmEditView& m_view;
    CIhmEditFrame* m_frame;
};
