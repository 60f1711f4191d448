// CFctBase: the block's part of a stream (project file, undo snapshot, clipboard and drag
// payload). Every stored field is consumed whatever its match, so that a block whose pins or
// parameters differ from its type's still leaves the stream in step; every count and length is
// bounded by the record's tables before it is used, in files and payloads alike.

#include "fct/core/CFctBase.h"

#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "base/CBaseBuffer.h"
#include "base/CBaseException.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/core/FctServices.h"
#include "fct/core/IFctPicture.h"
#include "fct/diagram/IFctOldFormatReaders.h"
#include "fct/drawing/IFctBitmap.h"
#include "fct/old/FctOldBlockReaders.h"
#include "shared/SModeleLogique.h"

#include <algorithm>
#include <cstring>

namespace
{

constexpr unsigned kTextParamNotRead = 37114;
constexpr unsigned kTextFunctionError = 37115;
constexpr unsigned kTextVersionDiffers = 37118;
constexpr unsigned kTextPinCountMismatch = 37119;

/// Format minor numbers from which the picture and the payload block number are stored.
constexpr u8 kMinorWithPicture = 18;
constexpr u8 kMinorWithPayloadNumber = 30;
/// Family 3 files below this minor number carry type-8 blocks in their old form.
constexpr u8 kMinorNewTimerLi = 20;

bool IsFileStream(const CBaseBuffer& stream)
{
    return stream.GetPurpose() == CBaseBuffer::kPurposeFile;
}

[[noreturn]] void ThrowBadData()
{
    BaseThrowBufferError(CBaseException::kUnexpectedData);
}

/// A u32 count or length read from the stream, refused above its bound.
u32 ReadBounded(CBaseBuffer& stream, u32 maximum)
{
    u32 value = 0;
    stream.ReadU32(value);
    if (value > maximum)
    {
        ThrowBadData();
    }
    return value;
}

/// A stored name: its length L, then L bytes and a NUL.
std::string ReadName(CBaseBuffer& stream)
{
    const u32 length = ReadBounded(stream, CFctBase::kMaxStoredNameLength);
    std::string name;
    stream.ReadFixedString(name, length);
    return name;
}

void WriteName(CBaseBuffer& stream, const std::string& name)
{
    stream.WriteU32(static_cast<u32>(name.size()));
    stream.WriteBytes(name.c_str(), static_cast<u32>(name.size() + 1));
}

/// A pin's name in a file stream: its length, and the name and NUL only when it has one.
void WriteOptionalName(CBaseBuffer& stream, const char* name)
{
    const std::string text = name != nullptr ? name : "";
    stream.WriteU32(static_cast<u32>(text.size()));
    if (!text.empty())
    {
        stream.WriteBytes(text.c_str(), static_cast<u32>(text.size() + 1));
    }
}

std::string OptionalName(CBaseBuffer& stream)
{
    const u32 length = ReadBounded(stream, CFctBase::kMaxStoredNameLength);
    std::string name;
    if (length > 0)
    {
        stream.ReadFixedString(name, length);
    }
    return name;
}

bool IsQuietFamily1Type(u16 type)
{
    return type == 29 || type == 83 || type == 85 || type == 86 || type == 550;
}

/// Grows a time-program block's parameters to what its counts read so far call for: the dated
/// count (parameter 1) and, once its entry exists, the weekly count after the dated events.
void FitTimeProgramParams(CFctBase& block)
{
    const s32 dated = block.GetParam(1);
    const long long weeklyAt = 2 + 6LL * dated;
    const s32 weekly = dated >= 0 && weeklyAt < block.GetParamCount()
                           ? block.GetParam(static_cast<int>(weeklyAt))
                           : 0;
    block.ResizeTimeProgramParams(dated, weekly);
}

IFctOldFormatReaders& RequireOldFormatReaders()
{
    IFctOldFormatReaders* readers = FctGetOldFormatReaders();
    if (readers == nullptr)
    {
        // Without its reader the old record's size is unknown: nothing after it can be read.
        ThrowBadData();
    }
    return *readers;
}

} // namespace

bool CFctBase::Serialize(CBaseBuffer& stream)
{
    CBaseObjet::Serialize(stream);
    if (stream.IsStoring())
    {
        StoreBlockPart(stream);
    }
    else
    {
        LoadBlockPart(stream);
    }
    SerializeExtra(stream);
    return true;
}

u8 CFctBase::GetStoredLockByte() const
{
    if (m_record != nullptr)
    {
        return static_cast<u8>(m_record->lockState);
    }
    const SModeleLogique* model = GetModele();
    return model != nullptr ? static_cast<u8>(model->lockState) : 0;
}

void CFctBase::StoreBlockPart(CBaseBuffer& stream)
{
    stream.WriteU16(GetType());
    SerializeBlockData(stream);
    StorePicture(stream);
    stream.WriteU32(GetNumber());
    stream.WriteString(m_comment);
    stream.WriteBool(m_commentVisible);
    stream.WriteBool(m_numberVisible);
    stream.WriteU8(GetStoredLockByte());
}

void CFctBase::StorePicture(CBaseBuffer& stream)
{
    if (m_picture == nullptr)
    {
        stream.WriteU32(0);
        stream.WriteString("");
        return;
    }
    stream.WriteU32(m_picture->GetPictureId());
    stream.WriteString(m_picture->GetPictureName());
    if (!IsFileStream(stream) && !m_picture->GetPictureName().empty())
    {
        m_picture->WriteBits(stream);
    }
}

void CFctBase::LoadBlockPart(CBaseBuffer& stream)
{
    SerializeBlockData(stream);
    if (stream.GetFormatMinor() >= kMinorWithPicture)
    {
        LoadPicture(stream);
    }
    const bool withNumber =
        (stream.GetFormatFamily() == 3 && stream.GetFormatMinor() >= kMinorWithPayloadNumber) ||
        IsFileStream(stream) || IsLadderElement();
    if (withNumber)
    {
        SetNumber(static_cast<u16>(ReadBounded(stream, 0xFFFF)));
    }
    stream.ReadString(m_comment);
    stream.ReadBool(m_commentVisible);
    stream.ReadBool(m_numberVisible);
    u8 lock = 0;
    stream.ReadU8(lock);
    if (m_record != nullptr)
    {
        m_record->lockState = stream.GetFormatFamily() == 1 ? 1 : lock;
    }
}

void CFctBase::LoadPicture(CBaseBuffer& stream)
{
    u32 id = 0;
    stream.ReadU32(id);
    std::string name;
    stream.ReadString(name);
    if (name.empty())
    {
        return;
    }
    IFctPictureStore* store = FctGetPictureStore();
    std::unique_ptr<IFctPicture> read;
    if (!IsFileStream(stream))
    {
        if (store == nullptr)
        {
            // The bits' size is the store's to read: without it the payload cannot be followed.
            ThrowBadData();
        }
        read = store->ReadBits(stream, id, name);
    }
    if (store == nullptr)
    {
        return;
    }
    IFctPicture* picture = store->Find(stream, id, name);
    if (picture == nullptr && read != nullptr)
    {
        picture = store->Append(stream, std::move(read));
    }
    if (picture != nullptr)
    {
        SetPicture(picture, store->RenderBlockBitmap(*picture));
    }
}

void CFctBase::SerializeBlockData(CBaseBuffer& stream)
{
    const SModeleLogique* model = GetModele();
    const u8 modelMajor = model != nullptr ? model->versionMajor : 0;
    const u8 modelMinor = model != nullptr ? model->versionMinor : 0;
    if (stream.IsStoring())
    {
        stream.WriteU8(modelMajor);
        stream.WriteU8(modelMinor);
        SerializeInputs(stream);
        SerializeOutputs(stream);
        SerializeParams(stream, false);
        return;
    }

    const u16 type = GetType();
    const u8 family = stream.GetFormatFamily();
    const u8 formatMinor = stream.GetFormatMinor();
    u8 major = 0;
    u8 minor = 0;
    stream.ReadU8(major);
    stream.ReadU8(minor);
    if (type != 0 && family != 1 && model != nullptr &&
        (major != modelMajor || minor != modelMinor))
    {
        ReportLoadError(IhmFormat(kTextVersionDiffers, {major, minor, modelMajor, modelMinor}));
    }
    if (FctHasOldBlockData(family, formatMinor, type))
    {
        RequireOldFormatReaders().ReadOldBlockData(*this, stream);
        return;
    }
    const bool quiet = family == 1 && IsQuietFamily1Type(type);
    // Inputs are held to the type like outputs: a block whose stored pins differ from its
    // type's would be compiled with links on pins it does not have.
    const bool inputsDiffer = SerializeInputs(stream);
    const bool outputsDiffer = SerializeOutputs(stream);
    if ((inputsDiffer || outputsDiffer) && !quiet && type != 0)
    {
        SetPendingMessage(IhmLoadString(kTextPinCountMismatch));
    }
    SerializeParams(stream, quiet);
    if (model != nullptr && !FctHasVariableParamCount(type))
    {
        SetParamCount(GetModelParamCount());
    }
}

bool CFctBase::SerializeInputs(CBaseBuffer& stream)
{
    return SerializePins(stream, kPinInput);
}

bool CFctBase::SerializeOutputs(CBaseBuffer& stream)
{
    return SerializePins(stream, kPinOutput);
}

bool CFctBase::SerializePins(CBaseBuffer& stream, int pinKind)
{
    const bool inputs = pinKind == kPinInput;
    const int modelCount = inputs ? GetInputCount() : GetOutputCount();
    const bool file = IsFileStream(stream);
    if (stream.IsStoring())
    {
        stream.WriteU32(static_cast<u32>(modelCount));
        for (int i = 0; i < modelCount; ++i)
        {
            stream.WriteU32(GetPinDataType(pinKind, i));
            if (file)
            {
                WriteOptionalName(stream, GetPinName(i, pinKind));
            }
        }
        return false;
    }

    const u32 count = ReadBounded(stream, inputs ? kBlocMaxInputs : kBlocMaxOutputs);
    bool mismatch = GetModele() == nullptr || static_cast<int>(count) != modelCount;
    for (u32 k = 0; k < count; ++k)
    {
        const int i = static_cast<int>(k);
        u32 dataType = 0;
        stream.ReadU32(dataType);
        mismatch = mismatch || dataType != GetPinDataType(pinKind, i);
        if (file)
        {
            const std::string name = OptionalName(stream);
            if (!name.empty())
            {
                FreePinName(i, pinKind);
                SetPinName(i, pinKind, name);
            }
        }
    }
    return mismatch;
}

void CFctBase::SerializeParams(CBaseBuffer& stream, bool quiet)
{
    if (stream.IsStoring())
    {
        StoreParams(stream);
    }
    else
    {
        LoadParams(stream, quiet);
    }
}

void CFctBase::StoreParams(CBaseBuffer& stream)
{
    const int count = GetParamCount();
    stream.WriteU32(static_cast<u32>(count));
    for (int i = 0; i < count; ++i)
    {
        std::string name;
        if (m_record != nullptr)
        {
            const char* recordName = m_record->params[i].name;
            name = recordName != nullptr ? recordName : "";
        }
        else
        {
            name = GetParamName(i);
        }
        WriteName(stream, name);
        const SBlocValeur* value = GetParamValue(i);
        stream.WriteU32(
            static_cast<u32>(value != nullptr ? value->programmed : GetParamDefault(i)));
    }
    const int setpoints = GetSetpointCount();
    stream.WriteU32(static_cast<u32>(setpoints));
    for (int i = 0; i < setpoints; ++i)
    {
        WriteName(stream, GetSetpointName(i));
        const SBlocLiensConsigne* links = GetSetpointLinks(i);
        stream.WriteU32(
            static_cast<u32>(links != nullptr ? links->programmed : GetSetpointDefault(i)));
        if (IsFileStream(stream))
        {
            WriteOptionalName(stream, GetPinName(i, kPinSetpoint));
        }
    }
}

void CFctBase::LoadParams(CBaseBuffer& stream, bool quiet)
{
    const u16 type = GetType();
    const u8 family = stream.GetFormatFamily();
    const bool report = !quiet && type != 0;
    const u32 count = ReadBounded(stream, kBlocMaxParams);
    IFctOldFormatReaders* readers = FctGetOldFormatReaders();
    const bool timeProgram = FctIsTimeProgramType(type);
    bool programReported = false;
    const bool variableCount = FctHasVariableParamCount(type) && !timeProgram;
    if (timeProgram)
    {
        // The program read replaces the block's whole program.
        ClearTimeProgramParams();
    }
    else if (variableCount)
    {
        // Every parameter it names is read into its place, whatever its count was so far.
        SetParamCount(static_cast<u16>(GetParamSpan()));
    }
    OpenStoredParams(static_cast<int>(count));
    for (u32 k = 0; k < count; ++k)
    {
        const int i = static_cast<int>(k);
        const std::string name = ReadName(stream);
        u32 value = 0;
        stream.ReadU32(value);
        int target = -1;
        if (timeProgram)
        {
            target = family == 1 ? i + 1 : i;
            if (target >= GetParamCount())
            {
                FitTimeProgramParams(*this);
            }
            if (target >= GetParamCount())
            {
                // A program its counts do not describe, or one past the record: one message
                // for the block, not one per parameter left.
                if (report && !programReported)
                {
                    ReportParamError(kTextParamNotRead, name);
                }
                programReported = true;
                continue;
            }
        }
        else if (family == 1)
        {
            target = readers != nullptr ? readers->FindFamily1ParamIndex(*this, name) : -1;
        }
        else
        {
            target = FindParamIndex(name);
        }
        if (SetParam(target, static_cast<s32>(value)) == nullptr && report)
        {
            ReportParamError(kTextParamNotRead, name);
        }
    }
    if (variableCount)
    {
        RestoreStoredParamCount(count);
    }

    const u32 setpoints = ReadBounded(stream, kBlocMaxSetpoints);
    for (u32 k = 0; k < setpoints; ++k)
    {
        const std::string name = ReadName(stream);
        u32 value = 0;
        stream.ReadU32(value);
        SBlocLiensConsigne* links = GetSetpointLinks(FindSetpointIndex(name));
        if (links != nullptr)
        {
            links->programmed = static_cast<s32>(value);
        }
        else if (report)
        {
            ReportParamError(kTextParamNotRead, name);
        }
        if (IsFileStream(stream))
        {
            const std::string pinName = OptionalName(stream);
            if (!pinName.empty())
            {
                FreePinName(static_cast<int>(k), kPinSetpoint);
                SetPinName(static_cast<int>(k), kPinSetpoint, pinName);
            }
        }
    }
}

void CFctBase::RestoreStoredParamCount(u32 stored)
{
    if (m_record == nullptr)
    {
        return;
    }
    // As far as the record holds values: a count read from a file never names parameters the
    // block does not have.
    u32 kept = 0;
    while (kept < stored && kept < static_cast<u32>(kBlocMaxParams) &&
           m_record->params[kept].value != nullptr)
    {
        ++kept;
    }
    SetParamCount(static_cast<u16>(kept));
}

void CFctBase::OpenStoredParams(int) {}

void CFctBase::ReportParamError(unsigned textId, const std::string& name)
{
    if (GetModele() == nullptr)
    {
        return;
    }
    ReportLoadError(IhmFormat(textId, {name}));
}

void CFctBase::ReportLoadError(const std::string& detail)
{
    const SModeleLogique* model = GetModele();
    if (model == nullptr)
    {
        return;
    }
    const std::string modelName(model->name, strnlen(model->name, sizeof model->name));
    IhmMessageBox(IhmFormat(kTextFunctionError, {modelName, static_cast<int>(GetType()), detail}),
                  MB_OK);
}

void CFctBase::PostLoad(CBaseBuffer& stream)
{
    if (m_pendingMessage != nullptr)
    {
        return;
    }
    const bool family1 = stream.GetFormatFamily() == 1;
    const bool oldTimerLi = stream.GetFormatFamily() == 3 &&
                            stream.GetFormatMinor() < kMinorNewTimerLi && GetType() == 8;
    if (family1 || oldTimerLi)
    {
        if (IFctOldFormatReaders* readers = FctGetOldFormatReaders())
        {
            readers->ConvertAfterLoad(*this, stream);
        }
    }
}
