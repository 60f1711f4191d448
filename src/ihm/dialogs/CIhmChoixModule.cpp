/*
 * Runs a three-page wizard that picks a controller, its extensions and a programming language. The
 * choices live in m_model; the widgets show its rows and pass the user's clicks back to it. exec
 * builds the pages before the dialog runs, and ShowPage switches the model and the page stack
 * together. Next and Back ask the model for a step that ApplyStep carries out, and Finish closes
 * the dialog only when the model agrees. m_filling keeps list refills from being taken for the
 * user's selections.
 */
#include "ihm/dialogs/CIhmChoixModule.h"

#include "app/IhmMessages.h"
#include "dev/CDevExtension.h"
#include "dev/CDevGroupe.h"
#include "dev/CDevJ9.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/CIhmCtrlList.h"
#include "platform/FolderScan.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>

namespace
{

constexpr unsigned kTextTitle = 35550;
constexpr unsigned kTextCategoryGroup = 35551;
constexpr unsigned kTextTypeGroup = 35552;
constexpr unsigned kTextType = 41510;
constexpr unsigned kTextReference = 35553;
constexpr unsigned kTextInputs = 35554;
constexpr unsigned kTextOutputs = 38194;
constexpr unsigned kTextControllerType = 35556;
constexpr unsigned kTextExtensionsGroup = 35557;
constexpr unsigned kTextChosen = 35558;
constexpr unsigned kTextSupply = 35559;
constexpr unsigned kTextTotals = 35560;
constexpr unsigned kTextTotalsFormat = 35561;
constexpr unsigned kTextNonContiguous = 35563;
constexpr unsigned kTextLanguageGroup = 35564;
constexpr unsigned kTextFbd = 34284;
constexpr unsigned kTextLadder = 35565;
constexpr unsigned kTextBase = 35566;
constexpr unsigned kTextExtensions = 35567;
constexpr unsigned kTextPictureFailed = 35570;
constexpr unsigned kTextAdd = 36189;
constexpr unsigned kTextRemove = 36190;
constexpr unsigned kTextBack = 35501;
constexpr unsigned kTextNext = 35502;
constexpr unsigned kTextFinish = 35503;
constexpr unsigned kTextCancel = 36016;
constexpr unsigned kTextHelp = 36271;

constexpr int kWidth = 560;
constexpr int kHeight = 470;
constexpr int kPageHeight = 420;
/// The category buttons' area: three buttons a row, two rows.
constexpr QRect kCategoryArea{20, 26, 480, 120};
constexpr int kButtonsPerRow = 3;
constexpr int kPictureButtons = 6;
constexpr int kControllerWidths[] = {150, 100, 130, 130};
constexpr int kExtensionWidths[] = {130, 70, 120, 120};
constexpr QColor kSeventhPressed{255, 255, 192};
constexpr QColor kSeventhReleased{88, 169, 222};

QString Text(unsigned id)
{
    return IhmLoadQString(id);
}

// The array reference fixes the length at four, so a width table of another size does not compile.
// Column i shows cells[i] of a row, so titles, widths and cells must keep one order.
void SetColumns(CIhmCtrlList& list, const int (&widths)[4])
{
    list.setColumnCount(4);
    list.setHeaderLabels(
        {Text(kTextType), Text(kTextReference), Text(kTextInputs), Text(kTextOutputs)});
    for (int i = 0; i < 4; ++i)
        list.setColumnWidth(i, widths[i]);
}

// Items are appended, so list row i is the model's row i, the number SelectedRow hands back later.
// Clearing the list can fire selection signals; callers whose handlers act on the model raise
// m_filling first.
void FillRows(CIhmCtrlList& list, const std::vector<SIhmDeviceRow>& rows)
{
    list.clear();
    for (const SIhmDeviceRow& row : rows)
    {
        auto* item = new QTreeWidgetItem(&list);
        for (int i = 0; i < 4; ++i)
            item->setText(i, IhmToQString(row.cells[i]));
    }
}

// Gives -1 when nothing is selected; callers test for a negative row.
int SelectedRow(const QTreeWidget& list)
{
    const QList<QTreeWidgetItem*> items = list.selectedItems();
    return items.isEmpty() ? -1 : list.indexOfTopLevelItem(items.front());
}

CIhmCtrlList* MakeList(QWidget* parent, const QRect& geometry)
{
    auto* list = new CIhmCtrlList(parent);
    list->setGeometry(geometry);
    list->setRootIsDecorated(false);
    list->setAllColumnsShowFocus(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // A header reports clicks only when it is clickable, and OnHeaderClicked needs them to sort
    // through the model.
    list->header()->setSectionsClickable(true);
    list->header()->setSortIndicatorShown(false);
    list->SetOwnerDrawFonts(1, 0);
    return list;
}

/// The language pictures: a function block diagram or a ladder rung, in colour when shown as
/// chosen, in greys otherwise.
QPixmap LanguagePicture(bool fbd, bool chosen)
{
    // The same size as the icon size BuildLanguagePage gives the two buttons; the two must change
    // together.
    QPixmap picture(112, 72);
    picture.fill(chosen ? QColor(255, 255, 224) : QColor(224, 224, 224));
    QPainter painter(&picture);
    const QColor ink = chosen ? QColor(0, 64, 160) : QColor(128, 128, 128);
    painter.setPen(QPen(ink, 2));
    if (fbd)
    {
        painter.drawRect(16, 12, 28, 20);
        painter.drawRect(16, 42, 28, 20);
        painter.drawRect(68, 26, 28, 22);
        painter.drawLine(44, 22, 56, 22);
        painter.drawLine(56, 22, 56, 32);
        painter.drawLine(56, 32, 68, 32);
        painter.drawLine(44, 52, 56, 52);
        painter.drawLine(56, 52, 56, 42);
        painter.drawLine(56, 42, 68, 42);
        painter.drawLine(4, 22, 16, 22);
        painter.drawLine(4, 52, 16, 52);
        painter.drawLine(96, 37, 108, 37);
    }
    else
    {
        painter.drawLine(8, 6, 8, 66);
        painter.drawLine(104, 6, 104, 66);
        for (int y : {22, 50})
        {
            painter.drawLine(8, y, 28, y);
            painter.drawLine(28, y - 8, 28, y + 8);
            painter.drawLine(36, y - 8, 36, y + 8);
            painter.drawLine(36, y, 72, y);
            // Centre 80 and radius 8 put the circle between x 72 and 88, where the two wire pieces
            // end.
            painter.drawEllipse(QPoint(80, y), 8, 8);
            painter.drawLine(88, y, 104, y);
        }
    }
    return picture;
}

/// A category's name on a button: broken at the blank nearest its middle.
QString TwoLines(const std::string& name)
{
    QString text = IhmToQString(name);
    int best = -1;
    for (int i = 0; i < text.size(); ++i)
    {
        // "Modular base units" has 18 characters, so its middle is 9. The blanks at 7 and 12 lie 2
        // and 3 away, and the break goes to 7. On a tie the first blank stays, and a name without
        // blanks is left on one line.
        if (text[i] == ' ' &&
            (best < 0 || std::abs(i - text.size() / 2) < std::abs(best - text.size() / 2)))
            best = i;
    }
    if (best >= 0)
        text[best] = '\n';
    return text;
}

/// Loads a picture of the catalogue folder, its name matched without regard to case.
bool LoadPicture(const std::string& folder, const std::string& name, QPixmap& picture)
{
    const std::optional<std::string> path = ResolvePathNoCase(folder, name);
    // False both when no file matches the name and when Qt cannot load it; the caller reports the
    // two alike.
    return path.has_value() && picture.load(QString::fromStdString(*path));
}

/// Presses on a picture button finish the wizard on a double click.
class CLanguageButton : public QPushButton
{
public:
    CLanguageButton(QWidget* parent, std::function<void()> onDoubleClick)
        : QPushButton(parent), m_onDoubleClick(std::move(onDoubleClick))
    {
    }

protected:
    // Qt sends the first press and release as a normal click, then this event in place of the
    // second press. The base handler is not called, so the second press does not start another
    // click while the callback tries to finish.
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            m_onDoubleClick();
    }

private:
    std::function<void()> m_onDoubleClick;
};

} // namespace

// Makes only the page stack and the five buttons; the pages come with OnInitDialog. The new
// widgets have a parent, so Qt deletes them with the dialog.
CIhmChoixModule::CIhmChoixModule(QWidget* parent, const CDevCatalogue& catalogue,
                                 const CDevJ9* current, int language, bool fixedChoice,
                                 std::string pictureFolder)
    : CIhmDlgHelp(parent), m_model(catalogue, current, language, fixedChoice),
      m_pictureFolder(std::move(pictureFolder)), m_pages(new QStackedWidget(this)),
      m_back(new QPushButton(this)), m_next(new QPushButton(this)), m_finish(new QPushButton(this)),
      m_cancel(new QPushButton(this)), m_help(new QPushButton(this))
{
    SetHelpTopic(kHelpTopic);
    SetCancelButton(m_cancel);
    setFixedSize(kWidth, kHeight);
    m_pages->setGeometry(0, 0, kWidth, kPageHeight);
    // Five buttons at a step of 100 start at 560 - 500 = 60; the last begins at 460 and ends at
    // 552, inside the width.
    int x = kWidth - 5 * 100;
    for (QPushButton* button : {m_back, m_next, m_finish, m_cancel, m_help})
    {
        button->setGeometry(x, kPageHeight + 14, 92, 26);
        x += 100;
    }
    m_back->setText(Text(kTextBack));
    m_next->setText(Text(kTextNext));
    m_finish->setText(Text(kTextFinish));
    m_cancel->setText(Text(kTextCancel));
    m_help->setText(Text(kTextHelp));
    m_next->setDefault(true);
    connect(m_back, &QPushButton::clicked, this, &CIhmChoixModule::OnBack);
    connect(m_next, &QPushButton::clicked, this, &CIhmChoixModule::OnNext);
    connect(m_finish, &QPushButton::clicked, this, &CIhmChoixModule::OnFinish);
    connect(m_cancel, &QPushButton::clicked, this, &CIhmChoixModule::reject);
    connect(m_help, &QPushButton::clicked, this, &CIhmChoixModule::OnHelp);
}

CIhmChoixModule::~CIhmChoixModule() = default;

int CIhmChoixModule::exec()
{
    // The pages must exist before the base class runs the dialog.
    OnInitDialog();
    return CIhmDlgHelp::exec();
}

int CIhmChoixModule::CurrentPage() const
{
    return m_pages->currentIndex();
}

// Indexes 0 to 5 are the picture buttons and 6 is the seventh, returned even while it is hidden.
// Null is a normal answer for an index out of range or a category whose pictures failed to load,
// so callers must test for it.
QAbstractButton* CIhmChoixModule::CategoryButton(int index) const
{
    if (index == kPictureButtons)
        return m_seventh;
    return index >= 0 && index < static_cast<int>(m_categoryButtons.size())
               ? m_categoryButtons[index]
               : nullptr;
}

void CIhmChoixModule::OnInitDialog()
{
    // A second exec keeps the pages and the model's state; without this test the widgets and
    // connections would be made twice.
    if (m_built)
        return;
    m_built = true;
    setWindowTitle(Text(kTextTitle));
    // The order of adding gives each page its index in the stack. ShowPage uses the model's page
    // numbers as that index, so the two must agree.
    for (int i = 0; i < 3; ++i)
        m_pages->addWidget(new QWidget(m_pages));
    BuildControllerPage(m_pages->widget(0));
    BuildExtensionsPage(m_pages->widget(1));
    BuildLanguagePage(m_pages->widget(2));
    // Start names the page to open on. The controller list is filled now whatever that page is,
    // because ShowPage does not fill it when the user goes back to page 1.
    const auto start = m_model.Start();
    FillControllerList();
    ShowPage(start);
}

// ---- Page 1 ----

void CIhmChoixModule::BuildControllerPage(QWidget* page)
{
    auto* categories = new QGroupBox(Text(kTextCategoryGroup), page);
    categories->setGeometry(10, 8, kWidth - 20, 162);
    m_categoryArea = categories;
    auto* types = new QGroupBox(Text(kTextTypeGroup), page);
    types->setGeometry(10, 176, kWidth - 20, kPageHeight - 180);
    m_controllers = MakeList(types, QRect(10, 22, kWidth - 40, kPageHeight - 214));
    SetColumns(*m_controllers, kControllerWidths);
    // The buttons are made as children of m_categoryArea, so it has to be set before this call.
    MakeCategoryButtons();
    connect(m_controllers, &QTreeWidget::itemSelectionChanged, this,
            &CIhmChoixModule::OnControllerSelected);
    connect(m_controllers, &QTreeWidget::itemDoubleClicked, this,
            [this]
            {
                // Passes the row on before moving, so the model steps with the row that was
                // double-clicked. Without a selected row the page stays.
                OnControllerSelected();
                if (SelectedRow(*m_controllers) >= 0)
                    OnNext();
            });
    connect(m_controllers->header(), &QHeaderView::sectionClicked, this,
            &CIhmChoixModule::OnHeaderClicked);
}

// m_categoryButtons and m_categoryPictures stay parallel to the model's categories: entry i of
// each belongs to category i, for the first six at most. The seventh button is kept apart and has
// no pictures.
void CIhmChoixModule::MakeCategoryButtons()
{
    const auto& categories = m_model.GetCategories();
    const int width = kCategoryArea.width() / kButtonsPerRow;
    const int height = kCategoryArea.height() / 2;
    for (int i = 0; i < static_cast<int>(categories.size()) && i < kPictureButtons; ++i)
    {
        const CDevGroupe& category = *categories[i];
        std::array<QPixmap, 2> pictures;
        // Both names are needed, since the button swaps between the two pictures. With one missing
        // it shows the category's name as text instead.
        const bool withPictures =
            !category.GetFirstPicture().empty() && !category.GetSecondPicture().empty();
        if (withPictures)
        {
            const bool first =
                LoadPicture(m_pictureFolder, category.GetFirstPicture(), pictures[0]);
            const bool second =
                LoadPicture(m_pictureFolder, category.GetSecondPicture(), pictures[1]);
            if (!first || !second)
            {
                // When both pictures failed the first is named, so a category gives one message at
                // most.
                const std::string& failed =
                    first ? category.GetSecondPicture() : category.GetFirstPicture();
                IhmMessageBox(IhmFormat(kTextPictureFailed, {failed}), MB_OK | MB_ICONWARNING);
                // The empty entries keep later categories at their own index. This category gets
                // no button, and FillControllerList skips it.
                m_categoryButtons.push_back(nullptr);
                m_categoryPictures.push_back({});
                continue;
            }
        }
        auto* button = new QPushButton(m_categoryArea);
        button->setCheckable(true);
        button->setFlat(true);
        // Cells are 480 / 3 = 160 wide and 120 / 2 = 60 high. Category 4 falls in column 1 of row
        // 1, at x 20 + 160 = 180 and y 26 + 60 = 86.
        button->setGeometry(kCategoryArea.x() + (i % kButtonsPerRow) * width,
                            kCategoryArea.y() + (i / kButtonsPerRow) * height, width, height);
        if (withPictures)
        {
            button->setIcon(pictures[0]);
            button->setIconSize(pictures[0].size());
        }
        std::string name = category.GetName();
        // Done before TwoLines, which breaks only at blanks: a name joined by underscores would
        // otherwise stay on one line.
        std::replace(name.begin(), name.end(), '_', ' ');
        if (!withPictures)
            button->setText(TwoLines(name));
        button->setToolTip(IhmToQString(name));
        // The index is captured by value, as the loop variable is gone when the click comes.
        connect(button, &QPushButton::clicked, this, [this, i] { OnCategory(i); });
        m_categoryButtons.push_back(button);
        m_categoryPictures.push_back(std::move(pictures));
    }
    m_seventh = new QPushButton(m_categoryArea);
    m_seventh->setCheckable(true);
    m_seventh->setGeometry(kCategoryArea.x(), kCategoryArea.bottom() + 4, width, 26);
    m_seventh->setVisible(static_cast<int>(categories.size()) > kPictureButtons);
    // Asks whether the button would show once its parent does. The dialog is not on screen yet, so
    // isVisible would be false here and the button would get neither its text nor its click
    // handler. The test also guards the access to category 6.
    if (m_seventh->isVisibleTo(m_categoryArea))
    {
        m_seventh->setText(IhmToQString(categories[kPictureButtons]->GetName()));
        connect(m_seventh, &QPushButton::clicked, this, [this] { OnCategory(kPictureButtons); });
    }
    m_seventh->setStyleSheet(QString("QPushButton { background: %1; color: black; }"
                                     "QPushButton:checked, QPushButton:pressed { background: %2; }")
                                 .arg(kSeventhReleased.name(), kSeventhPressed.name()));
}

void CIhmChoixModule::OnCategory(int index)
{
    // The model changes first, then the refill reads its new rows. The refill also sets the check
    // marks again, so a click on the category already chosen does not leave its button unchecked.
    m_model.SelectCategory(index);
    FillControllerList();
}

void CIhmChoixModule::FillControllerList()
{
    const int chosen = m_model.GetChosenCategory();
    for (int i = 0; i <= kPictureButtons; ++i)
    {
        QAbstractButton* button = CategoryButton(i);
        if (button == nullptr)
            continue;
        button->setChecked(i == chosen);
        // Picture 1 is for the chosen category and 0 for the others. Index 6 lies past the stored
        // pictures and a category shown as text has null ones, so neither gets an icon.
        if (i < static_cast<int>(m_categoryPictures.size()) && !m_categoryPictures[i][0].isNull())
            button->setIcon(m_categoryPictures[i][i == chosen ? 1 : 0]);
    }
    // Refilling and selecting below fire itemSelectionChanged. While the flag is up
    // OnControllerSelected ignores it, so the model is not given its own selection back, or a
    // passing state of the list.
    m_filling = true;
    FillRows(*m_controllers, m_model.GetControllerRows());
    if (const int row = m_model.GetSelectedRow(); row >= 0)
    {
        QTreeWidgetItem* item = m_controllers->topLevelItem(row);
        m_controllers->setCurrentItem(item);
        item->setSelected(true);
        m_controllers->scrollToItem(item);
    }
    m_filling = false;
    // Next and Finish serve all the pages, so they follow the controller list only while page 1
    // shows.
    if (CurrentPage() == CIhmChoixModuleModel::kPageController)
    {
        m_next->setEnabled(m_model.CanGoNext());
        m_finish->setEnabled(m_model.CanGoNext());
    }
}

void CIhmChoixModule::OnControllerSelected()
{
    if (m_filling)
        return;
    const int row = SelectedRow(*m_controllers);
    // An empty selection is not passed on, so the model keeps the row it was last given.
    if (row < 0)
        return;
    m_model.SelectRow(row);
    m_next->setEnabled(true);
}

void CIhmChoixModule::OnHeaderClicked(int column)
{
    // The model sorts, not the list, so row numbers keep the same meaning on both sides. The
    // refill then marks the row the model reports as selected.
    m_model.SortColumn(column);
    FillControllerList();
}

// ---- Page 2 ----

void CIhmChoixModule::BuildSummary(QWidget* parent, int page, unsigned firstLabel,
                                   const QRect& geometry)
{
    auto* group = new QGroupBox(Text(kTextControllerType), parent);
    group->setGeometry(geometry);
    // Only the first title differs between the pages. The page number picks the row of m_summary
    // and m_totals, so UpdateSummary must be called with the same number. The titles sit at y 22,
    // 42, 62 and 82, above the totals at 102.
    const unsigned labels[] = {firstLabel, kTextSupply, kTextInputs, kTextOutputs};
    for (int i = 0; i < 4; ++i)
    {
        auto* title = new QLabel(Text(labels[i]) + " :", group);
        title->setGeometry(10, 22 + 20 * i, 90, 18);
        // The value takes the rest of the row.
        m_summary[page][i] = new QLabel(group);
        m_summary[page][i]->setGeometry(100, 22 + 20 * i, geometry.width() - 110, 18);
    }
    auto* totals = new QLabel(Text(kTextTotals) + " :", group);
    totals->setGeometry(10, 102, 200, 18);
    m_totals[page] = new QLabel(group);
    m_totals[page]->setGeometry(210, 102, 140, 18);
}

void CIhmChoixModule::BuildExtensionsPage(QWidget* page)
{
    m_picture = new QLabel(page);
    m_picture->setGeometry(10, 14, 150, 110);
    m_picture->setAlignment(Qt::AlignCenter);
    BuildSummary(page, CIhmChoixModuleModel::kPageExtensions, kTextType,
                 QRect(170, 8, kWidth - 180, 126));
    auto* group = new QGroupBox(Text(kTextExtensionsGroup), page);
    group->setGeometry(10, 140, kWidth - 20, kPageHeight - 146);
    m_compatibleCaption = new QLabel(group);
    m_compatibleCaption->setGeometry(10, 20, 300, 16);
    m_compatible = MakeList(group, QRect(10, 38, 370, 96));
    SetColumns(*m_compatible, kExtensionWidths);
    m_add = new QPushButton(Text(kTextAdd), group);
    m_add->setGeometry(390, 38, 140, 26);
    m_remove = new QPushButton(Text(kTextRemove), group);
    m_remove->setGeometry(390, 158, 140, 26);
    auto* chosen = new QLabel(Text(kTextChosen), group);
    chosen->setGeometry(10, 140, 300, 16);
    m_chosen = MakeList(group, QRect(10, 158, 370, 96));
    SetColumns(*m_chosen, kExtensionWidths);
    m_comments = new QPlainTextEdit(group);
    m_comments->setReadOnly(true);
    m_comments->setGeometry(390, 190, 140, 64);
    connect(m_add, &QPushButton::clicked, this,
            [this]
            {
                // The lists are refilled only when the model reports a change, so a refused
                // request keeps the current selections.
                if (m_model.Add())
                    RefreshExtensions();
            });
    connect(m_remove, &QPushButton::clicked, this,
            [this]
            {
                // The refill does not select a row in the chosen list again, so Remove is disabled
                // until the user picks another one.
                if (m_model.Remove(SelectedRow(*m_chosen)))
                    RefreshExtensions();
            });
    connect(m_compatible, &QTreeWidget::itemSelectionChanged, this,
            [this]
            {
                // RefreshExtensions sets this selection from the model itself, so it must not be
                // passed back as a choice of the user.
                if (m_filling)
                    return;
                m_model.SelectCompatible(SelectedRow(*m_compatible));
                UpdateExtensionControls();
            });
    // Goes through the button because click does nothing on a disabled one: a double click is
    // ignored whenever adding is not possible.
    connect(m_compatible, &QTreeWidget::itemDoubleClicked, this, [this] { m_add->click(); });
    // This handler needs no m_filling test, as it hands no row to the model and just brings the
    // controls up to date.
    connect(m_chosen, &QTreeWidget::itemSelectionChanged, this,
            &CIhmChoixModule::UpdateExtensionControls);
    connect(m_chosen, &QTreeWidget::itemDoubleClicked, this, [this] { m_remove->click(); });
}

void CIhmChoixModule::RefreshExtensions()
{
    m_filling = true;
    FillRows(*m_compatible, m_model.GetCompatibleRows());
    FillRows(*m_chosen, m_model.GetChosenRows());
    if (const int row = m_model.GetSelectedCompatible(); row >= 0)
    {
        m_compatible->setCurrentItem(m_compatible->topLevelItem(row));
        m_compatible->topLevelItem(row)->setSelected(true);
    }
    m_filling = false;
    // The caption, the buttons and the comments are read from the model and the new selection, so
    // they follow the refill.
    m_compatibleCaption->setText(Text(m_model.CompatibleCaption()));
    UpdateExtensionControls();
    UpdateSummary(CIhmChoixModuleModel::kPageExtensions);
}

void CIhmChoixModule::UpdateExtensionControls()
{
    m_remove->setEnabled(SelectedRow(*m_chosen) >= 0);
    m_add->setEnabled(m_model.CanAdd());
    const std::string comments = m_model.CommentsText();
    m_comments->setPlainText(IhmToQString(comments));
    m_comments->setVisible(!comments.empty());
}

void CIhmChoixModule::UpdateSummary(int page)
{
    // Without a controller the four values are empty. Their order must match the titles in
    // BuildSummary: GetCharacteristics(true) stands beside the inputs title and
    // GetCharacteristics(false) beside the outputs.
    const CDevJ9* controller = m_model.GetController();
    const std::string lines[] = {
        controller != nullptr ? controller->GetName() : std::string(),
        controller != nullptr ? controller->GetDesignation() : std::string(),
        controller != nullptr ? controller->GetCharacteristics(true) : std::string(),
        controller != nullptr ? controller->GetCharacteristics(false) : std::string()};
    for (int i = 0; i < 4; ++i)
    {
        // A text longer than its row ends in an ellipsis; its tooltip gives it whole.
        QLabel& label = *m_summary[page][i];
        const QString text = IhmToQString(lines[i]);
        // The cut uses the width BuildSummary gave the label: 380 - 110 = 270 on page 2 and 540 -
        // 110 = 430 on page 3.
        label.setText(label.fontMetrics().elidedText(text, Qt::ElideRight, label.width()));
        // The labels are reused for each controller, so the tooltip is cleared when the text fits;
        // an earlier one would otherwise remain.
        label.setToolTip(label.text() == text ? QString() : text);
    }
    int inputs = 0;
    int outputs = 0;
    m_model.GetTotals(inputs, outputs);
    m_totals[page]->setText(IhmToQString(IhmFormat(kTextTotalsFormat, {inputs, outputs})));
}

// ---- Page 3 ----

void CIhmChoixModule::BuildLanguagePage(QWidget* page)
{
    BuildSummary(page, CIhmChoixModuleModel::kPageLanguage, kTextReference,
                 QRect(10, 8, kWidth - 20, 126));
    auto* extensions = new QGroupBox(Text(kTextExtensions), page);
    extensions->setGeometry(10, 140, kWidth - 20, 92);
    const unsigned titles[] = {kTextBase, kTextBase, kTextBase, kTextNonContiguous};
    for (int i = 0; i < CIhmChoixModuleModel::kPlaceCount; ++i)
    {
        m_places[i] = new QLabel(extensions);
        // Places 0 to 2 are spaced 20 apart from y 22 under one title; place 3 has its own title
        // at y 64.
        const int y = i == 3 ? 64 : 22 + 20 * i;
        m_places[i]->setGeometry(210, y, 320, 18);
        if (i == 0 || i == 3)
        {
            auto* title = new QLabel(Text(titles[i]) + " :", extensions);
            title->setGeometry(10, y, 195, 18);
        }
    }
    m_places[2]->hide();
    auto* language = new QGroupBox(Text(kTextLanguageGroup), page);
    language->setGeometry(10, 240, kWidth - 20, 150);
    // The callback sets the language itself before finishing, so it does not rely on the click
    // handler having run first.
    m_fbd = new CLanguageButton(language,
                                [this]
                                {
                                    m_model.SetLanguage(CIhmChoixModuleModel::kLanguageFbd);
                                    OnFinish();
                                });
    m_ladder = new CLanguageButton(language,
                                   [this]
                                   {
                                       m_model.SetLanguage(CIhmChoixModuleModel::kLanguageLadder);
                                       OnFinish();
                                   });
    // The group is 540 wide, so x starts at 270 - 160 = 110. Buttons 120 wide at 110 and 310 end
    // at 430, which leaves 110 on both sides.
    int x = (kWidth - 20) / 2 - 160;
    const std::pair<QPushButton*, unsigned> buttons[] = {{m_fbd, kTextFbd},
                                                         {m_ladder, kTextLadder}};
    const int y = 26;
    for (const auto& [button, caption] : buttons)
    {
        button->setGeometry(x, y, 120, 80);
        button->setIconSize(QSize(112, 72));
        auto* label = new QLabel(Text(caption), language);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        label->setAlignment(Qt::AlignHCenter);
        label->setGeometry(x, y + 80 + 5, 120, 16);
        x += 200;
    }
    // A single click chooses without finishing. The buttons are not checkable, so the choice shows
    // through the coloured picture, which has to be redrawn.
    connect(m_fbd, &QPushButton::clicked, this,
            [this]
            {
                m_model.SetLanguage(CIhmChoixModuleModel::kLanguageFbd);
                UpdateLanguagePictures();
            });
    connect(m_ladder, &QPushButton::clicked, this,
            [this]
            {
                m_model.SetLanguage(CIhmChoixModuleModel::kLanguageLadder);
                UpdateLanguagePictures();
            });
}

void CIhmChoixModule::RefreshLanguage()
{
    UpdateSummary(CIhmChoixModuleModel::kPageLanguage);
    std::array<unsigned, CIhmChoixModuleModel::kPlaceCount> ids{};
    const auto names = m_model.GetPlaces(ids);
    // A non-zero id wins: its program text is shown in place of the name. The ids start at zero,
    // so a place to which GetPlaces gives no id shows its name.
    for (int i = 0; i < CIhmChoixModuleModel::kPlaceCount; ++i)
        m_places[i]->setText(ids[i] != 0 ? Text(ids[i]) : IhmToQString(names[i]));
    UpdateLanguagePictures();
}

void CIhmChoixModule::UpdateLanguagePictures()
{
    // A language other than the function block diagram lights the ladder picture, so one of the
    // two is in colour at a time.
    const bool fbd = m_model.GetLanguage() == CIhmChoixModuleModel::kLanguageFbd;
    m_fbd->setIcon(LanguagePicture(true, fbd));
    m_ladder->setIcon(LanguagePicture(false, !fbd));
}

// ---- Buttons ----

void CIhmChoixModule::ShowPage(int page)
{
    // The model learns the page first, because the refreshes below read from it.
    m_model.SetPage(static_cast<CIhmChoixModuleModel::EPage>(page));
    m_pages->setCurrentIndex(page);
    switch (page)
    {
    case CIhmChoixModuleModel::kPageController:
        // Page 1 offers neither Back nor Finish, and the other pages show both again. Each case
        // sets these buttons itself, so the result does not depend on the page shown before.
        m_back->hide();
        m_finish->hide();
        m_next->show();
        m_next->setEnabled(m_model.CanGoNext());
        m_finish->setEnabled(m_model.CanGoNext());
        break;
    case CIhmChoixModuleModel::kPageExtensions:
        // Must come before RefreshExtensions, which reads the compatible and chosen rows from the
        // model.
        m_model.ActivateExtensions();
        // The seventh category has index 6 while at most six picture pairs are stored, so it fails
        // the size test and the label is cleared. Otherwise the picture is the one used for an
        // unchosen button.
        if (!m_model.GetCategories().empty() && m_model.GetChosenCategory() >= 0 &&
            m_model.GetChosenCategory() < static_cast<int>(m_categoryPictures.size()))
            m_picture->setPixmap(m_categoryPictures[m_model.GetChosenCategory()][0]);
        else
            m_picture->clear();
        RefreshExtensions();
        m_back->show();
        m_finish->show();
        m_next->setEnabled(true);
        // Needed because OnControllerSelected enables just Next: Finish can still be disabled from
        // page 1 when this page opens.
        m_finish->setEnabled(true);
        break;
    default:
        RefreshLanguage();
        m_back->show();
        m_finish->show();
        m_next->setEnabled(true);
        m_finish->setEnabled(true);
        break;
    }
}

// Carries out the model's answer to Next or Back. kNothing leaves the page as it stands, and
// kFinish takes the same path as the Finish button.
void CIhmChoixModule::ApplyStep(CIhmChoixModuleModel::EStep step)
{
    using EStep = CIhmChoixModuleModel::EStep;
    switch (step)
    {
    case EStep::kNothing:
        break;
    case EStep::kPageController:
        ShowPage(CIhmChoixModuleModel::kPageController);
        break;
    case EStep::kPageExtensions:
        ShowPage(CIhmChoixModuleModel::kPageExtensions);
        break;
    case EStep::kPageLanguage:
        ShowPage(CIhmChoixModuleModel::kPageLanguage);
        break;
    case EStep::kFinish:
        OnFinish();
        break;
    }
}

void CIhmChoixModule::OnNext()
{
    // The step names its target page instead of a direction, so the order of pages is the model's
    // decision and no page number is counted up here.
    ApplyStep(m_model.Next());
}

void CIhmChoixModule::OnBack()
{
    ApplyStep(m_model.Back());
}

void CIhmChoixModule::OnFinish()
{
    // When the model refuses, the dialog stays open on the same page. The Finish button, the
    // kFinish step and a double click on a language picture all end here.
    if (m_model.Finish())
        accept();
}
