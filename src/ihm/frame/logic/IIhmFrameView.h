#pragma once

#include "ihm/frame/logic/CIhmFindState.h"
#include "ihm/frame/logic/IIhmCommandTarget.h"

#include <cstdint>

/// The active view of a program frame as the main frame sees it: its kind for the menus, what
/// it holds for the edit commands, and its own commands.
class IIhmFrameView : public IIhmCommandTarget
{
public:
    /// The view's type id (0x10000001 FBD program, 0x10000040 ladder program, ...).
    virtual uint32_t GetViewType() const = 0;
    /// A selection, an open in-place text edit or a selected cell.
    virtual bool HasSelection() const = 0;
    virtual bool CanPaste() const = 0;
    /// A find hit of the project: the view that holds it marks it and brings it into sight.
    virtual void ShowFoundObject(const SFindHit& hit) = 0;
    /// The view no longer records an object as found.
    virtual void ForgetFoundObject() = 0;
};
