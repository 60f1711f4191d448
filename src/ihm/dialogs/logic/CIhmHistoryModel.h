#pragma once

// What the history page edits: a copy of the program's history shown one line per entry in
// index order, with an empty last line that becomes a new entry when a cell of it is typed in,
// and the insertion and deletion of lines that renumber the entries after them.

#include "base/BaseTypes.h"
#include "base/CBaseGestHisto.h"

#include <string>

class CIhmHistoryModel
{
public:
    /// The grid's columns: the hidden index, then the entry's four texts.
    enum EColumn
    {
        kColumnIndex,
        kColumnDate,
        kColumnAuthor,
        kColumnVersion,
        kColumnComment,
        kColumnCount,
    };
    /// What an edit of a cell did.
    enum class EEdit
    {
        kNothing, ///< the index column, or a line beyond the history
        kChanged, ///< an entry's text changed
        kCreated, ///< the new-entry line became an entry; a new empty line follows it
    };

    /// A copy of the document's history, not modified.
    explicit CIhmHistoryModel(const CBaseGestHisto& history);

    const CBaseGestHisto& GetHistory() const { return m_history; }
    bool IsModified() const { return m_modified; }

    /// The entry lines, then the new-entry line unless the history's last index is 0xFFFF.
    int GetRowCount() const;
    /// The entry index that a line (0-based, below the header) shows.
    u16 GetRowIndex(int row) const { return static_cast<u16>(row + 1); }
    /// The line is an entry's (not the new-entry line, not outside the grid).
    bool IsEntryRow(int row) const;
    bool IsNewEntryRow(int row) const;
    /// The text of a cell: the index in decimal in column 0, else the entry's text; the
    /// new-entry line shows its index and empty texts.
    std::string GetCellText(int row, int column) const;

    /// The end of the editing of a cell with its new text.
    EEdit EditCell(int row, int column, const std::string& text);
    /// An empty entry before an entry line, the following ones renumbered; false elsewhere.
    bool InsertBefore(int row);
    /// Removes an entry line, the following ones renumbered; false elsewhere.
    bool Delete(int row);

private:
    static constexpr u16 kMaximumIndex = 0xFFFF;

    CBaseGestHisto m_history;
    bool m_modified = false;
};
