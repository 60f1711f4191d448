#pragma once

// The controller chooser: one list of the catalogue's controllers, OK to take the highlighted
// one. With the no-cancel flag only OK closes it. Its rules are CIhmControllerListModel.

#include "ihm/dialogs/CIhmDlgHelp.h"
#include "ihm/dialogs/logic/CIhmControllerListModel.h"

#include <memory>

class CIhmCtrlList;
class QLabel;
class QPushButton;

class CIhmDlgListContExt : public CIhmDlgHelp
{
public:
    explicit CIhmDlgListContExt(bool noCancel, QWidget* parent = nullptr);
    ~CIhmDlgListContExt() override;

    /// The devices to list, set before the dialog runs.
    void SetDevices(const CBaseGestObjet& devices);
    /// Fills the list; exec() calls it.
    void OnInitDialog();
    int exec() override;
    void reject() override;
    void accept() override;

    /// After OK: the chosen controller, null when the list was empty.
    CDevJ9* GetChosen() const { return m_result; }

    CIhmCtrlList* List() const { return m_list; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

private:
    void OnListChanged();

    bool m_noCancel;
    std::unique_ptr<CIhmControllerListModel> m_model;
    CDevJ9* m_result = nullptr;
    bool m_keepMode = false;
    CIhmCtrlList* m_list;
    QLabel* m_modeLine;
    QPushButton* m_modify;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};
