/*
 * Edits what a print job contains and how its pages are set up, for ladder and non-ladder
 * programs. SetPrintInfo loads the print record into a set of fields, exec shows them, and each
 * click that matters runs ApplyRules, which reads the controls, lets the model correct them and
 * then shows, hides or enables controls to match. accept reads the controls once more, validates
 * them and stores them in the record. Headers and margins bypass those fields and go into the
 * record as soon as their own dialogs are accepted. SetPrintInfo has to come before exec for the
 * record's values to appear.
 */
#include "ihm/dialogs/CIhmDlgPrintConfig.h"

#include "app/IhmFolders.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/CIhmDlgPrintEnTete.h"
#include "ihm/dialogs/IhmDialogUnits.h"
#include "ihm/doc/CIhmPrintInfo.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace
{

using Model = CIhmPrintConfigModel;

constexpr unsigned kTextTitle = 36061;
constexpr unsigned kTextProgram = 36409;
constexpr unsigned kTextCover = 36408;
constexpr unsigned kTextMacros = 41650;
constexpr unsigned kTextEditWindow = 36062;
constexpr unsigned kTextArea = 36064;
constexpr std::array<unsigned, 3> kTextAreas = {36065, 36066, 36071};
constexpr unsigned kTextSheets = 35860;
constexpr unsigned kTextBackground = 36070;
constexpr unsigned kTextSupervisionWindow = 36063;
constexpr unsigned kTextSummary = 36067;
constexpr unsigned kTextLadderAll = 34272;
constexpr unsigned kTextLadderCustom = 34273;
/// The ladder groups' titles and their three choices.
constexpr std::array<unsigned, 3> kTextLadderGroups = {34263, 34267, 34271};
// One row per group in the order of kTextLadderGroups; the second and third groups share the same
// three choice texts.
constexpr std::array<std::array<unsigned, 3>, 3> kTextLadderChoices = {
    {{34264, 34265, 34266}, {34268, 34269, 34270}, {34268, 34269, 34270}}};
constexpr unsigned kTextOperatingFile = 36410;
constexpr unsigned kTextOperatingFilter = 36411;
constexpr unsigned kTextHeaders = 36069;
constexpr unsigned kTextPageSetup = 34248;
constexpr unsigned kTextOk = 36060;
constexpr unsigned kTextCancel = 36016;

// Gives 0 when no radio is checked, so callers get an index from 0 to 2 in every case.
int CheckedIndex(const std::array<QRadioButton*, 3>& radios)
{
    for (size_t i = 0; i < radios.size(); ++i)
    {
        if (radios[i]->isChecked())
            return static_cast<int>(i);
    }
    return 0;
}

// Out-of-range values are pulled to the nearest end, so -1 checks the first radio and 5 the third.
// Checking one is enough, because radios with the same parent uncheck each other.
void CheckIndex(const std::array<QRadioButton*, 3>& radios, int index)
{
    radios.at(static_cast<size_t>(std::clamp(index, 0, 2)))->setChecked(true);
}

// Each item carries its sheet count as data, which ReadFields takes back, so the stored value does
// not depend on the item's position.
void FillSheets(QComboBox* combo, int sheets)
{
    combo->clear();
    for (const auto& item : Model::kSheetItems)
        combo->addItem(IhmLoadQString(item.textId), item.sheets);
    combo->setCurrentIndex(Model::SheetPosition(sheets));
}

/// The area group: its frame and three radios, top to bottom.
QGroupBox* MakeAreaGroup(QWidget* parent, int y, std::array<QRadioButton*, 3>& radios)
{
    auto* group = new QGroupBox(parent);
    group->setGeometry(IhmDialogUnits(20, y, 110, 52));
    // The radios are children of the group, which makes them exclusive among themselves and lets
    // the group enable or disable them together. Their tops fall at 12, 24 and 36 units inside the
    // frame's 52.
    for (int i = 0; i < 3; ++i)
    {
        radios[static_cast<size_t>(i)] = new QRadioButton(group);
        radios[static_cast<size_t>(i)]->setGeometry(IhmDialogUnits(6, 12 + i * 12, 100, 11));
    }
    return group;
}

// The default chooser for the operating file. Only the folder part of startName is used, and
// nothing is returned on cancel or when the selection is empty.
std::optional<QString> ChooseWithSystemDialog(const QString& startName, QWidget* parent)
{
    QFileDialog dialog(parent);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix("txt");
    dialog.setNameFilter(IhmLoadQString(kTextOperatingFilter) + " (*.txt)");
    // Keeps the text up to and including the last slash: for "/a/b.txt" the slash is at 2 and
    // left(3) gives "/a/". Without a slash the position is -1 and left(0) gives an empty text.
    const int slash = static_cast<int>(startName.lastIndexOf('/'));
    dialog.setDirectory(startName.left(slash + 1));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}

// The caller's templates are overwritten only when the editor is accepted; false means they are
// unchanged.
bool EditHeadersWithDialog(CIhmPrintEnTeteModel::Templates& templates, QWidget* parent)
{
    CIhmDlgPrintEnTete dialog(CIhmPrintEnTeteModel::kDocumentMode, parent);
    dialog.SetTemplates(templates);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    templates = dialog.GetTemplates();
    return true;
}

} // namespace

// The path field and the browse button take m_operatingFrame as their parent, so that member must
// stay declared ahead of them. The header editor and the file chooser start as the system dialogs
// and are called through members, so other functions can stand in for them.
CIhmDlgPrintConfig::CIhmDlgPrintConfig(bool ladder, bool hasCommModule, bool macrosLocked,
                                       QWidget* parent)
    : CIhmDlgHelp(parent), m_model(ladder, hasCommModule, macrosLocked),
      m_headerEditor(EditHeadersWithDialog), m_fileChooser(ChooseWithSystemDialog),
      m_program(new QRadioButton(this)), m_cover(new QCheckBox(this)),
      m_macros(new QCheckBox(this)), m_editWindow(new QCheckBox(this)),
      m_editSheetsLabel(new QLabel(this)), m_editSheets(new QComboBox(this)),
      m_editBackground(new QCheckBox(this)), m_supervisionWindow(new QCheckBox(this)),
      m_supervisionSheetsLabel(new QLabel(this)), m_supervisionSheets(new QComboBox(this)),
      m_supervisionBackground(new QCheckBox(this)), m_summary(new QCheckBox(this)),
      m_ladderAll(new QRadioButton(this)), m_ladderCustom(new QRadioButton(this)),
      m_operatingFile(new QRadioButton(this)), m_operatingFrame(new QGroupBox(this)),
      m_path(new QPlainTextEdit(m_operatingFrame)),
      m_browse(new QPushButton("...", m_operatingFrame)), m_headers(new QPushButton(this)),
      m_pageSetupButton(new QPushButton(this)), m_ok(new QPushButton(this)),
      m_cancel(new QPushButton(this))
{
    // Made here, after their radio arrays were initialised.
    m_editAreaGroup = MakeAreaGroup(this, 62, m_editArea);
    m_supervisionAreaGroup = MakeAreaGroup(this, 132, m_supervisionArea);
    // The ladder layout is taller: it holds the ladder summary options.
    const int shift = ladder ? 74 : 0;
    // The dialog is 294 by 380 units with the ladder options and 266 by 306 without them.
    setFixedSize(IhmDialogUnits(0, 0, ladder ? 294 : 266, 306 + shift).size());
    // The two toggles look like radios but each one switches on its own.
    m_program->setAutoExclusive(false);
    m_operatingFile->setAutoExclusive(false);
    m_program->setGeometry(IhmDialogUnits(7, 7, 150, 11));
    m_cover->setGeometry(IhmDialogUnits(20, 20, 150, 11));
    m_macros->setGeometry(IhmDialogUnits(20, 33, 150, 11));
    m_editWindow->setGeometry(IhmDialogUnits(20, 47, 150, 11));
    m_editSheetsLabel->setGeometry(IhmDialogUnits(140, 66, 110, 10));
    m_editSheets->setGeometry(IhmDialogUnits(140, 78, 100, 14));
    m_editBackground->setGeometry(IhmDialogUnits(140, 98, 110, 11));
    m_supervisionWindow->setGeometry(IhmDialogUnits(20, 117, 150, 11));
    m_supervisionSheetsLabel->setGeometry(IhmDialogUnits(140, 136, 110, 10));
    m_supervisionSheets->setGeometry(IhmDialogUnits(140, 148, 100, 14));
    m_supervisionBackground->setGeometry(IhmDialogUnits(140, 168, 110, 11));
    m_summary->setGeometry(IhmDialogUnits(20, 189, 150, 11));
    // Macros and the ladder options belong to different layouts, so one set is hidden from the
    // start. ApplyRules later sets the visibility of the macros box again from the model.
    m_macros->setVisible(!ladder);
    for (QWidget* ladderOnly :
         {static_cast<QWidget*>(m_ladderAll), static_cast<QWidget*>(m_ladderCustom)})
        ladderOnly->setVisible(ladder);
    // These two radios have the dialog itself as parent, like the two independent toggles, so an
    // explicit group ties this pair together and nothing else.
    auto* allOrCustom = new QButtonGroup(this);
    allOrCustom->addButton(m_ladderAll);
    allOrCustom->addButton(m_ladderCustom);
    m_ladderAll->setGeometry(IhmDialogUnits(32, 202, 80, 11));
    m_ladderCustom->setGeometry(IhmDialogUnits(120, 202, 100, 11));
    // The group boxes start at 32, 118 and 204 units; at 82 wide they leave gaps of 4, and the
    // last ends at 286, inside the ladder width of 294. They are created in both layouts, and
    // merely hidden without a ladder, so later loops can use them without a null test.
    for (size_t group = 0; group < m_ladderGroups.size(); ++group)
    {
        m_ladderGroups[group] = new QGroupBox(this);
        m_ladderGroups[group]->setGeometry(
            IhmDialogUnits(32 + static_cast<int>(group) * 86, 216, 82, 52));
        m_ladderGroups[group]->setVisible(ladder);
        for (size_t choice = 0; choice < 3; ++choice)
        {
            m_ladderChoices[group][choice] = new QRadioButton(m_ladderGroups[group]);
            m_ladderChoices[group][choice]->setGeometry(
                IhmDialogUnits(6, 12 + static_cast<int>(choice) * 12, 74, 11));
        }
    }
    // Everything from here down moves by the shift: this toggle sits at 206 units, or at 280 in
    // the ladder layout.
    m_operatingFile->setGeometry(IhmDialogUnits(7, 206 + shift, 150, 11));
    m_operatingFrame->setGeometry(IhmDialogUnits(20, 218 + shift, 239, 42));
    m_path->setGeometry(IhmDialogUnits(6, 8, 200, 28));
    // The path cannot be typed; it comes from the loaded record or from the browse button.
    m_path->setReadOnly(true);
    m_browse->setGeometry(IhmDialogUnits(212, 14, 20, 14));
    m_headers->setGeometry(IhmDialogUnits(7, 266 + shift, 124, 14));
    m_pageSetupButton->setGeometry(IhmDialogUnits(136, 266 + shift, 124, 14));
    m_ok->setGeometry(IhmDialogUnits(7, 286 + shift, 60, 14));
    m_cancel->setGeometry(IhmDialogUnits(72, 286 + shift, 60, 14));
    m_ok->setDefault(true);

    // clicked is emitted for user actions and not for setChecked, so ApplyRules and ShowFields can
    // set the toggles without calling themselves again.
    connect(m_program, &QRadioButton::clicked, this, &CIhmDlgPrintConfig::OnProgram);
    connect(m_operatingFile, &QRadioButton::clicked, this, &CIhmDlgPrintConfig::OnOperatingFile);
    // These are the other controls whose state re-runs the rules. The cover, area, sheet and
    // background controls are not connected, so a rule that comes to depend on one of them needs
    // it added here. The casts give the list a single element type.
    for (QAbstractButton* button :
         {static_cast<QAbstractButton*>(m_editWindow), static_cast<QAbstractButton*>(m_macros),
          static_cast<QAbstractButton*>(m_supervisionWindow),
          static_cast<QAbstractButton*>(m_summary), static_cast<QAbstractButton*>(m_ladderAll),
          static_cast<QAbstractButton*>(m_ladderCustom)})
        connect(button, &QAbstractButton::clicked, this, &CIhmDlgPrintConfig::ApplyRules);
    connect(m_browse, &QPushButton::clicked, this, &CIhmDlgPrintConfig::OnBrowse);
    connect(m_headers, &QPushButton::clicked, this, &CIhmDlgPrintConfig::OnHeaders);
    connect(m_pageSetupButton, &QPushButton::clicked, this, &CIhmDlgPrintConfig::OnPageSetup);
    connect(m_ok, &QPushButton::clicked, this, &CIhmDlgPrintConfig::accept);
    connect(m_cancel, &QPushButton::clicked, this, &CIhmDlgPrintConfig::reject);
    SetCancelButton(m_cancel);
}

// The dialog keeps the pointer and writes through it later, so the record must outlive the
// dialog's use. A null argument is ignored and leaves any earlier record and its fields in place.
void CIhmDlgPrintConfig::SetPrintInfo(CIhmPrintInfo* info)
{
    if (info == nullptr)
        return;
    m_info = info;
    m_fields = m_model.Load(info);
}

void CIhmDlgPrintConfig::OnInitDialog()
{
    setWindowTitle(IhmLoadQString(kTextTitle));
    m_program->setText(IhmLoadQString(kTextProgram));
    m_cover->setText(IhmLoadQString(kTextCover));
    m_macros->setText(IhmLoadQString(kTextMacros));
    m_editWindow->setText(IhmLoadQString(kTextEditWindow));
    m_supervisionWindow->setText(IhmLoadQString(kTextSupervisionWindow));
    for (QGroupBox* group : {m_editAreaGroup, m_supervisionAreaGroup})
        group->setTitle(IhmLoadQString(kTextArea));
    for (size_t i = 0; i < 3; ++i)
    {
        m_editArea[i]->setText(IhmLoadQString(kTextAreas[i]));
        m_supervisionArea[i]->setText(IhmLoadQString(kTextAreas[i]));
    }
    m_editSheetsLabel->setText(IhmLoadQString(kTextSheets));
    m_supervisionSheetsLabel->setText(IhmLoadQString(kTextSheets));
    m_editBackground->setText(IhmLoadQString(kTextBackground));
    m_supervisionBackground->setText(IhmLoadQString(kTextBackground));
    m_summary->setText(IhmLoadQString(kTextSummary));
    m_ladderAll->setText(IhmLoadQString(kTextLadderAll));
    m_ladderCustom->setText(IhmLoadQString(kTextLadderCustom));
    for (size_t group = 0; group < 3; ++group)
    {
        m_ladderGroups[group]->setTitle(IhmLoadQString(kTextLadderGroups[group]));
        for (size_t choice = 0; choice < 3; ++choice)
            m_ladderChoices[group][choice]->setText(
                IhmLoadQString(kTextLadderChoices[group][choice]));
    }
    m_operatingFile->setText(IhmLoadQString(kTextOperatingFile));
    m_headers->setText(IhmLoadQString(kTextHeaders));
    m_pageSetupButton->setText(IhmLoadQString(kTextPageSetup));
    m_ok->setText(IhmLoadQString(kTextOk));
    m_cancel->setText(IhmLoadQString(kTextCancel));
    // The sheet combos are set here because ShowFields does not touch them. ApplyRules comes last,
    // since it reads every control back and would otherwise work from unfilled ones.
    FillSheets(m_editSheets, m_fields.editSheets);
    FillSheets(m_supervisionSheets, m_fields.supervisionSheets);
    ShowFields(m_fields);
    ApplyRules();
}

int CIhmDlgPrintConfig::exec()
{
    OnInitDialog();
    return CIhmDlgHelp::exec();
}

// Starts from the fields as loaded and overwrites them with the state of the controls. It changes
// nothing in the dialog, so ApplyRules and accept can both call it freely.
SIhmPrintConfigFields CIhmDlgPrintConfig::ReadFields() const
{
    // What has no control here (the third area, the other layout's options) is kept as given.
    SIhmPrintConfigFields fields = m_fields;
    fields.program = m_program->isChecked();
    fields.operatingFile = m_operatingFile->isChecked();
    fields.operatingFilePath = IhmFromQString(m_path->toPlainText());
    fields.cover = m_cover->isChecked();
    fields.editWindow = m_editWindow->isChecked();
    fields.supervisionWindow = m_supervisionWindow->isChecked();
    fields.editBackground = m_editBackground->isChecked();
    fields.supervisionBackground = m_supervisionBackground->isChecked();
    fields.summary = m_summary->isChecked();
    fields.editArea = CheckedIndex(m_editArea);
    fields.supervisionArea = CheckedIndex(m_supervisionArea);
    // Only the options of the current layout are read, so a ladder program keeps its loaded macros
    // flag and another program its loaded ladder choices.
    if (m_model.IsLadder())
    {
        fields.ladderCustom = m_ladderCustom->isChecked() ? 1 : 0;
        fields.ladderIo = CheckedIndex(m_ladderChoices[0]);
        fields.ladderText = CheckedIndex(m_ladderChoices[1]);
        fields.ladderOther = CheckedIndex(m_ladderChoices[2]);
    }
    else
    {
        fields.macros = m_macros->isChecked();
    }
    // With no item selected the index is -1 and the loaded count stays; reading the missing data
    // would turn it into 0.
    if (m_editSheets->currentIndex() >= 0)
        fields.editSheets = m_editSheets->currentData().toInt();
    if (m_supervisionSheets->currentIndex() >= 0)
        fields.supervisionSheets = m_supervisionSheets->currentData().toInt();
    return fields;
}

// Any ladderCustom value other than 1 checks the "all" radio. In the ladder layout ReadFields then
// returns 0 for it, so a loaded 2 comes back as 0. The area and ladder indexes are likewise
// limited to 0 to 2 by CheckIndex.
void CIhmDlgPrintConfig::ShowFields(const SIhmPrintConfigFields& fields)
{
    m_program->setChecked(fields.program);
    m_operatingFile->setChecked(fields.operatingFile);
    m_path->setPlainText(IhmToQString(fields.operatingFilePath));
    m_cover->setChecked(fields.cover);
    m_editWindow->setChecked(fields.editWindow);
    m_supervisionWindow->setChecked(fields.supervisionWindow);
    m_editBackground->setChecked(fields.editBackground);
    m_supervisionBackground->setChecked(fields.supervisionBackground);
    m_summary->setChecked(fields.summary);
    m_macros->setChecked(fields.macros);
    CheckIndex(m_editArea, fields.editArea);
    CheckIndex(m_supervisionArea, fields.supervisionArea);
    (fields.ladderCustom == 1 ? m_ladderCustom : m_ladderAll)->setChecked(true);
    CheckIndex(m_ladderChoices[0], fields.ladderIo);
    CheckIndex(m_ladderChoices[1], fields.ladderText);
    CheckIndex(m_ladderChoices[2], fields.ladderOther);
}

// Brings the controls in line with the model after each relevant click and at opening. The program
// toggle is corrected first, and the enable flags are computed from the corrected fields, so they
// agree with what the user sees.
void CIhmDlgPrintConfig::ApplyRules()
{
    SIhmPrintConfigFields fields = ReadFields();
    m_model.ApplyProgramRule(fields);
    // The program flag is the only field written back to a control here.
    m_program->setChecked(fields.program);
    const SIhmPrintConfigEnables enables = m_model.Enables(fields);
    m_program->setVisible(enables.programToggleVisible);
    for (QWidget* widget :
         {static_cast<QWidget*>(m_operatingFile), static_cast<QWidget*>(m_operatingFrame)})
        widget->setVisible(enables.operatingFileVisible);
    m_macros->setVisible(enables.macrosVisible);
    m_cover->setEnabled(enables.cover);
    m_editWindow->setEnabled(enables.editWindow);
    m_supervisionWindow->setEnabled(enables.supervisionWindow);
    m_summary->setEnabled(enables.summary);
    // Disabling the group box disables the radios inside it, so they need no calls of their own.
    m_editAreaGroup->setEnabled(enables.editArea);
    m_editBackground->setEnabled(enables.editBackground);
    // The label follows the background flag, while the combo has a flag of its own.
    m_editSheetsLabel->setEnabled(enables.editBackground);
    m_editSheets->setEnabled(enables.editSheets);
    for (QWidget* widget : {static_cast<QWidget*>(m_supervisionAreaGroup),
                            static_cast<QWidget*>(m_supervisionBackground),
                            static_cast<QWidget*>(m_supervisionSheetsLabel),
                            static_cast<QWidget*>(m_supervisionSheets)})
        widget->setEnabled(enables.supervision);
    m_path->setEnabled(enables.operatingFilePath);
    m_browse->setEnabled(enables.operatingFilePath);
    m_ladderAll->setEnabled(enables.ladderAllOrCustom);
    m_ladderCustom->setEnabled(enables.ladderAllOrCustom);
    for (QGroupBox* group : m_ladderGroups)
        group->setEnabled(enables.ladderGroups);
}

// The radio already has its new state when clicked arrives, so ReadFields sees the user's choice
// before the model gets to correct it.
void CIhmDlgPrintConfig::OnProgram()
{
    ApplyRules();
}

void CIhmDlgPrintConfig::OnOperatingFile()
{
    ApplyRules();
}

// The model picks the start name from the current path, the document's path and the default user
// folder. Cancelling keeps the path, and a chosen one reaches the record only through accept.
void CIhmDlgPrintConfig::OnBrowse()
{
    const std::string start = Model::BrowseStartName(IhmFromQString(m_path->toPlainText()),
                                                     m_documentPath, IhmGetDefaultUserFolder());
    if (const std::optional<QString> chosen = m_fileChooser(IhmToQString(start), this))
        m_path->setPlainText(*chosen);
}

// Without a record there is nowhere to store the result, so the button does nothing. The record
// holds neutral tokens, which are turned into local ones for the editor and back again once it is
// accepted.
void CIhmDlgPrintConfig::OnHeaders()
{
    if (m_info == nullptr)
        return;
    CIhmPrintEnTeteModel::Templates templates = CIhmPrintEnTeteModel::ToLocal(m_info->Templates);
    // Stored at once: the print configuration's own Cancel does not take it back.
    if (m_headerEditor(templates, this))
        m_info->Templates = CIhmPrintEnTeteModel::ToNeutral(templates);
}

// Margins go in and out as hundredths of a millimetre, ordered left, top, right, bottom: 1250 is
// set on the printer as 12.5 mm and read back as 1250. A page setup function, when one is set,
// replaces the whole system dialog.
std::optional<CIhmDlgPrintConfig::Margins> CIhmDlgPrintConfig::RunPageSetup(const Margins& margins)
{
    if (m_pageSetup)
        return m_pageSetup(margins, this);
    QPrinter local;
    // Without a printer supplied, a temporary one carries the margins for this call only. A
    // supplied printer gets them before the dialog opens and so keeps them even after a cancel.
    QPrinter* printer = m_printer != nullptr ? m_printer : &local;
    printer->setPageMargins(
        QMarginsF(margins[0] / 100.0, margins[1] / 100.0, margins[2] / 100.0, margins[3] / 100.0),
        QPageLayout::Millimeter);
    QPageSetupDialog dialog(printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QMarginsF chosen = printer->pageLayout().margins(QPageLayout::Millimeter);
    // Rounding matters because the product may fall just short of a whole number: 1269.9999
    // becomes 1270, where a plain cast would give 1269.
    return Margins{static_cast<int>(std::lround(chosen.left() * 100)),
                   static_cast<int>(std::lround(chosen.top() * 100)),
                   static_cast<int>(std::lround(chosen.right() * 100)),
                   static_cast<int>(std::lround(chosen.bottom() * 100))};
}

void CIhmDlgPrintConfig::OnPageSetup()
{
    if (m_info == nullptr)
        return;
    // The record's margins use another unit, so they are converted on the way in and back on the
    // way out. Their order must match the left, top, right, bottom order that RunPageSetup
    // expects.
    Margins margins{};
    for (size_t i = 0; i < margins.size(); ++i)
        margins[i] = Model::ToHundredthsOfMm(m_info->Margins[i]);
    // Stored at once, as the header and footer.
    if (const std::optional<Margins> chosen = RunPageSetup(margins))
    {
        for (size_t i = 0; i < margins.size(); ++i)
            m_info->Margins[i] = Model::FromHundredthsOfMm((*chosen)[i]);
    }
}

// The program rule is applied again because the fields are read afresh from the controls. A
// nonzero result from Validate leaves the dialog open with nothing stored.
void CIhmDlgPrintConfig::accept()
{
    SIhmPrintConfigFields fields = ReadFields();
    m_model.ApplyProgramRule(fields);
    if (m_model.Validate(fields) != 0)
        return;
    // Without a record the dialog still closes as accepted, and the choices are not kept anywhere.
    if (m_info != nullptr)
        m_model.Store(fields, *m_info);
    CIhmDlgHelp::accept();
}
