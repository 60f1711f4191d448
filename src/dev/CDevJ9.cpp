#include "dev/CDevJ9.h"

#include "dev/CDevExtension.h"
#include "dev/CDevModeFonc.h"
#include "dev/DevReference.h"
#include "dev/DevText.h"
#include "dev/IDevModelRegistry.h"

#include <algorithm>
#include <cstring>

namespace
{

bool AcceptsType(const SConnectionEntry& entry, std::string_view type)
{
    const int count = std::min<int>(entry.typeCount, kConnectionMaxTypes);
    for (int i = 0; i < count; ++i)
    {
        if (std::string_view(entry.typeNames[i], strnlen(entry.typeNames[i], 32)) == type)
        {
            return true;
        }
    }
    return false;
}

std::string EntryName(const SConnectionEntry& entry)
{
    return std::string(entry.name, strnlen(entry.name, sizeof entry.name));
}

template <typename Field>
void CopyField(SModeleControleur& target, const SModeleControleur& source, Field field)
{
    std::memcpy(&(target.*field), &(source.*field), sizeof(target.*field));
}

} // namespace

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
    m_pristineModel.modelKey = controller->m_model.modelKey;
    std::memcpy(m_model.reference, controller->m_model.reference, sizeof m_model.reference);
    std::memcpy(m_pristineModel.reference, controller->m_model.reference,
                sizeof m_pristineModel.reference);
    m_currentModeId = controller->m_currentModeId;
    CopyModelFrom(*controller);
    DevCopyExtensions(controller, this);
    m_registry = controller->m_registry;
    SelectMode(m_currentModeId);
}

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
    m_modes.DeleteAll();
    POSITION position = controller->m_modes.GetHeadPosition();
    while (position != nullptr)
    {
        const auto* mode = static_cast<const CDevModeFonc*>(controller->m_modes.GetNext(position));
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
        if (const CDevModeFonc* source =
                controller->GetModeById(static_cast<u16>(mode->GetId()), false))
        {
            mode->GetDisplayText().CopyText(source->GetDisplayText());
        }
    }
}

CDevModeFonc& CDevJ9::AddMode(s32 id)
{
    auto* mode = new CDevModeFonc(id);
    m_modes.Add(mode);
    return *mode;
}

void CDevJ9::SelectMode(u16 id)
{
    m_model = m_pristineModel;
    if (id == 0 && !m_modes.IsEmpty())
    {
        id = static_cast<u16>(static_cast<const CDevModeFonc*>(m_modes.GetTail())->GetId());
    }
    m_currentModeId = id;
    if (const CDevModeFonc* mode = GetModeById(id, false))
    {
        mode->ApplyTo(*this);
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
                    return nullptr;
                }
            }
        }
        return mode;
    }
    return nullptr;
}

u16 CDevJ9::GetFirstModeId() const
{
    const auto* mode = static_cast<const CDevModeFonc*>(m_modes.GetHead());
    return mode != nullptr ? static_cast<u16>(mode->GetId()) : 0;
}

void CDevJ9::RegisterModel()
{
    if (m_registry == nullptr)
    {
        return;
    }
    const u8 key = static_cast<u8>(m_model.modelKey & 0xFF);
    if (!m_registry->RemoveControllerModel(key))
    {
        return;
    }
    StoreNameInModel();
    m_registry->AddControllerModel(key, m_model);
}

void CDevJ9::StoreNameInModel()
{
    const std::string& name = GetName();
    std::memset(m_model.name, 0, sizeof m_model.name);
    std::memcpy(m_model.name, name.data(), std::min(name.size(), sizeof m_model.name));
}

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

void CDevJ9::GetFirmwareVersion(u8& major, u8& minor) const
{
    major = m_model.firmwareVersion[0];
    minor = m_model.firmwareVersion[1];
}

const SConnectionEntry* CDevJ9::FindConnection(const std::string& name, u8& index,
                                               bool& input) const
{
    const int inputs = std::min<int>(m_model.inputCount, kModelMaxConnections);
    for (int i = 0; i < inputs; ++i)
    {
        if (EntryName(m_model.inputs[i]) == name)
        {
            index = static_cast<u8>(i);
            input = true;
            return &m_model.inputs[i];
        }
    }
    const int outputs = std::min<int>(m_model.outputCount, kModelMaxConnections);
    for (int i = 0; i < outputs; ++i)
    {
        if (EntryName(m_model.outputs[i]) == name)
        {
            index = static_cast<u8>(i);
            input = false;
            return &m_model.outputs[i];
        }
    }
    return nullptr;
}

void CDevJ9::CollectS16Inputs(std::vector<std::string>& names) const
{
    const int inputs = std::min<int>(m_model.inputCount, kModelMaxConnections);
    for (int i = 0; i < inputs; ++i)
    {
        const SConnectionEntry& entry = m_model.inputs[i];
        const int count = std::min<int>(entry.typeCount, kConnectionMaxTypes);
        for (int t = 0; t < count; ++t)
        {
            if (std::string_view(entry.typeNames[t], strnlen(entry.typeNames[t], 32)) == "S16")
            {
                names.push_back(DevUpperCase(EntryName(entry)));
            }
        }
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
