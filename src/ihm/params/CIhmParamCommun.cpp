/*
 * Shows a block's comment, display options and picture choice, and carries the user's changes into
 * a CIhmCommonPageModel. SetBlock must come first to create the model, then Initialise makes the
 * controls and fills them. Picture choices reach the model as they are made, while the comment is
 * read by ReadControls, at a check box click or at OK. GetResult then takes everything from the
 * model, so OnOK has to run before it.
 */
#include "ihm/params/CIhmParamCommun.h"

#include "app/IActiveDocument.h"
#include "app/IhmSimulationSettings.h"
#include "fct/core/CFctBase.h"
#include "fct/core/FctServices.h"
#include "fct/core/IFctEditingDocument.h"
#include "fct/macro/CFctMacro.h"
#include "gfx/CGfxPixmap.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/CIhmCtrlBitmap.h"
#include "ihm/doc/CIhmProjetDoc.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace
{

constexpr unsigned kTextCommentFrame = 34001; ///< "Commentaire"
constexpr unsigned kTextShowComment = 34002;  ///< "Afficher le &commentaire"
constexpr unsigned kTextShowNumber = 34003;   ///< "Afficher le n° de &bloc"
constexpr unsigned kTextShowSupervision = 34004;
constexpr unsigned kTextStandard = 41577;     ///< "Image Standard"
constexpr unsigned kTextCustom = 41576;       ///< "Image Personalisée"
constexpr unsigned kTextShowMacro = 41651;    ///< "Afficher la MACRO"
constexpr unsigned kTextPictureFiles = 36017; ///< "Fichiers images"
constexpr int kPreviewSize = 36;

CIhmProjetDoc* ActiveDocument()
{
    // Null when no document is active or when the editing document is of another class, so callers
    // have to test the result.
    return IhmGetActiveDocument() != nullptr ? dynamic_cast<CIhmProjetDoc*>(FctGetEditingDocument())
                                             : nullptr;
}

/// The block keeps "\r\n" line ends; the edit shows "\n".
QString CommentForEdit(const std::string& comment)
{
    return IhmToQString(comment).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

std::string CommentFromEdit(QString text)
{
    // Line ends are first reduced to "\n", otherwise a "\r\n" already in the text would become
    // "\r\r\n" in the next step.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return IhmFromQString(text.replace(QChar('\n'), QStringLiteral("\r\n")));
}

QPixmap PixmapOf(const IFctBitmap* bitmap)
{
    // A null bitmap or one of another class gives a null pixmap, which callers treat as a missing
    // picture.
    const auto* pixmap = dynamic_cast<const CGfxPixmap*>(bitmap);
    return pixmap != nullptr ? pixmap->GetPixmap() : QPixmap();
}

} // namespace

CIhmParamCommun::CIhmParamCommun(QWidget* parent) : CIhmCtrlColorPropertyPage(parent) {}

void CIhmParamCommun::SetBlock(CFctBase& block, const SFctCommonPage& common)
{
    // Only the pointer is kept, so the block must outlive the use of the page.
    m_block = &block;
    const CIhmProjetDoc* document = ActiveDocument();
    // A macro can be opened only from a project document that neither locks its macros nor is an
    // import document.
    const bool macroOpenable =
        document != nullptr && !document->AreMacrosLocked() && !document->IsImportDocument();
    const bool edition = IhmGetActiveMode() == IActiveDocument::kModeEdition;
    m_model.emplace(CIhmCommonPageModel::ReadBlock(block, edition, macroOpenable), common);
}

void CIhmParamCommun::Initialise()
{
    if (m_initialised)
    {
        return;
    }
    // Guards against a second call, which would create every control again.
    m_initialised = true;
    MakeControls();
    // Without a block, a model or a project document the controls exist but stay unfilled, with
    // the optional ones hidden.
    if (m_block == nullptr || !m_model || ActiveDocument() == nullptr)
    {
        return;
    }
    const CIhmCommonPageModel& model = *m_model;
    // Both comment editors exist and are filled alike; only one is visible, and ReadControls uses
    // this same test to know which one to read.
    if (model.IsCommentOneLine())
    {
        m_comment->hide();
        m_commentLine->show();
    }
    m_comment->setReadOnly(model.IsCommentReadOnly());
    m_commentLine->setReadOnly(model.IsCommentReadOnly());
    m_macro->setVisible(model.ShowsMacroButton());
    m_macro->setEnabled(model.IsMacroButtonEnabled());
    m_showNumber->setVisible(model.ShowsBlockNumberBox());
    if (model.ShowsPictureChoice())
    {
        // These were created hidden and appear only for a block that offers a choice of pictures.
        for (QWidget* control : std::initializer_list<QWidget*>{m_pictures, m_standard, m_custom,
                                                                m_previewFrame, m_browse})
        {
            control->show();
        }
        FillPictures();
    }
    ShowModel();
}

void CIhmParamCommun::MakeControls()
{
    auto* layout = new QVBoxLayout(this);
    m_commentFrame = new QGroupBox(IhmLoadQString(kTextCommentFrame), this);
    auto* commentLayout = new QVBoxLayout(m_commentFrame);
    m_comment = new QPlainTextEdit(m_commentFrame);
    m_commentLine = new QLineEdit(m_commentFrame);
    m_commentLine->hide();
    commentLayout->addWidget(m_comment);
    commentLayout->addWidget(m_commentLine);
    layout->addWidget(m_commentFrame);

    m_showComment = new QCheckBox(IhmLoadQString(kTextShowComment), this);
    m_showNumber = new QCheckBox(IhmLoadQString(kTextShowNumber), this);
    m_showSupervision = new QCheckBox(IhmLoadQString(kTextShowSupervision), this);
    m_showSupervision->hide();
    layout->addWidget(m_showComment);
    layout->addWidget(m_showNumber);
    layout->addWidget(m_showSupervision);

    m_pictures = new QListWidget(this);
    m_pictures->setViewMode(QListView::IconMode);
    m_pictures->setFlow(QListView::LeftToRight);
    m_pictures->setWrapping(false);
    m_pictures->setMovement(QListView::Static);
    m_pictures->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pictures->hide();
    layout->addWidget(m_pictures);

    auto* choice = new QHBoxLayout();
    auto* radios = new QVBoxLayout();
    m_standard = new QRadioButton(IhmLoadQString(kTextStandard), this);
    m_custom = new QRadioButton(IhmLoadQString(kTextCustom), this);
    m_standard->hide();
    m_custom->hide();
    radios->addWidget(m_standard);
    radios->addWidget(m_custom);
    choice->addLayout(radios);
    m_previewFrame = new QGroupBox(this);
    auto* previewLayout = new QHBoxLayout(m_previewFrame);
    m_preview = new CIhmCtrlBitmap(m_previewFrame);
    m_preview->setFixedSize(kPreviewSize, kPreviewSize);
    previewLayout->addWidget(m_preview);
    m_previewFrame->hide();
    choice->addWidget(m_previewFrame);
    m_browse = new QPushButton(QStringLiteral("..."), this);
    m_browse->hide();
    choice->addWidget(m_browse);
    choice->addStretch();
    layout->addLayout(choice);

    m_macro = new QPushButton(IhmLoadQString(kTextShowMacro), this);
    m_macro->hide();
    layout->addWidget(m_macro);
    layout->addStretch();

    // This signal also fires when code changes the row, which is why OnPictureSelected checks
    // m_showing.
    connect(m_pictures, &QListWidget::currentRowChanged, this, [this] { OnPictureSelected(); });
    connect(m_pictures, &QListWidget::itemDoubleClicked, this,
            [this]
            {
                // Called explicitly because a double click on the row that is already current
                // sends no row change, for instance row 0 while the custom picture is selected.
                OnPictureSelected();
                if (m_onAccept)
                {
                    m_onAccept();
                }
            });
    // The radios use clicked, which setChecked does not send, so ShowModel, OnBrowse and
    // OnPictureSelected can set them without coming back into OnRadio.
    connect(m_standard, &QRadioButton::clicked, this, [this] { OnRadio(); });
    connect(m_custom, &QRadioButton::clicked, this, [this] { OnRadio(); });
    connect(m_browse, &QPushButton::clicked, this, [this] { OnBrowse(); });
    connect(m_macro, &QPushButton::clicked, this, [this] { OnShowMacro(); });
    for (QCheckBox* box : {m_showComment, m_showNumber, m_showSupervision})
    {
        connect(box, &QCheckBox::clicked, this, [this] { ReadControls(); });
    }
}

void CIhmParamCommun::FillPictures()
{
    QSize largest(0, 0);
    const int count = m_block->GetPictureCount();
    // A first pass finds the largest width and height separately, so that all cells are equal:
    // pictures of 32x20 and 24x40 give 32x40, and cells of 36x44 with the margin.
    for (int i = 0; i < count; ++i)
    {
        const QPixmap picture = PixmapOf(m_block->GetPictureBitmap(i));
        largest = largest.expandedTo(picture.size());
    }
    // When no picture could be loaded, the cells take the preview size so that the numbers still
    // have room.
    if (largest.isEmpty())
    {
        largest = QSize(kPreviewSize, kPreviewSize);
    }
    // One item is added per picture index, in order, so a row number can be given to the model
    // directly as the picture number.
    for (int i = 0; i < count; ++i)
    {
        const QPixmap picture = PixmapOf(m_block->GetPictureBitmap(i));
        // A picture missing from the install still leaves its place to click, numbered.
        auto* item = picture.isNull() ? new QListWidgetItem(QString::number(i), m_pictures)
                                      : new QListWidgetItem(QIcon(picture), QString(), m_pictures);
        item->setTextAlignment(Qt::AlignCenter);
        item->setSizeHint(largest + QSize(4, 4));
    }
    m_pictures->setIconSize(largest);
    // Leaves room for one row of cells plus the horizontal scroll bar and both frame edges. With
    // pictures 40 high, a scroll bar of 16 and a frame of 1 this is 40 + 16 + 4 + 2 + 4 = 66.
    m_pictures->setFixedHeight(largest.height() +
                               m_pictures->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4 +
                               2 * m_pictures->frameWidth() + 4);
}

void CIhmParamCommun::ShowModel()
{
    // While this is set, the row change made below is not taken for a choice by the user;
    // otherwise showing a custom picture would select standard picture 0 in the model.
    m_showing = true;
    const CIhmCommonPageModel& model = *m_model;
    m_comment->setPlainText(CommentForEdit(model.GetComment()));
    m_commentLine->setText(CommentForEdit(model.GetComment()));
    m_showComment->setChecked(model.GetShowComment());
    m_showNumber->setChecked(model.GetShowBlockNumber());
    if (model.ShowsPictureChoice())
    {
        m_custom->setChecked(model.IsCustom());
        m_standard->setChecked(!model.IsCustom());
        m_pictures->setCurrentRow(model.IsCustom() ? 0 : model.GetPictureChoice());
        UpdatePreview();
    }
    m_showing = false;
}

void CIhmParamCommun::ReadControls()
{
    if (!m_model || !m_initialised)
    {
        return;
    }
    // Pictures are not read here, since their handlers have already told the model.
    m_model->SetComment(CommentFromEdit(m_model->IsCommentOneLine() ? m_commentLine->text()
                                                                    : m_comment->toPlainText()));
    m_model->SetShowComment(m_showComment->isChecked());
    m_model->SetShowBlockNumber(m_showNumber->isChecked());
}

void CIhmParamCommun::UpdatePreview()
{
    if (!m_model->HasPreview())
    {
        m_preview->SetImageHandle(QImage());
        return;
    }
    // A picture just chosen by the user takes precedence over the bitmap the block already has.
    const QPixmap shown = !m_newPreview.isNull() ? m_newPreview : PixmapOf(m_block->GetOwnBitmap());
    m_preview->SetImageHandle(shown.toImage());
    m_preview->SetDisplaySize(kPreviewSize, kPreviewSize);
}

void CIhmParamCommun::OnPictureSelected()
{
    if (m_showing || !m_model)
    {
        return;
    }
    // The standard radio follows only when the model accepts the row; being auto-exclusive with
    // its sibling, it then unchecks the custom one.
    if (m_model->SelectStandard(m_pictures->currentRow()))
    {
        m_standard->setChecked(true);
    }
    UpdatePreview();
}

void CIhmParamCommun::OnRadio()
{
    if (m_custom->isChecked())
    {
        m_model->SelectCustom();
    }
    else
    {
        // The row is -1 when none is current, and picture 0 is then taken.
        m_model->SelectStandard(std::max(0, m_pictures->currentRow()));
    }
    UpdatePreview();
}

void CIhmParamCommun::OnBrowse()
{
    // Custom is selected before the file dialog opens, so it remains selected even if the user
    // gives no file.
    m_custom->setChecked(true);
    m_model->SelectCustom();
    UpdatePreview();
    const std::string initial = m_model->GetInitialFile();
    const std::string path = m_chooseFile ? m_chooseFile(initial) : DefaultChooseFile(initial);
    if (path.empty())
    {
        return;
    }
    const QPixmap picture = GfxLoadPicture(path);
    // The model receives the path together with whether the picture loaded. If it did not,
    // m_newPreview is emptied and the preview falls back to the block's own bitmap.
    m_model->ChooseFile(path, !picture.isNull());
    m_newPreview = picture.isNull()
                       ? QPixmap()
                       : picture.scaled(kPreviewSize, kPreviewSize, Qt::IgnoreAspectRatio,
                                        Qt::SmoothTransformation);
    UpdatePreview();
}

std::string CIhmParamCommun::DefaultChooseFile(const std::string& initialFile)
{
    const QString filter =
        IhmLoadQString(kTextPictureFiles) + QStringLiteral(" (*.bmp *.jpg *.gif)");
    return IhmFromQString(
        QFileDialog::getOpenFileName(this, QString(), IhmToQString(initialFile), filter));
}

void CIhmParamCommun::OnShowMacro()
{
    CIhmProjetDoc* document = ActiveDocument();
    if (document != nullptr && m_block != nullptr)
    {
        document->ShowMacro(dynamic_cast<CFctMacro*>(m_block));
    }
    // Opening the macro also accepts the dialog, so edits on the pages go through the same checks
    // as with OK.
    if (m_onAccept)
    {
        m_onAccept();
    }
}

void CIhmParamCommun::OnOK()
{
    ReadControls();
}

// Changes the model only; the list and radios are not refreshed, which suits a call made while the
// dialog is closing.
void CIhmParamCommun::SetPictureChoice(int index)
{
    if (m_model)
    {
        m_model->SetPictureChoice(index);
    }
}

SFctCommonPage CIhmParamCommun::GetResult() const
{
    // The model must exist, so SetBlock has to come before this call. The new picture file is kept
    // apart in the model and is added to the result here.
    SFctCommonPage result = m_model->GetResult();
    result.pictureFile = m_model->GetNewPictureFile();
    return result;
}
