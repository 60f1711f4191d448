/*
 * Loads the device catalogue and its texts under the control of Load: the old contents are
 * cleared, the device file is read, then the text file for the language, and last the model
 * records go to the registry. One parser serves both files, so each is closed before the next is
 * opened. Read errors travel as exceptions up to Load, which shows them and keeps the error kind
 * in the parser. The lookups afterwards walk the same device list in file order.
 */
#include "dev/CDevCatalogue.h"

#include "app/IhmFolders.h"
#include "app/IhmMessages.h"
#include "base/CBaseFileException.h"
#include "dev/CDevCatalogueReader.h"
#include "dev/CDevExtension.h"
#include "dev/CDevExtensionKinds.h"
#include "dev/CDevGroupe.h"
#include "dev/CDevJ9.h"
#include "dev/CDevTextCatalogueReader.h"
#include "dev/DevFiles.h"
#include "dev/IDevIdentity.h"
#include "dev/IDevModelRegistry.h"
#include "platform/PathNames.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace
{

constexpr unsigned kTextFileAccess = 37095;
constexpr unsigned kTextMissingTexts = 37214;
constexpr unsigned kErrorBox = MB_OK | MB_ICONERROR;

std::string TextCatalogueName(unsigned language)
{
    return "J9Txtctl_" + std::to_string(language) + ".tj9";
}

} // namespace

CDevCatalogue::CDevCatalogue()
{
    SetOwnsObjects(true);
}

CDevCatalogue::~CDevCatalogue() = default;

std::string CDevCatalogue::InstalledCataloguePath()
{
    std::string folder;
    IhmAppendCatalogueDir(folder);
    return folder + kCatalogueFileName;
}

std::string CDevCatalogue::TextCataloguePath(const std::string& cataloguePath) const
{
    const std::string folder = FolderPart(cataloguePath);
    // With language 4 the tries are J9Txtctl_4.tj9, then _1 (English), then _0 (French). The
    // existence test is made on the resolved path, but the caller gets the unresolved one.
    for (const unsigned language : {m_language, kEnglish, kFrench})
    {
        const std::string path = folder + TextCatalogueName(language);
        if (FileExists(DevResolveInstalledFile(path)))
        {
            return path;
        }
    }
    // None is there: the wanted language's own name goes back, so that opening it fails and the
    // message names that file.
    return folder + TextCatalogueName(m_language);
}

void CDevCatalogue::Clear()
{
    DeleteAll();
    m_categories.DeleteAll();
}

bool CDevCatalogue::Load(const std::string& path, bool registerModels)
{
    m_registering = registerModels;
    m_readFailed = false;
    const std::string cataloguePath = path.empty() ? InstalledCataloguePath() : path;
    // The old devices go before anything is read, so pointers into the catalogue do not outlive a
    // Load, even a failed one.
    Clear();
    if (registerModels)
    {
        // The kinds of extension come with the catalogue that the program runs on.
        CDevExtensionKinds::Installed().Load(FolderPart(cataloguePath) +
                                             CDevExtensionKinds::kFileName);
    }
    bool loaded = false;
    try
    {
        loaded = LoadCatalogue(cataloguePath);
        Close();
        if (loaded)
        {
            // Texts come second because they are checked against the devices, and before
            // registration because RegisterModels copies the display names into the records.
            loaded = LoadTexts(TextCataloguePath(cataloguePath));
            Close();
        }
        if (loaded && registerModels)
        {
            RegisterModels();
        }
    }
    catch (const CBaseCatalogException& error)
    {
        IhmMessageBox(error.GetMessage(), kErrorBox);
        m_parser.SetLastErrorKind(error.GetKind());
        loaded = false;
    }
    catch (const CBaseFileException& error)
    {
        IhmMessageBox(error.what(), kErrorBox);
        // This failure carries no catalogue error kind, so -1 is recorded; m_readFailed sets it
        // apart from a catalogue that was read and found bad.
        m_parser.SetLastErrorKind(-1);
        m_readFailed = true;
        loaded = false;
    }
    catch (const CBaseException& error)
    {
        IhmMessageBox(error.what(), kErrorBox);
        m_parser.SetLastErrorKind(static_cast<int>(error.GetCode()));
        loaded = false;
    }
    catch (...)
    {
        m_parser.SetLastErrorKind(-1);
        IhmMessageBoxFormat(kTextFileAccess, cataloguePath.c_str(), kErrorBox);
        loaded = false;
    }
    // Also reached after an exception, which skips the calls above and may leave a file open.
    // Close therefore has to bear being called with nothing open.
    Close();
    return loaded;
}

bool CDevCatalogue::OpenFile(const std::string& path)
{
    std::error_code error;
    if (m_parser.Open(path, &error))
    {
        return true;
    }
    // A missing file is a delivery without it; any other failure says nothing of the file.
    m_readFailed = error != std::errc::no_such_file_or_directory;
    IhmMessageBoxFormat(kTextFileAccess, path.c_str(), kErrorBox);
    return false;
}

bool CDevCatalogue::LoadCatalogue(const std::string& path)
{
    if (!OpenFile(path))
    {
        return false;
    }
    u16 major = 0;
    u16 minor = 0;
    m_parser.ReadHeader(&major, &minor);
    m_parser.SetVersion(major, minor);
    // Only major version 0 is understood: 0.7 is read on, 1.0 is refused.
    if (major != 0)
    {
        m_parser.ThrowCatalogueVersion();
    }
    CDevCatalogueReader(*this).Read();
    return true;
}

bool CDevCatalogue::LoadTexts(const std::string& path)
{
    if (!OpenFile(path))
    {
        return false;
    }
    CDevTextCatalogueReader(*this).Read();
    std::string missing;
    POSITION position = GetHeadPosition();
    // The walk goes on past the first gap, so that one message names all the devices concerned.
    while (position != nullptr)
    {
        const auto* device = static_cast<const CDevBase*>(GetNext(position));
        if (device->HasMissingTexts())
        {
            missing += device->GetReference() + " ";
        }
    }
    if (!missing.empty())
    {
        IhmMessageBoxFormat(kTextMissingTexts, missing.c_str(), kErrorBox);
        return false;
    }
    return true;
}

void CDevCatalogue::Close()
{
    m_parser.Close();
}

// Stops with an exception at the first refused record; those added before it stay registered,
// since nothing here takes them back.
void CDevCatalogue::RegisterModels()
{
    const auto registered = std::make_unique<SModeleControleur>();
    POSITION position = GetHeadPosition();
    while (position != nullptr)
    {
        CBaseObjet* device = GetNext(position);
        if (auto* controller = dynamic_cast<CDevJ9*>(device))
        {
            // From now on a mode selected on the controller registers its record again; a
            // catalogue loaded without registration (a trial load) never touches the library.
            controller->SetModelRegistry(m_registry);
            const u8 key = static_cast<u8>(controller->GetKey() & 0xFF);
            // The record carries its display name into the library, as a mode change does.
            controller->StoreNameInModel();
            // A key that the library already holds counts as done, so a second registering Load
            // leaves the controller record there as it is. Extensions have no such test and are
            // added each time.
            if (m_registry != nullptr && m_registry->GetControllerModel(key, *registered))
            {
                continue;
            }
            if (m_registry == nullptr ||
                !m_registry->AddControllerModel(key, controller->GetModel()))
            {
                m_parser.ThrowError(CBaseCatalogException::CATALOGUE_ERR_CONTROLEUR,
                                    controller->GetReference(), {});
            }
        }
        else if (auto* extension = dynamic_cast<CDevExtension*>(device))
        {
            SModeleExtension& model = extension->GetModel();
            const std::string& name = extension->GetName();
            // Zeroed first so that no bytes of a longer earlier name remain behind a shorter one;
            // a name longer than the field is cut.
            std::memset(model.name, 0, sizeof model.name);
            std::memcpy(model.name, name.data(), std::min(name.size(), sizeof model.name));
            const u8 key = static_cast<u8>(model.positionCode & 0xFF);
            if (m_registry == nullptr || !m_registry->AddExtensionModel(key, model))
            {
                m_parser.ThrowError(CBaseCatalogException::CATALOGUE_ERR_CONTROLEUR,
                                    extension->GetReference(), {});
            }
        }
    }
}

CDevBase* CDevCatalogue::FindDevice(const std::string& reference, TYPE_OBJET classCode) const
{
    POSITION position = GetHeadPosition();
    while (position != nullptr)
    {
        auto* device = static_cast<CDevBase*>(GetNext(position));
        // Class code 0 takes a device of any kind, so a reference shared by a controller and an
        // extension gives whichever was read first.
        if (device->GetReference() == reference &&
            (classCode == 0 || device->GetType() == classCode))
        {
            return device;
        }
    }
    return nullptr;
}

CDevBase* CDevCatalogue::FindByReference(const IDevIdentity& identity, int part) const
{
    constexpr int kControllerPart = 0;
    constexpr int kFirstExtensionPart = 2;
    constexpr int kSecondExtensionPart = 3;
    if (part != kControllerPart && part != kFirstExtensionPart && part != kSecondExtensionPart)
    {
        return nullptr;
    }
    const std::string reference = identity.GetReference(part);
    if (reference.empty())
    {
        return nullptr;
    }
    if (part != kControllerPart)
    {
        return FindDevice(reference, CDevExtension::kTypeCode);
    }
    auto* controller = static_cast<CDevJ9*>(FindDevice(reference, CDevJ9::kTypeCode));
    if (controller != nullptr)
    {
        // This changes the catalogue's own device, not a copy: whoever holds a pointer to the same
        // controller sees the new mode.
        controller->SelectMode(identity.GetModeId());
    }
    return controller;
}

CDevGroupe* CDevCatalogue::FindCategory(int number) const
{
    POSITION position = m_categories.GetHeadPosition();
    while (position != nullptr)
    {
        auto* category = static_cast<CDevGroupe*>(m_categories.GetNext(position));
        if (category->GetNumber() == number)
        {
            return category;
        }
    }
    return nullptr;
}

CDevGroupe& CDevCatalogue::AddCategory(int number)
{
    // The list owns the category from Add on; the reference given back is good until Clear.
    auto* category = new CDevGroupe(number);
    m_categories.Add(category);
    return *category;
}

void CDevCatalogue::PropagateToEquivalents(const CDevBase& primary,
                                           const std::vector<CDevBase*>& group, bool texts)
{
    for (CDevBase* device : group)
    {
        // The group may contain the primary itself, which must not be copied onto itself.
        if (device == &primary)
        {
            continue;
        }
        if (texts)
        {
            device->CopyTextsFrom(primary, false);
            continue;
        }
        device->CopyModelFrom(primary);
        if (auto* controller = dynamic_cast<CDevJ9*>(device))
        {
            // The primary is skipped above, so its own default mode has to be selected by the
            // caller, as ReadController does.
            controller->SelectMode(0);
        }
    }
}
