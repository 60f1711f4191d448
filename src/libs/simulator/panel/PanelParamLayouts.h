#pragma once

// The parameter layouts of the block parameter browser, one per operation code of a build (and
// one per kind of the ladder timer): the kind of parameter list, the block's name, and for the
// lists of fields each parameter's place in the instruction, its format and its name. A code
// without one has the layout of kind kNone (the block shows no parameter).

#include "libs/simulator/panel/PanelNameIds.h"

#include <cstdint>
#include <span>

enum PanelListKind : uint8_t
{
    kListFields = 0,        ///< parameters at fixed places of the instruction's operands
    kListEvents = 1,        ///< the events of a time switch in its parameter record
    kListRecord = 2,        ///< a run of values in the parameter record, counted by its byte 1
    kListElementFields = 3, ///< ladder elements: as kListFields
    kListElementEvents = 4, ///< the ladder clock: as kListEvents
    kListNone = 15,
};

/// One parameter of a list of fields: the value lies at (the 32-bit operand at `operand`, an
/// offset after the instruction's head) + `offset`. For the other kinds only `format` (kind 2)
/// and `name` are used.
struct SPanelParam
{
    uint8_t operand;
    uint8_t offset;
    uint8_t format;
    PanelName name;
};

struct SPanelParamLayout
{
    PanelListKind kind;
    PanelName name;
    std::span<const SPanelParam> params; ///< kind 0 and 3: every parameter; else one entry
};

namespace PanelParamLayouts
{
/// The layout identifier of an operation code, as `Ptr_Texte` keeps it.
inline constexpr uint32_t OfCode(uint8_t code)
{
    return code;
}
/// The identifier after a ladder timer (code 175) of that kind was found: kinds 1, 3, 4 and 5
/// have their own layouts; any other kind keeps `current`.
uint32_t OfLadderTimer(uint8_t kind, uint32_t current);
/// The layout of an identifier in the build; the empty layout for any other.
const SPanelParamLayout& Find(bool ladder, uint32_t id);

inline constexpr uint8_t kLadderTimerCode = 175;
} // namespace PanelParamLayouts
