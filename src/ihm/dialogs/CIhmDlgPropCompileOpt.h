#pragma once

// The advanced options of a program: accelerated compilation on (2) or off (1).

#include "ihm/dialogs/CIhmDlgHelp.h"

class QCheckBox;
class QPushButton;

class CIhmDlgPropCompileOpt : public CIhmDlgHelp
{
public:
    static constexpr u32 kHelpTopic = 10011;
    static constexpr int kOptionOn = 2;
    static constexpr int kOptionOff = 1;

    explicit CIhmDlgPropCompileOpt(QWidget* parent = nullptr);

    /// Set before exec, read after OK.
    int GetOption() const { return m_option; }
    void SetOption(int option);

    QCheckBox* AcceleratedCheck() const { return m_accelerated; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

private:
    int m_option = kOptionOn;
    QCheckBox* m_accelerated;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};
