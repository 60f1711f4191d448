#pragma once

// What the controller chooser decides, without its widgets: one row per controller of the
// catalogue, the OK rule, and the operating mode kept across the rows the user highlights.

#include "base/BaseTypes.h"
#include "ihm/dialogs/logic/CIhmChoixModuleModel.h"

#include <vector>

class CBaseGestObjet;
class CDevJ9;

class CIhmControllerListModel
{
public:
    /// One row per controller of the container, in container order.
    explicit CIhmControllerListModel(const CBaseGestObjet& devices);

    const std::vector<SIhmDeviceRow>& GetRows() const { return m_rows; }
    /// A click, a key or an activation on that row (-1: none selected).
    void SelectRow(int row);
    int GetSelectedRow() const { return m_selected; }
    /// OK is allowed with a selected row or an empty list.
    bool IsOkEnabled() const { return m_selected >= 0 || m_rows.empty(); }
    u16 GetRememberedMode() const { return m_mode; }
    /// OK: the selected controller, set to the remembered mode; null without a selection.
    CDevJ9* Accept();
    /// A double click: the mode forgotten, then OK.
    CDevJ9* AcceptKeepingMode();

private:
    std::vector<SIhmDeviceRow> m_rows;
    int m_selected = -1;
    u16 m_mode = 0;
};
