/*
 * Builds the choice of a controller firmware in two stages. Open works out the radios and the kind
 * from the model's modes, searches the folder once for each kind and keeps the files sorted by
 * version. After that, SelectRadio and Choose work only on those lists: FillVersionList derives
 * the displayed lines from them, together with the index that leads from a line back to its file.
 */
#include "ihm/doc/CIhmFirmwareChoiceLogic.h"

#include "app/CAppLanguage.h"
#include "app/CTextFormat.h"
#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "dev/CDevJ9.h"
#include "dev/CDevModeFonc.h"

#include <algorithm>

namespace
{

constexpr unsigned kTextLanguage = 38090;
constexpr unsigned kTextNotFound = 37164;
constexpr int kLanguageCount = 10;

std::vector<const CDevModeFonc*> Modes(const CDevJ9* model)
{
    std::vector<const CDevModeFonc*> modes;
    // A null model gives an empty list, which Open treats as no possible choice; the model is
    // therefore not dereferenced later.
    if (model == nullptr)
        return modes;
    const CBaseGestObjet& list = model->GetModes();
    for (POSITION p = list.GetHeadPosition(); p != nullptr;)
    {
        if (const auto* mode = dynamic_cast<const CDevModeFonc*>(list.GetNext(p)))
            modes.push_back(mode);
    }
    return modes;
}

std::string ModeName(const CDevModeFonc& mode)
{
    const std::string& text = mode.GetDisplayText().GetText();
    // The mode's own text stands in when its display text is empty.
    return text.empty() ? mode.GetModeText() : text;
}

std::string VersionText(u8 major, u8 minor)
{
    std::string text;
    const CFormatArg args[] = {static_cast<int>(major), static_cast<int>(minor)};
    // The minor number is padded to two digits: 3 and 5 give "3.05", 3 and 12 give "3.12".
    CTextFormat::Format("%d.%02d", args, text);
    return text;
}

} // namespace

// An out-of-range language, such as -1 or 10, is replaced by 0 here, so the language name and the
// file pattern both rest on the same valid index.
CIhmFirmwareChoiceLogic::CIhmFirmwareChoiceLogic(const CDevJ9* model, u16 kind,
                                                 bool kindChangeAllowed, int language,
                                                 std::string folder)
    : m_model(model), m_kind(kind), m_kindChangeAllowed(kindChangeAllowed),
      m_language(language < 0 || language >= kLanguageCount ? 0 : language),
      m_folder(std::move(folder))
{
}

CIhmFirmwareChoiceLogic::~CIhmFirmwareChoiceLogic() = default;

std::string CIhmFirmwareChoiceLogic::LanguageWildcardMask(int language)
{
    if (language < 0 || language >= kLanguageCount)
        language = 0;
    std::string mask(kLanguageCount, '?');
    mask[static_cast<std::size_t>(language)] = static_cast<char>('0' + language);
    return mask;
}

std::string CIhmFirmwareChoiceLogic::FirmwarePattern(const CDevModeFonc& mode, u8 family, u16 kind,
                                                     int language)
{
    return mode.GetFirmwarePrefix() + "_" + std::to_string(mode.GetSoftwareMajor()) + "_??_" +
           std::to_string(family) + "_" + std::to_string(kind) + "_" +
           LanguageWildcardMask(language) + ".bj9";
}

// Meant to be called once per object, before the other operations: ListFiles appends to the file
// lists without clearing them.
void CIhmFirmwareChoiceLogic::Open()
{
    const std::vector<const CDevModeFonc*> modes = Modes(m_model);
    m_choicePossible = !modes.empty() && modes.size() <= 2;
    if (!m_choicePossible)
        return;
    m_radios = {};
    for (const CDevModeFonc* mode : modes)
    {
        // An identifier other than the FBD one takes the ladder radio.
        const int radio = mode->GetId() == kKindFbd ? kRadioFbd : kRadioLadder;
        m_radios[static_cast<std::size_t>(radio)] = {true, ModeName(*mode)};
    }
    // The order of these cases matters. A single mode overrides the proposed kind, and an unknown
    // kind falls back to FBD with the radios left enabled; the group is locked only when there are
    // two modes and a known kind that may not change.
    if (modes.size() == 1)
    {
        m_kind = static_cast<u16>(modes.front()->GetId());
        m_ladderFirst = m_kind != kKindFbd;
    }
    else if (m_kind == kKindNone)
    {
        m_kind = kKindFbd;
    }
    else if (!m_kindChangeAllowed)
    {
        m_modeGroupEnabled = false;
    }
    m_radio = m_kind == kKindFbd ? kRadioFbd : kRadioLadder;
    m_languageText = IhmLoadString(kTextLanguage) + " : " + IhmGetLanguageName(m_language);
    // Both kinds are read now so that changing radio needs no new search. The version list comes
    // last because it is built from these files.
    ListFiles(kKindLadder);
    ListFiles(kKindFbd);
    FillVersionList();
}

std::vector<CIhmFirmwareChoiceLogic::SFile>& CIhmFirmwareChoiceLogic::FilesOf(u16 kind)
{
    return kind == kKindLadder ? m_ladderFiles : m_fbdFiles;
}

void CIhmFirmwareChoiceLogic::ListFiles(u16 kind)
{
    // A kind the model does not have is skipped without a message; the error box is kept for a
    // mode that exists but has no matching file.
    const CDevModeFonc* mode = m_model->GetModeById(kind, false);
    if (mode == nullptr)
        return;
    const std::string pattern =
        FirmwarePattern(*mode, m_model->GetHardwareFamily(), kind, m_language);
    Files files;
    CDevBinaire::ListSortedByName(files, m_folder, pattern);
    if (files.empty())
    {
        IhmMessageBox(IhmFormat(kTextNotFound, {pattern}), MB_OK | MB_ICONERROR);
        return;
    }
    // Files whose version cannot be read are not offered.
    struct SVersioned
    {
        u8 major;
        u8 minor;
        std::unique_ptr<CDevBinaireCible> file;
    };
    std::vector<SVersioned> versioned;
    for (auto& file : files)
    {
        u8 major = 0;
        u8 minor = 0;
        // Only files with a readable version are moved out; the others are destroyed with `files`
        // on return.
        if (file->ReadVersionBytes(major, minor))
            versioned.push_back({major, minor, std::move(file)});
    }
    // Versions are compared as numbers, so 10.01 comes after 9.50, which a text sort would
    // reverse. Equal versions keep their order by name.
    std::stable_sort(versioned.begin(), versioned.end(),
                     [](const SVersioned& a, const SVersioned& b)
                     { return a.major != b.major ? a.major < b.major : a.minor < b.minor; });
    for (SVersioned& entry : versioned)
        FilesOf(kind).push_back({std::move(entry.file), VersionText(entry.major, entry.minor)});
}

void CIhmFirmwareChoiceLogic::FillVersionList()
{
    m_lines.clear();
    m_lineFiles.clear();
    if (m_kind != kKindLadder && m_kind != kKindFbd)
        return;
    const std::vector<SFile>& files = FilesOf(m_kind);
    // The stored order is oldest first, so walking backwards puts the newest on top. Testing
    // before decrementing lets the unsigned index reach 0 and stop: three files give 2, 1, 0, and
    // an empty list gives no pass.
    for (std::size_t i = files.size(); i-- > 0;)
    {
        // A null file is one already handed over by Choose. Because such entries are skipped, a
        // line number does not fix the file's place, hence the index stored beside each line.
        if (files[i].file == nullptr)
            continue;
        m_lines.push_back(files[i].line);
        m_lineFiles.push_back(i);
    }
}

void CIhmFirmwareChoiceLogic::SelectRadio(int radio)
{
    m_radio = radio;
    m_kind = radio == kRadioFbd ? kKindFbd : kKindLadder;
    FillVersionList();
}

std::unique_ptr<CDevBinaireCible> CIhmFirmwareChoiceLogic::Choose(int line)
{
    if (!IsOkEnabled() || line < 0 || line >= static_cast<int>(m_lines.size()))
        return nullptr;
    std::vector<SFile>& files = FilesOf(m_kind);
    std::unique_ptr<CDevBinaireCible> chosen =
        std::move(files[m_lineFiles[static_cast<std::size_t>(line)]].file);
    FillVersionList();
    return chosen;
}
