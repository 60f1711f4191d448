#pragma once

// The list of the functions a program uses: one row per function with its number, name, label,
// parameters, retention, current value, modification flag, comment and, for a ladder program,
// its grid positions; the cells read the function when they are drawn. A header click sorts on
// that column (first descending, then ascending, per column); a double click opens the
// function's parameters, or its values on the current-value column.

#include "base/BaseTypes.h"

#include <QTreeWidget>

#include <array>
#include <functional>
#include <vector>

class CFctBase;

class CIhmFonctUtilListCtrl : public QTreeWidget
{
public:
    /// The grid positions of a function (line << 16 | column) in the ladder frame.
    using PositionSource = std::function<std::vector<u32>(CFctBase&)>;
    /// "Position (L/C):".
    static constexpr u32 kPositionPrefixText = 36414;

    explicit CIhmFonctUtilListCtrl(QWidget* parent = nullptr);

    /// 0 the full layout, otherwise the short one.
    void SetLayout(int selector);
    int GetLayout() const { return m_layout; }
    /// 1 ladder, 2 FBD: what the number and position columns show.
    void SetProgramLanguage(int language) { m_language = language; }
    int GetProgramLanguage() const { return m_language; }
    void SetPositionSource(PositionSource source) { m_positions = std::move(source); }
    void AddFunction(CFctBase& function);
    /// The row of the function; the row count when none.
    int FindRow(const CFctBase* function) const;
    CFctBase* FunctionAt(int row) const;
    /// Redraws the rows of the function, every row for null.
    void RedrawFunction(const CFctBase* function);
    void SetColumnText(int column, const QString& text);
    void DeletePositionColumn();
    /// The column of a kind; -1 when the layout has none.
    int ColumnOfKind(int kind) const;
    int KindOfColumn(int column) const;
    /// The text a cell shows, on one line.
    QString CellText(int row, int column) const;
    /// Sorts on that column, then turns its direction round.
    void SortOnColumn(int column);
    int GetTotalWidth() const { return m_totalWidth; }

private:
    class CDelegate;

    void OpenFunction(QTreeWidgetItem* item, int column);

    int m_layout = 0;
    std::vector<int> m_kinds;
    int m_totalWidth = -1;
    std::array<bool, 10> m_descending;
    int m_sortColumn = -1;
    int m_language = 1;
    PositionSource m_positions;
};
