/*
 * Finds the section of a page by walking the sections' page counts in print order, and fills the
 * page fields that come from the document. The counts depend on the settings, so the pagination
 * and the settings passed must belong to the same job. Without a diagram, the title, author and
 * version keep what the caller had in them.
 */
#include "ihm/doc/IhmPrintSections.h"

#include "fct/diagram/CFctGraphe.h"
#include "ihm/doc/CIhmPrintPagination.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/doc/IhmTemplateExpansion.h"
#include "shared/SDiagramme.h"

#include <array>

namespace
{

/// A fixed text field: up to its first NUL, all of it when it fills the field.
template <std::size_t N> std::string FixedText(const char (&field)[N])
{
    std::size_t length = 0;
    while (length < N && field[length] != '\0')
        ++length;
    return std::string(field, length);
}

} // namespace

SIhmPageLocation IhmLocatePrintPage(const CIhmPrintPagination& pagination,
                                    const CIhmPrintInfo& settings, int page)
{
    // The order matters twice: the walk below takes it as print order, and the documentation's
    // count relies on the operating file being at index 5.
    const std::array<std::pair<u32, int>, 6> sections{{
        {IhmPrintSection::kCover, pagination.GetCoverPageCount(settings)},
        {IhmPrintSection::kProgram, pagination.GetProgramPageCount(settings)},
        {IhmPrintSection::kMacros, pagination.GetMacroPageCount(settings)},
        {IhmPrintSection::kSupervision, pagination.GetSupervisionPageCount(settings)},
        {IhmPrintSection::kTables, pagination.GetTablesPageCount(settings)},
        {IhmPrintSection::kOperatingFile, pagination.GetOperatingFilePageCount(settings)},
    }};
    SIhmPageLocation location;
    if (page < 1)
        return location;
    // With a maximum page of 7 and 2 pages of operating file, the documentation has 5.
    const int documentation = pagination.GetMaximumPage(settings) - sections[5].second;
    int first = 1;
    for (const auto& [section, count] : sections)
    {
        // With the counts 1, 4, 0, 0, 0, 2, page 3 fails 3 < 2, then passes 3 < 6 and is page 2 of
        // the program. A section with no pages cannot match, because page is at least first
        // whenever this test runs.
        if (page < first + count)
        {
            location.Section = section;
            location.SectionPage = page - first + 1;
            // In the same example page 6 is shown as page 1 of 2, while page 3 is shown as 3 of 5.
            if (section == IhmPrintSection::kOperatingFile)
            {
                location.FieldPage = location.SectionPage;
                location.FieldPageCount = count;
            }
            else
            {
                location.FieldPage = page;
                location.FieldPageCount = documentation;
            }
            return location;
        }
        first += count;
    }
    return location;
}

void IhmFillDocumentFields(const CIhmProjetDoc& document, SIhmPageFields& fields)
{
    fields.DocumentName =
        document.GetPathName().empty() ? document.GetTitle() : document.GetPathName();
    const CFctGraphe* graph = document.GetGraphe();
    const SDiagramme* diagram = graph != nullptr ? graph->GetDiagramme() : nullptr;
    fields.HasDiagram = diagram != nullptr;
    if (diagram == nullptr)
        return;
    fields.Title = FixedText(diagram->title);
    fields.Author = FixedText(diagram->author);
    fields.VersionMajor = diagram->versionMajor;
    fields.VersionMinor = diagram->versionMinor;
}
