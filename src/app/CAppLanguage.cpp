/*
 * Settles the language of a run from the saved setting or the system locale, and derives the
 * controller and simulation languages, the text table and the display names from it. The steps
 * build on one another: the system language is the fallback when the setting is read, that read
 * sets the interface language, and loading the table and then the names relies on it. Texts are
 * looked up through g_Ressources, which also holds the chosen language file and table.
 */
#include "app/CAppLanguage.h"

#include "app/CBaseRessources.h"
#include "app/CLanguageModule.h"
#include "app/IhmMessages.h"
#include "app/SAppSettings.h"
#include "platform/AsciiText.h"
#include "platform/PathNames.h"
#include "platform/ProgramFolders.h"
#include "platform/UserProfile.h"

#include <cstdio>
#include <cstdlib>

CAppLanguage g_AppLanguage;

namespace
{

constexpr const char* kLangValue = "Lang";
constexpr uint32_t kProfileWriteErrorText = 37117;

UserProfile ApplicationProfile()
{
    // The names are taken at each call, so g_Ressources.Load must run first for branded names to
    // select the profile.
    return UserProfile(g_Ressources.GetCompanyName(), g_Ressources.GetProductName(),
                       CAppLanguage::kProfileVersion);
}

std::string ProgramFolder()
{
    return g_Ressources.GetProgramFolder().empty() ? ProgramFolders::ProgramFolder()
                                                   : g_Ressources.GetProgramFolder();
}

} // namespace

int CAppLanguage::LanguageFromLocale(std::string_view locale)
{
    std::string code;
    for (char c : locale)
    {
        if (c == '_' || c == '.' || c == '@' || c == '-')
            break;
        code += LowerAscii(c);
    }
    struct SLocaleLanguage
    {
        const char* code;
        int language;
    };
    // English has no entry because it is the result when nothing matches: "en" and "C" both end
    // there. The whole code must match, so "fra" gives English too.
    static constexpr SLocaleLanguage kLanguages[] = {
        {"fr", 0}, {"de", 2}, {"es", 3}, {"it", 4}, {"pt", 5}};
    for (const SLocaleLanguage& entry : kLanguages)
    {
        if (code == entry.code)
            return entry.language;
    }
    return kEnglish;
}

int CAppLanguage::DetectSystemLanguage()
{
    // The first variable that is set and not empty decides, even when its language is unknown:
    // LC_ALL=C with LANG=fr_FR gives English.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0')
            return LanguageFromLocale(value);
    }
    return kEnglish;
}

int CAppLanguage::UiLanguageFromSetting(std::string_view langValue, int systemLanguage)
{
    size_t i = 0;
    while (i < langValue.size() && (langValue[i] == ' ' || langValue[i] == '\t'))
        ++i;
    long long value = 0;
    size_t digits = 0;
    for (; i < langValue.size() && langValue[i] >= '0' && langValue[i] <= '9'; ++i, ++digits)
    {
        value = value * 10 + (langValue[i] - '0');
        // Checking after each digit keeps value far below the limit of long long and lets the
        // result fit an int: "2147483648" gives the system language.
        if (value > 0x7FFFFFFF)
            return systemLanguage;
    }
    // Text after the digits is ignored, so "3abc" gives 3, while "-1" does not start with a digit
    // and gives the system language.
    return digits == 0 ? systemLanguage : static_cast<int>(value);
}

uint32_t CAppLanguage::ControllerLanguageFor(int uiLanguage)
{
    return uiLanguage >= kFirstFurtherLanguage || uiLanguage < 0
               ? kEnglish
               : static_cast<uint32_t>(uiLanguage);
}

int CAppLanguage::SimulatorBuildFor(uint32_t controllerLanguage)
{
    return controllerLanguage < kSimulatorBuildCount ? static_cast<int>(controllerLanguage)
                                                     : kEnglish;
}

void CAppLanguage::ExchangeLanguageSetting(bool write, unsigned value)
{
    UserProfile profile = ApplicationProfile();
    if (write)
    {
        if (!profile.WriteString("", kLangValue, std::to_string(value)))
            IhmMessageBoxId(kProfileWriteErrorText, MB_OK);
        return;
    }
    // m_uiLanguage must be set first, as the lines below derive from it. The text table stays as
    // it was until LoadLanguageModule runs.
    m_uiLanguage = UiLanguageFromSetting(profile.ReadString("", kLangValue, ""), m_systemLanguage);
    g_AppSettings.controllerLanguage = ControllerLanguageFor(m_uiLanguage);
    g_AppSettings.simulationLanguage = g_AppSettings.controllerLanguage;
    g_Ressources.SetLanguage(m_uiLanguage);
}

void CAppLanguage::LoadLanguageModule()
{
    const std::string folder = ProgramFolder();
    CLanguageModule module = CLanguageModule::Load(folder, m_uiLanguage);
    // Without any table there is no text to say so in a box.
    if (!module.HasAnyTable())
        std::fprintf(stderr, "No text table can be read in %stexts/: the texts will be empty.\n",
                     folder.c_str());
    // The module is installed before the title is looked up, so that the title can come from the
    // new table; a title in the language file still wins.
    g_Ressources.SetModule(std::move(module));
    m_title = g_Ressources.LoadString(kTitleText);
    if (m_title.empty())
        m_title = FileNamePart(ProgramFolders::ProgramFilePath());
}

void CAppLanguage::FindLanguageNames()
{
    const std::string folder = ProgramFolder();
    for (int i = 0; i < kLanguageCount; ++i)
    {
        const uint32_t id = kLanguageNameText + static_cast<uint32_t>(i);
        m_names[i].clear();
        if (i != m_uiLanguage && i >= kFirstFurtherLanguage)
        {
            // A language file alone is not enough: without a table that can be read, the name
            // falls back to the current language's text.
            if (std::optional<CLanguageModule::Table> own =
                    CLanguageModule::ReadTable(CLanguageModule::TablePath(folder, i)))
            {
                std::optional<std::string> name = g_Ressources.LoadStringFromIni(
                    id, CBaseRessources::LanguageFilePath(folder, i));
                if (!name)
                {
                    auto found = own->find(id);
                    if (found != own->end())
                        name = found->second;
                }
                if (name)
                {
                    m_names[i] = *name;
                    continue;
                }
            }
        }
        m_names[i] = IhmLoadString(id);
    }
}

std::string CAppLanguage::GetLanguageName(int index) const
{
    if (index < 0 || index >= kLanguageCount)
        return {};
    return m_names[index];
}

std::string IhmGetLanguageName(int index)
{
    return g_AppLanguage.GetLanguageName(index);
}
