#pragma once

// The label text of one link, edited without a length limit. The caller applies the text as an
// undoable change only when it differs from the label.

#include "ihm/dialogs/CIhmDlgHelp.h"

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

class CIhmDlgTextLien : public CIhmDlgHelp
{
public:
    explicit CIhmDlgTextLien(QWidget* parent = nullptr);

    /// Windows-1252 bytes, set before the dialog runs and read after OK.
    void SetText(const std::string& text) { m_text = text; }
    const std::string& GetText() const { return m_text; }

    void OnInitDialog();
    int exec() override;
    void accept() override;

    QLineEdit* Edit() const { return m_edit; }
    QPushButton* OkButton() const { return m_ok; }

private:
    std::string m_text;
    QLabel* m_label;
    QLineEdit* m_edit;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};
