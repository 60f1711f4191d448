/*
 * Lays a stream of measured blocks out on pages in one pass. Run hands each block to Place, which
 * decides by its kind whether a page must be opened first; Put then records it on the last page at
 * m_y and moves m_y down. m_header and m_rowsPlaced remember the current table, so that a row that
 * does not fit either takes the table's start along or goes on under a repeated header. Blocks are
 * placed strictly in stream order, because only the last page is ever changed.
 */
#include "ihm/doc/IhmReportLayout.h"

namespace
{

constexpr int kRepeatedHeaderExtra = 4;

class CReportPaginator
{
public:
    CReportPaginator(const std::vector<SIhmReportBlock>& blocks, int pageHeight)
        : m_blocks(blocks), m_pageHeight(pageHeight)
    {
    }

    std::vector<SIhmReportPage> Run()
    {
        for (int index = 0; index < static_cast<int>(m_blocks.size()); ++index)
            Place(index);
        // A last space that does not fit opens a page and is then dropped, which would leave an
        // empty page at the end.
        if (!m_pages.empty() && m_pages.back().Blocks.empty())
            m_pages.pop_back();
        return m_pages;
    }

private:
    void Place(int index)
    {
        const SIhmReportBlock& block = m_blocks[static_cast<std::size_t>(index)];
        switch (block.Kind)
        {
        case EIhmReportBlock::kSpace:
            if (!PageEmpty())
            {
                if (Fits(block.Height))
                    Put(index, block.Height, false);
                else
                    NewPage(); // the space is dropped at the start of the new page
            }
            return;
        case EIhmReportBlock::kTableTitle:
            BreakBefore(block.Height);
            Put(index, block.Height, false);
            return;
        case EIhmReportBlock::kTableHeader:
            // Set before MoveTableStart runs, which recognises the header by this index and places
            // it itself when it is not on the page yet.
            m_header = index;
            m_rowsPlaced = 0;
            if (!Fits(block.Height) && !PageEmpty())
                MoveTableStart();
            else
                Put(index, block.Height, false);
            return;
        case EIhmReportBlock::kTableRow:
            PlaceRow(index, block.Height);
            return;
        case EIhmReportBlock::kItem:
            BreakBefore(block.Height);
            Put(index, block.Height, false);
            return;
        case EIhmReportBlock::kPageStart:
            if (!PageEmpty())
                NewPage();
            // Rows after a page start must not repeat the header of an earlier table.
            m_header = -1;
            Put(index, block.Height, false);
            return;
        }
    }

    void PlaceRow(int index, int height)
    {
        // A row too high for a page is still placed under the header, or on an empty page, and
        // runs over the bottom; breaking again would gain no room. With pages of 100 and m_y at
        // 95, a later row of 10 opens a page, the header of 10 is repeated there with height 14,
        // and the row gets top 14.
        if (!Fits(height) && !PageHoldsOnlyTableStart())
        {
            if (m_rowsPlaced == 0 && m_header >= 0)
            {
                MoveTableStart();
            }
            else
            {
                NewPage();
                if (m_header >= 0)
                {
                    const int headerHeight =
                        m_blocks[static_cast<std::size_t>(m_header)].Height + kRepeatedHeaderExtra;
                    Put(m_header, headerHeight, true);
                }
            }
        }
        Put(index, height, false);
        ++m_rowsPlaced;
    }

    /// The table's header (and its title when on this page) go to a new page.
    void MoveTableStart()
    {
        std::vector<SIhmPlacedBlock> moved;
        std::vector<SIhmPlacedBlock>& current = m_pages.back().Blocks;
        // Walks back from the end of the page over the header and the title, and stops at the
        // first other block. Inserting at the front keeps the stream order.
        while (!current.empty())
        {
            const SIhmPlacedBlock last = current.back();
            const EIhmReportBlock kind = m_blocks[static_cast<std::size_t>(last.Block)].Kind;
            if (last.Block != m_header && kind != EIhmReportBlock::kTableTitle)
                break;
            moved.insert(moved.begin(), last);
            current.pop_back();
            m_y -= last.Height;
            if (kind == EIhmReportBlock::kTableTitle)
                break;
        }
        bool headerMoved = false;
        for (const SIhmPlacedBlock& block : moved)
            headerMoved = headerMoved || block.Block == m_header;
        NewPage();
        // Put gives the moved blocks new tops, counted from the start of the new page.
        for (const SIhmPlacedBlock& block : moved)
            Put(block.Block, block.Height, false);
        if (!headerMoved && m_header >= 0)
            Put(m_header, m_blocks[static_cast<std::size_t>(m_header)].Height, false);
    }

    /// True when the page holds nothing but the start of the current table: moving it would
    /// leave the same page behind.
    bool PageHoldsOnlyTableStart() const
    {
        for (const SIhmPlacedBlock& placed : m_pages.back().Blocks)
        {
            const EIhmReportBlock kind = m_blocks[static_cast<std::size_t>(placed.Block)].Kind;
            if (kind != EIhmReportBlock::kTableTitle && placed.Block != m_header)
                return false;
        }
        return true;
    }

    void BreakBefore(int height)
    {
        if (!Fits(height) && !PageEmpty())
            NewPage();
    }

    void Put(int index, int height, bool repeated)
    {
        // The first page is made only when a block is placed, so an empty stream, or one of spaces
        // alone, gives no pages.
        if (m_pages.empty())
            m_pages.emplace_back();
        m_pages.back().Blocks.push_back(SIhmPlacedBlock{index, m_y, height, repeated});
        m_y += height;
    }

    // A block that ends exactly at the page height still fits: 90 + 10 on a page of 100.
    bool Fits(int height) const { return m_y + height <= m_pageHeight; }
    bool PageEmpty() const { return m_pages.empty() || m_pages.back().Blocks.empty(); }

    void NewPage()
    {
        m_pages.emplace_back();
        m_y = 0;
    }

    // Held by reference: the caller's vector must outlive the paginator.
    const std::vector<SIhmReportBlock>& m_blocks;
    const int m_pageHeight;
    std::vector<SIhmReportPage> m_pages;
    int m_y = 0;
    int m_header = -1;
    int m_rowsPlaced = 0;
};

} // namespace

std::vector<SIhmReportPage> IhmPaginateReport(const std::vector<SIhmReportBlock>& blocks,
                                              int pageHeight)
{
    return CReportPaginator(blocks, pageHeight).Run();
}
