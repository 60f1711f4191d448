#pragma once

// The coherence warnings of a ladder program: one row per warning with its number, the line
// and column of the faulty cell and its text; a double click selects the cells of the selected
// rows in the ladder program view. With no warning the bar reads "Rien à signaler".

#include "base/CWarning.h"

#include <QWidget>

#include <vector>

class IIhmLadderCellSelection;
class QTreeWidget;

class CIhmBarreCoherence : public QWidget
{
public:
    /// "Rien à signaler".
    static constexpr u32 kNothingText = 36354;
    /// "Cohérence du programme", the bar's title.
    static constexpr u32 kTitleText = 36353;
    static constexpr u32 kBarId = 59638;

    explicit CIhmBarreCoherence(QWidget* parent = nullptr);

    /// The ladder view whose cells a double click selects; null: none.
    void SetCellSelection(IIhmLadderCellSelection* cells) { m_cells = cells; }
    /// Shows a new list; an identical one changes nothing (rows and selection stay).
    void SetWarnings(const std::vector<CWarning>& warnings);
    void Clear();
    void AddRow(u8 line, u8 column, const std::string& text);
    /// Selects the cells of the selected rows (the list's double click).
    void SelectWarnedCells();
    QTreeWidget& List() const { return *m_list; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QTreeWidget* m_list;
    std::vector<CWarning> m_shown;
    IIhmLadderCellSelection* m_cells = nullptr;
};
