/*
 * Hooks the base grid's onClick to a toggle of the clicked cell's text, allowed by column,
 * background colour and m_editable together. An owner that assigns onClick again replaces the
 * toggle.
 */
#include "ihm/dialogs/CIhmCtrlEditGrid.h"

#include "gfx/GfxColours.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/logic/IhmGridLayout.h"

CIhmCtrlEditGrid::CIhmCtrlEditGrid(int rows, int columns, QWidget* parent) : CIhmCtrlGrid(rows, columns, parent)
{
    setCurrentCell(0, 0);
    onClick = [this](int row, int column, QPoint) { Toggle(row, column); };
}

void CIhmCtrlEditGrid::Toggle(int row, int column)
{
    // A click beside the cells comes with row or column -1, for which item() is null.
    QTableWidgetItem* cell = item(row, column);
    if (cell == nullptr)
        return;
    // The page gives editable output cells the window colour.
    const bool editableColour = cell->background().color() == GfxColour(GfxSystemColours().window);
    if (!IhmTruthCellToggles(column, columnCount(), editableColour, m_editable))
        return;
    cell->setText(IhmToQString(IhmToggledTruthText(IhmFromQString(cell->text()))));
}
