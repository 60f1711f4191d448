#pragma once

#include "app/CLanguageModule.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

class IniFile;

/// The program's numbered texts, pictures and branding. A text comes first from the language
/// file "Lang_<n>.ini" of the program folder (so that a translator or a reseller can replace
/// any text), then from the resource module (CLanguageModule); a picture by number comes from
/// the "Images" folders of the program folder, common pictures before those of the language,
/// then from the built-in pictures; the company and product names from "Custom.ini".
class CBaseRessources
{
public:
    /// Section of the texts in the language files and text tables.
    static constexpr const char* kTextSection = "CHAINES";
    /// A language-file value that counts as absent.
    static constexpr std::string_view kAbsentValue = "XXXXXXXXXX";
    static constexpr const char* kDefaultCompanyName = "Orvanel";
    static constexpr const char* kDefaultProductName = "J9";
    /// Number of the built-in program icon.
    static constexpr uint32_t kAppIconId = 1060;

    /// Built-in names and no language file; nothing is read before Load.
    CBaseRessources();
    ~CBaseRessources();
    CBaseRessources(const CBaseRessources&) = delete;
    CBaseRessources& operator=(const CBaseRessources&) = delete;

    /// Takes the program folder as it is now: whether it has an "Images" folder, its branding
    /// file "Custom.ini" (when it exists) and the company and product names from it.
    void Load();

    /// The language file becomes program folder + "Lang_<language>.ini" (found without regard
    /// to case); the language also chooses the language picture folder. Texts looked up on
    /// other threads meanwhile come from the old or the new file, never from a torn path.
    void SetLanguage(int language);
    int GetLanguage() const;
    /// The language file of a language in a program folder, found without regard to case.
    static std::string LanguageFilePath(const std::string& programFolder, int language);
    std::string GetLanguageFile() const;
    std::string GetProgramFolder() const;

    /// Replaces the resource module (the texts of the chosen user-interface language).
    void SetModule(CLanguageModule module);
    /// Forgets the module: the program's own texts are used again.
    void ResetModule();
    /// The resource module; until one is set, the program's own (French) texts.
    std::shared_ptr<const CLanguageModule> GetModule() const;

    /// The text of that number: from the language file when it has it, else from the module
    /// (the current one when null); empty when neither has it.
    std::string LoadString(uint32_t id, const CLanguageModule* module = nullptr) const;
    /// Every text of that number in lookup order (language file, then each table of the
    /// current module), so that a caller can fall back on the next one when a text does not
    /// suit it (a format whose conversions differ from the call's).
    std::vector<std::string> LoadStringCandidates(uint32_t id) const;
    /// The text of that number in a language file, escapes replaced; nothing when the file,
    /// the section or the key is missing or the value is the absent marker.
    std::optional<std::string> LoadStringFromIni(uint32_t id,
                                                 const std::string& languageFile) const;

    /// Replaces the escapes of a language-file value in place: a backslash followed by n or N
    /// gives a line feed, by t or T a tab, by any other character a backslash alone (that
    /// character is dropped); a backslash at the very end stays.
    static void ReplaceEscapes(std::string& value);

    /// The picture files of that number ("%04d" + ".bmp", ".ico" or ".avi"): the common picture
    /// folder, then the language picture folder (only when the program folder has an "Images"
    /// folder), then the built-in pictures; nothing when none exists.
    std::optional<std::string> FindBitmapFile(uint32_t id) const;
    std::optional<std::string> FindIconFile(uint32_t id) const;
    std::optional<std::string> FindAnimationFile(uint32_t id) const;
    /// Program folder + "IconJ9.ico", else the built-in icon 1060.
    std::optional<std::string> FindAppIconFile() const;

    /// Folder of the built-in pictures in the program folder.
    std::string GetBuiltInPictureFolder() const;

    bool HasImageFolder() const { return m_hasImageFolder; }
    const std::string& GetBrandingFile() const { return m_brandingFile; }
    const std::string& GetCompanyName() const { return m_companyName; }
    const std::string& GetProductName() const { return m_productName; }

    /// Rereads the company name from the branding file ("Orvanel" when empty or over-long).
    void ReadCompanyName();
    /// Rereads the product name from the branding file ("J9" when empty or over-long).
    void ReadProductName();

    /// While one lives on a thread, the texts looked up on that thread check the language file
    /// on disk once, at the first of them, and that check serves the others: a drawing pass
    /// takes one, so that a redraw costs one file check instead of one per text drawn. Outside
    /// any, every text checks the file, so that an edited language file takes effect at once.
    /// They nest; the check is forgotten when the outermost one ends.
    class CLanguageFileCheckOnce
    {
    public:
        CLanguageFileCheckOnce();
        ~CLanguageFileCheckOnce();
        CLanguageFileCheckOnce(const CLanguageFileCheckOnce&) = delete;
        CLanguageFileCheckOnce& operator=(const CLanguageFileCheckOnce&) = delete;
    };

private:
    std::optional<std::string> FindPictureFile(uint32_t id, const char* extension) const;
    std::string ReadBrandingName(const char* key, const char* defaultName) const;
    std::shared_ptr<const IniFile> ReadLanguageFile(const std::string& path) const;
    std::shared_ptr<const IniFile> CheckLanguageFile(const std::string& path) const;

    std::string m_languageFile;
    std::string m_programFolder;
    std::string m_brandingFile;
    std::string m_companyName = kDefaultCompanyName;
    std::string m_productName = kDefaultProductName;
    bool m_hasImageFolder = false;
    int m_language = -1;

    /// Guards the module, the cached language file, and the language, the language file and
    /// the program folder, which the text lookups read from any thread.
    mutable std::mutex m_mutex;
    mutable std::shared_ptr<const CLanguageModule> m_module;
    struct SCachedFile;
    mutable std::unique_ptr<SCachedFile> m_cachedFile;
};

/// The program's one set of language and branding resources.
extern CBaseRessources g_Ressources;
