#pragma once

// The sections of a block as earlier versions stored them, read for the old-format block
// readers: each count and name length is bounded before it is used, and every stored field is
// consumed, so that a block whose stored pins or parameters differ from its type's leaves the
// stream in step.

#include "base/BaseTypes.h"

#include <string>
#include <vector>

class CBaseBuffer;
class CFctBase;

/// Whether the old pin section holds each pin's name (every stream, or only file streams).
enum class EFctOldNames
{
    Always,
    FileOnly
};

/// One stored parameter.
struct SFctOldParam
{
    std::string name;
    s32 value = 0;
};

/// Reads an old pin section of that kind (0 output, 1 input); the names read replace the names
/// of the first `namedPins` pins. Returns the stored data types, one per stored pin.
std::vector<u32> FctReadOldPins(CBaseBuffer& stream, CFctBase& block, int pinKind,
                                EFctOldNames names, u32 namedPins = 0xFFFFFFFF);

/// Reads an old parameter section: its count, then each name and value.
std::vector<SFctOldParam> FctReadOldParams(CBaseBuffer& stream);

/// Reads an old setpoint section: each value goes to the setpoint output its name finds (text
/// 37114 when none does), each label replaces the stored setpoint output's name. Returns the
/// stored count.
u32 FctReadOldSetpoints(CBaseBuffer& stream, CFctBase& block, EFctOldNames labels);

/// True when the stored count or a stored data type differs from the block's description.
bool FctOldPinsDiffer(const CFctBase& block, int pinKind, const std::vector<u32>& stored);

/// Where a stored value goes by its position: a parameter of that exact name, or the setpoint
/// output whose name begins with the name's first three characters.
struct SFctOldTarget
{
    const char* name;
    bool setpoint = false;
};

/// Sets the programmed value of the target; text 37114 with the stored name when the block
/// has no such parameter or setpoint output.
void FctSetOldValue(CFctBase& block, const SFctOldTarget& target, s32 value,
                    const std::string& storedName);

/// Gives the block text 37119 as its pending message (unless it has one), so that it is
/// removed with it at the end of the load.
void FctMarkOldBlockMismatched(CFctBase& block);
