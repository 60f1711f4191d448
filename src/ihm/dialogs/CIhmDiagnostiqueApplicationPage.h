#pragma once

// The application page of the diagnostics sheet: the program's properties read back from the
// controller, its memory use against the model's capacities and, for a ladder program, its
// rungs and components.

#include "ihm/dialogs/CIhmCtrlColorPropertyPage.h"

class CIhmCtrlGrid;
class QLabel;
class QLineEdit;
struct SIhmApplicationPage;

class CIhmDiagnostiqueApplicationPage : public CIhmCtrlColorPropertyPage
{
public:
    explicit CIhmDiagnostiqueApplicationPage(QWidget* parent = nullptr);

    void Fill(const SIhmApplicationPage& page);

    QLineEdit* TitleValue() const { return m_title; }
    QLineEdit* AuthorValue() const { return m_author; }
    QLineEdit* VersionValue() const { return m_version; }
    QLineEdit* CycleValue() const { return m_cycle; }
    CIhmCtrlGrid* MemoryGrid() const { return m_memory; }
    CIhmCtrlGrid* ComponentsGrid() const { return m_components; }

private:
    QLineEdit* m_title;
    QLineEdit* m_version;
    QLineEdit* m_author;
    QLineEdit* m_cycle;
    QLineEdit* m_watchdog;
    QLabel* m_filterLabel;
    QLineEdit* m_filter;
    QLineEdit* m_frontPanel;
    QLineEdit* m_password;
    CIhmCtrlGrid* m_memory;
    QLabel* m_rungsLabel;
    QLineEdit* m_rungs;
    QLabel* m_componentsLabel;
    CIhmCtrlGrid* m_components;
};
