#pragma once

#include "ihm/frame/logic/IIhmFrameView.h"

class CIhmBaseView;

/// What every sheet's frame view does alike: the view's type, its selection, the clipboard's
/// state, a found object shown, the clipboard commands, Clear and Select all run on the view,
/// and the zoom commands of the view's zoom table.
class CIhmSheetFrameView : public IIhmFrameView
{
public:
    uint32_t GetViewType() const override;
    bool HasSelection() const override;
    /// The clipboard holds a selection of a view.
    bool CanPaste() const override;
    /// The hit's object selected when the view shows it, and brought into sight.
    void ShowFoundObject(const SFindHit& hit) override;
    void ForgetFoundObject() override;
    /// Runs the clipboard commands, Clear, Select all and the zooms; false for any other
    /// command.
    bool OnCommand(uint32_t commandId) override;
    /// The zoom commands of the view's table, the view's own zoom checked; no value for
    /// another command.
    std::optional<SCommandUi> OnUpdateCommand(uint32_t commandId,
                                              const SFrameSituation& situation) override;

protected:
    /// `view` must outlive this object.
    explicit CIhmSheetFrameView(CIhmBaseView& view) : m_view(view) {}
    /// A command of the view's zoom table.
    bool IsZoomCommand(uint32_t commandId) const;

private:
    CIhmBaseView& m_view;
};
