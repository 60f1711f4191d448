#pragma once

#include "ihm/frame/logic/IIhmFrameView.h"

class CIhmBaseView;

/// The supervision sheet as the main frame routes commands to it while its frame is active:
/// the clipboard commands, Clear and Select all; the macro commands and the link commands are off
/// on this sheet.
class CIhmSupervisionFrameView : public IIhmFrameView
{
public:
    explicit CIhmSupervisionFrameView(CIhmBaseView& view) : m_view(view) {}

    uint32_t GetViewType() const override;
    bool HasSelection() const override;
    /// The clipboard holds a selection of a view.
    bool CanPaste() const override;
    /// The hit's object selected when the sheet shows it, and brought into sight.
    void ShowFoundObject(const SFindHit& hit) override;
    bool OnCommand(uint32_t commandId) override;
    std::optional<SCommandUi> OnUpdateCommand(uint32_t commandId,
                                              const SFrameSituation& situation) override;

private:
    CIhmBaseView& m_view;
};
