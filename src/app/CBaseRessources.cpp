/*
 * Finds numbered texts, pictures and branding names by trying replaceable files first and built-in
 * sources after them. A text lookup goes through the language file, parsed once and kept until it
 * changes on disk, and then through the tables of the module. One mutex guards what text lookups
 * share between threads, and files and modules are handed out as shared pointers to constant
 * objects, so a replacement does not disturb a reader. The image flag and the branding names are
 * set by Load outside that mutex, so Load belongs before any concurrent use.
 */
#include "app/CBaseRessources.h"

#include "platform/Cp1252.h"
#include "platform/FolderScan.h"
#include "platform/IniFile.h"
#include "platform/PathNames.h"
#include "platform/ProgramFolders.h"

#include <cstdio>
#include <sys/stat.h>

CBaseRessources g_Ressources;

namespace
{

constexpr const char* kBrandingFileName = "Custom.ini";
constexpr const char* kBrandingSection = "CUSTOM_SECTION";
constexpr const char* kImageFolderName = "Images";
constexpr const char* kBuiltInPictureFolder = "pictures/";
constexpr const char* kAppIconFileName = "IconJ9.ico";
/// A branding value of this length or more is ignored, as the 300-byte buffer it was read into
/// could not tell it from a cut one.
constexpr size_t kBrandingValueLimit = 299;

/// Language files written for the original program hold Windows-1252 bytes, newer ones UTF-8:
/// a value that is valid UTF-8 is converted, any other is taken as it stands.
std::string ToWindows1252(const std::string& value)
{
    // The bytes C3 A9 become the single byte E9, while a lone E9 is not valid UTF-8 and stays as
    // it is.
    return IsValidUtf8(value) ? Utf8ToCp1252(value) : value;
}

std::string PictureFileName(uint32_t id, const char* extension)
{
    char name[32];
    // Numbers are padded to four digits, so 37 with ".bmp" gives "0037.bmp"; longer numbers are
    // not cut.
    std::snprintf(name, sizeof name, "%04u%s", id, extension);
    return name;
}

} // namespace

/// The language file as last read, and what identifies that version of it on disk.
struct CBaseRessources::SCachedFile
{
    std::string path;
    // Time, size and inode are compared together: the inode also reveals a file replaced by
    // another of the same size and time.
    struct timespec modified = {};
    off_t size = 0;
    ino_t inode = 0;
    std::shared_ptr<const IniFile> file;
};

// Defined here, where SCachedFile is complete, because the unique_ptr to it cannot be destroyed
// from the header's forward declaration.
CBaseRessources::CBaseRessources() = default;
CBaseRessources::~CBaseRessources() = default;

void CBaseRessources::Load()
{
    const std::string programFolder = ProgramFolders::ProgramFolder();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_programFolder = programFolder;
    }
    // The picture folder must be named exactly "Images".
    m_hasImageFolder = FolderExists(programFolder + kImageFolderName);
    std::optional<std::string> branding = FindNameNoCase(programFolder, kBrandingFileName);
    // Cleared first, so that a repeated Load without a branding file returns to the default names
    // read below.
    m_brandingFile.clear();
    if (branding && FileExists(programFolder + *branding))
        m_brandingFile = programFolder + *branding;
    ReadCompanyName();
    ReadProductName();
}

std::string CBaseRessources::LanguageFilePath(const std::string& programFolder, int language)
{
    char name[32];
    std::snprintf(name, sizeof name, "Lang_%d.ini", language);
    return PathNoCase(programFolder, name);
}

void CBaseRessources::SetLanguage(int language)
{
    const std::string programFolder = ProgramFolders::ProgramFolder();
    // The search on disk is done before the lock is taken, so that text lookups on other threads
    // do not wait for it.
    std::string languageFile = LanguageFilePath(programFolder, language);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_programFolder = programFolder;
    m_language = language;
    m_languageFile = std::move(languageFile);
}

int CBaseRessources::GetLanguage() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_language;
}

std::string CBaseRessources::GetLanguageFile() const
{
    // The getters return copies, since a reference would be read after the lock is released.
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_languageFile;
}

std::string CBaseRessources::GetProgramFolder() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_programFolder;
}

void CBaseRessources::SetModule(CLanguageModule module)
{
    auto shared = std::make_shared<const CLanguageModule>(std::move(module));
    std::lock_guard<std::mutex> lock(m_mutex);
    m_module = std::move(shared);
}

void CBaseRessources::ResetModule()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_module.reset();
}

std::shared_ptr<const CLanguageModule> CBaseRessources::GetModule() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The lock is held during the load, so that threads asking together load the table once. The
    // folder is read from the member because GetProgramFolder would lock the same non-recursive
    // mutex again.
    if (!m_module)
    {
        // Before a language is chosen, the texts are the program's own: the French ones.
        std::string folder =
            m_programFolder.empty() ? ProgramFolders::ProgramFolder() : m_programFolder;
        m_module = std::make_shared<const CLanguageModule>(
            CLanguageModule::Load(folder, CLanguageModule::kFrench));
    }
    return m_module;
}

std::string CBaseRessources::LoadString(uint32_t id, const CLanguageModule* module) const
{
    if (const std::string languageFile = GetLanguageFile(); !languageFile.empty())
    {
        // A text that is present but empty counts as found, and the tables are then not consulted.
        if (std::optional<std::string> text = LoadStringFromIni(id, languageFile))
            return *text;
    }
    // A module passed by the caller is the last source: a number missing from it gives an empty
    // text, not the current module's.
    if (module != nullptr)
        return module->Find(id).value_or(std::string());
    return GetModule()->Find(id).value_or(std::string());
}

std::vector<std::string> CBaseRessources::LoadStringCandidates(uint32_t id) const
{
    std::vector<std::string> texts;
    if (const std::string languageFile = GetLanguageFile(); !languageFile.empty())
    {
        if (std::optional<std::string> text = LoadStringFromIni(id, languageFile))
            texts.push_back(*text);
    }
    for (std::string& text : GetModule()->FindAll(id))
        texts.push_back(std::move(text));
    return texts;
}

namespace
{

/// The language file as the first text of the outermost check-once scope of this thread found
/// it, for the resources and the path it was checked for.
struct SCheckedOnce
{
    int depth = 0;
    bool checked = false;
    // Together with the path, this keeps one object's check from serving another. The state
    // belongs to one thread and needs no lock.
    const CBaseRessources* resources = nullptr;
    std::string path;
    std::shared_ptr<const IniFile> file;
};

thread_local SCheckedOnce t_checkedOnce;

} // namespace

CBaseRessources::CLanguageFileCheckOnce::CLanguageFileCheckOnce()
{
    ++t_checkedOnce.depth;
}

CBaseRessources::CLanguageFileCheckOnce::~CLanguageFileCheckOnce()
{
    if (--t_checkedOnce.depth == 0)
    {
        // The path may stay, as it is not compared while checked is false; the file is released so
        // that an outdated version is not kept in memory.
        t_checkedOnce.checked = false;
        t_checkedOnce.resources = nullptr;
        t_checkedOnce.file.reset();
    }
}

std::shared_ptr<const IniFile> CBaseRessources::ReadLanguageFile(const std::string& path) const
{
    SCheckedOnce& once = t_checkedOnce;
    if (once.depth == 0)
        return CheckLanguageFile(path);
    // A missing file is remembered too, as a null pointer with checked set. Only one path is held,
    // so a lookup in another language's file replaces it.
    if (once.checked && once.resources == this && once.path == path)
        return once.file;
    once.file = CheckLanguageFile(path);
    once.checked = true;
    once.resources = this;
    once.path = path;
    return once.file;
}

std::shared_ptr<const IniFile> CBaseRessources::CheckLanguageFile(const std::string& path) const
{
    struct stat info = {};
    // A missing file or a folder of that name gives null, which callers take as having no text.
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return nullptr;
    // The file is read again whenever it changed on disk, so that an edited language file
    // takes effect at once, without parsing it at every text.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_cachedFile && m_cachedFile->path == path && m_cachedFile->size == info.st_size &&
        m_cachedFile->inode == info.st_ino &&
        m_cachedFile->modified.tv_sec == info.st_mtim.tv_sec &&
        m_cachedFile->modified.tv_nsec == info.st_mtim.tv_nsec)
        return m_cachedFile->file;
    auto cached = std::make_unique<SCachedFile>();
    cached->path = path;
    cached->modified = info.st_mtim;
    cached->size = info.st_size;
    cached->inode = info.st_ino;
    // The file is read after its state was taken, so a change between the two makes the next
    // comparison differ and the file is read again.
    cached->file = std::make_shared<const IniFile>(path);
    m_cachedFile = std::move(cached);
    return m_cachedFile->file;
}

std::optional<std::string> CBaseRessources::LoadStringFromIni(uint32_t id,
                                                              const std::string& languageFile) const
{
    std::shared_ptr<const IniFile> file = ReadLanguageFile(languageFile);
    if (!file)
        return std::nullopt;
    // The marker doubles as the default, so a missing key and a key holding the marker take the
    // same path.
    std::string value = file->ReadString(kTextSection, std::to_string(id), kAbsentValue);
    if (value == kAbsentValue)
        return std::nullopt;
    value = ToWindows1252(value);
    // Escapes come after the conversion: each character is then one byte, so dropping the one
    // after an unknown escape cannot leave half of a UTF-8 sequence.
    ReplaceEscapes(value);
    return value;
}

void CBaseRessources::ReplaceEscapes(std::string& value)
{
    std::string result;
    result.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i)
    {
        // The end test keeps the read of the next character inside the string.
        if (value[i] != '\\' || i + 1 == value.size())
        {
            result += value[i];
            continue;
        }
        // The character after the backslash is consumed here, so a doubled backslash gives one:
        // C:\\temp becomes C:\temp, while C:\temp gets a tab in place of \t.
        char next = value[++i];
        if (next == 'n' || next == 'N')
            result += '\n';
        else if (next == 't' || next == 'T')
            result += '\t';
        else
            result += '\\';
    }
    value = std::move(result);
}

std::string CBaseRessources::GetBuiltInPictureFolder() const
{
    // The stored folder is empty until Load or SetLanguage has run, hence the fallback.
    std::string folder = GetProgramFolder();
    if (folder.empty())
        folder = ProgramFolders::ProgramFolder();
    return folder + kBuiltInPictureFolder;
}

std::optional<std::string> CBaseRessources::FindPictureFile(uint32_t id,
                                                            const char* extension) const
{
    const std::string name = PictureFileName(id, extension);
    if (m_hasImageFolder)
    {
        const std::string programFolder = GetProgramFolder();
        const int language = GetLanguage();
        std::string images = std::string(kImageFolderName) + "/";
        if (auto common = ResolvePathNoCase(programFolder, images + "Images_Lang_ALL/" + name);
            common && FileExists(*common))
            return common;
        // The language is -1 until SetLanguage runs, and then only the common folder is searched.
        // For number 37 in language 2 the order is Images_Lang_ALL/0037.bmp,
        // Images_Lang_2/0037.bmp, then pictures/0037.bmp.
        if (language >= 0)
        {
            std::string languageFolder = images + "Images_Lang_" + std::to_string(language) + "/";
            if (auto own = ResolvePathNoCase(programFolder, languageFolder + name);
                own && FileExists(*own))
                return own;
        }
    }
    // This path is joined as it stands, without the case-insensitive search used for the Images
    // folders.
    std::string builtIn = GetBuiltInPictureFolder() + name;
    if (FileExists(builtIn))
        return builtIn;
    return std::nullopt;
}

std::optional<std::string> CBaseRessources::FindBitmapFile(uint32_t id) const
{
    return FindPictureFile(id, ".bmp");
}

std::optional<std::string> CBaseRessources::FindIconFile(uint32_t id) const
{
    return FindPictureFile(id, ".ico");
}

std::optional<std::string> CBaseRessources::FindAnimationFile(uint32_t id) const
{
    return FindPictureFile(id, ".avi");
}

std::optional<std::string> CBaseRessources::FindAppIconFile() const
{
    std::string folder = GetProgramFolder();
    if (folder.empty())
        folder = ProgramFolders::ProgramFolder();
    std::string icon = PathNoCase(folder, kAppIconFileName);
    if (FileExists(icon))
        return icon;
    // The built-in folder is addressed directly, so a 1060.ico in an Images folder does not
    // replace the program icon.
    std::string builtIn = GetBuiltInPictureFolder() + PictureFileName(kAppIconId, ".ico");
    if (FileExists(builtIn))
        return builtIn;
    return std::nullopt;
}

std::string CBaseRessources::ReadBrandingName(const char* key, const char* defaultName) const
{
    if (!m_brandingFile.empty())
    {
        // The empty default makes a missing key and an empty value alike; both give defaultName. A
        // value of 298 bytes is kept, one of 299 is not.
        std::string value = IniFile::ReadFileString(m_brandingFile, kBrandingSection, key, "");
        if (!value.empty() && value.size() < kBrandingValueLimit)
            return value;
    }
    return defaultName;
}

void CBaseRessources::ReadCompanyName()
{
    // This relies on m_brandingFile, which Load sets before calling it; with an empty path the
    // default name is restored.
    m_companyName = ReadBrandingName("COMPANY_NAME", kDefaultCompanyName);
}

void CBaseRessources::ReadProductName()
{
    m_productName = ReadBrandingName("PRODUCT_NAME", kDefaultProductName);
}
