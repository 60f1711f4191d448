/*
 * Builds the lists of installed languages by probing the program folder for one file per language
 * number, and tracks which entry of each list is selected. Selections are list positions, not
 * language numbers, because missing languages leave gaps. The constructor turns the given
 * languages into positions, the Select methods move them, and Result turns them back into
 * languages.
 */
#include "ihm/dialogs/logic/CIhmPreferencesModel.h"

#include "app/CAppLanguage.h"
#include "platform/FolderScan.h"

#include <cstdio>
#include <sys/stat.h>

namespace
{

// The name is looked up without regard to case, since the installed spelling may differ on a
// case-sensitive file system. A directory of that name does not count.
bool IsInstalled(const std::string& folder, const char* format, int language)
{
    char name[64];
    std::snprintf(name, sizeof name, format, language);
    const std::optional<std::string> path = ResolvePathNoCase(folder, name);
    struct stat status
    {
    };
    return path && stat(path->c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::vector<CIhmPreferencesModel::SItem> InstalledLanguages(const std::string& folder,
                                                            const char* format)
{
    std::vector<CIhmPreferencesModel::SItem> items;
    for (int i = 0; i < CIhmPreferencesModel::kLanguageCount; ++i)
    {
        if (IsInstalled(folder, format, i))
            items.push_back({IhmGetLanguageName(i), i});
    }
    return items;
}

} // namespace

CIhmPreferencesModel::CIhmPreferencesModel(const std::string& programFolder,
                                           const SIhmPreferences& values)
    : m_values(values), m_uiItems(InstalledLanguages(programFolder, "texts/Texts_%d.ini")),
      m_controllerItems(InstalledLanguages(programFolder, "J9DC44_simuFBD_%d.so"))
{
    m_uiSelection = Find(m_uiItems, values.uiLanguage);
    // A controller language without its simulator build falls back on the last one installed.
    m_controllerSelection = Find(m_controllerItems, values.controllerLanguage);
    // With an empty list the size minus one is -1, which equals kNoSelection, so no separate case
    // is needed.
    if (m_controllerSelection == kNoSelection)
        m_controllerSelection = static_cast<int>(m_controllerItems.size()) - 1;
}

int CIhmPreferencesModel::Find(const std::vector<SItem>& items, int language)
{
    for (size_t i = 0; i < items.size(); ++i)
    {
        if (items[i].language == language)
            return static_cast<int>(i);
    }
    return kNoSelection;
}

// Bounds check that turns a position outside the list into kNoSelection, so a stored selection can
// index its list directly.
int CIhmPreferencesModel::Position(const std::vector<SItem>& items, int position)
{
    return position >= 0 && position < static_cast<int>(items.size()) ? position : kNoSelection;
}

// The lists can differ in length: with three workbench languages and two controller ones, position
// 2 leaves the controller without a selection, and Result then keeps the language passed to the
// constructor.
void CIhmPreferencesModel::SelectUi(int position)
{
    m_uiSelection = Position(m_uiItems, position);
    m_controllerSelection = Position(m_controllerItems, position);
}

void CIhmPreferencesModel::SelectController(int position)
{
    m_controllerSelection = Position(m_controllerItems, position);
}

std::string CIhmPreferencesModel::BrowseStart(const std::string& typed,
                                              const std::string& currentDirectory)
{
    return typed.empty() ? currentDirectory : typed;
}

// Starts from the options so that the flags pass through, then overwrites the three languages and
// the folder; those members of `options` have no effect.
SIhmPreferences CIhmPreferencesModel::Result(const std::string& workingFolder,
                                             const SIhmPreferences& options) const
{
    SIhmPreferences result = options;
    result.uiLanguage = m_uiSelection >= 0 ? m_uiItems[static_cast<size_t>(m_uiSelection)].language
                                           : m_values.uiLanguage;
    result.controllerLanguage =
        m_controllerSelection >= 0
            ? m_controllerItems[static_cast<size_t>(m_controllerSelection)].language
            : m_values.controllerLanguage;
    result.simulationLanguage = m_values.simulationLanguage;
    result.workingFolder = workingFolder;
    return result;
}
