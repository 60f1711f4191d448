#pragma once

#include "ihm/frame/CIhmSheetFrameView.h"

/// The front panel as the main frame routes commands to it while its frame is active: the
/// zooms of the panel's table (the frame fits the picture at each), nothing else; it holds no
/// selection and takes no paste.
class CIhmFrontPanelFrameView : public CIhmSheetFrameView
{
public:
    explicit CIhmFrontPanelFrameView(CIhmBaseView& view) : CIhmSheetFrameView(view) {}

    bool HasSelection() const override { return false; }
    bool CanPaste() const override { return false; }
    /// The zoom commands; false for any other.
    bool OnCommand(uint32_t commandId) override;
};
