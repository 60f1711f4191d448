#pragma once

// The macro configuration: the macro's name and identifier, its picture (standard, or a file
// chosen with "..."), and the labels of its inputs and outputs in two grids. Its rules are
// CIhmConfigMacroModel; OK applies them, Cancel changes nothing.

#include "ihm/dialogs/CIhmDlgHelp.h"
#include "ihm/dialogs/logic/CIhmConfigMacroModel.h"

#include <functional>
#include <memory>

class CIhmCtrlBitmap;
class CIhmCtrlGrid;
class QLineEdit;
class QPushButton;
class QRadioButton;

class CIhmDlgConfigMacro : public CIhmDlgHelp
{
public:
    static constexpr u32 kHelpTopic = 10010;
    using PictureApplier = std::function<void(CFctMacroDef&, const std::string&)>;

    /// `applyPicture` takes a chosen file into the document's picture store for the macro; null
    /// without a store, which leaves "..." disabled.
    CIhmDlgConfigMacro(CFctMacroDef& macro, const CBaseGestObjet& definitions,
                       PictureApplier applyPicture, QWidget* parent = nullptr);
    ~CIhmDlgConfigMacro() override;

    /// The file dialog of "..."; replaceable in tests. Empty: cancelled.
    std::function<std::string()> askPictureFile;
    void SetCancelAllowed(bool allowed);

    void OnInitDialog();
    int exec() override;
    void OnOK();
    void OnChoosePicture();
    void reject() override;

    QLineEdit* NameEdit() const { return m_name; }
    QLineEdit* IdentifierEdit() const { return m_identifier; }
    CIhmCtrlGrid* Inputs() const { return m_inputs; }
    CIhmCtrlGrid* Outputs() const { return m_outputs; }
    QRadioButton* CustomPicture() const { return m_custom; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }
    QPushButton* BrowseButton() const { return m_browse; }

private:
    std::vector<std::string> Labels(const CIhmCtrlGrid& grid) const;

    CIhmConfigMacroModel m_model;
    PictureApplier m_applyPicture;
    bool m_cancelAllowed = true;
    QLineEdit* m_name;
    QLineEdit* m_identifier;
    QRadioButton* m_standard;
    QRadioButton* m_custom;
    CIhmCtrlBitmap* m_picture;
    QPushButton* m_browse;
    CIhmCtrlGrid* m_inputs;
    CIhmCtrlGrid* m_outputs;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QPushButton* m_help;
};
