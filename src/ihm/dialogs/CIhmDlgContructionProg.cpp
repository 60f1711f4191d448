/*
 * Asks whether to rebuild automatically or from a project file, and keeps the answer for the
 * caller to read after OK. Each run resets the widgets from the expected path and starts on the
 * automatic choice. OK has the rebuild logic check the choice with the path in the edit, and the
 * stored answer changes only if that check passes.
 */
#include "ihm/dialogs/CIhmDlgContructionProg.h"

#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/IhmDialogUnits.h"
#include "ihm/doc/CIhmRebuildChoiceLogic.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace
{

constexpr unsigned kTextAutomatic = 36114;
constexpr unsigned kTextFromFile = 36115;
constexpr unsigned kTextTitle = 36116;
constexpr unsigned kTextCancel = 36016;
constexpr unsigned kTextOk = 36060;
constexpr unsigned kTextOpenTitle = 61441;
constexpr unsigned kTextProjectFilter = 41613;

} // namespace

CIhmDlgContructionProg::CIhmDlgContructionProg(QWidget* parent)
    : QDialog(parent), m_question(new QLabel(this)), m_automatic(new QRadioButton(this)),
      m_fromFile(new QRadioButton(this)), m_pathEdit(new QLineEdit(this)),
      m_browseButton(new QPushButton("...", this)), m_ok(new QPushButton(this)),
      m_cancel(new QPushButton(this))
{
    // The template's 252 x 134 units, wider so that the radios' texts fit the font.
    setFixedSize(IhmDialogUnits(0, 0, 290, 134).size());
    m_question->setGeometry(IhmDialogUnits(7, 7, 276, 30));
    m_question->setWordWrap(true);
    m_automatic->setGeometry(IhmDialogUnits(14, 42, 268, 12));
    m_fromFile->setGeometry(IhmDialogUnits(14, 60, 268, 12));
    m_pathEdit->setGeometry(IhmDialogUnits(24, 76, 234, 14));
    m_browseButton->setGeometry(IhmDialogUnits(262, 76, 20, 14));
    m_ok->setGeometry(IhmDialogUnits(92, 110, 50, 14));
    m_cancel->setGeometry(IhmDialogUnits(148, 110, 50, 14));
    m_ok->setDefault(true);
    // The path can be edited only while the file choice is on. The signal comes only when the
    // radio's state changes, so OnInitDialog also sets the starting state itself.
    connect(m_automatic, &QRadioButton::toggled, this,
            [this](bool automatic) { m_pathEdit->setEnabled(!automatic); });
    connect(m_browseButton, &QPushButton::clicked, this, &CIhmDlgContructionProg::OnBrowse);
    connect(m_ok, &QPushButton::clicked, this, &CIhmDlgContructionProg::accept);
    connect(m_cancel, &QPushButton::clicked, this, &CIhmDlgContructionProg::reject);
    // The default file prompt, which SetBrowseFunction can replace. Cancelling it gives an empty
    // string.
    m_browse = [this](const std::string& path)
    {
        const QString chosen =
            QFileDialog::getOpenFileName(this, IhmLoadQString(kTextOpenTitle), IhmToQString(path),
                                         IhmLoadQString(kTextProjectFilter) + " (*.pj9 *.pj8)");
        return IhmFromQString(chosen);
    };
}

// Sets the texts as well as the state, so the labels are blank until this has run. The question
// depends on the expected path, which must therefore be set before.
void CIhmDlgContructionProg::OnInitDialog()
{
    setWindowTitle(IhmLoadQString(kTextTitle));
    m_automatic->setText(IhmLoadQString(kTextAutomatic));
    m_fromFile->setText(IhmLoadQString(kTextFromFile));
    m_cancel->setText(IhmLoadQString(kTextCancel));
    m_ok->setText(IhmLoadQString(kTextOk));
    m_question->setText(IhmToQString(CIhmRebuildChoiceLogic(m_path).GetQuestion()));
    m_pathEdit->setText(IhmToQString(m_path));
    m_choice = CIhmRebuildChoiceLogic::kChoiceAutomatic;
    m_automatic->setChecked(true);
    // Needed on a second run: if the automatic radio is still checked, setChecked emits no signal
    // and the edit would keep its old state.
    m_pathEdit->setEnabled(false);
}

int CIhmDlgContructionProg::exec()
{
    OnInitDialog();
    return QDialog::exec();
}

// The prompt starts from the path now in the edit, and an empty answer leaves that path alone. The
// function is called without a test, so a replacement must be callable.
void CIhmDlgContructionProg::OnBrowse()
{
    const std::string chosen = m_browse(IhmFromQString(m_pathEdit->text()));
    if (!chosen.empty())
        m_pathEdit->setText(IhmToQString(chosen));
}

void CIhmDlgContructionProg::accept()
{
    const int choice = m_fromFile->isChecked() ? CIhmRebuildChoiceLogic::kChoiceFromFile
                                               : CIhmRebuildChoiceLogic::kChoiceAutomatic;
    const std::string path = IhmFromQString(m_pathEdit->text());
    // The logic is built from the path expected at the start, while the choice and the edited path
    // are passed as the answer to check.
    const SIhmDialogCheck check = CIhmRebuildChoiceLogic(m_path).Check(choice, path);
    if (!check.Passed())
    {
        IhmMessageBox(check.message, MB_OK | check.icon);
        return;
    }
    // Stored only after the check, so a refused OK leaves the previous choice and path. The path
    // is kept for the automatic choice too, so a caller must look at the choice first.
    m_choice = choice;
    m_path = path;
    QDialog::accept();
}
