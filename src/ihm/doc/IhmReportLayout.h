#pragma once

// Pagination of the report sections (cover, summary tables, operating file): the section is a
// stream of measured blocks laid out from the top of each page. A block that would end below
// the page starts the next page unless the page is still empty; a space never begins a page;
// a table row that does not fit goes on under the table's header row repeated (4 units
// taller); when it is the table's first row, its header, and its title when placed on the same
// page, move with it. A page-start item begins a new page unless the page is still empty.

#include <vector>

enum class EIhmReportBlock
{
    kItem,        ///< any item drawn as a whole (a title with a rule, a row, a line)
    kPageStart,   ///< an item drawn as a whole that always begins a page
    kSpace,       ///< empty room between items
    kTableTitle,  ///< the title of the table whose header follows
    kTableHeader, ///< a table's header row; the rows of that table follow it
    kTableRow,
};

struct SIhmReportBlock
{
    EIhmReportBlock Kind = EIhmReportBlock::kItem;
    int Height = 0;
    int Item = 0;  ///< the renderer's item number
    int Entry = 0; ///< the row of a table, the line of a file
};

/// A block as placed on a page; a repeated header row names the header block it repeats.
struct SIhmPlacedBlock
{
    int Block = 0; ///< index in the stream
    int Top = 0;
    int Height = 0;
    bool RepeatedHeader = false;
};

struct SIhmReportPage
{
    std::vector<SIhmPlacedBlock> Blocks;
};

/// The pages of the stream for pages `pageHeight` units high; none when nothing is laid out.
std::vector<SIhmReportPage> IhmPaginateReport(const std::vector<SIhmReportBlock>& blocks,
                                              int pageHeight);
