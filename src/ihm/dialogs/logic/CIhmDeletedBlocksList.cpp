/*
 * Splits each entry at its line feed into a row and sets up matching columns. The same flag
 * decides the number column and the number text, so the two stay in step.
 */
#include "ihm/dialogs/logic/CIhmDeletedBlocksList.h"

#include "app/IhmTextUtils.h"

namespace
{

constexpr unsigned kTextNumberColumn = 38098;
constexpr unsigned kTextDescriptionColumn = 37228;
constexpr char kSeparator = 10;

} // namespace

CIhmDeletedBlocksList::CIhmDeletedBlocksList(const std::vector<std::string>& entries,
                                             bool showNumbers)
    : m_showNumbers(showNumbers)
{
    if (showNumbers)
        m_columns.push_back({kTextNumberColumn, 100});
    m_columns.push_back({kTextDescriptionColumn, 450});
    for (const std::string& entry : entries)
    {
        SRow row;
        // For "7", a line feed and "Timer", field 1 is "Timer" and field 0 is "7".
        IhmGetField(entry, kSeparator, 1, row.description, false);
        if (showNumbers)
            IhmGetField(entry, kSeparator, 0, row.number, false);
        m_rows.push_back(std::move(row));
    }
}
