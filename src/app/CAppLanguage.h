#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// The languages of a run: the system's, the user interface's (its language file and text
/// table), the controller's (which simulator builds are loaded) and the simulation's, and the
/// display names of the ten language indexes for the preferences dialog.
/// Indexes: 0 French, 1 English, 2 German, 3 Spanish, 4 Italian, 5 Portuguese, 6 to 9 further
/// languages known only by their files.
class CAppLanguage
{
public:
    static constexpr int kFrench = 0;
    static constexpr int kEnglish = 1;
    static constexpr int kPortuguese = 5;
    /// From this index on, a language has no simulator texts of its own.
    static constexpr int kFirstFurtherLanguage = 6;
    static constexpr int kLanguageCount = 10;
    /// Languages that have a build of each simulator.
    static constexpr int kSimulatorBuildCount = 5;
    static constexpr uint32_t kLanguageNameText = 34181;
    static constexpr uint32_t kTitleText = 57344;
    /// Version under which the user profile is kept.
    static constexpr const char* kProfileVersion = "2.3";

    /// The language index of a locale name ("fr_FR.UTF-8" gives 0, "de" gives 2); English for
    /// any language without an index of its own.
    static int LanguageFromLocale(std::string_view locale);
    /// The system language from the locale of the messages (LC_ALL, LC_MESSAGES, then LANG).
    static int DetectSystemLanguage();
    /// The user-interface language from the profile value "Lang": its decimal number when it
    /// has one, else the system language.
    static int UiLanguageFromSetting(std::string_view langValue, int systemLanguage);
    /// The controller and simulation language chosen by a user-interface language: the same,
    /// or English for a further language (which has no controller texts).
    static uint32_t ControllerLanguageFor(int uiLanguage);
    /// The simulator build that serves a controller language: the language's own build when it
    /// has one, else the English build, so that any value (Portuguese, a value read from the
    /// settings file) names a build that exists.
    static int SimulatorBuildFor(uint32_t controllerLanguage);

    /// Detects the system language (start-up).
    void DetectSystem() { m_systemLanguage = DetectSystemLanguage(); }
    void SetSystemLanguage(int language) { m_systemLanguage = language; }
    int GetSystemLanguage() const { return m_systemLanguage; }

    /// Writing: stores value as the profile value "Lang" (the languages in use do not change;
    /// a refused write shows text 37117). Reading: the user-interface language from "Lang",
    /// the controller and simulation languages of the settings from it, and the language file.
    void ExchangeLanguageSetting(bool write, unsigned value);
    int GetUiLanguage() const { return m_uiLanguage; }

    /// Makes the text table of the user-interface language the resource module, and the title
    /// its text 57344 (the program's file name when it has none).
    void LoadLanguageModule();
    /// Caption of every message box.
    const std::string& GetTitle() const { return m_title; }

    /// The display name of each language: its own text 34181 + i for a further language whose
    /// text table exists, else that text in the current language.
    void FindLanguageNames();
    std::string GetLanguageName(int index) const;

private:
    int m_systemLanguage = kEnglish;
    int m_uiLanguage = kEnglish;
    std::string m_title;
    std::array<std::string, kLanguageCount> m_names;
};

/// The languages of this run.
extern CAppLanguage g_AppLanguage;

/// A copy of the display name of that language index (empty outside 0 to 9).
std::string IhmGetLanguageName(int index);
