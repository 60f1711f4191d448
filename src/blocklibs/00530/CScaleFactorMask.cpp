/*
 * Holds a four-character decimal text and decides, key by key, whether a typed digit may replace
 * the one at the caret. SetText replaces unfit text with the template, and Type then edits in
 * place, so the length and comma never change. Accepted typing also never leaves "00,0", though
 * SetText may.
 */
#include "blocklibs/00530/CScaleFactorMask.h"

namespace
{
constexpr const char* kTemplate = "00,0";
constexpr const char* kMaximum = "99,9";
constexpr int kLength = 4;
constexpr int kTens = 0;
constexpr int kUnits = 1;
constexpr int kComma = 2;
constexpr int kTenthsPosition = 3;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool FitsTemplate(const std::string& text)
{
    // The length is checked first, so the loop can index all three texts.
    if (text.size() != static_cast<std::size_t>(kLength))
        return false;
    for (int i = 0; i < kLength; ++i)
    {
        if (IsDigit(kTemplate[i]) ? !IsDigit(text[i]) || text[i] > kMaximum[i]
                                  : text[i] != kTemplate[i])
            return false;
    }
    return true;
}
} // namespace

CScaleFactorMask::CScaleFactorMask() : m_text(kTemplate) {}

void CScaleFactorMask::SetText(const std::string& text)
{
    m_text = FitsTemplate(text) ? text : std::string(kTemplate);
    m_caret = 0;
}

void CScaleFactorMask::SetCaret(int caret)
{
    m_caret = caret < 0 ? 0 : caret > kLength ? kLength : caret;
}

CScaleFactorMask::Result CScaleFactorMask::Type(char c)
{
    if (m_caret >= kLength)
        return Result::RefusedWithBeep;
    if (!IsDigit(c) || !IsDigit(kTemplate[m_caret]) || c > kMaximum[m_caret])
        return Result::Refused;
    std::string& t = m_text;
    switch (m_caret)
    {
    // A leading 1 restarts the number: "27,5" becomes "10,0". A leading 0 that would leave zero
    // raises the tenths: "10,0" becomes "00,1".
    case kTens:
        if (c == '1')
        {
            t[kUnits] = '0';
            t[kTenthsPosition] = '0';
        }
        else if (c == '0' && t[kUnits] == '0' && t[kTenthsPosition] == '0')
            t[kTenthsPosition] = '1';
        break;
    case kUnits:
        if (c == '0' && t[kTens] == '0' && t[kTenthsPosition] == '0')
            t[kTenthsPosition] = '1';
        break;
    case kTenthsPosition:
        // Here the typed digit is itself the tenths, so a zero result is refused instead of
        // corrected.
        if (c == '0' && t[kTens] == '0' && t[kUnits] == '0')
            return Result::Refused;
        break;
    default:
        break;
    }
    t[m_caret] = c;
    ++m_caret;
    // After the units the caret goes from 2 to 3, as a digit typed at the comma is refused.
    if (m_caret == kComma)
        ++m_caret;
    return Result::Accepted;
}
