#pragma once

// What the parameter page of block 413 shows and writes: the mode radios swap the range radios
// and the five number edits, a range radio or a mode writes the record at once, an edit when it
// is left, and OK checks every edit (an integer of 16 bits, the denominator not 0).

#include <array>
#include <cstdint>
#include <string>

struct FCTMET_DES_PARAM;
class CMetierTexts;

/// The five number edits: numerator, denominator, offset, maximum, minimum.
inline constexpr int k413EditCount = 5;

struct S00413Controls
{
    bool automatic = false; ///< the range radios shown, else the five edits
    int range = 1;          ///< the checked range radio
    uint32_t picture = 0;   ///< the picture shown (automatic mode), 0 for none
    std::array<std::string, k413EditCount> edits;
};

class C00413PageLogic
{
public:
    C00413PageLogic(FCTMET_DES_PARAM& record, const CMetierTexts& texts);

    /// Loads the controls from the working record, as the page opens.
    void Open();
    const S00413Controls& Controls() const { return m_controls; }

    void SelectManual();
    void SelectAutomatic();
    void SelectRange(int range);
    /// The edit's text as typed.
    void SetEditText(int edit, const std::string& text);
    /// An edit left: its value goes to its parameter (a zero denominator gets the stored one
    /// back; a text that is no number changes nothing).
    void LeaveEdit(int edit);
    /// The message that refuses the edits at OK, empty when they are all valid.
    std::string Check() const;

private:
    int& Parameter(int index);
    void ShowPicture();

    FCTMET_DES_PARAM& m_record;
    const CMetierTexts& m_texts;
    S00413Controls m_controls;
};
