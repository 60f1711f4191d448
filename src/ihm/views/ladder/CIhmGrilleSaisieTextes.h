#pragma once

// The grid of the comments view: a header row (number, block, comment), a title row per group
// (bold, three times high, spanning the row, never selected or edited) and a row per element
// whose comment alone is edited. Keys move between element rows only, in the comment column;
// a click on an element's number lands on its block.

#include "base/BaseTypes.h"

#include <QTableWidget>

#include <functional>
#include <string>

class CFctBase;
class QLineEdit;

class CIhmGrilleSaisieTextes : public QTableWidget
{
public:
    /// Item data (Qt::UserRole) of column 0 in a group row; of the other cells of a group row.
    static constexpr int kGroupTitle = -3;
    static constexpr int kGroupCell = -1;

    explicit CIhmGrilleSaisieTextes(QWidget* parent = nullptr);

    void Clear();
    int AddGroupRow(const std::string& title);
    /// Number "%02d", the element's label and its comment.
    int AddElementRow(int number, CFctBase& element);
    bool IsElementRow(int row) const;
    CFctBase* ElementOf(int row) const;
    /// The editor of the comment being typed; null when none is open.
    QLineEdit* GetOpenEditor() const;

    /// An edited comment, with its element.
    std::function<void(CFctBase&, const std::string&)> onCommentCommitted;
    /// A double click on an element row.
    std::function<void(CFctBase&, int row)> onElementActivated;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    /// The element row nearest to the row in that direction (+1 down, -1 up); -1 when none.
    int ElementRowFrom(int row, int step) const;
    void FocusRow(int row);

    bool m_filling = false;
};
