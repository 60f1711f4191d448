#pragma once

// The pagination state of a running print job: the page grid of every section, the section of
// the page being printed, the measured header and footer bands and the ladder page metrics. It
// is reset at the start of every job; the settings it reads are the project's `CIhmPrintInfo`.

#include "base/BaseTypes.h"

#include <cstddef>

#include <vector>

class CIhmPrintInfo;

/// The macro a page of the macro section belongs to, and the page inside that macro from 1;
/// page 0 when the page lies outside the section.
struct SIhmMacroPage
{
    std::size_t Macro = 0;
    int Page = 0;
};

class CIhmPrintPagination
{
public:
    static constexpr int kLanguageLadder = 1;
    static constexpr int kLanguageFbd = 2;
    static constexpr int kRungsPerPage = 20;

    /// Every field back to the state of a job that has not been paginated.
    void ResetPagination();

    /// Each section's page count, 0 when the settings leave the section out.
    int GetCoverPageCount(const CIhmPrintInfo& settings) const;
    int GetProgramPageCount(const CIhmPrintInfo& settings) const;
    int GetMacroPageCount(const CIhmPrintInfo& settings) const;
    int GetSupervisionPageCount(const CIhmPrintInfo& settings) const;
    int GetTablesPageCount(const CIhmPrintInfo& settings) const;
    int GetOperatingFilePageCount(const CIhmPrintInfo& settings) const;
    /// The job's last page: the sum of the six sections.
    int GetMaximumPage(const CIhmPrintInfo& settings) const;

    /// The ladder program's grid: one page across, a page down for every `kRungsPerPage` of
    /// the rungs in an area `areaHeight` view units high. No page for an empty area or a rung
    /// without height.
    void PaginateLadder(int areaHeight, int rungHeight);

    /// For a page counted from 1 at the start of the macro section, the macro and its page.
    SIhmMacroPage FindMacroPage(const CIhmPrintInfo& settings, int page) const;

    u32 CurrentSection = 0; ///< section type id of the page being printed
    bool ToCompute = false; ///< the page grids are to be computed when the job begins
    int CoverPages = 0;
    int CoverAcross = 0;
    int ProgramAcross = 0;
    int ProgramDown = 0;
    int SupervisionAcross = 0;
    int SupervisionDown = 0;
    int TablesPages = 0;
    int TablesAcross = 0;
    int OperatingPages = 0;
    int OperatingAcross = 0;
    int SectionPage = 0;             ///< page inside the current section, from 1
    double HeaderHeight = -1.0;      ///< inches, -1 until measured
    double FooterHeight = -1.0;      ///< inches, -1 until measured
    double FooterTextHeight = -1.0;  ///< inches, -1 until measured
    int RungsPerPage = 0;            ///< ladder rungs a page
    int RungCount = 0;               ///< ladder rungs in the printed area
    double LadderSpacing = 0.0;      ///< inches
    double LadderRowHeight = 1.0;    ///< usable height / (column header + a page of rungs)
    double LadderHeaderHeight = 0.0; ///< inches, the column header band
    int ProgramLanguage = 0;         ///< kLanguageFbd or kLanguageLadder
    bool ProgramEmpty = false;       ///< the program's print area was empty
    bool SupervisionEmpty = false;   ///< the supervision's print area was empty
    std::size_t MacroCount = 0;      ///< the macros of the job
    std::vector<int> MacroDown;      ///< pages down of each macro, by index
    std::vector<int> MacroAcross;    ///< pages across of each macro, by index

private:
    /// Sheet modes 1 and 2 of an FBD diagram print on exactly that many pages.
    bool IsFixedSheets(int sheets) const;
    /// The macros that take pages, and the pages of one of them.
    std::size_t PagedMacroCount(const CIhmPrintInfo& settings) const;
    int PagesOfMacro(const CIhmPrintInfo& settings, std::size_t macro) const;
};
