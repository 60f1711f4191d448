#pragma once

// The fixed-width input mask of a masked edit (times, decimal values, codes): which positions
// take input, the literals the control inserts itself, the characters allowed and the largest
// one per position. It holds the edit's text and caret, so that the edit widget only forwards
// the typed characters and keys and shows the result.

#include <cstddef>
#include <string>

class CIhmMaskEditModel
{
public:
    enum class EResult
    {
        Accepted,
        Refused,
        Beep, ///< refused with a simple beep: the caret is at the end of the mask
    };

    /// Null mask: inactive. Empty mask: inactive. A template of another length than the mask
    /// is dropped; null allowed characters accept none.
    void SetMask(const char* mask, const char* maximum, const char* literalTemplate,
                 const char* allowed);
    bool IsActive() const { return m_active; }

    /// The edit's own text and the owner's value text (of the mask's length).
    void SetText(const std::string& text);
    void SetValue(const std::string& value) { m_value = value; }
    /// The selection [start, end); a caret alone is start == end.
    void SetSelection(std::size_t start, std::size_t end);

    const std::string& Text() const { return m_text; }
    const std::string& Value() const { return m_value; }
    std::size_t Caret() const { return m_caret; }

    /// A typed character (WM_CHAR). With the mask inactive every character is inserted.
    EResult TypeChar(char c);
    /// A key press; true when the mask handled it (Insert swallowed, Delete puts the literal
    /// template back), false when it goes on to the edit's default handling.
    bool KeyDown(int key);

    static constexpr int kKeyInsert = 0x2D;
    static constexpr int kKeyDelete = 0x2E;

private:
    void Insert(char c, bool isLiteral);

    bool m_active = false;
    std::string m_mask;
    std::string m_maximum;
    std::string m_template;
    std::string m_allowed;
    std::string m_text;
    std::string m_value;
    std::size_t m_caret = 0;
    std::size_t m_selectionEnd = 0;
};
