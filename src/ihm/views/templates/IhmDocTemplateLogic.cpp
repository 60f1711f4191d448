/*
 * Decides which document template opens a file and which entries the file dialogs offer, using
 * plain strings and values. Document strings are split into fields first; their filter extension
 * then feeds both the matching and the filter list. Matching starts from an answer based on the
 * path and may refine it with the language reported by the caller's reader, after which the
 * strongest answer picks the template. No state is kept between calls.
 */
#include "ihm/views/templates/IhmDocTemplateLogic.h"

#include "app/IhmMessages.h"
#include "fct/core/IFctProjectDocument.h"

#include <algorithm>
#include <cctype>

namespace
{

constexpr unsigned kTextFbdDocument = 247, kTextLadderDocument = 248;
constexpr unsigned kTextAllProjects = 41613, kTextPreviousGeneration = 41612;
constexpr unsigned kTextAllFiles = 61442;

bool SameWithoutCase(const std::string& a, const std::string& b)
{
    // Sizes are compared first because std::equal reads as many characters from b as a has. The
    // unsigned char parameters keep bytes above 127 from reaching tolower as negative values,
    // which would be undefined.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](unsigned char x, unsigned char y)
                                              { return std::tolower(x) == std::tolower(y); });
}

std::string Extension(const std::string& path)
{
    const std::size_t dot = path.find_last_of('.');
    const std::size_t slash = path.find_last_of("/\\");
    // A dot before the last separator belongs to a folder: "v1.2/plan" has no extension, while
    // "v1.2/plan.pj9" gives ".pj9", dot included.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    return path.substr(dot);
}

} // namespace

SIhmDocStrings IhmParseDocString(const std::string& documentString)
{
    std::string text = documentString;
    // Turns each backslash followed by n into one real line break, then steps past it, so both
    // spellings split alike below.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at))
        text.replace(at, 2, "\n"), ++at;
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n');; end = text.find('\n', start))
    {
        // The last field runs to the end of the text, so an empty text still gives one empty field
        // and empty fields between breaks keep their positions.
        fields.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    // Fields are taken by position, counted from 0: "A\nB\nC\nD\n.x" gives document name B, filter
    // name D and extension ".x". A shorter text leaves the missing parts empty.
    SIhmDocStrings strings;
    if (fields.size() > 1)
        strings.documentName = fields[1];
    if (fields.size() > 3)
        strings.filterName = fields[3];
    if (fields.size() > 4)
        strings.filterExt = fields[4];
    return strings;
}

SIhmDocStrings IhmTemplateDocStrings(EIhmTemplateKind kind)
{
    switch (kind)
    {
    case EIhmTemplateKind::kFbd:
        return IhmParseDocString(IhmLoadString(kTextFbdDocument));
    case EIhmTemplateKind::kLadder:
        return IhmParseDocString(IhmLoadString(kTextLadderDocument));
    case EIhmTemplateKind::kFrontPanel:
        break;
    }
    return {};
}

EIhmConfidence IhmStandardMatch(const std::string& path, const std::string& filterExt,
                                bool alreadyOpen)
{
    if (alreadyOpen)
        return EIhmConfidence::kYesAlreadyOpen;
    // An empty filter extension is ruled out first, otherwise it would equal the empty extension
    // of a path without one and answer native.
    if (!filterExt.empty() && SameWithoutCase(Extension(path), filterExt))
        return EIhmConfidence::kYesAttemptNative;
    return EIhmConfidence::kYesAttemptForeign;
}

EIhmConfidence IhmMatchDocType(EIhmTemplateKind kind, const std::string& path,
                               const SIhmDocStrings& strings, bool alreadyOpen,
                               const IhmProgramKindReader& readKind)
{
    const EIhmConfidence standard = IhmStandardMatch(path, strings.filterExt, alreadyOpen);
    if (kind == EIhmTemplateKind::kLadder)
    {
        // The path test comes first, so the file's header is read only when the extension already
        // matches.
        return standard == EIhmConfidence::kYesAttemptNative &&
                       readKind(path) == IFctProjectDocument::kLanguageLadder
                   ? EIhmConfidence::kYesAttemptNative
                   : EIhmConfidence::kYesAttemptForeign;
    }
    if (standard != EIhmConfidence::kYesAttemptNative)
        return standard;
    return readKind(path) == IFctProjectDocument::kLanguageFbd ? EIhmConfidence::kYesAttemptNative
                                                               : EIhmConfidence::kYesAttemptForeign;
}

int IhmChooseTemplate(const std::vector<EIhmConfidence>& answers)
{
    int best = -1;
    for (std::size_t i = 0; i < answers.size(); ++i)
    {
        // The strict comparison keeps the earlier template on a tie: foreign, native, native gives
        // index 1. Testing best below 0 first keeps the index from being used before there is a
        // candidate.
        if (answers[i] != EIhmConfidence::kNoAttempt &&
            (best < 0 || answers[i] > answers[static_cast<std::size_t>(best)]))
            best = static_cast<int>(i);
    }
    return best;
}

SIhmFileFilters IhmBuildFileFilters(const std::vector<SIhmDocStrings>& registered,
                                    const SIhmDocStrings* only, bool open)
{
    SIhmFileFilters filters;
    // Holds pointers into the caller's strings, which is enough because they are used only during
    // this call.
    std::vector<const SIhmDocStrings*> visited;
    if (only != nullptr)
        visited.push_back(only);
    else
        for (const SIhmDocStrings& strings : registered)
            visited.push_back(&strings);
    bool first = true;
    for (const SIhmDocStrings* strings : visited)
    {
        // Duplicates are recognised by filter name alone, so a second template with the same name
        // but another extension adds nothing.
        const bool added = std::any_of(filters.entries.begin(), filters.entries.end(),
                                       [&](const SIhmFileFilter& entry)
                                       { return entry.text == strings->filterName; });
        if (!added && !strings->filterName.empty() && !strings->filterExt.empty())
        {
            filters.entries.push_back({strings->filterName, "*" + strings->filterExt});
            if (first)
            {
                // Drops one leading dot if there is one: ".pj9" and "pj9" both give "pj9". Reading
                // the first character is valid because the extension was found non-empty above.
                filters.defaultExt = strings->filterExt.substr(strings->filterExt[0] == '.');
                filters.selected = static_cast<int>(filters.entries.size());
            }
        }
        // Cleared even when the first template added no entry, so a later one never sets the
        // default: the selection then stays 0 and the default extension empty.
        first = false;
    }
    if (open)
    {
        // With one template entry X, an open dialog lists the combined entry, X, the "*.pj8" entry
        // and "*.*". The selected index stays 1 and so now points to the combined entry.
        filters.entries.insert(filters.entries.begin(),
                               {IhmLoadString(kTextAllProjects), "*.pj9; *.pj8"});
        filters.entries.push_back({IhmLoadString(kTextPreviousGeneration), "*.pj8"});
    }
    filters.entries.push_back({IhmLoadString(kTextAllFiles), "*.*"});
    return filters;
}
