/*
 * Lets the user edit header and footer cells, with the widgets acting as a view of a model that
 * holds the texts, the current cell and its selection. Typing flows from a cell into the model,
 * while buttons change the model first and then redraw the cells from it. Focus events tell the
 * model which cell is current and save its selection, so that a button click, which may take the
 * focus away, still acts on the right place. OnInitDialog loads the model from the templates set
 * by the caller, so these must be set before it runs, and only accept copies the result back.
 */
#include "ihm/dialogs/CIhmDlgPrintEnTete.h"

#include "app/IhmFolders.h"
#include "app/SAppSettings.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/IhmDialogUnits.h"

#include <algorithm>

#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextBlock>

namespace
{

using Model = CIhmPrintEnTeteModel;

constexpr unsigned kTextTextRadio = 36100;
constexpr unsigned kTextLogoRadio = 36101;
constexpr unsigned kTextHint = 36102;
constexpr unsigned kTextImageFilter = 36017;
constexpr unsigned kTextCancel = 36016;

// The chooser in use until SetImageChooser replaces it. A cancelled dialog and an empty selection
// both give no value, so front() is reached only with a file present.
std::optional<QString> ChooseWithSystemDialog(QWidget* parent)
{
    QFileDialog dialog(parent);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix("bmp");
    dialog.setNameFilter(IhmLoadQString(kTextImageFilter) + " (*.bmp *.jpg *.gif)");
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}

/// The field's name without its braces, as the button's label.
QString FieldLabel(u32 tokenId)
{
    QString text = IhmLoadQString(tokenId);
    // Both braces must be there for either to go: "{Page}" becomes "Page", while "{Page" stays as
    // it is.
    if (text.startsWith('{') && text.endsWith('}'))
        text = text.mid(1, text.size() - 2);
    return text;
}

} // namespace

// The model starts on empty templates, and only its mode counts until OnInitDialog rebuilds it.
// The application's defaults are copied here, so a later change to the settings does not reach an
// open dialog.
CIhmDlgPrintEnTete::CIhmDlgPrintEnTete(int mode, QWidget* parent)
    : CIhmDlgHelp(parent), m_model(mode, {}), m_applicationDefaults(g_AppSettings.printTemplates),
      m_programFolder(IhmGetExeDir()), m_chooser(ChooseWithSystemDialog),
      m_textRadio(new QRadioButton(this)), m_logoRadio(new QRadioButton(this)),
      m_insertImage(new QPushButton("...", this)), m_removeImage(new QPushButton(this)),
      m_hint(new QLabel(this)), m_ok(new QPushButton(this)), m_reset(new QPushButton(this)),
      m_cancel(new QPushButton(this))
{
    setFixedSize(IhmDialogUnits(0, 0, 330, 202).size());
    for (int cell = 0; cell < Model::kCellCount; ++cell)
    {
        auto* edit = new QPlainTextEdit(this);
        // Three cells to a row: cell 4 gets x = 7 + 1 * 107 = 114 and y = 47, the middle of the
        // second row.
        edit->setGeometry(IhmDialogUnits(7 + (cell % 3) * 107, cell < 3 ? 7 : 47, 102, 34));
        // The option comes back by value, so the centring takes effect only once it is set on the
        // document again.
        QTextOption option = edit->document()->defaultTextOption();
        option.setAlignment(Qt::AlignHCenter);
        edit->document()->setDefaultTextOption(option);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->installEventFilter(this);
        // setPlainText emits this signal too. The m_showing test keeps a redraw from the model
        // from being written back into it as if the user had typed it.
        connect(edit, &QPlainTextEdit::textChanged, this,
                [this, cell, edit]
                {
                    if (!m_showing)
                        m_model.SetCellText(cell, IhmFromQString(edit->toPlainText()));
                });
        m_cells[static_cast<std::size_t>(cell)] = edit;
    }
    m_textRadio->setGeometry(IhmDialogUnits(7, 97, 40, 12));
    m_logoRadio->setGeometry(IhmDialogUnits(7, 131, 40, 12));
    // Five buttons to a row, so field 6 lands at x = 50 + 1 * 55 = 105, y = 105. The index into
    // m_fields is unchecked, so that array needs at least as many places as Model::kFields has
    // entries.
    for (int field = 0; field < static_cast<int>(Model::kFields.size()); ++field)
    {
        auto* button = new QPushButton(this);
        // Two rows of named buttons take the place of the row of field icons.
        button->setGeometry(IhmDialogUnits(50 + (field % 5) * 55, field < 5 ? 88 : 105, 54, 15));
        QFont font = button->font();
        font.setPointSizeF(font.pointSizeF() * 0.85);
        button->setFont(font);
        connect(button, &QPushButton::clicked, this, [this, field] { OnField(field); });
        m_fields[static_cast<std::size_t>(field)] = button;
    }
    m_insertImage->setGeometry(IhmDialogUnits(50, 128, 30, 18));
    m_removeImage->setGeometry(IhmDialogUnits(81, 128, 30, 18));
    m_hint->setGeometry(IhmDialogUnits(120, 131, 200, 10));
    m_hint->hide();
    m_ok->setGeometry(IhmDialogUnits(7, 158, 216, 14));
    m_reset->setGeometry(IhmDialogUnits(7, 178, 216, 14));
    m_cancel->setGeometry(IhmDialogUnits(270, 178, 53, 14));
    // The radios are connected on clicked, not toggled, so the setChecked calls in ShowChoice do
    // not run these handlers.
    connect(m_textRadio, &QRadioButton::clicked, this, &CIhmDlgPrintEnTete::OnText);
    connect(m_logoRadio, &QRadioButton::clicked, this, &CIhmDlgPrintEnTete::OnLogo);
    connect(m_insertImage, &QPushButton::clicked, this, &CIhmDlgPrintEnTete::OnInsertImage);
    connect(m_removeImage, &QPushButton::clicked, this, &CIhmDlgPrintEnTete::OnRemoveImage);
    connect(m_ok, &QPushButton::clicked, this, &CIhmDlgPrintEnTete::accept);
    connect(m_reset, &QPushButton::clicked, this, &CIhmDlgPrintEnTete::OnReset);
    connect(m_cancel, &QPushButton::clicked, this, &CIhmDlgPrintEnTete::reject);
    SetCancelButton(m_cancel);
}

void CIhmDlgPrintEnTete::OnInitDialog()
{
    // A fresh model drops the edits of an earlier cancelled run and keeps only the mode.
    m_model = CIhmPrintEnTeteModel(
        m_model.IsDefaultsMode() ? Model::kDefaultsMode : Model::kDocumentMode, m_templates);
    setWindowTitle(IhmLoadQString(m_model.TitleTextId()));
    m_ok->setText(IhmLoadQString(m_model.OkTextId()));
    m_reset->setText(IhmLoadQString(m_model.ResetTextId()));
    m_cancel->setText(IhmLoadQString(kTextCancel));
    m_textRadio->setText(IhmLoadQString(kTextTextRadio));
    m_logoRadio->setText(IhmLoadQString(kTextLogoRadio));
    m_hint->setText(IhmLoadQString(kTextHint));
    for (int field = 0; field < static_cast<int>(Model::kFields.size()); ++field)
    {
        const Model::SField& info = Model::kFields[static_cast<std::size_t>(field)];
        QPushButton* button = m_fields[static_cast<std::size_t>(field)];
        button->setText(FieldLabel(info.tokenId));
        // Tooltips are cut to their first 79 characters.
        button->setToolTip(IhmLoadQString(info.tooltipId).left(79));
    }
    m_insertImage->setToolTip(IhmLoadQString(Model::kInsertImageTooltip));
    m_removeImage->setToolTip(IhmLoadQString(Model::kRemoveImageTooltip));
    m_removeImage->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    ShowModel();
    m_cells[0]->setFocus();
    // A dialog not yet shown gets no focus-in event from setFocus, so the first cell is made
    // current by hand.
    m_model.SelectCell(0);
    ShowChoice();
}

int CIhmDlgPrintEnTete::exec()
{
    OnInitDialog();
    return CIhmDlgHelp::exec();
}

int CIhmDlgPrintEnTete::CellIndex(QObject* object) const
{
    for (int cell = 0; cell < Model::kCellCount; ++cell)
    {
        if (m_cells[static_cast<std::size_t>(cell)] == object)
            return cell;
    }
    return -1;
}

// Only observes: the event still goes on to the base class. A selection dragged backwards from 8
// to 3 is saved as anchor 8, position 3, so the first value can be the larger one.
bool CIhmDlgPrintEnTete::eventFilter(QObject* watched, QEvent* event)
{
    const int cell = CellIndex(watched);
    if (cell >= 0 && event->type() == QEvent::FocusIn)
    {
        m_model.SelectCell(cell);
        ShowChoice();
    }
    else if (cell >= 0 && event->type() == QEvent::FocusOut && cell == m_model.GetCurrent())
    {
        const QTextCursor cursor = m_cells[static_cast<std::size_t>(cell)]->textCursor();
        m_model.SaveSelection(cursor.anchor(), cursor.position());
    }
    return CIhmDlgHelp::eventFilter(watched, event);
}

void CIhmDlgPrintEnTete::ShowModel()
{
    m_showing = true;
    for (int cell = 0; cell < Model::kCellCount; ++cell)
    {
        QPlainTextEdit* edit = m_cells[static_cast<std::size_t>(cell)];
        const QString text = IhmToQString(m_model.GetCell(cell));
        // Setting the text would move the cursor to the start and clear the undo history, so
        // unchanged cells are left alone.
        if (edit->toPlainText() != text)
            edit->setPlainText(text);
        edit->setReadOnly(m_model.IsReadOnly(cell));
    }
    m_showing = false;
}

void CIhmDlgPrintEnTete::ShowChoice()
{
    m_textRadio->setChecked(m_model.GetChoice() == Model::kChoiceText);
    m_logoRadio->setChecked(m_model.GetChoice() == Model::kChoiceLogo);
    for (QPushButton* button : m_fields)
        button->setEnabled(m_model.AreFieldButtonsEnabled());
    m_insertImage->setEnabled(m_model.AreImageButtonsEnabled());
    // Removing needs two conditions from the model, where inserting needs just the first.
    m_removeImage->setEnabled(m_model.AreImageButtonsEnabled() && m_model.IsRemoveEnabled());
}

void CIhmDlgPrintEnTete::RestoreSelection()
{
    const int current = m_model.GetCurrent();
    if (current < 0)
        return;
    QPlainTextEdit* edit = m_cells[static_cast<std::size_t>(current)];
    const int size = static_cast<int>(edit->toPlainText().size());
    QTextCursor cursor = edit->textCursor();
    // The first call moves both ends of the selection, the second only the caret. Clamping covers
    // a text that has become shorter: a saved 12 in a text of 5 characters becomes 5.
    cursor.setPosition(std::clamp(m_model.GetSelectionStart(), 0, size));
    cursor.setPosition(std::clamp(m_model.GetSelectionEnd(), 0, size), QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
    edit->ensureCursorVisible();
    edit->setFocus();
}

// The saved selection must be up to date before InsertField uses it. The cells are redrawn before
// the selection is restored, because new text resets the cursor.
void CIhmDlgPrintEnTete::OnField(int field)
{
    const int current = m_model.GetCurrent();
    // The click may not have taken the focus from the cell: its selection is the one to use.
    if (current >= 0 && m_cells[static_cast<std::size_t>(current)]->hasFocus())
    {
        const QTextCursor cursor = m_cells[static_cast<std::size_t>(current)]->textCursor();
        m_model.SaveSelection(cursor.anchor(), cursor.position());
    }
    m_model.InsertField(Model::kFields.at(static_cast<std::size_t>(field)).tokenId);
    ShowModel();
    RestoreSelection();
}

void CIhmDlgPrintEnTete::OnText()
{
    m_model.ChooseText();
    ShowModel();
    RestoreSelection();
    ShowChoice();
}

void CIhmDlgPrintEnTete::OnLogo()
{
    // Focus comes first so that the SelectCell call made on focus-in precedes ChooseLogo instead
    // of following it.
    if (m_model.GetCurrent() >= 0)
        m_cells[static_cast<std::size_t>(m_model.GetCurrent())]->setFocus();
    m_model.ChooseLogo();
    ShowModel();
    ShowChoice();
}

void CIhmDlgPrintEnTete::OnInsertImage()
{
    // On cancel the model is left alone, but the cell still gets its focus and selection back.
    if (const std::optional<QString> path = m_chooser(this))
        m_model.InsertImage(IhmFromQString(*path));
    ShowModel();
    RestoreSelection();
    // A cell that already has the focus gets no new focus-in event, so it is selected again
    // explicitly before the buttons are refreshed.
    m_model.SelectCell(m_model.GetCurrent());
    ShowChoice();
}

void CIhmDlgPrintEnTete::OnRemoveImage()
{
    m_model.RemoveImage();
    ShowModel();
    RestoreSelection();
    ShowChoice();
}

// Changes only the model, so Cancel after a reset still leaves the caller's templates as they
// were.
void CIhmDlgPrintEnTete::OnReset()
{
    m_model.Reset(m_applicationDefaults, m_programFolder);
    ShowModel();
    if (m_model.GetCurrent() >= 0)
        m_model.SelectCell(m_model.GetCurrent());
    ShowChoice();
}

void CIhmDlgPrintEnTete::accept()
{
    // Copied before the base class closes the dialog, so GetTemplates already holds the edits when
    // exec returns.
    m_templates = m_model.GetTemplates();
    CIhmDlgHelp::accept();
}
