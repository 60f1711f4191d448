/*
 * Runs the choice of a project's eight colours, leaving the values and the rules to the model
 * while the widgets mirror it. exec() first calls OnInitDialog to load the document's colours and
 * fill the controls; OnModify and OnReset then change the model and refresh the swatches and the
 * OK button from it. accept() hands the result to the document or, without one, to the application
 * settings. The row number ties it together: it indexes the position table, the three widget
 * arrays and the model alike.
 */
#include "ihm/dialogs/CIhmDlgCouleurLien.h"

#include "app/SAppSettings.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/IhmDialogUnits.h"
#include "ihm/doc/IIhmProjectColourTarget.h"

#include <QColorDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace
{

using Model = CIhmProjectColoursModel;

constexpr unsigned kTextTitle = 34322;
constexpr unsigned kTextLinkGroup = 36210;
constexpr unsigned kTextSimulationGroup = 36211;
constexpr unsigned kTextBackgroundGroup = 36213;
constexpr unsigned kTextModify = 36015;
constexpr unsigned kTextReset = 36221;
constexpr unsigned kTextCancel = 36016;

/// Each row's label text and its place (in dialog units) in the template.
struct SRow
{
    unsigned textId;
    int y;
};
// The index here is the model's row number, so the order must follow the model and not the screen.
// Row 3, at y 190, falls in the terminal group (177 to 227), while row 5, at y 94, falls in the
// simulation group (82 to 114).
constexpr std::array<SRow, Model::kColourCount> kRows = {{
    {36012, 20},  // link on
    {36013, 38},  // link off
    {36014, 56},  // link in edit
    {36214, 190}, // number terminals
    {36215, 208}, // state-token terminals
    {36216, 94},  // forced value
    {36217, 132}, // edit background
    {36218, 150}, // supervision background
}};

// Red sits in the low byte, then green, then blue: 0x00FF8000 gives red 0, green 128, blue 255.
// The top byte is ignored.
QColor FromColorRef(u32 colour)
{
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// Inverse of FromColorRef for the three channels. Alpha is dropped and the top byte stays 0, so a
// value with bits set there does not survive a round trip.
u32 ToColorRef(const QColor& colour)
{
    return static_cast<u32>(colour.red()) | (static_cast<u32>(colour.green()) << 8) |
           (static_cast<u32>(colour.blue()) << 16);
}

std::optional<u32> ChooseWithSystemDialog(u32 current, QWidget* parent)
{
    // The chooser opens with its custom-colour part shown, as the full dialog does.
    QColorDialog dialog(FromColorRef(current), parent);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return ToColorRef(dialog.selectedColor());
}

} // namespace

// Builds the controls without their texts, which OnInitDialog loads. A null document is what puts
// the model in defaults mode.
CIhmDlgCouleurLien::CIhmDlgCouleurLien(bool ladder, IIhmProjectColourTarget* document,
                                       QWidget* parent)
    : CIhmDlgHelp(parent), m_document(document),
      m_model(ladder, document == nullptr, g_AppSettings.colours),
      m_chooser(ChooseWithSystemDialog), m_linkGroup(new QGroupBox(this)),
      m_simulationGroup(new QGroupBox(this)), m_backgroundGroup(new QGroupBox(this)),
      m_terminalGroup(new QGroupBox(this)), m_ok(new QPushButton(this)),
      m_reset(new QPushButton(this)), m_cancel(new QPushButton(this))
{
    setFixedSize(IhmDialogUnits(0, 0, 279, 277).size());
    m_linkGroup->setGeometry(IhmDialogUnits(7, 7, 265, 70));
    m_simulationGroup->setGeometry(IhmDialogUnits(7, 82, 265, 32));
    m_backgroundGroup->setGeometry(IhmDialogUnits(7, 120, 265, 50));
    m_terminalGroup->setGeometry(IhmDialogUnits(7, 177, 265, 50));
    for (int row = 0; row < Model::kColourCount; ++row)
    {
        const int y = kRows[static_cast<size_t>(row)].y;
        // The row's widgets are children of the dialog, not of the group box drawn around them, so
        // their coordinates are the dialog's. They are created after the groups and therefore
        // stack above them.
        auto* label = new QLabel(this);
        auto* swatch = new QLabel(this);
        auto* modify = new QPushButton(this);
        label->setGeometry(IhmDialogUnits(15, y, 150, 11));
        swatch->setGeometry(IhmDialogUnits(172, y, 19, 11));
        // One unit higher and two taller than the label, which centres the button on it: for y 20
        // the label spans 20 to 31 and the button 19 to 32.
        modify->setGeometry(IhmDialogUnits(200, y - 1, 64, 13));
        // The label's "&" marks the access key of its row's button.
        label->setBuddy(modify);
        // Without this the label would not paint its Window colour, which is where ShowSwatch puts
        // the row's colour.
        swatch->setAutoFillBackground(true);
        swatch->setFrameShape(QFrame::Box);
        connect(modify, &QPushButton::clicked, this, [this, row] { OnModify(row); });
        m_label[static_cast<size_t>(row)] = label;
        m_swatch[static_cast<size_t>(row)] = swatch;
        m_modify[static_cast<size_t>(row)] = modify;
    }
    m_ok->setGeometry(IhmDialogUnits(7, 256, 95, 14));
    m_reset->setGeometry(IhmDialogUnits(105, 256, 118, 14));
    m_cancel->setGeometry(IhmDialogUnits(226, 256, 46, 14));
    connect(m_ok, &QPushButton::clicked, this, &CIhmDlgCouleurLien::accept);
    connect(m_reset, &QPushButton::clicked, this, &CIhmDlgCouleurLien::OnReset);
    connect(m_cancel, &QPushButton::clicked, this, &CIhmDlgCouleurLien::reject);
    SetCancelButton(m_cancel);
}

void CIhmDlgCouleurLien::OnInitDialog()
{
    setWindowTitle(IhmLoadQString(kTextTitle));
    m_linkGroup->setTitle(IhmLoadQString(kTextLinkGroup));
    m_simulationGroup->setTitle(IhmLoadQString(kTextSimulationGroup));
    m_backgroundGroup->setTitle(IhmLoadQString(kTextBackgroundGroup));
    m_terminalGroup->setTitle(IhmLoadQString(m_model.TerminalGroupTextId()));
    // This greys the frame and its title only; the rows inside are siblings of the group and get
    // their own state in the loop below.
    m_terminalGroup->setEnabled(!m_model.IsLadder());
    // Must come before the loop, which paints the swatches from the model's colours.
    if (m_document != nullptr)
        m_model.LoadDocument(*m_document);
    for (int row = 0; row < Model::kColourCount; ++row)
    {
        m_label[static_cast<size_t>(row)]->setText(
            IhmLoadQString(kRows[static_cast<size_t>(row)].textId));
        m_modify[static_cast<size_t>(row)]->setText(IhmLoadQString(kTextModify));
        const bool enabled = m_model.IsRowEnabled(row);
        m_label[static_cast<size_t>(row)]->setEnabled(enabled);
        m_swatch[static_cast<size_t>(row)]->setEnabled(enabled);
        m_modify[static_cast<size_t>(row)]->setEnabled(enabled);
        ShowSwatch(row);
    }
    m_ok->setText(IhmLoadQString(m_model.OkTextId()));
    m_reset->setText(IhmLoadQString(kTextReset));
    m_cancel->setText(IhmLoadQString(kTextCancel));
    m_reset->setVisible(m_model.IsResetVisible());
    // Without the reset button, OK's longer defaults-mode text takes its place.
    m_ok->setGeometry(IhmDialogUnits(7, 256, m_model.IsResetVisible() ? 95 : 180, 14));
    m_ok->setEnabled(m_model.IsOkEnabled());
}

int CIhmDlgCouleurLien::exec()
{
    OnInitDialog();
    return CIhmDlgHelp::exec();
}

// Repaints one swatch from the model, so it has to be called after the model has changed.
void CIhmDlgCouleurLien::ShowSwatch(int row)
{
    QLabel* swatch = m_swatch[static_cast<size_t>(row)];
    QPalette palette = swatch->palette();
    // A greyed row shows the button face, not a colour the user cannot change.
    const QColor colour = m_model.IsRowEnabled(row) ? FromColorRef(m_model.GetColour(row))
                                                    : palette.color(QPalette::Button);
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Disabled, QPalette::Window, colour);
    swatch->setPalette(palette);
    swatch->update();
}

void CIhmDlgCouleurLien::OnModify(int row)
{
    // OnModify is public and can be called without the button, so a disabled row is refused here
    // too.
    if (!m_model.IsRowEnabled(row))
        return;
    const std::optional<u32> chosen = m_chooser(m_model.GetColour(row), this);
    if (!chosen)
        return;
    // The model is updated first because both the OK state and the swatch are read back from it. A
    // cancelled chooser returns earlier and changes nothing.
    m_model.Pick(row, *chosen);
    m_ok->setEnabled(m_model.IsOkEnabled());
    ShowSwatch(row);
}

void CIhmDlgCouleurLien::OnReset()
{
    m_model.Reset();
    m_ok->setEnabled(m_model.IsOkEnabled());
    // A reset can touch more than one row, so the whole set is repainted.
    for (int row = 0; row < Model::kColourCount; ++row)
        ShowSwatch(row);
}

void CIhmDlgCouleurLien::accept()
{
    // The same null test chose the model's mode in the constructor, so the destination agrees with
    // the mode. In defaults mode the call also receives the member behind
    // GetNoDocumentLadderColour().
    if (m_document != nullptr)
        m_model.ApplyToDocument(*m_document);
    else
        m_model.ApplyToDefaults(g_AppSettings, m_noDocumentLadderColour);
    CIhmDlgHelp::accept();
}
