/*
 * Holds a controller's live record, the pristine copy it is rebuilt from, and the lists of modes
 * and compatible references that go with them. Selecting a mode restores the live record from the
 * pristine one, lets the mode change it, then files the result in the registry. A project's
 * controller starts with Serialize, which fills the live record alone; RebindToCatalogue must
 * follow, as it supplies the pristine record, modes and registry that mode selection needs.
 * Copying from another controller ends in the same mode selection. The queries and the parameter
 * text read the live record, so they reflect the selected mode.
 */
#include "dev/CDevJ9.h"

#include "app/IhmMessages.h"
#include "base/CBaseBuffer.h"
#include "dev/CDevCatalogue.h"
#include "dev/CDevExtension.h"
#include "dev/CDevModeFonc.h"
#include "dev/DevControllerRecordReader.h"
#include "dev/DevControllerRecordWriter.h"
#include "dev/DevReference.h"
#include "dev/DevSummerTimeZones.h"
#include "dev/DevText.h"
#include "dev/FctReadController18.h"
#include "dev/FctReadControllerJ8.h"
#include "dev/FctReadControllerN7A.h"
#include "dev/FctReadControllerN7B.h"
#include "dev/IDevControllerChooser.h"
#include "dev/IDevModelRegistry.h"
#include "dev/SDevProgramSettings.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace
{

constexpr unsigned kTextControllerNotInCatalogue = 37236;
/// Format families of the project files (the stream's version byte 2).
constexpr u8 kFamilyPreviousGeneration = 1;
constexpr u8 kFamilyPartnerRange = 2;
constexpr u8 kFamilyCurrent = 3;
/// The mode of the previous generation's early files, which do not store one.
constexpr u16 kPreviousGenerationMode = 2;

/// How many of the entry's accepted types are that type.
int CountType(const SConnectionEntry& entry, std::string_view type)
{
    // The stored count is capped at the array size, so a record that claims more types than fit is
    // not scanned past its end.
    const int count = std::min<int>(entry.typeCount, kConnectionMaxTypes);
    return static_cast<int>(std::count_if(entry.typeNames, entry.typeNames + count,
                                          [type](const auto& name)
                                          { return DevFieldText(name) == type; }));
}

bool AcceptsType(const SConnectionEntry& entry, std::string_view type)
{
    return CountType(entry, type) != 0;
}

// Takes a pointer to member, so sizeof covers the whole field; this also copies array fields,
// which plain assignment cannot do.
template <typename Field>
void CopyField(SModeleControleur& target, const SModeleControleur& source, Field field)
{
    std::memcpy(&(target.*field), &(source.*field), sizeof(target.*field));
}

} // namespace

// Works field by field because the two records may belong to different controllers. A field
// missing from this list keeps the target's old value, so a new descriptive field of the record
// has to be added here. CopyFrom transfers the key and the reference itself for that reason.
void DevCopyControllerDescription(SModeleControleur& target, const SModeleControleur& source)
{
    CopyField(target, source, &SModeleControleur::hardwareFamily);
    CopyField(target, source, &SModeleControleur::hardwareVersion);
    CopyField(target, source, &SModeleControleur::bootVersion);
    CopyField(target, source, &SModeleControleur::softwareVersion);
    CopyField(target, source, &SModeleControleur::firmwareVersion);
    CopyField(target, source, &SModeleControleur::inputCount);
    CopyField(target, source, &SModeleControleur::outputCount);
    CopyField(target, source, &SModeleControleur::inputWiring);
    CopyField(target, source, &SModeleControleur::outputWiring);
    CopyField(target, source, &SModeleControleur::zero280);
    CopyField(target, source, &SModeleControleur::parallelExtensionsJ9);
    CopyField(target, source, &SModeleControleur::parallelExtensions);
    CopyField(target, source, &SModeleControleur::inputs);
    CopyField(target, source, &SModeleControleur::outputs);
    // The 60 bytes from the parameter area to the byte order flag.
    CopyField(target, source, &SModeleControleur::parameters);
    CopyField(target, source, &SModeleControleur::bitVariables);
    CopyField(target, source, &SModeleControleur::byteVariables);
    CopyField(target, source, &SModeleControleur::bitOutputs);
    CopyField(target, source, &SModeleControleur::byteOutputs);
    CopyField(target, source, &SModeleControleur::programSize);
    CopyField(target, source, &SModeleControleur::initProgramSize);
    CopyField(target, source, &SModeleControleur::flashSize);
    CopyField(target, source, &SModeleControleur::librarySlotCount);
    CopyField(target, source, &SModeleControleur::zero27781);
    CopyField(target, source, &SModeleControleur::littleEndian);
    CopyField(target, source, &SModeleControleur::baseCycleMs);
    CopyField(target, source, &SModeleControleur::minCycleFactor);
    CopyField(target, source, &SModeleControleur::maxCycleFactor);
    CopyField(target, source, &SModeleControleur::defaultCycleFactor);
    CopyField(target, source, &SModeleControleur::zero27795);
    CopyField(target, source, &SModeleControleur::unavailableCycle);
    CopyField(target, source, &SModeleControleur::perfTableNumber);
    CopyField(target, source, &SModeleControleur::zero27801);
    CopyField(target, source, &SModeleControleur::zeroTables);
}

// The result is meant for slot numbers as GetExtensionBySlot takes them: code 3 gives slot 2,
// hence position 1, while code 2 gives slot 3, hence position 2. The 0 for other codes finds no
// extension there.
int DevExtensionCodeToSlot(int code)
{
    switch (code)
    {
    case 1:
    case 3:
        return 2;
    case 2:
        return 3;
    default:
        return 0;
    }
}

CDevJ9::CDevJ9()
{
    SetType(kTypeCode);
    SetOwnsObjects(true);
}

CDevJ9::~CDevJ9() = default;

// An extension learns its controller before it enters the container; any other object is added
// without an owner being set.
POSITION CDevJ9::Add(CBaseObjet* object)
{
    if (auto* extension = dynamic_cast<CDevExtension*>(object))
    {
        extension->SetOwner(this);
    }
    return CDevBase::Add(object);
}

void CDevJ9::CopyFrom(const CBaseObjet& other)
{
    const auto* controller = dynamic_cast<const CDevJ9*>(&other);
    if (controller == nullptr)
    {
        return;
    }
    CDevBase::CopyFrom(other);
    m_model.modelKey = controller->m_model.modelKey;
    // Key and reference go into both records: SelectMode at the end overwrites the live record
    // with the pristine one, and a value set only in the live record would be lost.
    m_pristineModel.modelKey = controller->m_model.modelKey;
    std::memcpy(m_model.reference, controller->m_model.reference, sizeof m_model.reference);
    std::memcpy(m_pristineModel.reference, controller->m_model.reference,
                sizeof m_pristineModel.reference);
    m_currentModeId = controller->m_currentModeId;
    CopyModelFrom(*controller);
    DevCopyExtensions(controller, this);
    // The registry has to be set before the mode is selected, since SelectMode may register the
    // record at once. Whether it does follows this object's own re-registration flag, which is not
    // copied.
    m_registry = controller->m_registry;
    SelectMode(m_currentModeId);
}

// Live and pristine records are each copied from their counterpart, so the live one carries the
// effect of the other's selected mode. The current mode id is left alone and no mode is selected;
// CopyFrom does both around this call.
void CDevJ9::CopyModelFrom(const CDevBase& other)
{
    const auto* controller = dynamic_cast<const CDevJ9*>(&other);
    if (controller == nullptr)
    {
        return;
    }
    m_hasClock = controller->m_hasClock;
    m_hasFrontPanel = controller->m_hasFrontPanel;
    m_librarySlots = controller->m_librarySlots;
    m_versionMajor = controller->m_versionMajor;
    m_versionMinor = controller->m_versionMinor;
    DevCopyControllerDescription(m_model, controller->m_model);
    DevCopyControllerDescription(m_pristineModel, controller->m_pristineModel);
    m_compatible = controller->m_compatible;
    CopyModesFrom(*controller);
}

void CDevJ9::CopyModesFrom(const CDevJ9& other)
{
    // The old modes go first, so a mode pointer obtained earlier must not be used after this call.
    m_modes.DeleteAll();
    POSITION position = other.m_modes.GetHeadPosition();
    while (position != nullptr)
    {
        const auto* mode = static_cast<const CDevModeFonc*>(other.m_modes.GetNext(position));
        // Each controller gets mode objects of its own, because each list owns and deletes its
        // members.
        auto* copy = new CDevModeFonc(mode->GetId());
        copy->CopyFrom(*mode);
        m_modes.Add(copy);
    }
}

u16 CDevJ9::GetKey() const
{
    return m_model.modelKey;
}

std::string CDevJ9::GetReference() const
{
    return DevRefToString(m_model.reference);
}

void CDevJ9::CopyTextsFrom(const CDevBase& other, bool withName)
{
    CDevBase::CopyTextsFrom(other, withName);
    const auto* controller = dynamic_cast<const CDevJ9*>(&other);
    if (controller == nullptr)
    {
        return;
    }
    POSITION position = m_modes.GetHeadPosition();
    while (position != nullptr)
    {
        auto* mode = static_cast<CDevModeFonc*>(m_modes.GetNext(position));
        // A mode that the other controller lacks keeps the text it has.
        if (const CDevModeFonc* source =
                controller->GetModeById(static_cast<u16>(mode->GetId()), false))
        {
            mode->GetDisplayText().CopyText(source->GetDisplayText());
        }
    }
}

// Adding does not select the mode. The reference stays usable only until the mode list is
// replaced, as in CopyModesFrom.
CDevModeFonc& CDevJ9::AddMode(s32 id)
{
    auto* mode = new CDevModeFonc(id);
    m_modes.Add(mode);
    return *mode;
}

void CDevJ9::SelectMode(u16 id)
{
    // Starting from the pristine record keeps the changes of successive modes from adding up. It
    // also discards whatever was written directly into the live record, unless StorePristineModel
    // was called after that.
    m_model = m_pristineModel;
    // With modes 2, 3 and 4 in the list, id 0 becomes 4. Without modes it stays 0.
    if (id == 0 && !m_modes.IsEmpty())
    {
        id = static_cast<u16>(static_cast<const CDevModeFonc*>(m_modes.GetTail())->GetId());
    }
    // The id is kept even when no mode has it; the record then stays pristine, nothing is
    // registered and GetCurrentMode returns null.
    m_currentModeId = id;
    if (const CDevModeFonc* mode = GetModeById(id, false))
    {
        mode->ApplyTo(*this);
        // Registration comes after ApplyTo so that the registry receives the record with the
        // mode's changes in it.
        if (m_registerOnModeChange)
        {
            RegisterModel();
        }
    }
}

CDevModeFonc* CDevJ9::GetCurrentMode() const
{
    return GetModeById(m_currentModeId, false);
}

CDevModeFonc* CDevJ9::GetModeById(u16 id, bool check) const
{
    POSITION position = m_modes.GetHeadPosition();
    while (position != nullptr)
    {
        auto* mode = static_cast<CDevModeFonc*>(m_modes.GetNext(position));
        // A mode holds a 32-bit id but only its low 16 bits are compared, as the current mode id
        // is a u16: 0x10002 would match 2.
        if (static_cast<u16>(mode->GetId()) != id)
        {
            continue;
        }
        if (check)
        {
            POSITION fitted = GetHeadPosition();
            while (fitted != nullptr)
            {
                const auto* extension = dynamic_cast<const CDevExtension*>(GetNext(fitted));
                if (extension != nullptr && mode->IsExtensionForbidden(extension->GetReference()))
                {
                    // The first mode with the id decides; the search does not go on to a later one
                    // with the same id.
                    return nullptr;
                }
            }
        }
        return mode;
    }
    return nullptr;
}

// Takes the head of the list, whereas SelectMode(0) takes the tail: with modes 2, 3 and 4 this
// returns 2.
u16 CDevJ9::GetFirstModeId() const
{
    const auto* mode = static_cast<const CDevModeFonc*>(m_modes.GetHead());
    return mode != nullptr ? static_cast<u16>(mode->GetId()) : 0;
}

bool CDevJ9::RegisterModel()
{
    if (m_registry == nullptr)
    {
        return false;
    }
    // Only the low byte of the key selects the place in the registry, so model keys 0x0112 and
    // 0x0212 would both use 0x12 and replace each other.
    const u8 key = static_cast<u8>(m_model.modelKey & 0xFF);
    // Nothing registered under the key yet is no failure: the record is added all the same.
    m_registry->RemoveControllerModel(key);
    // The name must be written just before filing, because each mode selection restores the name
    // field from the pristine record.
    StoreNameInModel();
    return m_registry->AddControllerModel(key, m_model);
}

void CDevJ9::StoreNameInModel()
{
    const std::string& name = GetName();
    // Clearing the whole field first leaves no tail of a longer earlier name behind a shorter one.
    std::memset(m_model.name, 0, sizeof m_model.name);
    std::memcpy(m_model.name, name.data(), std::min(name.size(), sizeof m_model.name));
}

// Duplicates are not filtered: a reference added twice is counted twice by
// CountCompatibleExtensions and needs two removals.
void CDevJ9::AddCompatibleReference(std::string reference)
{
    m_compatible.push_back(std::move(reference));
}

void CDevJ9::RemoveCompatibleReference(const std::string& reference)
{
    const auto found = std::find(m_compatible.begin(), m_compatible.end(), reference);
    if (found != m_compatible.end())
    {
        m_compatible.erase(found);
    }
}

bool CDevJ9::IsExtensionReferenceCompatible(const CDevExtension* extension) const
{
    if (extension == nullptr)
    {
        return false;
    }
    return std::find(m_compatible.begin(), m_compatible.end(), extension->GetReference()) !=
           m_compatible.end();
}

CDevExtension* CDevJ9::GetExtensionAtPosition(s32 position) const
{
    POSITION cursor = GetHeadPosition();
    while (cursor != nullptr)
    {
        auto* extension = dynamic_cast<CDevExtension*>(GetNext(cursor));
        // Only the low byte of the stored position counts, so 0x0102 is found as position 2.
        if (extension != nullptr && (extension->GetPosition() & 0xFF) == position)
        {
            return extension;
        }
    }
    return nullptr;
}

CDevExtension* CDevJ9::GetExtensionBySlot(int slot) const
{
    switch (slot)
    {
    case 2:
        return GetExtensionPos1();
    case 3:
        return GetExtensionPos2();
    default:
        return nullptr;
    }
}

// Byte 0 is the major number and byte 1 the minor. CDevInstallCatalogue::AcceptControllers relies
// on this split: against slots of version 3.4, a controller with 3.5 is listed as extended and one
// with 4.0 as incompatible.
void CDevJ9::GetFirmwareVersion(u8& major, u8& minor) const
{
    major = m_model.firmwareVersion[0];
    minor = m_model.firmwareVersion[1];
}

// The index counts within the inputs or within the outputs, so it means nothing without the input
// flag. When no name matches, both output parameters keep their former values. An input hides an
// output of the same name.
const SConnectionEntry* CDevJ9::FindConnection(const std::string& name, u8& index,
                                               bool& input) const
{
    const int inputs = std::min<int>(m_model.inputCount, kModelMaxConnections);
    for (int i = 0; i < inputs; ++i)
    {
        if (DevFieldText(m_model.inputs[i].name) == name)
        {
            index = static_cast<u8>(i);
            input = true;
            return &m_model.inputs[i];
        }
    }
    const int outputs = std::min<int>(m_model.outputCount, kModelMaxConnections);
    for (int i = 0; i < outputs; ++i)
    {
        if (DevFieldText(m_model.outputs[i].name) == name)
        {
            index = static_cast<u8>(i);
            input = false;
            return &m_model.outputs[i];
        }
    }
    return nullptr;
}

// Appends without clearing the list first. An input that lists "S16" twice takes two places, so
// the next one starts two places later; an input without it takes none. Changing this order or
// count would shift the stored operand sources.
void CDevJ9::CollectS16Inputs(std::vector<std::string>& names) const
{
    const int inputs = std::min<int>(m_model.inputCount, kModelMaxConnections);
    for (int i = 0; i < inputs; ++i)
    {
        const SConnectionEntry& entry = m_model.inputs[i];
        // Once per "S16" among its types: the operand sources stored in blocks count places
        // in this list.
        names.insert(names.end(), static_cast<std::size_t>(CountType(entry, "S16")),
                     DevUpperCase(DevFieldText(entry.name)));
    }
}

bool CDevJ9::HasS16Input(u8& index) const
{
    const int inputs = std::min<int>(m_model.inputCount, kModelMaxConnections);
    for (int i = 0; i < inputs; ++i)
    {
        if (AcceptsType(m_model.inputs[i], "S16"))
        {
            index = static_cast<u8>(i);
            return true;
        }
    }
    // On failure the index is one past the last input, so callers must test the result before
    // using it as an array index.
    index = static_cast<u8>(inputs);
    return false;
}

bool CDevJ9::HasPwmOutput() const
{
    const int outputs = std::min<int>(m_model.outputCount, kModelMaxConnections);
    for (int i = 0; i < outputs; ++i)
    {
        if (AcceptsType(m_model.outputs[i], "PWM"))
        {
            return true;
        }
    }
    return false;
}

bool CDevJ9::Serialize(CBaseBuffer& stream)
{
    if (stream.IsStoring())
    {
        // The order and widths of these writes must match the reads below. Storing knows a single
        // record layout; the choice between layouts exists only for reading.
        stream.WriteU32(kTypeCode);
        stream.WriteU16(m_versionMajor);
        stream.WriteU16(m_versionMinor);
        DevWriteControllerRecord(stream, m_model);
        stream.WriteU32(m_currentModeId);
        // The count covers every member of the container, and reading rebuilds each one as a
        // CDevExtension, so a stored controller should hold nothing but extensions.
        stream.WriteU16(static_cast<u16>(GetCount()));
        POSITION position = GetHeadPosition();
        while (position != nullptr)
        {
            GetNext(position)->Serialize(stream);
        }
        return true;
    }
    u32 classCode = 0;
    stream.ReadU32(classCode);
    SetType(classCode);
    stream.ReadU16(m_versionMajor);
    stream.ReadU16(m_versionMinor);
    const u8 family = stream.GetFormatFamily();
    const u8 minor = stream.GetFormatMinor();
    const bool earlyPreviousGeneration = family == kFamilyPreviousGeneration && minor <= 10;
    // The order of the tests picks the layout. In the partner range, minor numbers up to 14 and
    // exactly 16 have readers of their own, while 15 or 17 falls through to the general reader.
    // The previous generation uses one reader for every minor number, and the current family
    // departs from the general reader only at 18.
    if (family == kFamilyPartnerRange && minor <= 14)
    {
        FctReadControllerN7A(stream, m_model);
    }
    else if (family == kFamilyPartnerRange && minor == 16)
    {
        FctReadControllerN7B(stream, m_model);
    }
    else if (family == kFamilyPreviousGeneration)
    {
        FctReadControllerJ8(stream, m_model);
    }
    else if (family == kFamilyCurrent && minor == 18)
    {
        FctReadController18(stream, m_model);
    }
    else
    {
        DevReadControllerRecord(stream, m_model);
    }
    // These files hold no mode id at this place. Reading one anyway would consume four bytes that
    // belong to the extension count and what follows it.
    if (earlyPreviousGeneration)
    {
        m_currentModeId = kPreviousGenerationMode;
    }
    else
    {
        u32 modeId = 0;
        stream.ReadU32(modeId);
        m_currentModeId = static_cast<u16>(modeId);
    }
    u16 extensionCount = 0;
    stream.ReadU16(extensionCount);
    for (u16 i = 0; i < extensionCount; ++i)
    {
        // The smart pointer keeps ownership while the extension is read, so a stream error raised
        // there does not leak it; the container takes over only once the record is complete.
        // Extensions already in the container are kept, so reading expects an empty controller.
        auto extension = std::make_unique<CDevExtension>();
        extension->Serialize(stream);
        Add(extension.release());
    }
    // This is the starting value that RebindToCatalogue may raise. The pristine record is not
    // touched by reading, so selecting a mode before the rebind would replace the model just read.
    m_librarySlots = m_model.librarySlotCount;
    return true;
}

bool CDevJ9::RebindToCatalogue(const CDevCatalogue& catalogue, IDevControllerChooser& chooser)
{
    auto* listed = dynamic_cast<CDevJ9*>(catalogue.FindDevice(GetReference(), kTypeCode));
    if (listed == nullptr)
    {
        IhmMessageBoxId(kTextControllerNotInCatalogue, MB_OK | MB_ICONWARNING);
        listed = chooser.ChooseController(catalogue);
    }
    if (listed == nullptr)
    {
        // The model stays as read, and so do the library slots.
        return false;
    }
    // Must be taken before SelectMode, which overwrites the live record with the catalogue's.
    const u8 slotsBefore = m_model.librarySlotCount;
    // The whole record is taken, key and reference included, so after the mode selection below a
    // controller picked by the user also lends this one its identity.
    m_pristineModel = listed->m_pristineModel;
    m_hasClock = listed->m_hasClock;
    m_hasFrontPanel = listed->m_hasFrontPanel;
    // The base version is enough here: the override would also update the texts of modes that
    // CopyModesFrom is about to delete.
    CDevBase::CopyTextsFrom(*listed, true);
    m_compatible = listed->m_compatible;
    CopyModesFrom(*listed);
    m_registry = listed->m_registry;
    // When the catalogue's controller lacks the mode, the live record stays as read although the
    // pristine one is new. The slot count then has not changed, so the library slots stay too, and
    // the result is still true.
    if (listed->GetModeById(m_currentModeId, false) != nullptr)
    {
        SelectMode(m_currentModeId);
    }
    // Only growth is passed on: a model read with 4 slots that now has 6 raises the library slots
    // by 2, from 4 to 6 after a plain read. A smaller count leaves them as they are.
    if (m_model.librarySlotCount > slotsBefore)
    {
        m_librarySlots += static_cast<u32>(m_model.librarySlotCount - slotsBefore);
    }
    return true;
}

int CDevJ9::CountCompatibleExtensions(const CDevCatalogue& catalogue) const
{
    return static_cast<int>(std::count_if(
        m_compatible.begin(), m_compatible.end(),
        [&catalogue](const std::string& reference)
        { return catalogue.FindDevice(reference, CDevExtension::kTypeCode) != nullptr; }));
}

// Positions are not compared, so extensions A and B match a container holding B and A. An
// extension at position 3 is not looked at.
bool CDevJ9::HasSameExtensions(const CBaseGestObjet& extensions) const
{
    const CDevExtension* fitted[] = {GetExtensionPos1(), GetExtensionPos2()};
    u32 count = 0;
    for (const CDevExtension* extension : fitted)
    {
        if (extension == nullptr)
        {
            continue;
        }
        ++count;
        bool found = false;
        POSITION position = extensions.GetHeadPosition();
        while (!found && position != nullptr)
        {
            const auto* other = dynamic_cast<const CDevExtension*>(extensions.GetNext(position));
            found = other != nullptr && other->GetReference() == extension->GetReference();
        }
        if (!found)
        {
            return false;
        }
    }
    // Catches a container with more members than are fitted: A alone against A and B gives 1
    // against 2, hence false.
    return count == extensions.GetCount();
}

namespace
{

constexpr unsigned kTextBaseCycle = 36032;
constexpr unsigned kTextWatchdog = 34318;
constexpr unsigned kTextInputFilter = 36287;
constexpr unsigned kTextFastFilter = 38171;
constexpr unsigned kTextSlowFilter = 38170;
constexpr unsigned kTextPwmFrequency = 36204;
constexpr unsigned kTextDateFormat = 36052;
constexpr unsigned kTextZone = 38182;
constexpr unsigned kTextToSummer = 38215;
constexpr unsigned kTextToWinter = 38216;
constexpr unsigned kTextJanuary = 38062;
constexpr unsigned kTextFirstSunday = 38173;
constexpr std::array<unsigned, 3> kWatchdogTexts = {38212, 38213, 38214};
// The stored setting is the index into this table, from 0 for "1806.37 Hz" to 5 for "14.11 Hz";
// reordering it would change what existing settings print.
constexpr std::array<const char*, 6> kPwmFrequencies = {"1806.37 Hz", "451.59 Hz", "225.80 Hz",
                                                        "112.90 Hz",  "56.45 Hz",  "14.11 Hz"};
constexpr std::array<const char*, 3> kDateFormats = {"dd/mm/yyyy", "mm/dd/yyyy", "yyyy/mm/dd"};

std::string Label(unsigned id)
{
    return IhmLoadString(id) + " : ";
}

/// The text of a value among `count` numbered texts from `first`; empty outside them.
std::string NumberedText(unsigned first, unsigned value, unsigned count)
{
    return value < count ? IhmLoadString(first + value) : std::string();
}

// Months count from 1 and rely on twelve consecutive text numbers: month 3 gives 38062 + 2 =
// 38064. Month 0 or 13 gives an empty string.
std::string MonthName(u8 month)
{
    return month >= 1 ? NumberedText(kTextJanuary, month - 1u, 12) : std::string();
}

// Follows the same scheme with five texts: value 5 gives 38173 + 4 = 38177, and 0 or 6 an empty
// string.
std::string SundayName(u8 sunday)
{
    return sunday >= 1 ? NumberedText(kTextFirstSunday, sunday - 1u, 5) : std::string();
}

/// The text of the zone whose rules the change dates are.
unsigned ZoneText(const std::array<u8, 6>& summer)
{
    // Bytes 2 and 3 are the month and Sunday of the change to summer time, bytes 4 and 5 those of
    // the change to winter time. A negative result means that no listed zone has these rules.
    const int zone = DevFindSummerTimeZone(summer[2], summer[3], summer[4], summer[5]);
    return zone < 0 ? kDevOtherZoneText : DevSummerTimeZones()[zone].textId;
}

} // namespace

std::string CDevJ9::BuildParameterText(int part, const SDevProgramSettings* settings) const
{
    if (settings == nullptr)
    {
        return {};
    }
    std::string text;
    if (part == 0 || part == 1)
    {
        // Factor and base cycle are printed as a product and not multiplied out.
        text += Label(kTextBaseCycle) + std::to_string(settings->cycleFactor) + " x " +
                std::to_string(m_model.baseCycleMs) + " ms\n";
        const u8 watchdog = settings->watchdogAction;
        // An unknown watchdog or filter value leaves its label with nothing after it, whereas an
        // unknown PWM value prints "ERROR".
        text += Label(kTextWatchdog) +
                (watchdog < kWatchdogTexts.size() ? IhmLoadString(kWatchdogTexts[watchdog])
                                                  : std::string()) +
                "\n";
        text += Label(kTextInputFilter) +
                (settings->inputFilter == 1   ? IhmLoadString(kTextFastFilter)
                 : settings->inputFilter == 2 ? IhmLoadString(kTextSlowFilter)
                                              : std::string()) +
                "\n";
        if (HasPwmOutput())
        {
            const u8 pwm = settings->pwmFrequency;
            // This line ends without a newline, unlike the ones before it, so the cycle group ends
            // in a newline only when there is no PWM output.
            text += Label(kTextPwmFrequency) +
                    (pwm < kPwmFrequencies.size() ? kPwmFrequencies[pwm] : "ERROR");
        }
    }
    if (part == 0)
    {
        text += '\n';
    }
    if (part == 0 || part == 2)
    {
        const u8 format = settings->dateFormat;
        // The leading newline is part of the date group, so part 2 printed alone starts with an
        // empty line. In part 0 it follows the separator added above, which puts one blank line
        // after a PWM line and two when that line is absent.
        text += "\n" + Label(kTextDateFormat) +
                (format < kDateFormats.size() ? kDateFormats[format] : "");
    }
    if (part == 0)
    {
        text += '\n';
    }
    // Without a clock, part 3 yields an empty string and part 0 ends after the date format and its
    // newline.
    if ((part == 0 || part == 3) && m_hasClock)
    {
        const std::array<u8, 6>& summer = settings->summerTime;
        text += Label(kTextZone) + IhmLoadString(ZoneText(summer)) + "\n";
        text += Label(kTextToSummer) + MonthName(summer[2]) + ", " + SundayName(summer[3]) + "\n";
        text += Label(kTextToWinter) + MonthName(summer[4]) + ", " + SundayName(summer[5]);
    }
    return text;
}
