#pragma once

// The values page of simulation and monitoring for FBD blocks and most ladder elements: a grid
// of the block's listed outputs with a tick ("Modif"), the output's label and its value, the
// unticked values refreshed from the running program, the typed values checked, and at OK only
// the ticked rows written. The rules are CIhmValueRows'.

#include "ihm/params/CIhmValeurPropPage.h"
#include "ihm/params/logic/CIhmValueRows.h"

#include <QPointer>

#include <optional>
#include <vector>

class CIhmCtrlGrid;
class QLineEdit;
class QTimer;

class CIhmValeurFbd : public CIhmValeurPropPage
{
public:
    /// shownOutputs: the show flag of each output from 0; outputs past its end are shown.
    explicit CIhmValeurFbd(std::vector<bool> shownOutputs = {}, QWidget* parent = nullptr);

    void StoreValues(SBlocValeurs& record) override;
    bool OnOK() override;

    // For the page's tests.
    CIhmCtrlGrid* Grid() const { return m_grid; }
    const CIhmValueRows& Rows() const { return *m_rows; }
    QTimer* RefreshTimer() const { return m_timer; }
    /// One refresh of the unticked rows, as the timer does.
    void Refresh();

private:
    class CValueDelegate;
    friend class CValueDelegate;

    void OnInitDialog() override;
    void ShowRows();
    void OnCellClicked(int row, int column);
    void OnEditStarted(int row, QLineEdit* editor);
    /// A failed check shows its message and focuses the failing cell.
    void OnEditEnded(int row, const QString& text);
    void ShowFailure(const SIhmValueCheck& check);
    s32 LiveValue(int output) const;

    std::vector<bool> m_shownOutputs;
    std::optional<CIhmValueRows> m_rows;
    CIhmCtrlGrid* m_grid = nullptr;
    QTimer* m_timer = nullptr;
    QPointer<QLineEdit> m_editor;
    int m_editedRow = -1;
    bool m_lastEditFailed = false;
};
