#pragma once

// What the block types ask of the active project document: its program graph, the cycle time of
// its program and the order its dates are written in. The document of the user interface
// registers itself; tests register a fake.

#include "base/BaseTypes.h"
#include "fct/core/FctServices.h"

class CFctGestFonction;

class IFctActiveProject
{
public:
    virtual ~IFctActiveProject() = default;
    /// The program graph; null while the document has none.
    virtual CFctGestFonction* GetGraphe() = 0;
    /// The base cycle of the project's controller model in ms; 0 without a controller.
    virtual u32 GetBaseCycleMs() const = 0;
    /// The program's base-cycle multiplier; 0 without a diagram.
    virtual u16 GetCycleFactor() const = 0;
    /// The program's date order: 1 month first, 2 year first, any other value day first; 0
    /// without a diagram.
    virtual u8 GetDateFormat() const = 0;
};

/// Registers the active document (null: no document is open). The pointer must outlive it.
inline constexpr auto& FctSetActiveProject = CFctServiceSlot<IFctActiveProject>::Set;
inline constexpr auto& FctGetActiveProject = CFctServiceSlot<IFctActiveProject>::Get;
