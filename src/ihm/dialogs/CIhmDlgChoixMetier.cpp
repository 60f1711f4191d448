/*
 * Shows the block libraries as a table and lets the user tick those to act on. OnInitDialog builds
 * the logic from the values set beforehand and has it sort the rows; from then on the logic holds
 * the rows and the list only mirrors them. Handlers pass a change to the logic by row number and
 * call FillRows, which rebuilds the whole list, so row n of the list must stay row n of the logic.
 * Selection and ticks are separate: the selection says which rows Add and Remove will tick or
 * untick.
 */
#include "ihm/dialogs/CIhmDlgChoixMetier.h"

#include "dll/CDllDC46.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/IhmDialogUnits.h"
#include "shared/ChargeurEntry.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace
{

constexpr unsigned kTextOk = 36060;
constexpr unsigned kTextCancel = 36016;
constexpr unsigned kTextHelp = 36271;
constexpr unsigned kTextAdd = 36189;
constexpr unsigned kTextRemove = 36190;
/// The data columns' titles and widths in pixels.
constexpr unsigned kColumnTitles[] = {36097, 36098, 36096, 36094};
constexpr int kColumnWidths[] = {130, 58, 90, 110}; // the version as wide as its texts
constexpr int kCheckColumnWidth = 24;
/// The controller software version in the controller's identity.
constexpr std::size_t kSoftwareMajorByte = 59;
constexpr std::size_t kSoftwareMinorByte = 60;
// Size of the buffer given to ReadIdentity; both version offsets must stay below it.
constexpr std::size_t kIdentityBytes = 196;

using Logic = CIhmLibraryChoiceLogic;

} // namespace

CIhmDlgChoixMetier::CIhmDlgChoixMetier(QWidget* parent)
    : CIhmDlgHelp(parent), m_list(new QTreeWidget(this)), m_instructionLine(new QLabel(this)),
      m_add(new QPushButton(this)), m_remove(new QPushButton(this)), m_ok(new QPushButton(this)),
      m_cancel(new QPushButton(this)), m_help(new QPushButton(this))
{
    SetCancelButton(m_cancel);
    setFixedSize(IhmDialogUnits(0, 0, 280, 190).size());
    m_instructionLine->setGeometry(IhmDialogUnits(7, 5, 266, 18));
    m_instructionLine->setWordWrap(true);
    m_list->setGeometry(IhmDialogUnits(7, 26, 266, 120));
    m_list->setRootIsDecorated(false);
    // Several rows can be selected, so that Add and Remove treat them in one go.
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setAllColumnsShowFocus(true);
    m_list->header()->setSectionsClickable(true);
    // The logic does the sorting, not the widget, so Qt's own sort mark stays off.
    m_list->header()->setSortIndicatorShown(false);
    m_add->setGeometry(IhmDialogUnits(7, 150, 60, 14));
    m_remove->setGeometry(IhmDialogUnits(72, 150, 60, 14));
    m_ok->setGeometry(IhmDialogUnits(113, 170, 50, 14));
    m_cancel->setGeometry(IhmDialogUnits(168, 170, 50, 14));
    m_help->setGeometry(IhmDialogUnits(223, 170, 50, 14));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &CIhmDlgChoixMetier::accept);
    connect(m_cancel, &QPushButton::clicked, this, &CIhmDlgChoixMetier::reject);
    connect(m_help, &QPushButton::clicked, this, &CIhmDlgChoixMetier::OnHelp);
    connect(m_add, &QPushButton::clicked, this, [this] { OnAddOrRemove(true); });
    connect(m_remove, &QPushButton::clicked, this, [this] { OnAddOrRemove(false); });
    connect(m_list->header(), &QHeaderView::sectionClicked, this,
            &CIhmDlgChoixMetier::OnHeaderClicked);
    connect(m_list, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item, int column)
            { OnItemClicked(m_list->indexOfTopLevelItem(item), column); });
    connect(m_list, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item, int)
            {
                // The row number is taken from the item first, because FillRows deletes every item
                // of the list.
                m_logic->Toggle(m_list->indexOfTopLevelItem(item));
                FillRows();
            });
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &CIhmDlgChoixMetier::UpdateButtons);
}

CIhmDlgChoixMetier::~CIhmDlgChoixMetier() = default;

void CIhmDlgChoixMetier::OnInitDialog()
{
    setWindowTitle(IhmToQString(m_title));
    m_instructionLine->setText(IhmToQString(m_instruction));
    m_instructionLine->setVisible(!m_instruction.empty());
    m_ok->setText(IhmLoadQString(kTextOk));
    m_cancel->setText(IhmLoadQString(kTextCancel));
    m_help->setText(IhmLoadQString(kTextHelp));
    m_add->setText(IhmLoadQString(kTextAdd));
    m_remove->setText(IhmLoadQString(kTextRemove));

    // Stays 0, 0 without a controller list, or when the identity cannot be read.
    std::array<u8, 2> software{};
    if (m_controller != nullptr)
    {
        // A version given by the caller wins, and the controller is then not asked.
        if (m_software)
        {
            software = *m_software;
        }
        else
        {
            u8 identity[kIdentityBytes] = {};
            int result = 0;
            // With 3 in byte 59 and 12 in byte 60, software becomes {3, 12}.
            if (g_DllLoader.ReadIdentity(CHARGEUR_CIBLE_CONTROLEUR, identity, &result))
                software = {identity[kSoftwareMajorByte], identity[kSoftwareMinorByte]};
        }
    }
    m_logic = std::make_unique<Logic>(m_entries, m_chosen, m_controller, software, m_binariesColumn,
                                      m_checkBoxes);

    QStringList titles;
    // The check column has an empty title, which keeps the titles in step with ListColumn().
    if (m_checkBoxes)
        titles << QString();
    // The logic's column count indexes kColumnTitles and kColumnWidths, so it must not exceed
    // their four entries.
    for (int column = 0; column < m_logic->GetDataColumnCount(); ++column)
        titles << IhmLoadQString(kColumnTitles[column]);
    m_list->setHeaderLabels(titles);
    if (m_checkBoxes)
        m_list->setColumnWidth(0, kCheckColumnWidth);
    // With check boxes, data column 1 is list column 2 and gets 58 pixels; without them it is list
    // column 1.
    for (int column = 0; column < m_logic->GetDataColumnCount(); ++column)
        m_list->setColumnWidth(ListColumn(column), kColumnWidths[column]);
    m_add->setVisible(m_checkBoxes);
    m_remove->setVisible(m_checkBoxes);
    m_logic->SortAtOpening();
    FillRows();
}

int CIhmDlgChoixMetier::exec()
{
    OnInitDialog();
    return CIhmDlgHelp::exec();
}

void CIhmDlgChoixMetier::FillRows()
{
    // The selection stays on the same rows, whose order may have changed.
    std::vector<int> selectedRows;
    // Row numbers are kept rather than item pointers, since clear() deletes the items.
    for (QTreeWidgetItem* item : m_list->selectedItems())
        selectedRows.push_back(m_list->indexOfTopLevelItem(item));
    m_list->clear();
    for (const Logic::SRow& row : m_logic->GetRows())
    {
        // Giving the list as parent appends the item, so the items take the order of the logic's
        // rows.
        auto* item = new QTreeWidgetItem(m_list);
        for (int column = 0; column < m_logic->GetDataColumnCount(); ++column)
            item->setText(ListColumn(column),
                          IhmToQString(row.texts[static_cast<std::size_t>(column)]));
        if (m_checkBoxes)
        {
            // The logic ticks; the box only shows it.
            item->setCheckState(0, row.ticked ? Qt::Checked : Qt::Unchecked);
            // Without this flag Qt does not change the box on a click; OnItemClicked changes the
            // logic instead, and the rebuilt row shows the result.
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        }
    }
    for (int row : selectedRows)
    {
        // topLevelItem() gives null for a row number past the end, should the list have become
        // shorter.
        if (QTreeWidgetItem* item = m_list->topLevelItem(row))
            item->setSelected(true);
    }
    // At opening nothing is selected, so no selection change would come to disable Add and Remove.
    UpdateButtons();
}

void CIhmDlgChoixMetier::OnHeaderClicked(int column)
{
    // The check column does not sort.
    const int dataColumn = column - (m_checkBoxes ? 1 : 0);
    if (dataColumn < 0)
        return;
    // FillRows restores the selection by row number. After a sort the same numbers may stand for
    // other libraries, so the selection is dropped first.
    m_list->clearSelection();
    m_logic->SortByHeader(dataColumn);
    FillRows();
}

void CIhmDlgChoixMetier::OnAddOrRemove(bool tick)
{
    // The list is rebuilt once after the loop, because FillRows deletes the items the loop is
    // walking through.
    for (QTreeWidgetItem* item : m_list->selectedItems())
        m_logic->SetTicked(m_list->indexOfTopLevelItem(item), tick);
    FillRows();
}

void CIhmDlgChoixMetier::OnItemClicked(int row, int column)
{
    // Only a click in the check column ticks; a click elsewhere just selects the row.
    if (!m_checkBoxes || column != 0)
        return;
    m_logic->Toggle(row);
    FillRows();
}

void CIhmDlgChoixMetier::UpdateButtons()
{
    const bool selection = !m_list->selectedItems().isEmpty();
    m_add->setEnabled(selection);
    m_remove->setEnabled(selection);
}
