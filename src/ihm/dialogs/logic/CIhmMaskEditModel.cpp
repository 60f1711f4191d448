/*
 * Filters typed characters through a fixed-width mask and keeps the resulting text, caret and
 * value. SetMask decides whether the mask is active; SetText and SetSelection then place the
 * content and the caret. TypeChar checks a character against the mask position under the caret and
 * hands it to Insert, which overtypes one character and steps over a following literal. With no
 * active mask, TypeChar behaves as a plain insert that replaces the selection.
 */
#include "ihm/dialogs/logic/CIhmMaskEditModel.h"

#include <algorithm>

namespace {

// The cast matters where char is signed: accented characters above 127 would be negative and count
// as control characters.
bool IsPrintable(char c)
{
    return static_cast<unsigned char>(c) >= 32;
}

} // namespace

void CIhmMaskEditModel::SetMask(const char* mask, const char* maximum, const char* literalTemplate,
                                const char* allowed)
{
    m_active = false;
    if (mask == nullptr)
        return;
    m_mask = mask;
    m_maximum = maximum != nullptr ? maximum : "";
    if (m_mask.empty())
        return;
    // Equal lengths let the same index address mask and template, so TypeChar may read
    // m_template[p] after checking p against the mask only.
    m_template = literalTemplate != nullptr && std::string(literalTemplate).size() == m_mask.size()
                     ? literalTemplate
                     : "";
    m_allowed = allowed != nullptr ? allowed : "";
    m_active = true;
}

void CIhmMaskEditModel::SetText(const std::string& text)
{
    m_text = text;
    m_caret = std::min(m_caret, m_text.size());
    m_selectionEnd = m_caret;
}

void CIhmMaskEditModel::SetSelection(std::size_t start, std::size_t end)
{
    m_caret = std::min({start, end, m_text.size()});
    m_selectionEnd = std::min(std::max(start, end), m_text.size());
}

CIhmMaskEditModel::EResult CIhmMaskEditModel::TypeChar(char c)
{
    if (!m_active) {
        m_text.replace(m_caret, m_selectionEnd - m_caret, 1, c);
        m_selectionEnd = ++m_caret;
        return EResult::Accepted;
    }
    if (!IsPrintable(c))
        return EResult::Refused;
    // The control works with one caret position: the selection is dropped, not its text.
    m_selectionEnd = m_caret;
    std::size_t p = m_caret;
    if (p >= m_mask.size())
        return EResult::Beep;
    // The caret may have been placed on a literal; it is written first and the character is then
    // checked against the next position. The literal stays even if the character is refused.
    if (!m_template.empty() && m_template[p] != '_') {
        Insert(m_template[p], true);
        p = m_caret;
    }
    const bool allowed = m_allowed.find(c) != std::string::npos;
    const bool inputPosition = p < m_mask.size() && m_mask[p] == '0';
    // Positions beyond the end of the maximum string have no upper limit.
    const bool withinMaximum = m_maximum.size() <= p ||
                               static_cast<unsigned char>(c) <= static_cast<unsigned char>(m_maximum[p]);
    if (!allowed || !inputPosition || !withinMaximum)
        return EResult::Refused;
    Insert(c, false);
    return EResult::Accepted;
}

void CIhmMaskEditModel::Insert(char c, bool isLiteral)
{
    if (m_active && IsPrintable(c)) {
        // Overtype: the character after the caret goes.
        if (m_caret < m_text.size())
            m_text.erase(m_caret, 1);
        if (m_caret < m_value.size())
            m_value[m_caret] = c;
    }
    m_text.insert(m_caret, 1, c);
    m_selectionEnd = ++m_caret;
    // With template "__:__", a digit typed at position 1 moves the caret to 2, where ":" is
    // inserted, leaving it at 3. Passing true stops the recursion after one literal.
    if (!isLiteral && !m_template.empty() && m_caret < m_template.size() &&
        m_template[m_caret] != '_')
        Insert(m_template[m_caret], true);
}

bool CIhmMaskEditModel::KeyDown(int key)
{
    if (!m_active)
        return false;
    if (key == kKeyInsert)
        return true;
    if (key == kKeyDelete) {
        m_text = m_template;
        m_caret = m_selectionEnd = std::min(m_caret, m_text.size());
        return true;
    }
    return false;
}
