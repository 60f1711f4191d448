#pragma once

// The fields of the print header and footer templates ("{date}", "{titre}", ...) in the two
// forms: as the user reads and types them, in the interface language, and as the project and
// settings files keep them, as language-neutral tokens "{<text number>}" (the picture field
// "{<text number>:" followed by its file name and brace). Texts are Windows-1252 bytes.

#include "base/BaseTypes.h"

#include <array>
#include <functional>
#include <string>

/// The text of a field in the interface language, by its text number (the program's numbered
/// texts); an empty text stands for a field the language does not have.
using FctFieldTextLookup = std::function<std::string(u32)>;

/// Text number of the picture field, the one field that takes an argument.
inline constexpr u32 kFctPictureField = 36082;
inline constexpr int kFctTemplateFieldCount = 12;
/// The fields in the order the conversions take them.
extern const std::array<u32, kFctTemplateFieldCount> FctTemplateFields;

/// Languages of the fixed table of fields that older versions wrote, in its column order.
inline constexpr int kFctTemplateLanguageCount = 6;
enum EFctTemplateLanguage
{
    kFctTemplateEnglish,
    kFctTemplateFrench,
    kFctTemplateGerman,
    kFctTemplateItalian,
    kFctTemplatePortuguese,
    kFctTemplateSpanish,
};
/// Longest text of the fixed table, its closing NUL included.
inline constexpr std::size_t kFctTemplateTextSize = 30;

struct SFctTemplateLanguageRow
{
    u32 number;
    std::array<const char*, kFctTemplateLanguageCount> texts;
};
inline constexpr int kFctTemplateLanguageRowCount = 6;
/// The six fields older versions wrote in any of the six languages, picture field without its
/// closing brace. The Italian language resources of those versions gave page number and number
/// of pages one text, "{numero di pagina}": that text still reads as the page number (the row
/// met first), while the number of pages has its own Italian text "{numero di pagine}" here so
/// that no two fields of a language share one text.
extern const std::array<SFctTemplateLanguageRow, kFctTemplateLanguageRowCount>
    FctTemplateLanguageTable;

/// Replaces field names by tokens, in place: with allLanguages the names of the fixed table in
/// every language, row by row; otherwise the twelve fields as the lookup gives them.
void FctTemplateTokensToNeutral(std::string& text, bool allLanguages,
                                const FctFieldTextLookup& fieldText);

/// Replaces tokens by the twelve fields as the lookup gives them, in place; a token of another
/// number, or of a field the lookup has no text for, is left as it stands.
void FctTemplateTokensToLocal(std::string& text, const FctFieldTextLookup& fieldText);
