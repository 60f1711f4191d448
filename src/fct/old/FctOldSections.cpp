/*
 * Reads the pin, parameter and setpoint sections of old blocks and applies what they hold to a
 * block that already has its type's pins and parameters. Pin types and parameters are returned for
 * the caller to compare or place, while names and setpoint values go straight into the block. A
 * count or length above its limit raises a buffer error, whereas a stored name that the block does
 * not know is only reported and reading goes on.
 */
#include "fct/old/FctOldSections.h"

#include "app/IhmMessages.h"
#include "base/CBaseBuffer.h"
#include "base/CBaseException.h"
#include "fct/core/CFctBase.h"
#include "shared/SBlocDiagramme.h"

namespace
{

constexpr unsigned kTextParamNotRead = 37114;
constexpr unsigned kTextPinCountMismatch = 37119;

// The maximum itself is accepted. The check comes before the value sizes a vector or a string
// read.
u32 ReadBounded(CBaseBuffer& stream, u32 maximum)
{
    u32 value = 0;
    stream.ReadU32(value);
    if (value > maximum)
    {
        BaseThrowBufferError(CBaseException::kUnexpectedData);
    }
    return value;
}

/// A length, then that many bytes and a NUL only when the length is not 0.
std::string ReadOptionalName(CBaseBuffer& stream)
{
    const u32 length = ReadBounded(stream, CFctBase::kMaxStoredNameLength);
    std::string name;
    if (length > 0)
    {
        stream.ReadFixedString(name, length);
    }
    return name;
}

// Under FileOnly a stream with another purpose holds no name at all, so trying to read one would
// consume the bytes of the next field.
bool HasNames(const CBaseBuffer& stream, EFctOldNames names)
{
    return names == EFctOldNames::Always || stream.GetPurpose() == CBaseBuffer::kPurposeFile;
}

void ReplacePinName(CFctBase& block, int i, int pinKind, const std::string& name)
{
    // An empty stored name leaves the pin's current name in place.
    if (!name.empty())
    {
        block.FreePinName(i, pinKind);
        block.SetPinName(i, pinKind, name);
    }
}

} // namespace

std::vector<u32> FctReadOldPins(CBaseBuffer& stream, CFctBase& block, int pinKind,
                                EFctOldNames names, u32 namedPins)
{
    const u32 count = ReadBounded(stream, pinKind == kPinInput ? kBlocMaxInputs : kBlocMaxOutputs);
    std::vector<u32> types(count);
    for (u32 k = 0; k < count; ++k)
    {
        stream.ReadU32(types[k]);
        if (HasNames(stream, names))
        {
            // The name is consumed even when it is not used, to reach the next pin. With namedPins
            // 1 and three stored outputs, three names are read and only the first is applied.
            const std::string name = ReadOptionalName(stream);
            if (k < namedPins)
            {
                ReplacePinName(block, static_cast<int>(k), pinKind, name);
            }
        }
    }
    return types;
}

std::vector<SFctOldParam> FctReadOldParams(CBaseBuffer& stream)
{
    const u32 count = ReadBounded(stream, kBlocMaxParams);
    std::vector<SFctOldParam> params(count);
    for (SFctOldParam& param : params)
    {
        const u32 length = ReadBounded(stream, CFctBase::kMaxStoredNameLength);
        // Unlike ReadOptionalName, this reads the string even for length 0, so the two ways of
        // reading a name cannot be exchanged.
        stream.ReadFixedString(param.name, length);
        u32 value = 0;
        stream.ReadU32(value);
        // The cast restores negative values: a stored 0xFFFFFFFF becomes -1.
        param.value = static_cast<s32>(value);
    }
    return params;
}

u32 FctReadOldSetpoints(CBaseBuffer& stream, CFctBase& block, EFctOldNames labels)
{
    const u32 count = ReadBounded(stream, kBlocMaxSetpoints);
    for (u32 k = 0; k < count; ++k)
    {
        const u32 length = ReadBounded(stream, CFctBase::kMaxStoredNameLength);
        std::string name;
        stream.ReadFixedString(name, length);
        u32 value = 0;
        stream.ReadU32(value);
        // The value follows the stored name to wherever that setpoint output is now. The label
        // further down goes by the stored position k instead, so the two can land on different
        // outputs.
        if (SBlocLiensConsigne* links = block.GetSetpointLinks(block.FindSetpointIndex(name)))
        {
            links->programmed = static_cast<s32>(value);
        }
        else
        {
            block.ReportParamError(kTextParamNotRead, name);
        }
        if (HasNames(stream, labels))
        {
            ReplacePinName(block, static_cast<int>(k), kPinSetpoint, ReadOptionalName(stream));
        }
    }
    return count;
}

bool FctOldPinsDiffer(const CFctBase& block, int pinKind, const std::vector<u32>& stored)
{
    const int count = pinKind == kPinInput ? block.GetInputCount() : block.GetOutputCount();
    // The counts must agree before the loop, which indexes the block's pins by stored position. A
    // block without a model counts as different.
    if (block.GetModele() == nullptr || static_cast<int>(stored.size()) != count)
    {
        return true;
    }
    for (std::size_t i = 0; i < stored.size(); ++i)
    {
        if (stored[i] != block.GetPinDataType(pinKind, static_cast<int>(i)))
        {
            return true;
        }
    }
    return false;
}

void FctSetOldValue(CFctBase& block, const SFctOldTarget& target, s32 value,
                    const std::string& storedName)
{
    // A setpoint target that is not found goes on to the error report and is never tried as a
    // parameter.
    if (target.setpoint)
    {
        if (SBlocLiensConsigne* links =
                block.GetSetpointLinks(block.FindSetpointIndex(target.name)))
        {
            links->programmed = value;
            return;
        }
    }
    else if (block.SetParam(block.FindParamIndex(target.name), value) != nullptr)
    {
        return;
    }
    block.ReportParamError(kTextParamNotRead, storedName);
}

void FctMarkOldBlockMismatched(CFctBase& block)
{
    block.SetPendingMessage(IhmLoadString(kTextPinCountMismatch));
}
