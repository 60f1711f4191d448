#pragma once

// What the firmware choice shows and gives: the operating modes of the controller model as
// radios (FBD, ladder), and for the chosen mode the firmware files of the firmware folder that
// fit the controller's hardware family and display language, newest version first. The file
// chosen is handed over to the caller.

#include "base/BaseTypes.h"
#include "dev/CDevBinaireCible.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class CDevJ9;
class CDevModeFonc;

class CIhmFirmwareChoiceLogic
{
public:
    static constexpr u16 kKindNone = 0;
    static constexpr u16 kKindLadder = 1;
    static constexpr u16 kKindFbd = 2;
    /// The radios: 0 FBD (the first place), 1 ladder.
    static constexpr int kRadioFbd = 0;
    static constexpr int kRadioLadder = 1;

    struct SRadio
    {
        bool shown = false;
        std::string text;
    };

    /// `model` may be null (no mode); `kind`: the kind to propose (kKindNone when the
    /// controller's is unknown); `language`: the controller display language of the settings;
    /// `folder`: the firmware folder, with its trailing '/'.
    CIhmFirmwareChoiceLogic(const CDevJ9* model, u16 kind, bool kindChangeAllowed, int language,
                            std::string folder);
    ~CIhmFirmwareChoiceLogic();

    /// The opening: the radios from the modes, then the files of each kind (37164 with the
    /// pattern, shown, for a kind without any).
    void Open();

    /// False with no mode or more than two: nothing to choose, OK disabled.
    bool IsChoicePossible() const { return m_choicePossible; }
    const SRadio& GetRadio(int radio) const { return m_radios[static_cast<std::size_t>(radio)]; }
    /// A ladder-only controller shows its radio in the FBD radio's place.
    bool IsLadderRadioFirst() const { return m_ladderFirst; }
    /// False when the proposed kind may not be changed.
    bool IsModeGroupEnabled() const { return m_modeGroupEnabled; }
    int GetRadioIndex() const { return m_radio; }
    u16 GetKind() const { return m_kind; }
    /// 38090 " : " and the language's name.
    const std::string& GetLanguageText() const { return m_languageText; }

    /// A radio clicked: the kind changes and the list is refilled.
    void SelectRadio(int radio);
    /// The version lines of the current kind, newest first ("%d.%02d"); the first is selected.
    const std::vector<std::string>& GetVersionLines() const { return m_lines; }
    bool IsOkEnabled() const { return m_choicePossible && !m_lines.empty(); }
    /// OK with that line selected: the file, taken out of its list; null for no line.
    std::unique_ptr<CDevBinaireCible> Choose(int line);

    /// The name pattern of one mode's files: "%s_%u_??_%u_%u_%s.bj9" with the mode's prefix,
    /// its number, the hardware family, the kind and the language mask.
    static std::string FirmwarePattern(const CDevModeFonc& mode, u8 family, u16 kind, int language);
    /// "??????????" with the digit of the language at its place; an index outside 0 to 9
    /// counts as 0.
    static std::string LanguageWildcardMask(int language);

private:
    using Files = std::vector<std::unique_ptr<CDevBinaireCible>>;
    struct SFile
    {
        std::unique_ptr<CDevBinaireCible> file;
        std::string line;
    };

    void ListFiles(u16 kind);
    void FillVersionList();
    std::vector<SFile>& FilesOf(u16 kind);

    const CDevJ9* m_model;
    u16 m_kind;
    bool m_kindChangeAllowed;
    int m_language;
    std::string m_folder;
    bool m_choicePossible = false;
    std::array<SRadio, 2> m_radios;
    bool m_ladderFirst = false;
    bool m_modeGroupEnabled = true;
    int m_radio = -1;
    std::string m_languageText;
    std::vector<SFile> m_ladderFiles; ///< oldest first
    std::vector<SFile> m_fbdFiles;
    std::vector<std::string> m_lines;
    std::vector<std::size_t> m_lineFiles; ///< the file of each line in its kind's list
};
