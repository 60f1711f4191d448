#pragma once

// What the list of the blocks a load removed shows: its columns and, for each entry (a block
// number, a line feed, a description), one row.

#include <string>
#include <vector>

class CIhmDeletedBlocksList
{
public:
    struct SColumn
    {
        unsigned textId;
        int width; ///< pixels
    };
    struct SRow
    {
        std::string number; ///< empty without the numbers column
        std::string description;
    };

    CIhmDeletedBlocksList(const std::vector<std::string>& entries, bool showNumbers);

    const std::vector<SColumn>& GetColumns() const { return m_columns; }
    const std::vector<SRow>& GetRows() const { return m_rows; }
    bool ShowsNumbers() const { return m_showNumbers; }

private:
    bool m_showNumbers;
    std::vector<SColumn> m_columns;
    std::vector<SRow> m_rows;
};
