#pragma once

// The expansion of the header and footer templates of a printed page: each field token
// "{<text number>}" becomes the page's value, in one pass over the template so that a value
// holding a token (a title "{36397}") stays as it is. A template holding a picture tag
// expands to an empty text: its cell shows the picture. Texts are Windows-1252 bytes.

#include <array>
#include <string>

/// The values of one printed page. Dates and times come formatted in the user's locale.
struct SIhmPageFields
{
    int Page = 1;
    int PageCount = 1;
    std::string PrintDate;
    std::string PrintTime;
    /// The document's path, or its title when it has none; the folder is cut at expansion.
    std::string DocumentName;
    /// Title, author and version are replaced only for a document with a diagram.
    bool HasDiagram = false;
    std::string Title;
    std::string Author;
    int VersionMajor = 0;
    int VersionMinor = 0;
    /// When the file date is not valid, the print date with every digit shown as "?".
    bool FileDateValid = false;
    std::string FileDate;
};

/// The name after the last folder separator ("\" or "/").
std::string IhmFileNameOfPath(const std::string& path);

/// The template with the page's values in place of its field tokens; empty when it holds a
/// picture tag. Unknown tokens, and those of a document without diagram, stay.
std::string IhmExpandTemplate(const std::string& text, const SIhmPageFields& fields);

/// The six cells: header left, centre, right, then footer left, centre, right.
std::array<std::string, 6> IhmExpandTemplates(const std::array<std::string, 6>& templates,
                                              const SIhmPageFields& fields);
