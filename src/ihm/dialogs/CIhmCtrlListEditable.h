#pragma once

// A report list in which one cell at a time is changed by picking from a drop-down of allowed
// values: Enter or a confirmed choice keeps it, Escape cancels, losing the focus keeps it.

#include "ihm/dialogs/CIhmCtrlList.h"

#include <string>
#include <vector>

class QComboBox;

/// One allowed value of an editable cell.
struct ETAT_COMMANDE
{
    std::string text;
    unsigned value = 0;
};

class CIhmCtrlListEditable : public CIhmCtrlList
{
public:
    explicit CIhmCtrlListEditable(QWidget* parent = nullptr);

    /// Opens the drop-down over the cell; nothing for row -1 or no allowed values.
    virtual bool BeginEdit(int row, int column);
    /// False when no edit was open; else closes it, writing the chosen text unless cancelled.
    virtual bool EndEdit(bool cancel);
    bool IsEditing(int* row = nullptr, int* column = nullptr) const;

    std::vector<ETAT_COMMANDE> m_allowedValues;
    QComboBox* DropDown() const { return m_dropDown; }

protected:
    /// The chosen text has been written into the cell of that row.
    virtual void OnCellChosen(int row, int column, const std::string& text);
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// A double click edits the cell under it.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QComboBox* m_dropDown;
    int m_row = -1;
    int m_column = -1;
    int m_state = 0;
};
