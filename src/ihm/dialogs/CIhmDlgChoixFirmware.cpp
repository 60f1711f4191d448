/*
 * Lets the user pick an operating mode and one of the installed firmware versions, then hands the
 * chosen file over. exec() runs OnInitDialog, which builds the logic from the values set
 * beforehand and fills the widgets from it. A mode click goes to the logic and reloads the version
 * list; OK asks the logic for the file of the selected row. The setters must therefore be called
 * before exec(). m_kind is both input and result, and follows the logic at opening, at each mode
 * click and at OK.
 */
#include "ihm/dialogs/CIhmDlgChoixFirmware.h"

#include "app/SAppSettings.h"
#include "dev/CDevBinaire.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/IhmDialogUnits.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace
{

constexpr unsigned kTextCancel = 36016;
constexpr unsigned kTextOk = 36060;
constexpr unsigned kTextHelp = 36271;
constexpr unsigned kTextModeGroup = 36237;
constexpr unsigned kTextVersionGroup = 41262;
constexpr unsigned kTextTitle = 36236;
constexpr unsigned kTextNote = 41614;

using Logic = CIhmFirmwareChoiceLogic;

} // namespace

// Language and folder start from the application's own values, which the setters can replace
// before the dialog runs. The radio buttons are children of m_modeGroup: their positions count
// from the group, and Qt lets only one of them be checked.
CIhmDlgChoixFirmware::CIhmDlgChoixFirmware(QWidget* parent)
    : CIhmDlgHelp(parent), m_language(static_cast<int>(g_AppSettings.controllerLanguage)),
      m_folder(CDevBinaire::FirmwareFolder()), m_modeGroup(new QGroupBox(this)),
      m_fbd(new QRadioButton(m_modeGroup)), m_ladder(new QRadioButton(m_modeGroup)),
      m_languageLine(new QLabel(m_modeGroup)), m_versionGroup(new QGroupBox(this)),
      m_versions(new QListWidget(m_versionGroup)), m_icon(new QLabel(this)),
      m_note(new QLabel(this)), m_ok(new QPushButton(this)), m_cancel(new QPushButton(this)),
      m_help(new QPushButton(this))
{
    SetCancelButton(m_cancel);
    setFixedSize(IhmDialogUnits(0, 0, 207, 135).size());
    m_modeGroup->setGeometry(IhmDialogUnits(7, 7, 193, 46));
    m_fbd->setGeometry(IhmDialogUnits(10, 12, 176, 10));
    m_ladder->setGeometry(IhmDialogUnits(10, 23, 176, 10));
    m_languageLine->setGeometry(IhmDialogUnits(10, 34, 176, 10));
    m_versionGroup->setGeometry(IhmDialogUnits(7, 56, 137, 52));
    m_versions->setGeometry(IhmDialogUnits(7, 11, 123, 36));
    m_ok->setGeometry(IhmDialogUnits(150, 60, 50, 14));
    m_cancel->setGeometry(IhmDialogUnits(150, 77, 50, 14));
    m_help->setGeometry(IhmDialogUnits(150, 94, 50, 14));
    m_icon->setGeometry(IhmDialogUnits(7, 112, 16, 16));
    m_icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(20));
    m_note->setGeometry(IhmDialogUnits(27, 111, 173, 20));
    m_note->setWordWrap(true);
    m_ok->setDefault(true);
    // clicked comes from the user and not from setChecked(), so checking a radio button at opening
    // does not run OnRadio.
    connect(m_fbd, &QRadioButton::clicked, this, [this] { OnRadio(Logic::kRadioFbd); });
    connect(m_ladder, &QRadioButton::clicked, this, [this] { OnRadio(Logic::kRadioLadder); });
    connect(m_ok, &QPushButton::clicked, this, &CIhmDlgChoixFirmware::accept);
    connect(m_cancel, &QPushButton::clicked, this, &CIhmDlgChoixFirmware::reject);
    connect(m_help, &QPushButton::clicked, this, &CIhmDlgChoixFirmware::OnHelp);
}

CIhmDlgChoixFirmware::~CIhmDlgChoixFirmware() = default;

void CIhmDlgChoixFirmware::OnInitDialog()
{
    setWindowTitle(IhmLoadQString(kTextTitle));
    m_cancel->setText(IhmLoadQString(kTextCancel));
    m_ok->setText(IhmLoadQString(kTextOk));
    m_help->setText(IhmLoadQString(kTextHelp));
    m_modeGroup->setTitle(IhmLoadQString(kTextModeGroup));
    m_versionGroup->setTitle(IhmLoadQString(kTextVersionGroup));
    m_note->setText(IhmLoadQString(kTextNote));
    m_logic = std::make_unique<Logic>(m_model, m_kind, m_kindChangeAllowed, m_language, m_folder);
    m_logic->Open();
    // The logic may settle on another kind than the one proposed, so m_kind is read back after
    // Open().
    m_kind = m_logic->GetKind();
    const bool possible = m_logic->IsChoicePossible();
    m_versions->setVisible(possible);
    const Logic::SRadio& fbd = m_logic->GetRadio(Logic::kRadioFbd);
    const Logic::SRadio& ladder = m_logic->GetRadio(Logic::kRadioLadder);
    // A radio button needs both conditions: a choice must be possible at all, and the logic must
    // offer that mode.
    m_fbd->setVisible(possible && fbd.shown);
    m_ladder->setVisible(possible && ladder.shown);
    m_fbd->setText(IhmToQString(fbd.text));
    m_ladder->setText(IhmToQString(ladder.text));
    // The ladder button then moves from y 23 up to the FBD button's place at y 12, so the group
    // does not start with a gap.
    if (m_logic->IsLadderRadioFirst())
        m_ladder->setGeometry(m_fbd->geometry());
    m_modeGroup->setEnabled(m_logic->IsModeGroupEnabled());
    m_languageLine->setText(IhmToQString(m_logic->GetLanguageText()));
    (m_logic->GetRadioIndex() == Logic::kRadioFbd ? m_fbd : m_ladder)->setChecked(true);
    FillVersions();
}

int CIhmDlgChoixFirmware::exec()
{
    OnInitDialog();
    return CIhmDlgHelp::exec();
}

void CIhmDlgChoixFirmware::FillVersions()
{
    // The lines are added in the logic's order because accept() passes the list's row number back
    // to Choose(). The first line is preselected; with no line the current row is -1.
    m_versions->clear();
    for (const std::string& line : m_logic->GetVersionLines())
        m_versions->addItem(IhmToQString(line));
    if (m_versions->count() > 0)
        m_versions->setCurrentRow(0);
    m_ok->setEnabled(m_logic->IsOkEnabled());
}

void CIhmDlgChoixFirmware::OnRadio(int radio)
{
    // The logic must know the new mode before FillVersions asks it for the lines and for the state
    // of OK.
    m_logic->SelectRadio(radio);
    m_kind = m_logic->GetKind();
    FillVersions();
}

void CIhmDlgChoixFirmware::accept()
{
    // Without a selected row, -1 goes to Choose(). A null result leaves the dialog open, with
    // m_file and m_kind as they were.
    std::unique_ptr<CDevBinaireCible> file = m_logic->Choose(m_versions->currentRow());
    if (file == nullptr)
        return;
    // Stored before the base class closes the dialog, so the caller finds file and kind ready when
    // exec() returns. TakeFile() moves the file out, so a second call gives null.
    m_file = std::move(file);
    m_kind = m_logic->GetKind();
    CIhmDlgHelp::accept();
}
