/*
 * Lists controllers in a table and returns the one the user takes. SetDevices builds the model,
 * exec() fills the table from it, and OnListChanged passes the highlighted row back so that the
 * model can decide whether OK is allowed. accept() then asks the model for the result, in one of
 * two ways depending on whether it came from OK or from a double-click.
 */
#include "ihm/dialogs/CIhmDlgListContExt.h"

#include "gfx/IhmQtText.h"
#include "ihm/dialogs/CIhmCtrlList.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

namespace
{

constexpr unsigned kTextTitle = 35552;
constexpr unsigned kTextReference = 35553;
constexpr unsigned kTextType = 41510;
constexpr unsigned kTextInputs = 35554;
constexpr unsigned kTextOutputs = 38194;
constexpr unsigned kTextModify = 35572;
constexpr unsigned kTextOk = 36060;
constexpr unsigned kTextCancel = 35573;
constexpr int kColumnWidths[] = {130, 80, 160, 150};

} // namespace

CIhmDlgListContExt::CIhmDlgListContExt(bool noCancel, QWidget* parent)
    : CIhmDlgHelp(parent), m_noCancel(noCancel), m_list(new CIhmCtrlList(this)),
      m_modeLine(new QLabel(this)), m_modify(new QPushButton(this)), m_ok(new QPushButton(this)),
      m_cancel(new QPushButton(this))
{
    SetCancelButton(m_cancel);
    setFixedSize(560, 300);
    m_list->setGeometry(10, 10, 540, 210);
    m_list->setRootIsDecorated(false);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_modeLine->setGeometry(10, 226, 420, 20);
    m_modify->setGeometry(440, 224, 110, 24);
    m_ok->setGeometry(340, 262, 100, 26);
    m_cancel->setGeometry(450, 262, 100, 26);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &CIhmDlgListContExt::accept);
    connect(m_cancel, &QPushButton::clicked, this, &CIhmDlgListContExt::reject);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &CIhmDlgListContExt::OnListChanged);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this,
            [this]
            {
                // Tells accept() to use AcceptKeepingMode() instead of Accept(); the flag has to
                // be set before the call.
                m_keepMode = true;
                accept();
            });
}

CIhmDlgListContExt::~CIhmDlgListContExt() = default;

// Must run before exec(): without a model the table stays empty and accept() closes with a null
// result.
void CIhmDlgListContExt::SetDevices(const CBaseGestObjet& devices)
{
    m_model = std::make_unique<CIhmControllerListModel>(devices);
}

int CIhmDlgListContExt::exec()
{
    OnInitDialog();
    return CIhmDlgHelp::exec();
}

void CIhmDlgListContExt::OnInitDialog()
{
    setWindowTitle(IhmLoadQString(kTextTitle));
    m_cancel->setText(IhmLoadQString(kTextCancel));
    m_ok->setText(IhmLoadQString(kTextOk));
    m_modify->setText(IhmLoadQString(kTextModify));
    m_list->setColumnCount(4);
    m_list->setHeaderLabels({IhmLoadQString(kTextReference), IhmLoadQString(kTextType),
                             IhmLoadQString(kTextInputs), IhmLoadQString(kTextOutputs)});
    for (int i = 0; i < 4; ++i)
        m_list->setColumnWidth(i, kColumnWidths[i]);
    m_list->clear();
    if (m_model != nullptr)
    {
        // Items are appended in the model's row order, and OnListChanged relies on this when it
        // passes an item's position as the row number.
        for (const SIhmDeviceRow& row : m_model->GetRows())
        {
            auto* item = new QTreeWidgetItem(m_list);
            for (int i = 0; i < 4; ++i)
                item->setText(i, IhmToQString(row.cells[i]));
        }
    }
    // The mode line and its button offer nothing here: the list takes their room.
    m_modeLine->hide();
    m_modify->hide();
    // The mode line starts at 226 and is 20 high, so its bottom() is 245 and the list becomes 235
    // high, ending above the buttons at 262.
    m_list->setGeometry(10, 10, 540, m_modeLine->geometry().bottom() - 10);
    m_cancel->setVisible(!m_noCancel);
    m_list->SetOwnerDrawFonts(2, 0);
    // Brings the model and the OK button into line with the selection as it stands at opening,
    // before the user has clicked anything.
    OnListChanged();
}

void CIhmDlgListContExt::OnListChanged()
{
    if (m_model == nullptr)
        return;
    const QList<QTreeWidgetItem*> items = m_list->selectedItems();
    // -1 tells the model that no row is selected.
    m_model->SelectRow(items.isEmpty() ? -1 : m_list->indexOfTopLevelItem(items.front()));
    m_ok->setEnabled(m_model->IsOkEnabled());
}

void CIhmDlgListContExt::accept()
{
    if (m_model != nullptr)
    {
        // A double-click gets here without passing through the OK button, so its enabled state is
        // checked again.
        if (!m_model->IsOkEnabled())
            return;
        m_result = m_keepMode ? m_model->AcceptKeepingMode() : m_model->Accept();
    }
    m_keepMode = false;
    CIhmDlgHelp::accept();
}

void CIhmDlgListContExt::reject()
{
    // Without Cancel, Escape and the window's close button leave the dialog open.
    if (m_noCancel)
        return;
    CIhmDlgHelp::reject();
}
