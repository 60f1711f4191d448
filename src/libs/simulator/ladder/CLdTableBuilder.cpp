/*
 * Turns the grid into evaluation entries with a small state machine that moves between columns 1
 * and 6. Each turn examines one cell of the current column, gathers rows into a group, and emits
 * the contacts of a complete group before moving right, or left when the group reaches rows not
 * emitted yet. Cursors per column let the walk resume a column it left. The coil count is nonzero
 * only after the whole walk succeeded.
 */
#include "libs/simulator/ladder/CLdTableBuilder.h"

#include <algorithm>

namespace
{

constexpr int kColumns = 7; ///< column 0 (the power rail) to 6 (the coil)

class CBuilder
{
public:
    CBuilder(std::span<const uint16_t> cells, int rows, CLdEvalTable& table)
        : m_cells(cells), m_rows(rows), m_table(table)
    {
    }

    bool Run();
    int Coils() const { return m_coils; }

private:
    // Rows count from 0 and columns from 1, so row 2, column 3 is cell 6 * 2 + 3 - 1 = 14; column
    // 0 has no cell.
    uint16_t Cell(int row, int column) const
    {
        return m_cells[static_cast<std::size_t>(6 * row + column - 1)];
    }
    bool Emit(int column, uint16_t value);
    bool Examine();    // steps 2 to 8 for the current column
    bool CloseBelow(); // step 9

    std::span<const uint16_t> m_cells;
    int m_rows;
    CLdEvalTable& m_table;
    std::size_t m_entries = 0;
    // Row each column examines next; column 0 starts at the row count, so the rail never holds
    // back column 1.
    int m_scan[kColumns] = {};
    int m_first[kColumns] = {};
    int m_next[kColumns] = {};
    bool m_open[kColumns] = {};
    bool m_close[kColumns] = {};
    int m_mark[kColumns] = {};
    int m_a = 1;
    // Column whose group was last emitted; comparing it with m_a tells whether the walk moves
    // right or goes back.
    int m_p = 0;
    int m_coils = 0;
};

bool CBuilder::Emit(int column, uint16_t value)
{
    if (m_entries >= m_table.Capacity())
        return false;
    m_table.Set(m_entries++, {static_cast<uint8_t>(column), value});
    return true;
}

bool CBuilder::Examine()
{
    int& a = m_a;
    const int d = m_scan[a];
    const int h = (Cell(d, a) >> 8) & 0xF0;
    if (h == 0x50 || h == 0x60 || h == 0x70)
    {
        m_open[a] = true;
        m_first[a] = d;
        m_next[a] = d;
    }
    else if (h == 0x30)
    {
        m_open[a] = true;
        m_close[a] = true;
        m_first[a] = d;
        m_next[a] = d;
    }
    else if (h == 0x90 || h == 0xA0 || h == 0xB0)
    {
        m_close[a] = true;
    }
    if ((h & 0x20) != 0)
        m_mark[a] = d;

    if (!(m_open[a] && m_close[a]))
    {
        m_scan[a] = d + 1;
        return true;
    }
    // A group that ends above the left column's group, or has no 0x20 flag at or below its first
    // row, is dropped without an entry.
    if (d < m_first[a - 1] || m_mark[a] < m_first[a])
    {
        m_open[a] = m_close[a] = false;
        m_scan[a] = d + 1;
        return true;
    }
    if (a > m_p && m_first[a] >= m_scan[m_p])
    {
        if (!Emit(a, 0))
            return false;
        --a;
        return true;
    }
    if (a < m_p && m_first[a] > m_scan[m_p])
    {
        if (!Emit(a, 0))
            return false;
        m_scan[a] = m_scan[m_p] + 1;
        m_open[a] = m_close[a] = false;
        m_first[a] = m_next[m_p];
        ++a;
        return true;
    }
    m_next[a] = std::max(m_next[a], m_first[a - 1]);
    const int coilsBefore = m_coils;
    while (m_next[a] <= d && m_next[a] < m_scan[a - 1])
    {
        const uint16_t v = Cell(m_next[a], a) & 0x0FFF;
        if (v != 0)
        {
            if (!Emit(a, v))
                return false;
            if (a == 6)
                ++m_coils;
        }
        ++m_next[a];
    }
    if (a == 6 && m_coils == coilsBefore)
    {
        if (!Emit(6, 0))
            return false;
        ++m_coils;
    }
    m_p = a;
    // The 0x20 flag reaches a row not emitted yet, so the columns to the left must supply more
    // rows first; the group stays open for the return.
    if (m_mark[a] >= m_next[a] && a > 1)
    {
        --a;
    }
    else
    {
        m_open[a] = m_close[a] = false;
        m_scan[a] = d + 1;
        ++a;
    }
    return true;
}

bool CBuilder::CloseBelow()
{
    int& a = m_a;
    if (a < m_p && m_scan[a] >= m_rows && a < 5)
    {
        if (!Emit(a, 0))
            return false;
        m_open[a] = m_close[a] = false;
        m_scan[a] = m_scan[m_p] + 1;
        m_first[a] = m_next[m_p];
        ++a;
    }
    return true;
}

bool CBuilder::Run()
{
    // With one row and flag 0x30 on five contacts, each column opens, emits and closes in turn,
    // column 6 emits its coil, and the step back to column 5 finds its scan row at 1, which ends
    // the walk.
    m_scan[0] = m_rows;
    m_scan[6] = m_rows - 1;
    m_open[0] = m_open[6] = true;
    m_close[0] = m_close[6] = true;
    m_mark[6] = m_rows;
    if (m_rows == 0)
        return true;
    // Every turn moves a scan row or a column; a grid that keeps turning past this many is
    // not a grid the ladder editor can draw.
    const long maxTurns = 64L * (6L * m_rows + kColumns);
    for (long turn = 0; turn < maxTurns; ++turn)
    {
        // Column 0 is the rail and column 6 the coil: the builder reads no other column.
        if (m_a < 1 || m_a > 6)
            return false;
        if (!Examine())
            return false;
        if (m_a < 1 || m_a > 6)
            return false;
        if (!CloseBelow())
            return false;
        if (m_a < 1 || m_a > 6)
            return false;
        if (m_scan[m_a] >= m_rows)
            return m_coils <= 0xFF;
    }
    return false;
}

} // namespace

bool CLdTableBuilder::Build(std::span<const uint16_t> cells, uint8_t rows, CLdEvalTable& table)
{
    if (cells.size() < std::size_t{6} * rows)
    {
        table.SetCoilCount(0);
        return false;
    }
    CBuilder builder(cells, rows, table);
    const bool built = builder.Run();
    table.SetCoilCount(built ? static_cast<uint8_t>(builder.Coils()) : 0);
    return built;
}
