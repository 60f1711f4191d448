/*
 * Lets the user edit a macro's name, identifier, picture and link labels, with a model standing
 * between the widgets and the macro. Each run copies the model into the widgets, and only OK
 * copies them back, has the identifier checked and then applies the changes together with the grid
 * labels. A failed check or a refused apply leaves the dialog open with the user's entries in
 * place. A chosen picture file goes to the model at once, but the function that stores it is
 * handed over only on OK.
 */
#include "ihm/dialogs/CIhmDlgConfigMacro.h"

#include "app/IhmMessageTypes.h"
#include "app/IhmMessages.h"
#include "fct/macro/CFctMacroDef.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/CIhmCtrlBitmap.h"
#include "ihm/dialogs/CIhmCtrlGrid.h"
#include "ihm/dialogs/IhmDialogUnits.h"

#include <QApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>

namespace
{

constexpr unsigned kTextTitle = 35681;
constexpr unsigned kTextName = 35682;
constexpr unsigned kTextIdentifier = 35683;
constexpr unsigned kTextStandard = 41577;
constexpr unsigned kTextCustom = 35684;
constexpr unsigned kTextInputs = 35685;
constexpr unsigned kTextOutputs = 35686;
constexpr unsigned kTextSymbol = 35687;
constexpr unsigned kTextNumber = 35688;
constexpr unsigned kTextBlock = 35689;
constexpr unsigned kTextLabel = 36503;
constexpr unsigned kTextPictures = 36017;
constexpr unsigned kTextOk = 36060;
constexpr unsigned kTextCancel = 36016;
constexpr unsigned kTextHelp = 36271;
constexpr int kPictureSize = 36;
constexpr int kHeaderHeight = 18;
// FillGrid makes this the only editable column and Labels reads it back, so both depend on the
// same index.
constexpr int kLabelColumn = 3;

/// A grid of one link per row: hidden column 0, the number, the block and pin, the label.
void FillGrid(CIhmCtrlGrid& grid, const std::vector<SIhmMacroLinkRow>& rows)
{
    // Can run again on a filled grid: the row count is set anew and setItem replaces the old
    // items.
    grid.setColumnCount(4);
    grid.setHorizontalHeaderLabels(
        {"#", IhmLoadQString(kTextNumber), IhmLoadQString(kTextBlock), IhmLoadQString(kTextLabel)});
    grid.verticalHeader()->hide();
    grid.horizontalHeader()->setFixedHeight(kHeaderHeight);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The grid must already have its final geometry here. The vertical scroll bar is always on, so
    // its width is taken off whatever the number of rows.
    const int width =
        grid.width() - QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 2;
    grid.setColumnHidden(0, true);
    // For a usable width of 300 the columns get 50, 95 and 150 pixels, 295 in all. The divisions
    // round down and 5 is taken off, so the columns never exceed the width.
    grid.setColumnWidth(1, width / 6);
    grid.setColumnWidth(2, width / 3 - 5);
    grid.setColumnWidth(3, width / 2);
    grid.setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row)
    {
        const SIhmMacroLinkRow& line = rows[static_cast<std::size_t>(row)];
        const QString cells[] = {QString(), IhmToQString(line.number),
                                 IhmToQString(line.blockAndPin), IhmToQString(line.label)};
        for (int column = 0; column < 4; ++column)
        {
            auto* item = new QTableWidgetItem(cells[column]);
            // Clears only the editable flag, so the number and the block stay selectable but
            // cannot be typed over.
            if (column != kLabelColumn)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            grid.setItem(row, column, item);
        }
    }
}

} // namespace

CIhmDlgConfigMacro::CIhmDlgConfigMacro(CFctMacroDef& macro, const CBaseGestObjet& definitions,
                                       PictureApplier applyPicture, QWidget* parent)
    : CIhmDlgHelp(parent), m_model(macro, definitions), m_applyPicture(std::move(applyPicture)),
      m_name(new QLineEdit(this)), m_identifier(new QLineEdit(this)),
      m_standard(new QRadioButton(IhmLoadQString(kTextStandard), this)),
      m_custom(new QRadioButton(IhmLoadQString(kTextCustom), this)),
      m_picture(new CIhmCtrlBitmap(this)), m_browse(new QPushButton("...", this)),
      m_inputs(new CIhmCtrlGrid(0, 4, this)), m_outputs(new CIhmCtrlGrid(0, 4, this)),
      m_ok(new QPushButton(IhmLoadQString(kTextOk), this)),
      m_cancel(new QPushButton(IhmLoadQString(kTextCancel), this)),
      m_help(new QPushButton(IhmLoadQString(kTextHelp), this))
{
    SetHelpTopic(kHelpTopic);
    setWindowTitle(IhmLoadQString(kTextTitle));
    setFixedSize(IhmDialogUnits(0, 0, 360, 236).size());
    auto* nameLabel = new QLabel(IhmLoadQString(kTextName), this);
    nameLabel->setGeometry(IhmDialogUnits(7, 9, 85, 10));
    m_name->setGeometry(IhmDialogUnits(95, 7, 125, 12));
    auto* identifierLabel = new QLabel(IhmLoadQString(kTextIdentifier), this);
    identifierLabel->setGeometry(IhmDialogUnits(7, 24, 88, 20));
    m_identifier->setGeometry(IhmDialogUnits(95, 27, 50, 12));
    auto* symbol = new QGroupBox(IhmLoadQString(kTextSymbol), this);
    symbol->setGeometry(IhmDialogUnits(228, 4, 125, 60));
    // Both radios move into the group box, where sharing a parent makes them exclude each other.
    // Their geometry is set after the move because setParent puts a widget at 0,0 of its new
    // parent, and the coordinates are then relative to the box.
    m_standard->setParent(symbol);
    m_custom->setParent(symbol);
    m_standard->setGeometry(IhmDialogUnits(5, 12, 90, 10));
    m_custom->setGeometry(IhmDialogUnits(5, 26, 90, 10));
    m_picture->setParent(symbol);
    m_picture->setGeometry(IhmDialogUnits(98, 12, 24, 22));
    m_picture->SetDisplaySize(kPictureSize, kPictureSize);
    m_browse->setParent(symbol);
    m_browse->setGeometry(IhmDialogUnits(5, 42, 20, 12));
    auto* inputs = new QLabel(IhmLoadQString(kTextInputs), this);
    inputs->setGeometry(IhmDialogUnits(7, 66, 150, 10));
    m_inputs->setGeometry(IhmDialogUnits(7, 77, 170, 130));
    auto* outputs = new QLabel(IhmLoadQString(kTextOutputs), this);
    outputs->setGeometry(IhmDialogUnits(183, 66, 150, 10));
    m_outputs->setGeometry(IhmDialogUnits(183, 77, 170, 130));
    m_ok->setGeometry(IhmDialogUnits(193, 215, 50, 14));
    m_cancel->setGeometry(IhmDialogUnits(248, 215, 50, 14));
    m_help->setGeometry(IhmDialogUnits(303, 215, 50, 14));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &CIhmDlgConfigMacro::OnOK);
    connect(m_cancel, &QPushButton::clicked, this, &CIhmDlgConfigMacro::reject);
    connect(m_help, &QPushButton::clicked, this, &CIhmDlgConfigMacro::OnHelp);
    connect(m_browse, &QPushButton::clicked, this, &CIhmDlgConfigMacro::OnChoosePicture);
    // The default prompt, set here so that a caller can replace it once the dialog is built.
    // Cancelling the file dialog gives an empty path, which OnChoosePicture takes as no choice.
    askPictureFile = [this]
    {
        const QString filter = IhmLoadQString(kTextPictures) + " (*.bmp *.jpg *.gif)";
        return IhmFromQString(QFileDialog::getOpenFileName(this, QString(), QString(), filter));
    };
}

CIhmDlgConfigMacro::~CIhmDlgConfigMacro() = default;

// Disabling the button stops only clicks on it; the flag kept here lets reject() refuse Escape and
// the close box as well.
void CIhmDlgConfigMacro::SetCancelAllowed(bool allowed)
{
    m_cancelAllowed = allowed;
    m_cancel->setEnabled(allowed);
}

// Reloads the widgets before every run, so text left from an earlier cancelled run is replaced by
// the model's values.
int CIhmDlgConfigMacro::exec()
{
    OnInitDialog();
    return CIhmDlgHelp::exec();
}

// Checking one radio is enough, since the group unchecks the other. Without a picture function the
// browse button is disabled, as a chosen file could not be stored.
void CIhmDlgConfigMacro::OnInitDialog()
{
    FillGrid(*m_inputs, m_model.GetInputs());
    FillGrid(*m_outputs, m_model.GetOutputs());
    m_name->setText(IhmToQString(m_model.name));
    m_identifier->setText(IhmToQString(m_model.identifier));
    (m_model.pictureMode == CIhmConfigMacroModel::kPictureCustom ? m_custom : m_standard)
        ->setChecked(true);
    m_browse->setEnabled(m_applyPicture != nullptr);
    m_cancel->setEnabled(m_cancelAllowed);
}

// An unset prompt function counts as a cancelled one. The radio is switched before the prompt
// opens, so it stays on the custom picture even if no file is chosen.
void CIhmDlgConfigMacro::OnChoosePicture()
{
    m_custom->setChecked(true);
    const std::string path = askPictureFile ? askPictureFile() : std::string();
    if (path.empty())
        return;
    // The model gets the path before the image is loaded. A file that Qt cannot read therefore
    // still becomes the choice, and the preview keeps what it showed.
    m_model.ChoosePicture(path);
    QImage picture(QString::fromStdString(path));
    // The preview is stretched to a square without keeping proportions: a 100 x 50 picture becomes
    // 36 x 36.
    if (!picture.isNull())
        m_picture->SetImageHandle(picture.scaled(kPictureSize, kPictureSize, Qt::IgnoreAspectRatio,
                                                 Qt::SmoothTransformation));
}

// Returns one label per row, in row order, so that an index in the result is the index of the
// link. A row without an item gives an empty string instead of being skipped: labels A, none, C
// come back as three entries, not two.
std::vector<std::string> CIhmDlgConfigMacro::Labels(const CIhmCtrlGrid& grid) const
{
    std::vector<std::string> labels;
    for (int row = 0; row < grid.rowCount(); ++row)
    {
        const QTableWidgetItem* item = grid.item(row, kLabelColumn);
        labels.push_back(item != nullptr ? IhmFromQString(item->text()) : std::string());
    }
    return labels;
}

// The widgets are copied into the model first because CheckIdentifier takes no arguments and
// judges what the model holds. After a failure the model keeps these values until the next OK
// overwrites them.
void CIhmDlgConfigMacro::OnOK()
{
    m_model.name = IhmFromQString(m_name->text());
    m_model.identifier = IhmFromQString(m_identifier->text());
    m_model.pictureMode = m_custom->isChecked() ? CIhmConfigMacroModel::kPictureCustom
                                                : CIhmConfigMacroModel::kPictureStandard;
    const SIhmDialogCheck check = m_model.CheckIdentifier();
    if (!check.Passed())
    {
        IhmMessageBox(check.message, MB_OK | check.icon);
        // Returns the user to the identifier with the cursor after its last character, ready to
        // correct it.
        m_identifier->setFocus();
        m_identifier->setCursorPosition(m_identifier->text().size());
        return;
    }
    // A false result from Apply leaves the dialog open, and no message is shown from here.
    if (m_model.Apply(Labels(*m_inputs), Labels(*m_outputs), m_applyPicture))
        accept();
}

// Escape and the close box arrive here too. When cancelling is not allowed the call does nothing
// and the dialog stays open, which leaves OK as the user's way out.
void CIhmDlgConfigMacro::reject()
{
    if (m_cancelAllowed)
        CIhmDlgHelp::reject();
}
