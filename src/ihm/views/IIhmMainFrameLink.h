#pragma once

// What a program view asks of the main frame: its context menus, its zoom box, whether this
// view's frame is the active one, its search marker. The main frame implements it; tests
// give a fake.

#include "base/BaseTypes.h"

#include <string>

class IIhmSearchMarkerHost;

class IIhmMainFrameLink
{
public:
    virtual ~IIhmMainFrameLink() = default;
    /// The context menu of that kind at a screen point, with the extra condition word.
    virtual void ShowPopupMenu(int kind, POINT screen, u32 extra) = 0;
    /// The zoom box selects the entry of that command's text; the index selected, -1 when it
    /// has no such entry; `changed` tells whether the selection moved.
    virtual int SelectZoomCommand(u32 commandId, bool& changed) = 0;
    /// The view's frame is the main window's active frame.
    virtual bool IsFrameActive() const = 0;
    /// A command sent to the main window.
    virtual void SendCommand(u32 commandId) = 0;
    /// Who holds the main window's search marker; null when no one does.
    virtual IIhmSearchMarkerHost* GetSearchMarkerHost() const = 0;
};
