/*
 * Works out how many pages each section of a print job takes, from the page grids held here and
 * the project's print settings. Counts are computed at each call, so they follow any change of
 * grid or settings. The macro total and the search for a page's macro share the same two helpers,
 * which keeps them in step.
 */
#include "ihm/doc/CIhmPrintPagination.h"

#include "ihm/doc/CIhmPrintInfo.h"

#include <algorithm>

void CIhmPrintPagination::ResetPagination()
{
    *this = CIhmPrintPagination{};
}

bool CIhmPrintPagination::IsFixedSheets(int sheets) const
{
    // A ladder program uses its grid even in mode 1 or 2, as do modes 0 and 4 in both languages.
    return ProgramLanguage == kLanguageFbd && (sheets == 1 || sheets == 2);
}

int CIhmPrintPagination::GetCoverPageCount(const CIhmPrintInfo& settings) const
{
    return settings.PrintProgram && settings.PrintCover ? CoverPages * CoverAcross : 0;
}

int CIhmPrintPagination::GetProgramPageCount(const CIhmPrintInfo& settings) const
{
    if (!settings.PrintProgram || !settings.PrintDiagram || ProgramEmpty)
        return 0;
    return IsFixedSheets(settings.ProgramSheets) ? settings.ProgramSheets
                                                 : ProgramAcross * ProgramDown;
}

std::size_t CIhmPrintPagination::PagedMacroCount(const CIhmPrintInfo& settings) const
{
    if (IsFixedSheets(settings.MacroSheets))
        return MacroCount;
    // The shorter list sets the limit, so PagesOfMacro can index both lists safely for any macro
    // below this count.
    return std::min(MacroAcross.size(), MacroDown.size());
}

int CIhmPrintPagination::PagesOfMacro(const CIhmPrintInfo& settings, std::size_t macro) const
{
    if (IsFixedSheets(settings.MacroSheets))
        return settings.MacroSheets;
    return MacroAcross[macro] * MacroDown[macro];
}

int CIhmPrintPagination::GetMacroPageCount(const CIhmPrintInfo& settings) const
{
    if (!settings.PrintProgram || !settings.PrintMacros)
        return 0;
    int pages = 0;
    for (std::size_t macro = 0; macro < PagedMacroCount(settings); ++macro)
        pages += PagesOfMacro(settings, macro);
    return pages;
}

int CIhmPrintPagination::GetSupervisionPageCount(const CIhmPrintInfo& settings) const
{
    if (!settings.PrintProgram || !settings.PrintSupervision || SupervisionEmpty)
        return 0;
    const int sheets = settings.SupervisionSheets;
    // Unlike the program and macro sections, fixed sheets here do not depend on the language.
    return sheets == 1 || sheets == 2 ? sheets : SupervisionAcross * SupervisionDown;
}

int CIhmPrintPagination::GetTablesPageCount(const CIhmPrintInfo& settings) const
{
    return settings.PrintProgram && settings.PrintTables ? TablesPages * TablesAcross : 0;
}

int CIhmPrintPagination::GetOperatingFilePageCount(const CIhmPrintInfo& settings) const
{
    // This section does not depend on PrintProgram, unlike the other five.
    return settings.PrintOperatingFile ? OperatingPages * OperatingAcross : 0;
}

int CIhmPrintPagination::GetMaximumPage(const CIhmPrintInfo& settings) const
{
    return GetCoverPageCount(settings) + GetProgramPageCount(settings) +
           GetMacroPageCount(settings) + GetSupervisionPageCount(settings) +
           GetTablesPageCount(settings) + GetOperatingFilePageCount(settings);
}

void CIhmPrintPagination::PaginateLadder(int areaHeight, int rungHeight)
{
    RungsPerPage = kRungsPerPage;
    ProgramAcross = 1;
    // The division drops a rung that fits only in part.
    RungCount = areaHeight > 0 && rungHeight > 0 ? areaHeight / rungHeight : 0;
    // Rounds up to whole pages: 45 rungs give 64 / 20 = 3 pages, 20 give 1 and 0 give 0.
    ProgramDown = (RungCount + kRungsPerPage - 1) / kRungsPerPage;
}

SIhmMacroPage CIhmPrintPagination::FindMacroPage(const CIhmPrintInfo& settings, int page) const
{
    if (page < 1)
        return {};
    int remaining = page;
    for (std::size_t macro = 0; macro < PagedMacroCount(settings); ++macro)
    {
        const int pages = PagesOfMacro(settings, macro);
        // With macros of 2 and 3 pages, page 4 leaves 2 after the first macro, so the result is
        // macro 1, page 2.
        if (remaining <= pages)
            return {macro, remaining};
        remaining -= pages;
    }
    return {};
}
