/*
 * Supplies the behaviour block classes inherit: neutral defaults for the virtual methods, bounded
 * access to the block's model description, and the handling of its number, picture and graphics.
 * Model data is reached through GetModele(), which may give null; the count methods turn that into
 * 0 and the indexed accessors rely on them. Changes reach the graphics as notifications to
 * subscribers of a given type. Some methods end by deleting the block itself, so a caller must not
 * use it afterwards.
 */
#include "fct/core/CFctBase.h"

#include "app/IhmMessages.h"
#include "base/BaseDeletedFunctions.h"
#include "base/BaseSubscriptions.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/core/FctServices.h"
#include "fct/drawing/IFctBitmap.h"
#include "fct/core/IFctDocumentServices.h"
#include "fct/core/IFctPicture.h"
#include "shared/SModeleLogique.h"

#include <algorithm>
#include <cstring>

namespace
{

constexpr unsigned kTextNoParameters = 38129;

} // namespace

CFctBase::CFctBase() = default;

CFctBase::~CFctBase()
{
    // Called directly: the derived parts are gone, their overrides must not run.
    CFctBase::FreeBlocDiagramme();
    // Takes the block off the picture's user list, so the picture does not keep a pointer to a
    // destroyed block.
    ReleasePicture();
}

void CFctBase::ResolveAfterLoad(CBaseBuffer& stream)
{
    PostLoad(stream);
}

void CFctBase::OpenParameters(int) {}

void CFctBase::OpenValues(int) {}

int CFctBase::CheckForCompile(std::vector<CWarning>&)
{
    return 1;
}

int CFctBase::AdaptToController(int)
{
    return 0;
}

const SBlocLettres* CFctBase::GetLadderLetters() const
{
    return nullptr;
}

// Falls back on the block's description for the same index.
std::string CFctBase::GetChoiceText(int index)
{
    return GetDescription(index);
}

void CFctBase::SerializeExtra(CBaseBuffer&) {}

u32 CFctBase::GetKind() const
{
    return 0;
}

// Brings the graphics in line with the block's current state. A ladder element first signals its
// cell and at the end has its block refreshed by the document services, if there are any; other
// blocks only send the comment and number notifications. The flags are sent as pointers to locals,
// valid only until this method returns.
void CFctBase::NotifyChanged()
{
    const bool ladder = IsLadderElement();
    if (ladder)
    {
        u32 one = 1;
        BaseNotifySubscribers(this, kEventLadderCell, &one, sizeof one, kSerializeWholeTree,
                              kTypeLadderCell);
    }
    BaseNotifySubscribers(this, kEventCommentChanged, nullptr, 0, 1, kTypeCommentGraphic);
    u32 commentVisible = m_commentVisible ? 1 : 0;
    BaseNotifySubscribers(this, kEventVisibility, &commentVisible, sizeof commentVisible, 1,
                          kTypeCommentGraphic);
    u32 numberVisible = m_numberVisible ? 1 : 0;
    BaseNotifySubscribers(this, kEventVisibility, &numberVisible, sizeof numberVisible, 1,
                          kTypeNumberGraphic);
    if (ladder)
    {
        if (IFctDocumentServices* services = FctGetDocumentServices())
        {
            services->RefreshLadderBlock(*this);
        }
    }
}

// The value -1 is returned at once and notifies nobody. Any other mode is sent as its absolute
// value, so -3 and 3 both send and return 3; the value is cut to one byte.
int CFctBase::SetIconMode(int mode)
{
    if (mode == -1)
    {
        return -1;
    }
    u8 absolute = static_cast<u8>(mode < 0 ? -mode : mode);
    BaseNotifySubscribers(this, kEventIconMode, &absolute, sizeof absolute, 1, kTypeBlockGraphic);
    return absolute;
}

// The model's count is capped by the fixed maximum, and is 0 without a model. The accessors below
// check their index against such a count before they dereference GetModele(), so this 0 is also
// their null check. The output, parameter and setpoint counts work the same way.
u8 CFctBase::GetInputCount() const
{
    const SModeleLogique* model = GetModele();
    return model != nullptr ? std::min<u8>(model->inputCount, kBlocMaxInputs) : 0;
}

u8 CFctBase::GetOutputCount() const
{
    const SModeleLogique* model = GetModele();
    return model != nullptr ? std::min<u8>(model->outputCount, kBlocMaxOutputs) : 0;
}

u16 CFctBase::GetModelParamCount() const
{
    const SModeleLogique* model = GetModele();
    return model != nullptr ? std::min<u16>(model->paramCount, kBlocMaxParams) : 0;
}

u8 CFctBase::GetSetpointCount() const
{
    const SModeleLogique* model = GetModele();
    return model != nullptr ? std::min<u8>(model->setpointCount, kBlocMaxSetpoints) : 0;
}

namespace
{

/// A description name field as text, up to its NUL or its end.
template <std::size_t N> std::string FieldText(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

} // namespace

// An index outside the model's inputs, negative ones included, gives 0 rather than an error; the
// other indexed accessors answer 0 or an empty text likewise.
u32 CFctBase::GetInputDataType(int i) const
{
    return i >= 0 && i < GetInputCount() ? GetModele()->inputs[i].dataType : 0;
}

u32 CFctBase::GetOutputDataType(int i) const
{
    return i >= 0 && i < GetOutputCount() ? GetModele()->outputs[i].dataType : 0;
}

u32 CFctBase::GetSetpointDataType(int i) const
{
    return i >= 0 && i < GetSetpointCount() ? GetModele()->setpoints[i].dataType : 0;
}

std::string CFctBase::GetInputName(int i) const
{
    return i >= 0 && i < GetInputCount() ? FieldText(GetModele()->inputs[i].name) : std::string();
}

std::string CFctBase::GetOutputName(int i) const
{
    return i >= 0 && i < GetOutputCount() ? FieldText(GetModele()->outputs[i].name) : std::string();
}

std::string CFctBase::GetParamName(int i) const
{
    return i >= 0 && i < GetModelParamCount() ? FieldText(GetModele()->params[i].name)
                                              : std::string();
}

std::string CFctBase::GetSetpointName(int i) const
{
    return i >= 0 && i < GetSetpointCount() ? FieldText(GetModele()->setpoints[i].name)
                                            : std::string();
}

void CFctBase::GetModelName(std::string& out)
{
    const SModeleLogique* model = GetModele();
    out = model != nullptr ? FieldText(model->name) : std::string();
}

int CFctBase::GetParamDefault(int i) const
{
    return i >= 0 && i < GetModelParamCount() ? GetModele()->params[i].defaultValue : 0;
}

int CFctBase::GetSetpointDefault(int i) const
{
    return i >= 0 && i < GetSetpointCount() ? GetModele()->setpoints[i].initialValue : 0;
}

// The stored bytes are not in argument order: 1, 2, 3 comes out as first 1, second 3, third 2. All
// three pointers are written, with 0 when there is no model, so none may be null.
void CFctBase::GetModelVersion(u8* first, u8* second, u8* third) const
{
    const SModeleLogique* model = GetModele();
    *first = model != nullptr ? model->libraryVersion[0] : 0;
    *third = model != nullptr ? model->libraryVersion[1] : 0;
    *second = model != nullptr ? model->libraryVersion[2] : 0;
}

int CFctBase::GetSymbol(const SDescES&, std::string& out)
{
    out = "?";
    return 0;
}

// The default is the whole signed 16-bit range, which means no restriction; both pointers must be
// valid.
void CFctBase::GetValueRange(int, s16* minimum, s16* maximum)
{
    *minimum = -32768;
    *maximum = 32767;
}

void CFctBase::GetPinValueRange(int, s16* minimum, s16* maximum)
{
    *minimum = -32768;
    *maximum = 32767;
}

void CFctBase::SetCatalogueTexts(const std::string&, const std::string&, const std::string&) {}

void CFctBase::GetParamText(std::string& out)
{
    out = IhmLoadString(kTextNoParameters);
}

void CFctBase::GetPreviewText(std::string& out)
{
    out.clear();
}

void CFctBase::GetInputNameList(std::string&) {}

void CFctBase::GetOutputNameList(std::string&) {}

void CFctBase::CreatePicturePins(CGfxFonction*) {}

u16 CFctBase::GetNumber() const
{
    return m_record != nullptr ? m_record->number : 0;
}

// Without a record there is nowhere to keep the number, so nothing is stored and no graphic is
// told. The record is updated before the notification, so a number graphic that reads the block
// back sees the new value.
void CFctBase::SetNumber(u16 number)
{
    if (m_record == nullptr)
    {
        return;
    }
    m_record->number = number;
    CFctBase* self = this;
    BaseNotifySubscribers(this, kEventNumberChanged, &self, sizeof self, 1, kTypeNumberGraphic);
}

// The first message wins: while one is pending, a new text is ignored and the earlier one is
// returned.
const std::string& CFctBase::SetPendingMessage(const std::string& text)
{
    if (m_pendingMessage == nullptr)
    {
        m_pendingMessage = std::make_unique<std::string>(text);
    }
    return *m_pendingMessage;
}

// Without a pending message the block is left alone. Otherwise the message is reported under the
// block's label, and the block is deleted last, since both texts come from it. The caller must
// treat the block as gone.
void CFctBase::FlushPendingMessage()
{
    if (m_pendingMessage == nullptr)
    {
        return;
    }
    BaseAddDeletedFunction(GetLabel(true) + "\n" + *m_pendingMessage);
    m_pendingMessage.reset();
    DeleteWithGraphics();
}

// The former picture is released first, so the block is registered with one picture at a time. The
// bitmap becomes the block's property; the picture is only referenced and never deleted here. A
// null picture just clears the old one.
void CFctBase::SetPicture(IFctPicture* picture, std::unique_ptr<IFctBitmap> ownBitmap)
{
    ReleasePicture();
    m_picture = picture;
    m_ownBitmap = std::move(ownBitmap);
    if (m_picture != nullptr)
    {
        m_picture->AddUser(this);
    }
}

// Clearing the pointer makes a second call harmless, as when the destructor follows an explicit
// release.
void CFctBase::ReleasePicture()
{
    m_ownBitmap.reset();
    if (m_picture != nullptr)
    {
        m_picture->RemoveUser(this);
        m_picture = nullptr;
    }
}

bool CFctBase::IsLadderElement() const
{
    return FctIsLadderType(GetType());
}

// The high byte of the number marks membership: 0x0103 is in a macro, 0x0003 is not. Ladder
// elements are excluded whatever their number, and a block without a record has number 0 and so is
// not in one.
bool CFctBase::IsInMacro() const
{
    return !IsLadderElement() && (GetNumber() >> 8) != 0;
}

int CFctBase::CountBitInputs() const
{
    int count = 0;
    for (int i = 0; i < GetInputCount(); ++i)
    {
        count += GetInputDataType(i) == kTypeBit ? 1 : 0;
    }
    return count;
}

int CFctBase::CountBitOutputs() const
{
    int count = 0;
    for (int i = 0; i < GetOutputCount(); ++i)
    {
        count += GetOutputDataType(i) == kTypeBit ? 1 : 0;
    }
    return count;
}

// Translates a position among the bit pins, counted from 0, into a pin index. With types bit,
// word, bit and n = 1 the result is 2: the word pin fails the first test, so it does not advance
// the counter. The result is also 0 for another pin kind or too few bit pins, so a caller that
// must tell these from pin 0 has to check first.
int CFctBase::FindNthBitPin(int pinKind, int n) const
{
    if (pinKind != kPinInput && pinKind != kPinOutput)
    {
        return 0;
    }
    const int count = pinKind == kPinInput ? GetInputCount() : GetOutputCount();
    int seen = 0;
    for (int i = 0; i < count; ++i)
    {
        if (GetPinDataType(pinKind, i) == kTypeBit && seen++ == n)
        {
            return i;
        }
    }
    return 0;
}

bool CFctBase::HasInputOfType3() const
{
    for (int i = 0; i < GetInputCount(); ++i)
    {
        if (GetInputDataType(i) == kTypeToken)
        {
            return true;
        }
    }
    return false;
}

// Gives 0 for an unknown pin kind as well as for an index out of range.
u32 CFctBase::GetPinDataType(int pinKind, int i) const
{
    switch (pinKind)
    {
    case kPinOutput:
        return GetOutputDataType(i);
    case kPinInput:
        return GetInputDataType(i);
    case kPinSetpoint:
        return GetSetpointDataType(i);
    default:
        return 0;
    }
}

std::string CFctBase::GetModelConnectionText() const
{
    const SModeleLogique* model = GetModele();
    return model != nullptr ? FieldText(model->connection) : std::string();
}

// The subscriber is unhooked first, so that deleting the block's graphics does not reach it; it
// outlives the block.
void CFctBase::DetachAndDelete(CBaseAbonne* subscriber)
{
    BaseUnsubscribe(this, subscriber);
    DeleteWithGraphics();
}

// The graphics go while the block still exists, then the block deletes itself. It must therefore
// have been created with new, and nothing may touch its members after this call.
void CFctBase::DeleteWithGraphics()
{
    BaseDeleteSubscribers(this, 1, kTypeBlockGraphic);
    delete this;
}
