#pragma once

// The wizards' dialogs as the function model runs them: the macro wizard of a folder wizard
// and the timer wizard, modal over the main window.

#include "fct/wizard/IFctWizardDialogs.h"

class QWidget;

class CIhmWizardDialogs : public IFctWizardDialogs
{
public:
    /// The dialogs' parent (not owned; null: none).
    explicit CIhmWizardDialogs(QWidget* parent = nullptr) : m_parent(parent) {}

    int RunMacroWizard(CIhmProjetDoc* document, u32 wizardId, CBaseGestObjet* result) override;
    int RunTimerWizard(CIhmProjetDoc* document, CBaseGestObjet* result) override;

private:
    QWidget* m_parent;
};
