/*
 * Wraps one loadable block library behind typed calls. A caller normally starts at CreateFromFile,
 * which loads the file, reads its identity and prepares it, or unloads it again and gives null.
 * Nearly each operation fills an SCall, passes it through Send to the library's single control
 * entry and lets Conclude turn the result into a bool and, on failure, a message. Reading the
 * description sets the block number on which the binary file names, the registration and the check
 * of performance records depend, so it must come before them. Unloading runs the other way: the
 * library frees its resources while its code is still mapped, and then the pointers into it are
 * cleared.
 */
#include "dll/CDllMetier.h"

#include "app/CAppLanguage.h"
#include "app/IhmMessages.h"
#include "dll/CDllDC41.h"
#include "dll/CDllDC44.h"
#include "dll/CDllElfExports.h"
#include "platform/DynamicLibrary.h"
#include "platform/FolderScan.h"
#include "platform/PathNames.h"

#include <cstdio>
#include <cstring>
#include <limits>

namespace
{
constexpr unsigned kTextLoadFailed = 37001;     ///< "Erreur lors du chargement de la DLL %s"
constexpr unsigned kTextMissingEntryOf = 37078; ///< "Module %s : %s."
constexpr unsigned kTextMissingEntry = 37076;   ///< "Erreur module fonction métier inconnu"
constexpr unsigned kTextLibraryFailed = 37162;  ///< "Erreur lors du chargement de la fonction..."
constexpr unsigned kTextNoTexts = 37650;        ///< "Les textes de cette fonction n'ont pas..."
constexpr unsigned kTextNoPictures = 37651;     ///< "Les images de cette fonction n'ont pas..."

constexpr const char* kControlEntryName = "J9DC1A_METIER";
constexpr const char* kSimulationEntryName = "J9DC1A_SIMU";

/// What Send answers when the control entry is not bound (already reported).
constexpr int kResultNotBound = -1;
/// A record of the library that does not hold together (a count beyond its table, a record of
/// another block): reported as a failure of the library.
constexpr int kResultBadRecord = -2;
/// GetModel without a buffer is reported as this result.
constexpr int kResultNoModelBuffer = 2;

/// The binary name of a library number and target.
std::string BinaryName(u16 number, u32 target)
{
    // Sized for the longest name: 6 letters and digits, a 5-digit number, '_', up to 10 digits of
    // target, ".bj9" and the terminator make 27 bytes.
    char name[40];
    std::snprintf(name, sizeof name, CDllMetier::kBinaryNameFormat, static_cast<unsigned>(number),
                  static_cast<unsigned>(target));
    return name;
}

/// The target of a binary name of that library: "J9DC1A%05u_" with the number, decimal
/// digits, ".bj9", without regard to case. Nothing for any other name.
bool ParseBinaryTarget(const std::string& name, u16 number, u32& target)
{
    // The number is padded to five digits, so the part before the target is 12 characters for any
    // u16: number 7 gives "J9DC1A00007_".
    const std::string prefix = BinaryName(number, 0).substr(0, 12); // "J9DC1A%05u_"
    const std::string extension = ".bj9";
    // Using <= rather than < demands at least one character between prefix and extension, so
    // "J9DC1A00007_.bj9" is refused and the substr calls below stay in range.
    if (name.size() <= prefix.size() + extension.size() ||
        !MatchesWildcard(prefix, name.substr(0, prefix.size())) ||
        !MatchesWildcard(extension, name.substr(name.size() - extension.size())))
        return false;
    const std::string digits =
        name.substr(prefix.size(), name.size() - prefix.size() - extension.size());
    // The 64-bit accumulator lets the range test run after each digit without wrapping: "412"
    // builds 4, 41, 412, while "4294967296" is refused at its last digit. The caller's target is
    // left untouched on refusal.
    unsigned long long value = 0;
    for (char c : digits)
    {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + static_cast<unsigned>(c - '0');
        if (value > std::numeric_limits<u32>::max())
            return false;
    }
    target = static_cast<u32>(value);
    return true;
}

} // namespace

CDllMetier::~CDllMetier()
{
    // A bound control entry means the library is still loaded and holds resources. Unload clears
    // the pointer, so a library already unloaded is not told twice. The logic model registration
    // is withdrawn by Unload, not here.
    if (m_controlEntry != nullptr)
        Release();
}

std::unique_ptr<CDllMetier> CDllMetier::CreateFromFile(const std::string& path, bool registerModel,
                                                       bool* unreadable)
{
    if (unreadable != nullptr)
        *unreadable = false;
    // A path with another extension gives null without a message and with `unreadable` left false.
    if (!MatchesWildcard(kLibraryExtension, ExtensionPart(path)))
        return nullptr;
    auto library = std::make_unique<CDllMetier>();
    SVersionDll version{};
    // The order matters: Init and Prepare call through the entry that Load binds, and the first
    // failure stops the chain.
    if (!library->Load(path) || !library->Init(&version) || !library->Prepare(registerModel))
    {
        // Read now, because the wrapper that holds the flag is destroyed on return.
        if (unreadable != nullptr)
            *unreadable = library->m_unreadable;
        // Undoes whatever the chain reached, including a description registered before a later
        // step of Prepare failed.
        library->Unload();
        return nullptr;
    }
    return library;
}

bool CDllMetier::CheckFileBeforeLoading(const std::string& path)
{
    const std::string file = DynamicLibrary::ResolvePath(path);
    if (!FileExists(file))
        return true; // the load reports the missing file
    const CDllElfExports exports = CDllElfExports::Read(file);
    // Both refusals below show the same message; this flag alone lets the caller tell a file that
    // could not be read from one that is not a shared object.
    m_unreadable = exports.GetStatus() == CDllElfExports::Status::Unreadable;
    if (m_unreadable || exports.GetStatus() == CDllElfExports::Status::NotSharedObject)
    {
        if (GetReportErrors())
            IhmMessageBoxFormat(kTextLoadFailed, path.c_str(), MB_OK);
        return false;
    }
    if (!exports.MayExport(kControlEntryName))
    {
        if (GetReportErrors())
            IhmMessageBoxFormat2(kTextMissingEntryOf, path.c_str(),
                                 IhmLoadString(kTextMissingEntry).c_str(), MB_ICONERROR);
        return false;
    }
    if (!exports.MayExport(kSimulationEntryName))
    {
        if (GetReportErrors())
            IhmMessageBoxFormat(kTextLibraryFailed, path.c_str(), MB_ICONWARNING);
        return false;
    }
    return true;
}

bool CDllMetier::Load(const std::string& path)
{
    // The checks short-circuit, so a file refused by its exports is not loaded and the control
    // entry stays unbound.
    return CheckFileBeforeLoading(path) && LoadModule(path) &&
           BindEntry(m_controlEntry, kControlEntryName, kTextMissingEntry);
}

void CDllMetier::Unload()
{
    // Must precede the base Unload, since it calls into the library's code. It runs for any bound
    // entry, even when initialisation failed.
    if (m_controlEntry != nullptr)
        Release();
    if (m_registered)
    {
        // The logic model library may already be gone at the end of a run.
        if (g_DllModLog.IsLoaded())
            g_DllModLog.RemoveLogicModel(m_number);
        // Cleared even if the logic model library was already gone, so a second Unload does not
        // withdraw the number again.
        m_registered = false;
    }
    CDllBase::Unload();
    // Both entries point into the module just freed; a null control entry makes later calls end in
    // the missing-entry report instead of a jump into unmapped code.
    m_controlEntry = nullptr;
    m_simulationEntry = nullptr;
    m_pictures = {};
}

bool CDllMetier::Init(SVersionDll* version)
{
    SCall call;
    call.version = version;
    call.withSimulator = true;
    if (!Conclude(Send(METIER_VERSION, call)))
        return false;
    SetVersion(version);
    return true;
}

void CDllMetier::GetVersionText(std::string& out) const
{
    CDllBase::GetVersionText(out);
    out += " (" + std::to_string(m_modelVersion[0]) + "." + std::to_string(m_modelVersion[1]) +
           "." + std::to_string(m_modelVersion[2]) + ")";
}

int CDllMetier::ReportError(int result, unsigned /*additionalTextId*/)
{
    // With reporting off the result is 0 and no box is shown; callers here still fail through
    // Conclude's FALSE.
    if (!GetReportErrors())
        return 0;
    std::string message = IhmFormat(kTextLibraryFailed, {GetPath()});
    if (result == METIER_ERR_TEXTES)
        message += "\n" + IhmLoadString(kTextNoTexts);
    else if (result == METIER_ERR_BITMAPS)
        message += "\n" + IhmLoadString(kTextNoPictures);
    return IhmMessageBox(message, MB_ICONWARNING);
}

bool CDllMetier::Prepare(bool registerModel)
{
    if (!InitLibrary())
        return false;
    // Kept on the heap because the record is large: its version bytes alone lie beyond offset
    // 126,000.
    const auto model = std::make_unique<SModeleLogique>(); // value-initialised: all zero
    // The description is registered before the pictures are loaded, so a failure from here on
    // leaves it registered until Unload.
    if (!GetModel(registerModel, model.get()) || !LoadBitmaps())
        return false;
    // The check before loading only says that the file may export this name; this lookup in the
    // loaded module decides.
    m_simulationEntry = reinterpret_cast<MetierSimulationEntry>(
        DynamicLibrary::FindSymbol(GetModule(), kSimulationEntryName));
    if (m_simulationEntry == nullptr)
    {
        if (GetReportErrors())
            IhmMessageBoxFormat(kTextLibraryFailed, GetPath().c_str(), MB_ICONWARNING);
        return false;
    }
    return true;
}

bool CDllMetier::InitLibrary()
{
    SInitMetier init{static_cast<u32>(g_AppLanguage.GetUiLanguage()), 0, 0};
    SCall call;
    call.init = &init;
    call.withSimulator = true;
    return Conclude(Send(METIER_INIT, call));
}

bool CDllMetier::GetModel(bool registerModel, SModeleLogique* buffer)
{
    // Tested ahead of the buffer so that an unbound entry is reported as such and not as a missing
    // buffer.
    if (!CheckEntry(reinterpret_cast<const void*>(m_controlEntry), kTextMissingEntry))
        return false;
    if (buffer == nullptr)
        return Conclude(kResultNoModelBuffer);
    SCall call;
    call.model = buffer;
    call.withSimulator = true;
    if (!Conclude(Send(METIER_LIT_MODELE, call)))
        return false;
    // Checked before any field is kept or registered, so a record with counts beyond its tables
    // changes nothing in this object.
    if (!HasValidCounts(*buffer))
        return Conclude(kResultBadRecord);

    m_number = buffer->type;
    // The length is bounded by the field, as a name filling it entirely may have no terminator.
    m_name.assign(buffer->name, strnlen(buffer->name, sizeof buffer->name));
    // The second and third bytes are swapped into display order: stored bytes 2, 5, 1 are kept as
    // {2, 1, 5} and shown as "(2.1.5)".
    m_modelVersion = {buffer->libraryVersion[0], buffer->libraryVersion[2],
                      buffer->libraryVersion[1]};
    // Reading the description again refreshes the number, name and version but does not register
    // it twice. A refused registration returns FALSE without a message from here.
    if (registerModel && !m_registered)
    {
        if (!g_DllModLog.AddLogicModel(m_number, buffer))
            return false;
        m_registered = true;
    }
    return true;
}

bool CDllMetier::GetFunction(u8 index, SFonctionMetier* buffer)
{
    // Cleared first so that no values of an earlier record survive when the library supplies none.
    if (buffer != nullptr)
        *buffer = SFonctionMetier{};
    SCall call;
    call.recordIndex = index;
    call.function = buffer;
    call.withSimulator = true;
    const int result = Send(METIER_LIT_FONCTION, call);
    // Taken out before Conclude because a missing category is an ordinary answer, for instance
    // when a caller tries indexes in turn.
    if (result == METIER_ERR_INDEX)
        return false;
    if (!Conclude(result))
        return false;
    // The record prices the library's own block: one keyed to another block would reprice it.
    if (buffer != nullptr && static_cast<u16>(buffer->key) != m_number)
        return Conclude(kResultBadRecord);
    return true;
}

bool CDllMetier::GetParameterDescription(SDescParamMetier* buffer)
{
    SCall call;
    call.parameterDescription = buffer;
    if (!Conclude(Send(METIER_LIT_DESC_PARAMETRES, call)))
        return false;
    // A null buffer passes unchecked. Otherwise bad counts fall through to Conclude, which reports
    // them and yields FALSE.
    return buffer == nullptr || HasValidCounts(*buffer) || Conclude(kResultBadRecord);
}

bool CDllMetier::CreateParameterPage(SParamPageList* record)
{
    SCall call;
    call.pages = record;
    return Conclude(Send(METIER_CREE_PAGE, call));
}

bool CDllMetier::GetParameters(FCTMET_DES_PARAM* record)
{
    SCall call;
    call.parameters = record;
    return Conclude(Send(METIER_LIT_PARAMETRES, call));
}

bool CDllMetier::SetParameters(FCTMET_DES_PARAM* record)
{
    SCall call;
    call.parameters = record;
    return Conclude(Send(METIER_ECRIT_PARAMETRES, call));
}

bool CDllMetier::LoadBitmaps()
{
    SCall call;
    // The library writes straight into the member table, which must therefore keep the size and
    // layout it expects.
    call.pictures = m_pictures.data();
    return Conclude(Send(METIER_LIT_BITMAPS, call));
}

bool CDllMetier::Release()
{
    SCall call;
    call.withSimulator = true;
    const int result = Send(METIER_LIBERE, call);
    // The library has freed its pictures: their handles must not be used again.
    m_pictures = {};
    return Conclude(result);
}

bool CDllMetier::GetSlotInfo(SInitMetier* init, SSlotMetier* slot)
{
    SInitMetier ownInit{};
    SSlotMetier ownSlot{};
    SCall call;
    call.init = init != nullptr ? init : &ownInit;
    call.slot = slot != nullptr ? slot : &ownSlot;
    return Conclude(Send(METIER_LIT_SLOT, call));
}

bool CDllMetier::Draw(void* context, RECT* position)
{
    SDessinMetier drawing{context, position, nullptr};
    SCall call;
    call.drawing = &drawing;
    return Conclude(Send(METIER_DESSINE, call));
}

bool CDllMetier::DrawInRect(void* context, RECT* rectangle)
{
    SDessinMetier drawing{context, rectangle, nullptr};
    SCall call;
    call.drawing = &drawing;
    return Conclude(Send(METIER_DESSINE_RECT, call));
}

bool CDllMetier::GetText(std::string& out)
{
    // Zeroed so that the text comes out empty when the entry is unbound or the library writes
    // nothing.
    char text[kMetierTextSize] = {};
    SDessinMetier drawing{nullptr, nullptr, text};
    SCall call;
    call.drawing = &drawing;
    const int result = Send(METIER_TEXTE, call);
    // The library cuts its text to 1023 bytes; a library that does not is cut here.
    out.assign(text, strnlen(text, kMetierTextSize - 1));
    return Conclude(result);
}

MetierPicture CDllMetier::GetBitmap(int i) const
{
    return i >= 0 && i < kMetierPictureSetSize ? m_pictures[i] : nullptr;
}

MetierPicture CDllMetier::GetBitmap2(int i) const
{
    // The second set follows the first in one table: with 16 pictures a set, index 3 reads entry
    // 19.
    return i >= 0 && i < kMetierPictureSetSize ? m_pictures[kMetierPictureSetSize + i] : nullptr;
}

bool CDllMetier::FindBinary(u32 target, std::string* path) const
{
    std::string folder;
    GetFolder(folder);
    const std::optional<std::string> name = FindNameNoCase(folder, BinaryName(m_number, target));
    // The name as found on disk is used, not the one built, so the path stays right where file
    // names are case-sensitive. The folder is joined as it is and must end with its separator.
    if (!name || !FileExists(folder + *name))
        return false;
    if (path != nullptr)
        *path = folder + *name;
    return true;
}

bool CDllMetier::ListBinaryTargets(std::vector<u32>* targets) const
{
    std::string folder;
    GetFolder(folder);
    // The pattern is wider than the rule: "J9DC1A00007_x.bj9" matches it and is dropped by
    // ParseBinaryTarget below.
    const std::string pattern = BinaryName(m_number, 0).substr(0, 12) + "*.bj9";
    bool found = false;
    for (const std::string& name : ScanFolder(folder, pattern, ScanEntries::Files))
    {
        u32 target = 0;
        if (!ParseBinaryTarget(name, m_number, target))
            continue;
        found = true;
        if (targets == nullptr)
            return true;
        // Targets are appended; what the caller's list already held stays.
        targets->push_back(target);
    }
    return found;
}

bool CDllMetier::HasManyParameters()
{
    SInitMetier init{};
    if (!GetSlotInfo(&init, nullptr))
        return false;
    if (init.hasOwnPage == 1)
        return init.longSummary != 0;
    const auto description = std::make_unique<SDescParamMetier>();
    if (!GetParameterDescription(description.get()))
        return false;
    // The three counts are added: 2 choices and 1 list make 3 and give FALSE, one numeric entry
    // more makes 4 and gives TRUE. A failed query above also gives FALSE.
    return description->choiceCount + description->listCount + description->numericCount > 3;
}

int CDllMetier::Send(u32 command, const SCall& call)
{
    if (!CheckEntry(reinterpret_cast<const void*>(m_controlEntry), kTextMissingEntry))
        return kResultNotBound;
    // Fetched at each call rather than stored, so the handle is the one the simulator library has
    // at that moment.
    void* simulator = call.withSimulator ? g_DllSimuFbd.GetModule() : nullptr;
    // The arguments are positional and must follow the order of the MetierEntry signature;
    // pointers a command does not use go through as null.
    return m_controlEntry(command, call.version, 0, call.pages, call.drawing, call.parameters,
                          call.pictures, call.recordIndex, call.function, call.model,
                          call.parameterDescription, call.init, call.slot, simulator);
}

bool CDllMetier::Conclude(int result)
{
    if (result == METIER_OK)
        return true;
    // Send has already reported the unbound entry through CheckEntry, so a second message is held
    // back.
    if (result != kResultNotBound)
        ReportError(result, 0);
    return false;
}
