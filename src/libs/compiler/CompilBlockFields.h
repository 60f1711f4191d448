#pragma once

// The fields of the block records that the compiler owns: the execution rank, the order-root,
// valid and visit flags, the predecessor list and the link-valid flags of the pins. They stay
// in the caller's records between calls (a generation relies on the ranks a check left) and
// the editor shows the valid flags after a failed check.

#include "shared/SBlocDiagramme.h"

#include <cstdint>

/// Block types the order passes and generation treat specially.
inline constexpr uint16_t kTypeDisplay = 7;
inline constexpr uint16_t kTypeTimeSwitch = 29;
inline constexpr uint16_t kTypeResettableInitialStep = 42;
inline constexpr uint16_t kTypeInitialStep = 43;
inline constexpr uint16_t kTypeFbdText = 98;
inline constexpr uint16_t kTypeLadderText = 154;
inline constexpr uint16_t kTypeLadderClock = 155;
inline constexpr uint16_t kTypeLadderDispatcher = 159;
inline constexpr uint16_t kTypeLadderMessage = 174;
inline constexpr uint16_t kTypeFirstTimeProgramModifier = 350;
inline constexpr uint16_t kTypeLastTimeProgramModifier = 359;
inline constexpr uint16_t kTypeLastMacro = 0xFB40;
inline constexpr uint16_t kTypeMacroInputPin = 0xFB41;
inline constexpr uint16_t kTypeMacroOutputPin = 0xFB42;

/// Data type of a sequence token pin.
inline constexpr uint32_t kDataTypeToken = 3;

inline bool IsInitialStep(const SBlocDiagramme& block)
{
    return block.type == kTypeResettableInitialStep || block.type == kTypeInitialStep;
}

/// A block inside a macro carries the macro's number in the high byte of its own.
inline bool IsInMacro(const SBlocDiagramme& block)
{
    return block.number >= 256;
}

inline uint32_t Rank(const SBlocDiagramme& block)
{
    return block.blockOrder;
}
inline void SetRank(SBlocDiagramme& block, uint32_t rank)
{
    block.blockOrder = rank;
}

/// The block starts an order pass even when it feeds others (a copy of its description's
/// output flag).
inline bool IsOrderRoot(const SBlocDiagramme& block)
{
    return block.outputFlag != 0;
}

/// 1 = no error found, 0 = marked in error for the editor.
inline void SetValid(SBlocDiagramme& block, bool valid)
{
    block.compilerFlag1 = valid ? 1 : 0;
}
inline bool IsValid(const SBlocDiagramme& block)
{
    return block.compilerFlag1 != 0;
}

/// Set while the block is on the current search path, and by generation once it is emitted.
inline void SetVisited(SBlocDiagramme& block, bool visited)
{
    block.compilerFlag2 = visited ? 1 : 0;
}
inline bool IsVisited(const SBlocDiagramme& block)
{
    return block.compilerFlag2 != 0;
}

/// One entry of a block's predecessor list (the extended order pass): the source block, whether
/// the link enters a token input, whether it is the back edge of a feedback loop.
inline SBlocDiagramme* PredecessorBlock(const SBlocSourceCompilee& entry)
{
    return static_cast<SBlocDiagramme*>(entry.source);
}
inline bool IsTokenPredecessor(const SBlocSourceCompilee& entry)
{
    return entry.flag != 0;
}
inline bool IsLoopPredecessor(const SBlocSourceCompilee& entry)
{
    return entry.value != 0;
}

// The link-valid flag of a pin is the byte after the first of the two zero bytes that precede
// the pin's controller address (byte 9 of an input's source, byte 261 of an output's list).
inline void SetLinkValid(uint16_t& word, bool valid)
{
    word = static_cast<uint16_t>((word & 0x00FF) | (valid ? 0x0100 : 0));
}
inline bool IsLinkValid(uint16_t word)
{
    return (word & 0xFF00) != 0;
}
inline void SetLinkValid(SBlocSource& source, bool valid)
{
    SetLinkValid(source.zero8, valid);
}
inline void SetLinkValid(SBlocLiens& links, bool valid)
{
    SetLinkValid(links.zero260, valid);
}
inline void SetLinkValid(SBlocLiensConsigne& links, bool valid)
{
    SetLinkValid(links.zero260, valid);
}

/// The input's source record, or null past the record's count or without one.
inline SBlocSource* InputSource(const SBlocDiagramme& block, int i)
{
    return i < block.inputCount ? block.inputs[i].source : nullptr;
}
inline SBlocLiens* OutputLinks(const SBlocDiagramme& block, int i)
{
    return i < block.outputCount ? block.outputs[i].links : nullptr;
}
inline SBlocLiensConsigne* SetpointLinks(const SBlocDiagramme& block, int i)
{
    return i < block.setpointCount ? block.setpoints[i].setpoint : nullptr;
}

/// True when the input has a source output or a source setpoint output.
inline bool HasSource(const SBlocSource* source)
{
    return source != nullptr && (source->output != nullptr || source->setpoint != nullptr);
}

/// Number of non-empty entries of an output's or a setpoint output's link list.
template <typename Links> int CountLinks(const Links* links)
{
    if (links == nullptr)
        return 0;
    const int count = links->count < kBlocMaxLinks ? links->count : kBlocMaxLinks;
    int linked = 0;
    for (int k = 0; k < count; ++k)
        if (links->links[k] != nullptr)
            ++linked;
    return linked;
}

/// True when some output or setpoint output of the block feeds an input.
bool HasLinkedOutput(const SBlocDiagramme& block);
