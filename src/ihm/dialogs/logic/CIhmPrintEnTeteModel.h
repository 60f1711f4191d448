#pragma once

// What the header and footer dialog holds and decides: six cells of text with field names in
// the current language, or one logo picture ("{image:" + full path + "}", then read only); the
// current cell and its saved selection; the text/logo choice and which buttons it enables; the
// field insertion and the reset to the defaults. Texts are Windows-1252 bytes.

#include "base/BaseTypes.h"
#include "ihm/doc/CIhmPrintInfo.h"

#include <array>
#include <string>

class CIhmPrintEnTeteModel
{
public:
    static constexpr int kCellCount = 6;
    using Templates = std::array<std::string, kCellCount>;

    enum EMode
    {
        kDocumentMode = 1,
        kDefaultsMode = 2,
    };
    enum EChoice
    {
        kChoiceText = 0,
        kChoiceLogo = 1,
    };

    /// A field button: its control, icon, the token it inserts and its tooltip.
    struct SField
    {
        u32 buttonId;
        u32 iconId;
        u32 tokenId;
        u32 tooltipId;
    };
    static const std::array<SField, 9> kFields;
    static constexpr u32 kInsertImageTooltip = 34192;
    static constexpr u32 kRemoveImageTooltip = 34193;
    static constexpr u32 kRemoveImageIcon = 300;

    /// A mode other than 2 is document mode. `templates` are in the current language's names.
    CIhmPrintEnTeteModel(int mode, const Templates& templates);

    /// The six templates turned into the current language's field names, and back.
    static Templates ToLocal(const Templates& neutral);
    static Templates ToNeutral(const Templates& local);
    static std::string ImageTag(const std::string& path);

    bool IsDefaultsMode() const { return m_mode == kDefaultsMode; }
    u32 TitleTextId() const { return IsDefaultsMode() ? 36403 : 36103; }
    u32 OkTextId() const { return IsDefaultsMode() ? 36404 : 38127; }
    u32 ResetTextId() const { return IsDefaultsMode() ? 36406 : 36405; }

    const std::string& GetCell(int cell) const
    {
        return m_cells.at(static_cast<std::size_t>(cell));
    }
    /// A cell is read only exactly while it holds an image tag with a file name.
    bool IsReadOnly(int cell) const
    {
        return !CIhmPrintInfo::ExtractImageTag(GetCell(cell)).empty();
    }
    /// What the user typed into a writable cell.
    void SetCellText(int cell, const std::string& text);

    int GetCurrent() const { return m_current; }
    EChoice GetChoice() const { return m_choice; }
    bool AreFieldButtonsEnabled() const { return m_fieldsEnabled; }
    bool AreImageButtonsEnabled() const { return !m_fieldsEnabled; }
    bool IsRemoveEnabled() const { return m_removeEnabled; }
    int GetSelectionStart() const { return m_selectionStart; }
    int GetSelectionEnd() const { return m_selectionEnd; }

    /// The cell got the focus: the choice follows what it holds.
    void SelectCell(int cell);
    /// The current cell lost the focus with that selection (character positions).
    void SaveSelection(int start, int end);
    /// The field's text replaces the saved selection of the current cell; the caret follows it.
    void InsertField(u32 tokenId);
    /// The text radio: an image tag is emptied and the cell becomes writable.
    void ChooseText();
    /// The logo radio: a cell holding something asks 36104 first; false when the user keeps it.
    bool ChooseLogo();
    /// The chosen picture becomes the current cell's image tag.
    void InsertImage(const std::string& path);
    void RemoveImage();

    /// Document mode: the application's defaults (`applicationDefaults`, neutral tokens) in
    /// every cell. Defaults mode: the built-in defaults, the centre header the logo of
    /// `programFolder` ("Logo.bmp") when it is a readable file, else an error box and the cell
    /// keeps what the dialog was given.
    void Reset(const Templates& applicationDefaults, const std::string& programFolder);

    /// OK: the six cells.
    const Templates& GetTemplates() const { return m_cells; }

private:
    void ShowChoiceOf(int cell);

    int m_mode;
    Templates m_given;
    Templates m_cells;
    int m_current = -1;
    int m_selectionStart = 0;
    int m_selectionEnd = 0;
    EChoice m_choice = kChoiceText;
    bool m_fieldsEnabled = true;
    bool m_removeEnabled = false;
};
