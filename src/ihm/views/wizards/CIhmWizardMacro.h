#pragma once

// The macro wizard: the macros packaged with a folder wizard as a list of their pictures and
// names; OK hands the chosen macro's frame to the caller, OK without a row cancels.

#include <QDialog>

#include <memory>

class CBaseGestObjet;
class CFctWizardMacro;
class CIhmMacroWizardLogic;
class CIhmProjetDoc;
class QTreeWidget;

class CIhmWizardMacro : public QDialog
{
public:
    /// `result` receives the chosen frame (not owned).
    CIhmWizardMacro(CIhmProjetDoc* document, CFctWizardMacro& wizard, CBaseGestObjet* result,
                    QWidget* parent = nullptr);
    /// The macros not chosen go with the dialog.
    ~CIhmWizardMacro() override;

    QTreeWidget* List() const { return m_list; }
    void accept() override;

private:
    void FillList();

    std::unique_ptr<CIhmMacroWizardLogic> m_logic;
    CBaseGestObjet* m_result;
    QTreeWidget* m_list;
};
