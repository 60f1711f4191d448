#pragma once

// The common page of every block's parameter dialog: the comment, whether it and the block
// number are drawn beside the block, the choice of the block's picture among its standard ones
// or a picture file of the user's, and for a macro the button that opens it. The rules are
// CIhmCommonPageModel's; the page copies between its controls and the model.

#include "ihm/dialogs/CIhmCtrlColorPropertyPage.h"
#include "ihm/params/logic/CIhmCommonPageModel.h"

#include <functional>
#include <optional>
#include <string>

class CIhmCtrlBitmap;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class CIhmParamCommun : public CIhmCtrlColorPropertyPage
{
public:
    /// Asks for a picture file, starting on that one; empty when the user gave none.
    using FileChooser = std::function<std::string(const std::string& initialFile)>;

    explicit CIhmParamCommun(QWidget* parent = nullptr);

    /// The block and what the page starts with, before the controls are made.
    void SetBlock(CFctBase& block, const SFctCommonPage& common);
    /// Makes the controls and shows the model in them.
    void Initialise();

    /// OK: the controls into the model.
    void OnOK();
    /// A block page chooses the standard picture (after OnOK, before the result is taken).
    void SetPictureChoice(int index);
    /// What the block receives (the comment folded, the picture choice, the new file).
    SFctCommonPage GetResult() const;

    /// What a double click on a picture and the macro button do (the dialog's OK).
    void SetAcceptHandler(std::function<void()> handler) { m_onAccept = std::move(handler); }
    /// The browse button's dialog (a file dialog unless a test gives another).
    void SetFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }

    // The controls, for the dialog's tests.
    QPlainTextEdit* CommentEdit() const { return m_comment; }
    QLineEdit* CommentLine() const { return m_commentLine; }
    QCheckBox* ShowCommentBox() const { return m_showComment; }
    QCheckBox* ShowNumberBox() const { return m_showNumber; }
    QListWidget* PictureList() const { return m_pictures; }
    QRadioButton* CustomRadio() const { return m_custom; }
    QPushButton* BrowseButton() const { return m_browse; }
    QPushButton* MacroButton() const { return m_macro; }

private:
    void MakeControls();
    void ShowModel();
    void ReadControls();
    void FillPictures();
    void UpdatePreview();
    void OnPictureSelected();
    void OnRadio();
    void OnBrowse();
    void OnShowMacro();
    std::string DefaultChooseFile(const std::string& initialFile);

    CFctBase* m_block = nullptr;
    std::optional<CIhmCommonPageModel> m_model;
    bool m_initialised = false;
    bool m_showing = false;
    QPixmap m_newPreview;
    std::function<void()> m_onAccept;
    FileChooser m_chooseFile;

    QGroupBox* m_commentFrame = nullptr;
    QPlainTextEdit* m_comment = nullptr;
    QLineEdit* m_commentLine = nullptr;
    QCheckBox* m_showComment = nullptr;
    QCheckBox* m_showNumber = nullptr;
    QCheckBox* m_showSupervision = nullptr;
    QListWidget* m_pictures = nullptr;
    QRadioButton* m_standard = nullptr;
    QRadioButton* m_custom = nullptr;
    QGroupBox* m_previewFrame = nullptr;
    CIhmCtrlBitmap* m_preview = nullptr;
    QPushButton* m_browse = nullptr;
    QPushButton* m_macro = nullptr;
};
