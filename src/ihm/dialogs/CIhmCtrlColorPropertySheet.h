#pragma once

// The base of every property sheet: pages in themed tabs above a row of buttons (OK, Cancel,
// Apply, and the wizard's Back, Next and Finish), the tab area reaching down to the first visible
// button of that row.

#include "ihm/dialogs/CIhmDlgHelp.h"

#include <QTabWidget>

class CIhmCtrlColorPropertyPage;
class CIhmCtrlColorTab;
class QPushButton;

class CIhmCtrlColorPropertySheet : public CIhmDlgHelp
{
public:
    /// Command ids of the button row.
    static constexpr int kIdOk = 1;
    static constexpr int kIdCancel = 2;
    static constexpr int kIdApply = 12321;
    static constexpr int kIdBack = 12323;
    static constexpr int kIdNext = 12324;
    static constexpr int kIdFinish = 12325;

    explicit CIhmCtrlColorPropertySheet(QWidget* parent = nullptr);

    void AddPage(CIhmCtrlColorPropertyPage* page);
    QTabWidget* Tabs() const { return m_tabs; }
    /// The button of that command id, null for another id.
    QPushButton* Button(int id) const;

    void HideApplyButton();
    void HideCancelButton();
    /// Shows the wizard's Back, Next and Finish buttons (a sheet shows none of them at first).
    void ShowWizardButtons(bool show);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void LayOut();

    class CThemedTabs : public QTabWidget
    {
    public:
        explicit CThemedTabs(QWidget* parent);
    };

    CThemedTabs* m_tabs;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QPushButton* m_apply;
    QPushButton* m_back;
    QPushButton* m_next;
    QPushButton* m_finish;
};
