#pragma once
// The Qt-free rules of the document templates: which template opens a file (the confidence
// answers, the program language read from the file's header deciding between the
// FBD and the ladder template of ".pj9"), and the filter lists of the open and save dialogs.
// The templates, their frames and the document manager's dialog build on these.

#include <functional>
#include <string>
#include <vector>

/// How well a template matches a file, in rising order: the higher answer wins.
enum class EIhmConfidence
{
    kNoAttempt = 0,
    kMaybeAttemptForeign,
    kMaybeAttemptNative,
    kYesAttemptForeign,
    kYesAttemptNative,
    kYesAlreadyOpen
};

/// The templates the application registers, in their registration order.
enum class EIhmTemplateKind
{
    kFbd,       ///< CIhmDocTemplate, resource 247
    kLadder,    ///< CIhmLdDocTemplate, resource 248
    kFrontPanel ///< CIhmDocTemplateFaceAvant, resource 246: no document string
};

/// The parts of a template's document string the dialogs and the matching use.
struct SIhmDocStrings
{
    std::string documentName; ///< "SansTitre": a new project's title, with its number
    std::string filterName;   ///< "Document Fabrium Workbench J9 (.pj9)"
    std::string filterExt;  ///< ".pj9"
};

/// The document string's fields (window title, document name, new-file name, filter name,
/// filter extension, registry type id and name, split on new lines; the texts' "\n" taken as
/// one), of which the document name and the filter's two.
SIhmDocStrings IhmParseDocString(const std::string& documentString);

/// A template's document strings: those of the language resources' text of its resource id,
/// none for the front-panel template.
SIhmDocStrings IhmTemplateDocStrings(EIhmTemplateKind kind);

/// The standard answer: already open; else native when the path's extension equals the
/// filter extension (without case); else foreign.
EIhmConfidence IhmStandardMatch(const std::string& path, const std::string& filterExt,
                                bool alreadyOpen);

/// Reads the program language of a project file's header (2 FBD, 1 ladder, 0 unreadable):
/// `CIhmProjetDoc::ImportProgramKind`.
using IhmProgramKindReader = std::function<int(const std::string& path)>;

/// A template's `MatchDocType`: the FBD and front-panel templates keep the standard answer
/// unless it is native, which the header then confirms (FBD) or turns foreign; the ladder
/// template answers native only for a native file whose header says ladder, else foreign, also
/// for a document already open.
EIhmConfidence IhmMatchDocType(EIhmTemplateKind kind, const std::string& path,
                               const SIhmDocStrings& strings, bool alreadyOpen,
                               const IhmProgramKindReader& readKind);

/// The document manager's choice: the highest answer, the earlier template on a tie; -1 when
/// there is no answer or every one is `kNoAttempt`.
int IhmChooseTemplate(const std::vector<EIhmConfidence>& answers);

/// One entry of a file dialog's filter: its text and its patterns ("*.pj9; *.pj8").
struct SIhmFileFilter
{
    std::string text;
    std::string pattern;
    bool operator==(const SIhmFileFilter&) const = default;
};

/// The filter list of `DoPromptFileName`.
struct SIhmFileFilters
{
    std::vector<SIhmFileFilter> entries;
    int selected = 0;       ///< initially selected entry, counted from 1; 0 none
    std::string defaultExt; ///< without its dot; empty none
};

/// The list of the open or save dialog: the given template's entry alone, else each
/// registered template's entry whose filter name was not added yet (a template with no filter
/// name or extension adds none), the first visited template setting the default extension and
/// the selected entry; for an open dialog the combined entry 41613 in front (the selected index
/// not shifted, so it starts on the combined one) and 41612 for ".pj8" after; last 61442 for
/// every file.
SIhmFileFilters IhmBuildFileFilters(const std::vector<SIhmDocStrings>& registered,
                                    const SIhmDocStrings* only, bool open);
