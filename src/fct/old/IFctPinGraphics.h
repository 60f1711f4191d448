#pragma once

// The pin graphics of the function graphics that show a block, as the conversions made after a
// load of an old file rearrange them. The views register their implementation.

#include "base/BaseTypes.h"
#include "fct/core/FctServices.h"

#include <vector>

class CFctBase;

/// One pin graphic: which pin of its block it shows.
class IFctPinGraphic
{
public:
    virtual ~IFctPinGraphic() = default;
    /// 0 output, 1 input, 2 setpoint output.
    virtual u32 GetPinKind() const = 0;
    virtual u32 GetPinIndex() const = 0;
    /// Deletes every link graphic attached to the pin graphic.
    virtual void DeleteLinks() = 0;
    virtual void SetPinIndex(u32 index) = 0;
    virtual void SetPinKind(u32 kind) = 0;
};

class IFctPinGraphics
{
public:
    virtual ~IFctPinGraphics() = default;
    /// The pin graphics of every function graphic that shows the block.
    virtual std::vector<IFctPinGraphic*> FindPinGraphics(const CFctBase& block) = 0;
    /// Deletes the pin graphic (its links already deleted).
    virtual void DeletePinGraphic(IFctPinGraphic* pin) = 0;
    /// Rebuilds the pin graphics of every view that shows the block, with the view's zoom.
    virtual void RebuildPinGraphics(CFctBase& block) = 0;
};

inline constexpr auto& FctSetPinGraphics = CFctServiceSlot<IFctPinGraphics>::Set;
inline constexpr auto& FctGetPinGraphics = CFctServiceSlot<IFctPinGraphics>::Get;
