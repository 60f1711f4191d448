#pragma once

#include "ihm/frame/logic/SFrameSituation.h"

#include <cstdint>
#include <optional>

/// Something the main frame routes commands to when they are not its own: the active view,
/// the active project, the application.
class IIhmCommandTarget
{
public:
    virtual ~IIhmCommandTarget() = default;
    /// Carries out the command; false when it is not this target's.
    virtual bool OnCommand(uint32_t commandId) = 0;
    /// The command's state in the frame's situation; no value when it is not this target's.
    virtual std::optional<SCommandUi> OnUpdateCommand(uint32_t commandId,
                                                      const SFrameSituation& situation) = 0;
};
