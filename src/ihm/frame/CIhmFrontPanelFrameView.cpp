/*
 * Lets only zoom commands reach the sheet handling; others return false.
 */
#include "ihm/frame/CIhmFrontPanelFrameView.h"

bool CIhmFrontPanelFrameView::OnCommand(uint32_t commandId)
{
    return IsZoomCommand(commandId) && CIhmSheetFrameView::OnCommand(commandId);
}
