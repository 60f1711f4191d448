/*
 * Replaces numbered field tokens in header and footer texts with the values of one printed page.
 * IhmExpandTemplate scans the text once and asks FieldValue for each well-formed token; a token
 * without a value is copied as written. For page 2 of 5, "{36078}/{36079}" becomes "2/5".
 */
#include "ihm/doc/IhmTemplateExpansion.h"

#include "fct/drawing/FctTemplateTokens.h"

#include <cctype>
#include <optional>

namespace
{

constexpr unsigned kFieldPage = 36078;
constexpr unsigned kFieldPageCount = 36079;
constexpr unsigned kFieldPrintDate = 36399;
constexpr unsigned kFieldPrintTime = 36400;
constexpr unsigned kFieldDocument = 36099;
constexpr unsigned kFieldTitle = 36401;
constexpr unsigned kFieldAuthor = 36397;
constexpr unsigned kFieldVersion = 36402;
constexpr unsigned kFieldFileDate = 36398;

std::string WithDigitsHidden(std::string text)
{
    for (char& c : text)
    {
        if (std::isdigit(static_cast<unsigned char>(c)) != 0)
            c = '?';
    }
    return text;
}

/// The value of a field for the page; none for a field that stays as written.
std::optional<std::string> FieldValue(unsigned field, const SIhmPageFields& fields)
{
    switch (field)
    {
    case kFieldPage:
        return std::to_string(fields.Page);
    case kFieldPageCount:
        return std::to_string(fields.PageCount);
    case kFieldPrintDate:
        return fields.PrintDate;
    case kFieldPrintTime:
        return fields.PrintTime;
    case kFieldDocument:
        return IhmFileNameOfPath(fields.DocumentName);
    case kFieldTitle:
        // An empty title still replaces its token with nothing, while nullopt leaves the token
        // visible in the text.
        return fields.HasDiagram ? std::optional<std::string>(fields.Title) : std::nullopt;
    case kFieldAuthor:
        return fields.HasDiagram ? std::optional<std::string>(fields.Author) : std::nullopt;
    case kFieldVersion:
        if (!fields.HasDiagram)
            return std::nullopt;
        return "v" + std::to_string(fields.VersionMajor) + "." +
               std::to_string(fields.VersionMinor);
    case kFieldFileDate:
        return fields.FileDateValid ? fields.FileDate : WithDigitsHidden(fields.PrintDate);
    default:
        return std::nullopt;
    }
}

} // namespace

std::string IhmFileNameOfPath(const std::string& path)
{
    // A path without separator is returned whole; one that ends in a separator gives an empty
    // name.
    const std::size_t cut = path.find_last_of("\\/");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string IhmExpandTemplate(const std::string& text, const SIhmPageFields& fields)
{
    // One picture tag anywhere empties the whole text, including any other fields in it.
    if (text.find("{" + std::to_string(kFctPictureField) + ":") != std::string::npos)
        return {};
    std::string result;
    result.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size())
    {
        if (text[at] == '{')
        {
            std::size_t end = at + 1;
            unsigned field = 0;
            // Reads at most six digits, so the number cannot overflow. With a seventh digit the
            // next character is not the closing brace, and the text is copied unchanged.
            while (end < text.size() && end - at <= 6 &&
                   std::isdigit(static_cast<unsigned char>(text[end])) != 0)
            {
                field = field * 10 + static_cast<unsigned>(text[end] - '0');
                ++end;
            }
            // Needs at least one digit and a closing brace, so "{}" and an unfinished token at the
            // end of the text stay.
            if (end > at + 1 && end < text.size() && text[end] == '}')
            {
                if (const std::optional<std::string> value = FieldValue(field, fields))
                {
                    result += *value;
                    at = end + 1;
                    continue;
                }
            }
        }
        // Only this one character is copied, so a token right after a stray brace is still found:
        // on page 3, "{{36078}" gives "{3".
        result += text[at];
        ++at;
    }
    return result;
}

std::array<std::string, 6> IhmExpandTemplates(const std::array<std::string, 6>& templates,
                                              const SIhmPageFields& fields)
{
    std::array<std::string, 6> expanded;
    for (std::size_t cell = 0; cell < templates.size(); ++cell)
        expanded[cell] = IhmExpandTemplate(templates[cell], fields);
    return expanded;
}
