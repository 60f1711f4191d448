#pragma once

#include "ihm/views/IIhmMainFrameLink.h"

class CIhmMainFrame;
class QWidget;

/// What one program view reaches of the main frame: its context pop-ups built from the
/// menu bar of the moment, the zoom box, whether its frame is the active one, commands and
/// the search marker's holder.
class CIhmViewFrameLink : public IIhmMainFrameLink
{
public:
    /// `view` is the view's widget inside its program frame.
    CIhmViewFrameLink(CIhmMainFrame& frame, QWidget& view) : m_frame(frame), m_view(view) {}

    void ShowPopupMenu(int kind, POINT screen, u32 extra) override;
    int SelectZoomCommand(u32 commandId, bool& changed) override;
    bool IsFrameActive() const override;
    void SendCommand(u32 commandId) override;
    IIhmSearchMarkerHost* GetSearchMarkerHost() const override;

private:
    CIhmMainFrame& m_frame;
    QWidget& m_view;
};
