#pragma once

// What the preferences dialog offers and gives back: the workbench languages whose text tables
// are installed, the controller languages whose simulator builds are installed, the linked
// selections of the three language lists, the working folder and four options passed through.

#include <string>
#include <vector>

/// The values exchanged with the dialog's owner.
struct SIhmPreferences
{
    int uiLanguage = 0;         ///< 0 to 9
    int controllerLanguage = 0; ///< 0 to 9: the simulator builds
    int simulationLanguage = 0; ///< no visible control: passes through
    std::string workingFolder;
    bool hideBeginnerDialog = false;
    bool showCompileResults = false;
    bool startPaused = false;
    bool showRefreshPeriod = false;

    bool operator==(const SIhmPreferences&) const = default;
};

class CIhmPreferencesModel
{
public:
    struct SItem
    {
        std::string name; ///< Windows-1252
        int language;     ///< the item data
    };
    static constexpr int kLanguageCount = 10;
    static constexpr int kNoSelection = -1;

    /// `programFolder` ends with '/'.
    CIhmPreferencesModel(const std::string& programFolder, const SIhmPreferences& values);

    const std::vector<SItem>& GetUiItems() const { return m_uiItems; }
    const std::vector<SItem>& GetControllerItems() const { return m_controllerItems; }
    int GetUiSelection() const { return m_uiSelection; }
    int GetControllerSelection() const { return m_controllerSelection; }

    /// The user's choice in the workbench list: the controller list takes the same position.
    /// (The hidden simulation list has no items, so its language always passes through.)
    void SelectUi(int position);
    void SelectController(int position);

    /// Where the folder chooser opens: the folder typed, or `currentDirectory` when empty.
    static std::string BrowseStart(const std::string& typed, const std::string& currentDirectory);

    /// OK: the languages of the selected items (an empty selection keeps the value passed in),
    /// the folder typed and the options.
    SIhmPreferences Result(const std::string& workingFolder, const SIhmPreferences& options) const;

private:
    static int Find(const std::vector<SItem>& items, int language);
    static int Position(const std::vector<SItem>& items, int position);

    SIhmPreferences m_values;
    std::vector<SItem> m_uiItems;
    std::vector<SItem> m_controllerItems;
    int m_uiSelection = kNoSelection;
    int m_controllerSelection = kNoSelection;
};
