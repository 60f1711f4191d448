#pragma once

// Type codes, kinds, type ranges and numbering of the blocks of a program diagram.

#include "base/BaseTypes.h"
#include "base/CBaseObjet.h"

/// Object type code of every block.
inline constexpr TYPE_OBJET kTypeFctBlock = 0x20000004;

/// Block kinds (CFctBase::GetKind). Ladder elements start at 0.
enum FctKind : u32
{
    kKindFbdInput = 0x1000,    ///< discrete, analogue, integer, constant, key and clock inputs
    kKindFbdFunction = 0x1001, ///< most function blocks
    kKindLibrary = 0x1002,     ///< blocks of a function-block library
    kKindStep = 0x1003,        ///< sequential-chart steps, shaped by their picture
    kKindLogicGate = 0x1004,
    kKindFbdOutput = 0x1006,
    kKindTimer = 0x1010, ///< timers and totalisers
    kKindMacro = 0x1020, ///< macro instances
};

/// Ladder element types.
inline constexpr u16 kFirstLadderType = 151;
inline constexpr u16 kLastLadderType = 176;

/// Highest block number of a sheet.
inline constexpr u16 kMaxSheetBlockNumber = 255;

/// True for the ladder element types 151 to 176.
inline bool FctIsLadderType(u16 type)
{
    return type >= kFirstLadderType && type <= kLastLadderType;
}

/// The number of a block inside a macro: the macro's number in the high byte, the block's index
/// inside the macro in the low byte.
/// The FBD time switch and the ladder clock keep a time program in parameters that grow and
/// shrink with it.
inline bool FctIsTimeProgramType(u16 type)
{
    return type == 29 || type == 155;
}

/// Entries of a time-program block that its description gives; the rest are the block's own.
inline constexpr int kFctTimeProgramFixedParams = 3;

/// The types whose compile record keeps a parameter count of its own instead of their
/// description's: the display block and the two text blocks (the count follows what they
/// show), the two time programs (it follows their events) and the ladder grid (its element
/// records). A stream gives them back the count they were saved with, and their pages and name
/// lookups see every parameter of the description as well as those past it.
inline bool FctHasVariableParamCount(u16 type)
{
    return type == 7 || type == 29 || type == 98 || type == 154 || type == 155 || type == 159;
}

inline u16 FctMakeBlockNumber(u8 high, u8 low)
{
    return static_cast<u16>(high << 8 | low);
}

/// Events that a block sends its graphics, and the type codes of the graphics it sends them to.
inline constexpr u32 kEventNumberChanged = 10;  ///< payload: the block's pointer
inline constexpr u32 kEventCommentChanged = 11; ///< no payload
inline constexpr u32 kEventVisibility = 12;     ///< payload: a u32 flag
inline constexpr u32 kEventIconMode = 14;       ///< payload: one byte
inline constexpr u32 kEventStateDisplay = 17;   ///< payload: one byte, 1 when the block is on
inline constexpr u32 kEventLadderCell = 19;     ///< payload: a u32 1
inline constexpr TYPE_OBJET kTypeBlockGraphic = 0x40000020;
inline constexpr TYPE_OBJET kTypeCommentGraphic = 0x40000080;
inline constexpr TYPE_OBJET kTypeNumberGraphic = 0x40000200;
inline constexpr TYPE_OBJET kTypeLadderCell = 0x40080000;
