#pragma once

// What the project-colour dialog changes on a document: its six wiring colours, under one
// undoable action, and the backgrounds of its edit and supervision views' sheet grids, each only
// where that view exists.

#include "base/BaseTypes.h"

#include <array>
#include <optional>
#include <string>

class IIhmProjectColourTarget
{
public:
    virtual ~IIhmProjectColourTarget() = default;

    virtual std::array<u32, 6> GetColours() const = 0;
    /// The background of the edit view's (or supervision view's) grid; none without that view.
    virtual std::optional<u32> GetEditBackground() const = 0;
    virtual std::optional<u32> GetSupervisionBackground() const = 0;

    virtual void BeginUndoAction(const std::string& label) = 0;
    /// Closes the action opened last; the document is modified.
    virtual void EndUndoAction() = 0;
    virtual void SetColours(const std::array<u32, 6>& colours) = 0;
    /// Nothing where the view does not exist.
    virtual void SetEditBackground(u32 colour) = 0;
    virtual void SetSupervisionBackground(u32 colour) = 0;
};
