#pragma once

#include "ihm/frame/logic/IIhmFrameView.h"

class CIhmBaseView;

/// What every sheet's frame view does alike: the view's type, its selection, the clipboard's
/// state, a found object shown, and the clipboard commands, Clear and Select all run on the view.
class CIhmSheetFrameView : public IIhmFrameView
{
public:
    uint32_t GetViewType() const override;
    bool HasSelection() const override;
    /// The clipboard holds a selection of a view.
    bool CanPaste() const override;
    /// The hit's object selected when the view shows it, and brought into sight.
    void ShowFoundObject(const SFindHit& hit) override;
    /// Runs the clipboard commands, Clear and Select all; false for any other command.
    bool OnCommand(uint32_t commandId) override;

protected:
    /// `view` must outlive this object.
    explicit CIhmSheetFrameView(CIhmBaseView& view) : m_view(view) {}

private:
    CIhmBaseView& m_view;
};
