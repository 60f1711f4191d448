#pragma once

// The compilation results: the result line, the resource table with its colours, the ladder
// components, the numbered warnings and the "do not show" box. Its content is
// CIhmCompilationReport.

#include "ihm/dialogs/CIhmDlgHelp.h"
#include "ihm/dialogs/logic/CIhmCompilationReport.h"

class CIhmCtrlGrid;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class CIhmDlgCompilation : public CIhmDlgHelp
{
public:
    static constexpr u32 kHelpTopic = 10002;

    CIhmDlgCompilation(const CIhmCompilationReport& report, bool doNotShow,
                       QWidget* parent = nullptr);

    /// The box's state after OK.
    bool GetDoNotShow() const;

    CIhmCtrlGrid* Results() const { return m_results; }
    CIhmCtrlGrid* Components() const { return m_components; }
    QLabel* ResultText() const { return m_resultText; }
    QLabel* Note() const { return m_note; }
    QPlainTextEdit* Warnings() const { return m_warnings; }
    QPushButton* OkButton() const { return m_ok; }
    QCheckBox* DoNotShow() const { return m_doNotShow; }

private:
    void FillResults(const CIhmCompilationReport& report);
    void FillComponents(const CIhmCompilationReport& report);
    void ApplyLayout(const CIhmCompilationReport& report);

    CIhmCtrlGrid* m_results;
    CIhmCtrlGrid* m_components;
    QLabel* m_resultText;
    QLabel* m_note;
    QLabel* m_componentsLabel;
    QPlainTextEdit* m_warnings;
    QCheckBox* m_doNotShow;
    QPushButton* m_ok;
    QPushButton* m_query;
};
