#pragma once

#include "ihm/frame/CIhmSheetFrameView.h"

/// The supervision sheet as the main frame routes commands to it while its frame is active:
/// the clipboard commands, Clear and Select all; the macro commands and the link commands are off
/// on this sheet.
class CIhmSupervisionFrameView : public CIhmSheetFrameView
{
public:
    explicit CIhmSupervisionFrameView(CIhmBaseView& view) : CIhmSheetFrameView(view) {}

    std::optional<SCommandUi> OnUpdateCommand(uint32_t commandId,
                                              const SFrameSituation& situation) override;
};
