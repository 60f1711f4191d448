#pragma once

// The rebuild choice after a program was read back from a controller: rebuild the diagram
// automatically, or from a project file the user names. Its logic is CIhmRebuildChoiceLogic.

#include <QDialog>

#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class CIhmDlgContructionProg : public QDialog
{
public:
    /// Asks for a project file to open, from the path shown; empty when the user cancels.
    using BrowseFunction = std::function<std::string(const std::string& path)>;

    explicit CIhmDlgContructionProg(QWidget* parent = nullptr);

    /// Set before the dialog runs: the project file expected, empty when none was found.
    void SetPath(const std::string& path) { m_path = path; }
    const std::string& GetPath() const { return m_path; }
    /// After OK: 0 automatic, 1 from the named file.
    int GetChoice() const { return m_choice; }
    /// The file prompt of the browse button (the application's file-open prompt by default).
    void SetBrowseFunction(BrowseFunction browse) { m_browse = std::move(browse); }

    void OnInitDialog();
    int exec() override;
    /// OK: with the file choice the file must exist, else 37556 and the dialog stays.
    void accept() override;

    QLabel* Question() const { return m_question; }
    QRadioButton* AutomaticRadio() const { return m_automatic; }
    QRadioButton* FileRadio() const { return m_fromFile; }
    QLineEdit* PathEdit() const { return m_pathEdit; }
    QPushButton* BrowseButton() const { return m_browseButton; }
    QPushButton* OkButton() const { return m_ok; }

private:
    void OnBrowse();

    std::string m_path;
    int m_choice = 0;
    BrowseFunction m_browse;
    QLabel* m_question;
    QRadioButton* m_automatic;
    QRadioButton* m_fromFile;
    QLineEdit* m_pathEdit;
    QPushButton* m_browseButton;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};
