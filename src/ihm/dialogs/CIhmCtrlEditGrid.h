#pragma once

// The truth-table grid: once the page turns editing on, a click on an output cell (the last
// column, in the editable colour) switches it between 0 and 1.

#include "ihm/dialogs/CIhmCtrlGrid.h"

class CIhmCtrlEditGrid : public CIhmCtrlGrid
{
public:
    CIhmCtrlEditGrid(int rows, int columns, QWidget* parent = nullptr);

    bool m_editable = false;

private:
    void Toggle(int row, int column);
};
