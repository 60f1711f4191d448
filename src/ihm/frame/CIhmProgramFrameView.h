#pragma once

#include "ihm/frame/logic/IIhmFrameView.h"

class CIhmEditFrame;
class CIhmEditView;

/// The FBD program view as the main frame routes commands to it while its frame is active:
/// the edit commands of the clipboard, the link commands of the view and its macro commands
/// (made and shown as its frame allows).
class CIhmProgramFrameView : public IIhmFrameView
{
public:
    /// `frame` (null: none, the macro commands off) must outlive this object.
    explicit CIhmProgramFrameView(CIhmEditView& view, const CIhmEditFrame* frame = nullptr)
        : m_view(view), m_frame(frame)
    {
    }

    uint32_t GetViewType() const override;
    bool HasSelection() const override;
    /// The clipboard holds a selection of a view.
    bool CanPaste() const override;
    /// The hit's object selected when the view shows it, and brought into sight.
    void ShowFoundObject(const SFindHit& hit) override;
    bool OnCommand(uint32_t commandId) override;
    std::optional<SCommandUi> OnUpdateCommand(uint32_t commandId,
                                              const SFrameSituation& situation) override;

private:
    CIhmEditView& m_view;
    const CIhmEditFrame* m_frame;
};
