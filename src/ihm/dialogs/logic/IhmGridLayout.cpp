/*
 * Small, independent calculations for grids: column widths, height, scroll steps, truth-table
 * toggling and the parsing of header texts. None keeps any state; the two width functions return
 * -1 to mean "leave the widths alone".
 */
#include "ihm/dialogs/logic/IhmGridLayout.h"

#include <numeric>

int IhmFlexGridSpreadWidth(int clientWidth, int firstColumnWidth, int columnCount)
{
    if (columnCount <= 1)
        return -1;
    // The division drops the remainder: 320 pixels less 100, over three columns, gives 73 each and
    // leaves one pixel.
    return (clientWidth - firstColumnWidth) / (columnCount - 1);
}

int IhmFlexGridFitHeight(const std::vector<int>& rowHeights, int currentHeight)
{
    const int total = std::accumulate(rowHeights.begin(), rowHeights.end(), 0) + 6;
    return total < currentHeight ? total : currentHeight;
}

int IhmGridFillLastWidth(int clientWidth, const std::vector<int>& columnWidths)
{
    if (columnWidths.size() < 2)
        return -1;
    // The last column's present width is left out of the sum: widths 80, 60, 40 in 300 pixels give
    // 160.
    return clientWidth - std::accumulate(columnWidths.begin(), columnWidths.end() - 1, 0);
}

int IhmGridScrollSteps(int firstVisible, int lastVisible, int target)
{
    if (target > lastVisible)
        return target - lastVisible;
    if (target < firstVisible)
        return target - firstVisible;
    return 0;
}

bool IhmTruthCellToggles(int column, int columnCount, bool editableColour, bool editingOn)
{
    // Excluding column 0 matters when the grid has a single column, which is then also the last.
    return column == columnCount - 1 && column != 0 && editableColour && editingOn;
}

std::string IhmToggledTruthText(const std::string& text)
{
    return text == "0" ? "1" : "0";
}

SIhmGridHeader IhmParseGridHeader(const std::string& text)
{
    const auto split = [](const std::string& part)
    {
        std::vector<std::string> fields;
        std::size_t start = 0;
        while (true)
        {
            // Empty fields are kept, so an empty part still yields one empty field.
            const std::size_t bar = part.find('|', start);
            fields.push_back(part.substr(start, bar == std::string::npos ? bar : bar - start));
            if (bar == std::string::npos)
                return fields;
            start = bar + 1;
        }
    };
    SIhmGridHeader header;
    const std::size_t lineFeed = text.find('\n');
    header.columns = split(text.substr(0, lineFeed));
    if (lineFeed != std::string::npos)
    {
        header.rows = split(text.substr(lineFeed + 1));
        // Drops the field before the first bar: "|A|B" gives A and B.
        if (!header.rows.empty() && header.rows.front().empty())
            header.rows.erase(header.rows.begin());
    }
    return header;
}
