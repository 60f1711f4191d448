#pragma once

// The report lists of the workbench: rows and header drawn by the program, a taller-row option
// (a bigger font factor), and an optional highlighted first column.

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTreeWidget>

/// The header of such a list: flat 3D cells, titles drawn from the top left with their line
/// breaks, so that "a\nb" gives a two-line title.
class CIhmCtrlHeader : public QHeaderView
{
public:
    explicit CIhmCtrlHeader(QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;
};

class CIhmCtrlList : public QTreeWidget
{
public:
    static constexpr unsigned kFirstColumnColour = 0xE0BF9F; // COLORREF

    explicit CIhmCtrlList(QWidget* parent = nullptr);

    /// Rows drawn by the program, in fonts of factor x 9.5 points (header: its own factor, or
    /// the rows' when 0); a factor of 1 or less after a bigger one sets the sizes back.
    void SetOwnerDrawFonts(double rowFactor, double headerFactor);

    /// Owners set it: the first column of every row on the fixed colour.
    bool m_highlightFirstColumn = false;

private:
    class CRowDelegate : public QStyledItemDelegate
    {
    public:
        explicit CRowDelegate(CIhmCtrlList& list);
        void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    private:
        CIhmCtrlList& m_list;
    };

    bool m_fontsMade = false;
};
