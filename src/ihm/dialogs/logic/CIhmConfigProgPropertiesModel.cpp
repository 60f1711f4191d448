/*
 * Carries the title, author, comment and version between fixed-size header arrays and editable
 * strings. The constructor unpacks the record, GetInitialFields hands out texts, ReadBack
 * validates both version parts before changing a member, and Store packs the members again. Store
 * does no checking and relies on ReadBack for the ranges.
 */
#include "ihm/dialogs/logic/CIhmConfigProgPropertiesModel.h"

#include "app/IhmDataExchange.h"
#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "app/IhmTextUtils.h"
#include "ihm/doc/SIhmProgramSettings.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace
{

/// The text of a NUL-padded header field.
template <size_t N> std::string FieldText(const std::array<char, N>& field)
{
    // The bounded length matters when the text fills the array completely and no NUL ends it.
    return std::string(field.data(), strnlen(field.data(), N));
}

template <size_t N> void SetField(std::array<char, N>& field, const std::string& text)
{
    // Clearing first removes the tail of a longer earlier text. Text beyond N characters is
    // dropped, and exactly N leaves no NUL, which FieldText copes with.
    field.fill('\0');
    std::copy_n(text.begin(), std::min(text.size(), N), field.begin());
}

/// The version part a text gives; an empty text keeps `value`.
SIhmDialogCheck ReadVersion(const std::string& text, int field, int& value)
{
    // A default check counts as passed; the two refusals below add a text and share the icon and
    // field set at the end.
    SIhmDialogCheck check;
    if (text.empty())
        return check;
    const std::optional<long long> number = IhmScanNumber(text, "%d");
    if (!number)
    {
        check.textId = kPromptParseInt;
        check.message = IhmLoadString(kPromptParseInt);
    }
    else if (*number < 0 || *number > CIhmConfigProgPropertiesModel::kVersionMaximum)
    {
        check.textId = kPromptIntRange;
        check.message = IhmIntRangePrompt(0, CIhmConfigProgPropertiesModel::kVersionMaximum);
    }
    else
    {
        value = static_cast<int>(*number);
        return check;
    }
    check.icon = MB_ICONEXCLAMATION;
    check.field = field;
    return check;
}

} // namespace

CIhmConfigProgPropertiesModel::CIhmConfigProgPropertiesModel(const SIhmProgramSettings& settings)
    : m_title(FieldText(settings.title)), m_author(FieldText(settings.author)),
      m_comment(settings.comment), m_versionMajor(settings.versionMajor),
      m_versionMinor(settings.versionMinor)
{
}

CIhmConfigProgPropertiesModel::SFields CIhmConfigProgPropertiesModel::GetInitialFields() const
{
    return {m_title, m_author, m_comment, std::to_string(m_versionMajor),
            std::to_string(m_versionMinor)};
}

SIhmDialogCheck CIhmConfigProgPropertiesModel::ReadBack(const SFields& fields)
{
    // Local copies keep the update whole: with "3" and "300" the major part is valid, yet the
    // minor one is refused and the old version, title and author stay.
    int major = m_versionMajor;
    int minor = m_versionMinor;
    SIhmDialogCheck check = ReadVersion(fields.versionMajor, kFieldVersionMajor, major);
    if (check.Passed())
        check = ReadVersion(fields.versionMinor, kFieldVersionMinor, minor);
    if (!check.Passed())
        return check;
    m_title = fields.title.substr(0, kTitleLength);
    m_author = fields.author.substr(0, kAuthorLength);
    m_comment = fields.comment;
    m_versionMajor = major;
    m_versionMinor = minor;
    return check;
}

void CIhmConfigProgPropertiesModel::Store(SIhmProgramSettings& settings) const
{
    SetField(settings.title, m_title);
    SetField(settings.author, m_author);
    settings.comment = m_comment;
    // ReadBack admits 0..255, so the narrowing keeps the value.
    settings.versionMajor = static_cast<u8>(m_versionMajor);
    settings.versionMinor = static_cast<u8>(m_versionMinor);
}
