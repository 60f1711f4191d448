/*
 * Shows and edits the user's preferences on a working copy. The owner sets the values, exec builds
 * a model from them and fills the controls, and accept asks the model for the result, which the
 * owner then reads back. Language choices go to the model as soon as they are made, whereas the
 * folder and the four flags stay in their controls until OK. The default print headers are the
 * exception: they are written to the global settings by their own editor, outside this OK and
 * Cancel.
 */
#include "ihm/dialogs/CIhmDlgPreferences.h"

#include "app/CBaseRessources.h"
#include "app/SAppSettings.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/CIhmDlgCouleurLien.h"
#include "ihm/dialogs/CIhmDlgPrintEnTete.h"
#include "ihm/dialogs/IhmDialogUnits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{

constexpr unsigned kTextTitle = 34177;
constexpr unsigned kTextUiLanguage = 34178;
constexpr unsigned kTextControllerLanguage = 34246;
constexpr unsigned kTextWorkingFolder = 34179;
constexpr unsigned kTextFolderPrompt = 34180;
constexpr unsigned kTextColours = 36394;
constexpr unsigned kTextDefaultColours = 36220;
constexpr unsigned kTextPrinting = 36395;
constexpr unsigned kTextDefaultHeaders = 36396;
constexpr unsigned kTextHideBeginner = 36291;
constexpr unsigned kTextCompileResults = 36292;
constexpr unsigned kTextStartPaused = 36293;
constexpr unsigned kTextRefreshPeriod = 36373;
constexpr unsigned kTextOk = 36060;
constexpr unsigned kTextCancel = 36016;

// The default folder chooser. It returns nothing on cancel, and also when the selection is empty,
// which keeps front() from being called on an empty list.
std::optional<QString> ChooseWithSystemDialog(const QString& start, QWidget* parent)
{
    QFileDialog dialog(parent, IhmLoadQString(kTextWorkingFolder), start);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setLabelText(QFileDialog::LookIn, IhmLoadQString(kTextFolderPrompt));
    dialog.setLabelText(QFileDialog::Accept, IhmLoadQString(kTextOk));
    dialog.setLabelText(QFileDialog::Reject, IhmLoadQString(kTextCancel));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}

} // namespace

// The program folder and the chooser get defaults here that the setters can replace. A new program
// folder has to be set before exec, because OnInitDialog builds the model from it. The model does
// not exist until then.
CIhmDlgPreferences::CIhmDlgPreferences(QWidget* parent)
    : CIhmDlgHelp(parent), m_programFolder(g_Ressources.GetProgramFolder()),
      m_chooser(ChooseWithSystemDialog), m_uiLabel(new QLabel(this)),
      m_uiCombo(new QComboBox(this)), m_controllerLabel(new QLabel(this)),
      m_controllerCombo(new QComboBox(this)), m_folderLabel(new QLabel(this)),
      m_folder(new QLineEdit(this)), m_browse(new QPushButton("...", this)),
      m_coloursLabel(new QLabel(this)), m_colours(new QPushButton(this)),
      m_headersLabel(new QLabel(this)), m_headers(new QPushButton(this)),
      m_hideBeginner(new QCheckBox(this)), m_compileResults(new QCheckBox(this)),
      m_startPaused(new QCheckBox(this)), m_refreshPeriod(new QCheckBox(this)),
      m_ok(new QPushButton(this)), m_cancel(new QPushButton(this))
{
    setFixedSize(IhmDialogUnits(0, 0, 295, 157).size());
    m_uiLabel->setGeometry(IhmDialogUnits(7, 9, 110, 10));
    m_uiCombo->setGeometry(IhmDialogUnits(120, 7, 168, 14));
    m_controllerLabel->setGeometry(IhmDialogUnits(7, 29, 110, 10));
    m_controllerCombo->setGeometry(IhmDialogUnits(120, 27, 168, 14));
    m_folderLabel->setGeometry(IhmDialogUnits(7, 49, 110, 10));
    m_folder->setGeometry(IhmDialogUnits(120, 47, 146, 14));
    m_browse->setGeometry(IhmDialogUnits(270, 47, 18, 14));
    m_coloursLabel->setGeometry(IhmDialogUnits(7, 75, 110, 10));
    m_colours->setGeometry(IhmDialogUnits(120, 72, 168, 16));
    m_headersLabel->setGeometry(IhmDialogUnits(7, 101, 110, 10));
    m_headers->setGeometry(IhmDialogUnits(120, 98, 168, 16));
    m_ok->setGeometry(IhmDialogUnits(10, 135, 50, 14));
    m_cancel->setGeometry(IhmDialogUnits(69, 135, 50, 14));
    // The four options are passed through by check boxes the user never sees.
    for (QCheckBox* box : {m_hideBeginner, m_compileResults, m_startPaused, m_refreshPeriod})
        box->hide();
    m_ok->setDefault(true);
    // activated is emitted for a user's choice but not for setCurrentIndex, so ShowSelections can
    // set both combos from inside this handler without triggering it again. Both are refreshed so
    // that the screen follows the model whatever it made of the choice.
    connect(m_uiCombo, &QComboBox::activated, this,
            [this](int position)
            {
                m_model->SelectUi(position);
                ShowSelections();
            });
    connect(m_controllerCombo, &QComboBox::activated, this,
            [this](int position)
            {
                m_model->SelectController(position);
                ShowSelections();
            });
    connect(m_browse, &QPushButton::clicked, this, &CIhmDlgPreferences::OnBrowse);
    connect(m_colours, &QPushButton::clicked, this, &CIhmDlgPreferences::OnDefaultColours);
    connect(m_headers, &QPushButton::clicked, this, &CIhmDlgPreferences::OnDefaultHeaders);
    connect(m_ok, &QPushButton::clicked, this, &CIhmDlgPreferences::accept);
    connect(m_cancel, &QPushButton::clicked, this, &CIhmDlgPreferences::reject);
    SetCancelButton(m_cancel);
}

void CIhmDlgPreferences::OnInitDialog()
{
    setWindowTitle(IhmLoadQString(kTextTitle));
    m_uiLabel->setText(IhmLoadQString(kTextUiLanguage));
    m_controllerLabel->setText(IhmLoadQString(kTextControllerLanguage));
    m_folderLabel->setText(IhmLoadQString(kTextWorkingFolder));
    m_coloursLabel->setText(IhmLoadQString(kTextColours));
    m_colours->setText(IhmLoadQString(kTextDefaultColours));
    m_headersLabel->setText(IhmLoadQString(kTextPrinting));
    m_headers->setText(IhmLoadQString(kTextDefaultHeaders));
    m_hideBeginner->setText(IhmLoadQString(kTextHideBeginner));
    m_compileResults->setText(IhmLoadQString(kTextCompileResults));
    m_startPaused->setText(IhmLoadQString(kTextStartPaused));
    m_refreshPeriod->setText(IhmLoadQString(kTextRefreshPeriod));
    m_ok->setText(IhmLoadQString(kTextOk));
    m_cancel->setText(IhmLoadQString(kTextCancel));

    // A new model on each opening starts again from m_values, so selections from an earlier
    // cancelled run are dropped. It has to exist before the combos are filled and before
    // ShowSelections reads it.
    m_model = std::make_unique<CIhmPreferencesModel>(m_programFolder, m_values);
    // Clearing first keeps a second opening from listing the languages twice.
    m_uiCombo->clear();
    for (const auto& item : m_model->GetUiItems())
        m_uiCombo->addItem(IhmToQString(item.name), item.language);
    m_controllerCombo->clear();
    for (const auto& item : m_model->GetControllerItems())
        m_controllerCombo->addItem(IhmToQString(item.name), item.language);
    // Done after both lists are filled, since an index can only be selected once its item exists.
    ShowSelections();
    m_folder->setText(IhmToQString(m_values.workingFolder));
    m_hideBeginner->setChecked(m_values.hideBeginnerDialog);
    m_compileResults->setChecked(m_values.showCompileResults);
    m_startPaused->setChecked(m_values.startPaused);
    m_refreshPeriod->setChecked(m_values.showRefreshPeriod);
}

int CIhmDlgPreferences::exec()
{
    OnInitDialog();
    return CIhmDlgHelp::exec();
}

// The model owns the selections and the combos only mirror them, so its positions must match the
// order in which OnInitDialog added the items.
void CIhmDlgPreferences::ShowSelections()
{
    m_uiCombo->setCurrentIndex(m_model->GetUiSelection());
    m_controllerCombo->setCurrentIndex(m_model->GetControllerSelection());
}

// The model works out the start folder from the field's text and the current directory. Cancelling
// leaves the field as it is, and a chosen folder reaches m_values only on OK.
void CIhmDlgPreferences::OnBrowse()
{
    const std::string start = CIhmPreferencesModel::BrowseStart(
        IhmFromQString(m_folder->text()), IhmFromQString(QDir::currentPath()));
    if (const std::optional<QString> chosen = m_chooser(IhmToQString(start), this))
        m_folder->setText(*chosen);
}

// Nothing is read back from the colour editor here, so its outcome has no effect on m_values.
void CIhmDlgPreferences::OnDefaultColours()
{
    CIhmDlgCouleurLien dialog(m_ladder, nullptr, this);
    dialog.exec();
}

void CIhmDlgPreferences::accept()
{
    // The hidden boxes carry the four flags from OnInitDialog back to the result, so a flag goes
    // through unchanged unless something sets its box.
    SIhmPreferences options;
    options.hideBeginnerDialog = m_hideBeginner->isChecked();
    options.showCompileResults = m_compileResults->isChecked();
    options.startPaused = m_startPaused->isChecked();
    options.showRefreshPeriod = m_refreshPeriod->isChecked();
    // The languages are not passed, because the model already holds them from the combo handlers.
    // m_values changes only here, so after Cancel the owner still reads the values it set.
    m_values = m_model->Result(IhmFromQString(m_folder->text()), options);
    CIhmDlgHelp::accept();
}

// An accepted edit replaces the global templates at once, and cancelling the preferences
// afterwards does not restore them.
void CIhmDlgPreferences::OnDefaultHeaders()
{
    // The defaults are kept with neutral tokens; the dialog shows the current language's names.
    CIhmDlgPrintEnTete dialog(CIhmPrintEnTeteModel::kDefaultsMode, this);
    dialog.SetTemplates(CIhmPrintEnTeteModel::ToLocal(g_AppSettings.printTemplates));
    if (dialog.exec() == QDialog::Accepted)
        g_AppSettings.printTemplates = CIhmPrintEnTeteModel::ToNeutral(dialog.GetTemplates());
}
