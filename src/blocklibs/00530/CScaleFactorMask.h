#pragma once

// The masked edit of block 530's scale factor: a text of the template "00,0" (at most "99,9",
// digits only) edited by overwriting one character at the caret. The widget hands it each
// keystroke and shows its text and caret.

#include <string>

class CScaleFactorMask
{
public:
    /// What a keystroke did.
    enum class Result
    {
        Accepted,
        Refused,
        RefusedWithBeep, ///< a character past the template's end
    };

    /// The template's text, caret at 0.
    CScaleFactorMask();

    /// Starts from `text` when it fits the template, else from the template; caret at 0.
    void SetText(const std::string& text);
    const std::string& Text() const { return m_text; }
    int Caret() const { return m_caret; }
    /// Moves the caret, kept within 0 .. 4.
    void SetCaret(int caret);

    /// A typed character, overwriting the one at the caret, which then moves on past the comma.
    Result Type(char c);

private:
    std::string m_text;
    int m_caret = 0;
};
