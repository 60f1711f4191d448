#pragma once

// The base of most modal dialogs: the "?" button's help topic, and a cancel-requested flag that
// is set as soon as Cancel is pressed (before the click completes, even when it is released
// outside the button), drawn in the application's colours.

#include "base/BaseTypes.h"

#include <QDialog>

class QAbstractButton;

class CIhmDlgHelp : public QDialog
{
public:
    explicit CIhmDlgHelp(QWidget* parent = nullptr);

    u32 HelpTopic() const { return m_helpTopic; }
    void SetHelpTopic(u32 topic) { m_helpTopic = topic; }
    bool IsCancelRequested() const { return m_cancelRequested; }

    /// The dialog's Cancel button, watched for presses; null for a dialog without one.
    void SetCancelButton(QAbstractButton* button);
    /// The "?" button: opens the help at the dialog's topic through the registered service.
    void OnHelp();
    void reject() override;

private:
    u32 m_helpTopic = 0;
    bool m_cancelRequested = false;
};
