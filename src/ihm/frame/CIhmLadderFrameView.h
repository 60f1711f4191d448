#pragma once

#include "ihm/frame/CIhmSheetFrameView.h"

class CIhmLdEditFrame;

/// The ladder program frame as the main frame routes commands to it while it is active: the
/// type of the view it shows, the clipboard commands on the rungs (Clear and Select all as the
/// ladder view does them), and the frame's split command.
class CIhmLadderFrameView : public CIhmSheetFrameView
{
public:
    /// `frame` must outlive this object.
    explicit CIhmLadderFrameView(CIhmLdEditFrame& frame);

    /// The program view's, or the side view's the frame shows.
    uint32_t GetViewType() const override;
    bool OnCommand(uint32_t commandId) override;
    std::optional<SCommandUi> OnUpdateCommand(uint32_t commandId,
                                              const SFrameSituation& situation) override;

private:
    CIhmLdEditFrame& m_frame;
};
