/*
 * Shows removed function blocks in a table with one or two columns and an OK button. ShowList sets
 * the entries and the numbers option, then runs exec(), which calls OnInitDialog to let
 * CIhmDeletedBlocksList turn the raw entries into columns and rows.
 */
#include "ihm/dialogs/CIhmDlgListeFonctionSuppr.h"

#include "gfx/IhmQtText.h"
#include "ihm/dialogs/IhmDialogOwner.h"
#include "ihm/dialogs/IhmDialogUnits.h"
#include "ihm/dialogs/logic/CIhmDeletedBlocksList.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace
{

constexpr unsigned kTextTitle = 36268;
constexpr unsigned kTextHeading = 37065;
constexpr unsigned kTextOk = 36060;

} // namespace

CIhmDlgListeFonctionSuppr::CIhmDlgListeFonctionSuppr(QWidget* parent)
    : CIhmDlgHelp(parent), m_heading(new QLabel(this)), m_list(new QTreeWidget(this)),
      m_ok(new QPushButton(this))
{
    setFixedSize(IhmDialogUnits(0, 0, 357, 138).size());
    m_heading->setGeometry(IhmDialogUnits(7, 5, 343, 18));
    m_heading->setAlignment(Qt::AlignCenter);
    m_heading->setWordWrap(true);
    m_list->setGeometry(IhmDialogUnits(7, 26, 343, 86));
    m_list->setRootIsDecorated(false);
    // Keeps the last column at the width given by the column table instead of stretching it to the
    // edge.
    m_list->header()->setStretchLastSection(false);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_ok->setGeometry(IhmDialogUnits(153, 117, 50, 14));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &CIhmDlgListeFonctionSuppr::accept);
}

void CIhmDlgListeFonctionSuppr::ShowList(const std::vector<std::string>& entries, bool showNumbers)
{
    CIhmDlgListeFonctionSuppr dialog(IhmDialogOwner());
    dialog.SetLines(entries);
    dialog.SetShowNumbers(showNumbers);
    // The result is ignored: the dialog only informs, so OK and Escape amount to the same.
    dialog.exec();
}

void CIhmDlgListeFonctionSuppr::OnInitDialog()
{
    setWindowTitle(IhmLoadQString(kTextTitle));
    m_heading->setText(IhmLoadQString(kTextHeading));
    m_ok->setText(IhmLoadQString(kTextOk));
    // Headers and rows come from this one object, so both follow the same numbers setting. It is
    // needed only while the table is being filled.
    const CIhmDeletedBlocksList list(m_lines, m_showNumbers);
    const auto& columns = list.GetColumns();
    m_list->clear();
    m_list->setColumnCount(static_cast<int>(columns.size()));
    QStringList headers;
    for (const auto& column : columns)
        headers << IhmLoadQString(column.textId);
    m_list->setHeaderLabels(headers);
    for (int i = 0; i < static_cast<int>(columns.size()); ++i)
        m_list->header()->resizeSection(i, columns[static_cast<size_t>(i)].width);
    for (const auto& row : list.GetRows())
    {
        QStringList cells;
        // The cells must line up with the columns. With numbers shown the description is the
        // second cell; without them it has to be the first, or it would land beyond the only
        // column.
        if (list.ShowsNumbers())
            cells << IhmToQString(row.number);
        cells << IhmToQString(row.description);
        // The tree takes ownership of the item, and clear() deletes it.
        m_list->addTopLevelItem(new QTreeWidgetItem(cells));
    }
}

int CIhmDlgListeFonctionSuppr::exec()
{
    OnInitDialog();
    return CIhmDlgHelp::exec();
}
