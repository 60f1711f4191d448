/*
 * Converts the fields of print templates between readable names and numbered tokens by replacing
 * substrings in place. Both directions run through the same field list and build the searched form
 * with the same helpers, so a field converted one way can be found again the other way. The
 * picture field is matched by its opening part alone, which leaves the file name and closing brace
 * after it untouched.
 */
#include "fct/drawing/FctTemplateTokens.h"

#include <string_view>

const std::array<u32, kFctTemplateFieldCount> FctTemplateFields = {
    36078, 36079, 36080, 36081, kFctPictureField, 36099,
    36397, 36398, 36399, 36400, 36401,            36402};

// Equal texts within a row do no harm: the first one replaces all occurrences and the next finds
// nothing. In these literals a hex escape takes in any hex digits that follow, so a letter from a
// to f directly after one would need a split literal.
const std::array<SFctTemplateLanguageRow, kFctTemplateLanguageRowCount> FctTemplateLanguageTable =
    {{
        {36078,
         {"{page number}", "{num\xE9ro de page}", "{Seitenzahl}", "{numero di pagina}",
          "{n\xFAmero da p\xE1gina}", "{num\xE9ro de p\xE1gina}"}},
        {36079,
         {"{number of pages}", "{nombre de page}", "{Anzahl Seiten}", "{numero di pagine}",
          "{n\xFAmero de p\xE1ginas}", "{total de p\xE1ginas}"}},
        {36080, {"{date}", "{date}", "{Datum}", "{data}", "{data}", "{fecha}"}},
        {36081, {"{time}", "{heure}", "{Uhrzeit}", "{ora}", "{hora}", "{hora}"}},
        {36099,
         {"{Document}", "{Document}", "{Projekt}", "{Documento}", "{Documento}", "{Documento}"}},
        {kFctPictureField,
         {"{image:", "{image:", "{Bilddatei:", "{immagine:", "{imagem:", "{imagen:"}},
    }};

namespace
{

// Gives "{36080}" for an ordinary field and "{36082:" for the picture field.
std::string Token(u32 number)
{
    return "{" + std::to_string(number) + (number == kFctPictureField ? ":" : "}");
}

/// The field as it is searched for: the picture field without its closing brace.
std::string SearchedText(u32 number, const FctFieldTextLookup& fieldText)
{
    std::string text = fieldText(number);
    if (number == kFctPictureField && !text.empty())
        text.pop_back();
    return text;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    // An empty pattern would match everywhere: a language without that field changes nothing.
    if (from.empty())
        return;
    // The search resumes behind the inserted text, so a replacement that contains the pattern
    // cannot loop forever.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

void FctTemplateTokensToNeutral(std::string& text, bool allLanguages,
                                const FctFieldTextLookup& fieldText)
{
    if (allLanguages)
    {
        for (const SFctTemplateLanguageRow& row : FctTemplateLanguageTable)
        {
            const std::string token = Token(row.number);
            for (const char* name : row.texts)
                ReplaceAll(text, name, token);
        }
        return;
    }
    for (u32 number : FctTemplateFields)
        ReplaceAll(text, SearchedText(number, fieldText), Token(number));
}

void FctTemplateTokensToLocal(std::string& text, const FctFieldTextLookup& fieldText)
{
    for (u32 number : FctTemplateFields)
    {
        const std::string local = SearchedText(number, fieldText);
        // Without this test an empty name would erase the token from the text, and the field would
        // be lost.
        if (!local.empty())
            ReplaceAll(text, Token(number), local);
    }
}
