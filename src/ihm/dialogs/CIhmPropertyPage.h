#pragma once

// The base of the pages of the program configuration sheet and of the extension pages: a page
// that reads its controls back when it is left, and reads nothing once the sheet was cancelled.

#include "ihm/dialogs/CIhmCtrlColorPropertyPage.h"

struct SIhmDialogCheck;
class QWidget;

class CIhmPropertyPage : public CIhmCtrlColorPropertyPage
{
public:
    explicit CIhmPropertyPage(unsigned captionId, QWidget* parent = nullptr);

    /// Cancel of the sheet: from now on nothing is read back.
    void OnCancel() { m_cancelled = true; }
    bool IsCancelled() const { return m_cancelled; }

    /// Leaving the page (another tab, or OK): the controls are read back and checked; false
    /// keeps the page, its message shown. Always true once cancelled.
    bool OnKillActive();

protected:
    /// The page's own read-back and checks; true when the page may be left.
    virtual bool SaveData() = 0;
    /// Shows a refusal and puts the focus on its control with the whole text selected.
    static void ShowRefusal(const SIhmDialogCheck& check, QWidget* field);

private:
    bool m_cancelled = false;
};
