#pragma once

// What the ladder element checks ask of the active project document beyond its program graph:
// the analogue-capable inputs of its controller model and its summer-time rule. The document
// of the user interface registers itself; tests register a fake.

#include "base/BaseTypes.h"
#include "fct/core/FctServices.h"

#include <string>
#include <vector>

class IFctLadderProject
{
public:
    virtual ~IFctLadderProject() = default;
    /// The names of the controller's inputs that accept "S16", in the order of its
    /// description; false when the document has no controller model.
    virtual bool CollectS16Inputs(std::vector<std::string>& names) const = 0;
    /// The mode byte (second byte) of the 6-byte summer-time rule.
    virtual u8 GetSummerTimeMode() const = 0;
};

/// Registers the active document (null: none). The pointer must outlive it.
inline constexpr auto& FctSetLadderProject = CFctServiceSlot<IFctLadderProject>::Set;
inline constexpr auto& FctGetLadderProject = CFctServiceSlot<IFctLadderProject>::Get;
