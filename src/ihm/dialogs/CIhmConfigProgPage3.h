#pragma once

// The history page of the program configuration sheet: the program's history in a grid, one
// line per entry and an empty last line for a new one, with lines inserted and deleted by its
// two buttons. Its logic is CIhmHistoryModel; the page copies between the grid and it.

#include "ihm/dialogs/CIhmPropertyPage.h"
#include "ihm/dialogs/logic/CIhmHistoryModel.h"

class CIhmCtrlGrid;
class QPushButton;
class QTableWidgetItem;
struct SIhmProgramSettings;

class CIhmConfigProgPage3 : public CIhmPropertyPage
{
public:
    explicit CIhmConfigProgPage3(const SIhmProgramSettings& settings, QWidget* parent = nullptr);
    /// The grid outlives the page's own part while the page is destroyed: its signals stop.
    ~CIhmConfigProgPage3() override;

    /// The history copy into the record, with whether the page changed it.
    void Store(SIhmProgramSettings& settings) const;
    const CIhmHistoryModel& Model() const { return m_model; }

    CIhmCtrlGrid* Grid() const { return m_grid; }
    QPushButton* InsertButton() const { return m_insert; }
    QPushButton* DeleteButton() const { return m_delete; }

    /// "Insère une ligne": an empty entry before the focused entry line.
    void OnInsert();
    /// "Supprime la ligne sélectionnée": the focused entry line removed.
    void OnDelete();

protected:
    bool SaveData() override { return true; }
    /// The grid's resizes give the columns their widths.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// The grid's lines from the copy, the focus put back on that cell.
    void Reload(int row, int column);
    void FillRow(int row);
    void FitRowHeight(int row);
    void SizeColumns();
    void OnItemChanged(QTableWidgetItem* item);

    CIhmHistoryModel m_model;
    CIhmCtrlGrid* m_grid;
    QPushButton* m_insert;
    QPushButton* m_delete;
    bool m_filling = false;
};
