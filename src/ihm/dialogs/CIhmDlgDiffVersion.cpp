/*
 * Shows a three-column list of library differences and asks for a yes or no, with a second
 * confirmation behind the yes. IhmShowLibraryDifferences is the way in: it converts the
 * differences to rows, hands them over and runs the dialog, whose exec() fills the list just
 * before it opens. Acceptance therefore means that both questions were answered with yes.
 */
#include "ihm/dialogs/CIhmDlgDiffVersion.h"

#include "app/IhmMessages.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/IhmDialogPalette.h"
#include "ihm/dialogs/IhmDialogUnits.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace
{

constexpr unsigned kTextTitle = 36225;
constexpr unsigned kTextColumns[] = {36097, 36226, 36227};
// Parallel to kTextColumns: entry i of both arrays describes column i, and the loops in
// OnInitDialog run over the same three indexes.
constexpr int kColumnWidths[] = {104, 140, 140};
constexpr unsigned kTextAbove = 36228;
constexpr unsigned kTextBelow = 36229;
constexpr unsigned kTextYes = 38061;
constexpr unsigned kTextNo = 38049;
constexpr unsigned kTextEraseFirst = 37209;

} // namespace

CIhmDlgDiffVersion::CIhmDlgDiffVersion(QWidget* parent)
    : QDialog(parent), m_list(new QTreeWidget(this)), m_yes(new QPushButton(this)),
      m_no(new QPushButton(this))
{
    // The class derives from QDialog directly, so it applies the palette that CIhmDlgHelp would
    // otherwise supply.
    IhmApplyDialogPalette(*this);
    setFixedSize(IhmDialogUnits(0, 0, 290, 190).size());
    auto* above = new QLabel(IhmLoadQString(kTextAbove), this);
    above->setGeometry(IhmDialogUnits(7, 5, 276, 20));
    above->setWordWrap(true);
    m_list->setGeometry(IhmDialogUnits(7, 28, 276, 100));
    m_list->setRootIsDecorated(false);
    m_list->header()->setSectionsClickable(false);
    auto* below = new QLabel(IhmLoadQString(kTextBelow), this);
    below->setGeometry(IhmDialogUnits(7, 132, 276, 32));
    below->setWordWrap(true);
    m_yes->setGeometry(IhmDialogUnits(90, 170, 50, 14));
    m_no->setGeometry(IhmDialogUnits(150, 170, 50, 14));
    m_yes->setDefault(true);
    connect(m_yes, &QPushButton::clicked, this, &CIhmDlgDiffVersion::OnOK);
    connect(m_no, &QPushButton::clicked, this, &CIhmDlgDiffVersion::reject);
}

int CIhmDlgDiffVersion::exec()
{
    OnInitDialog();
    return QDialog::exec();
}

void CIhmDlgDiffVersion::OnInitDialog()
{
    // Emptying the list first lets the method run again without doubling the rows.
    m_list->clear();
    m_list->setColumnCount(3);
    QStringList titles;
    for (int i = 0; i < 3; ++i)
    {
        titles << IhmLoadQString(kTextColumns[i]);
        m_list->setColumnWidth(i, kColumnWidths[i]);
    }
    m_list->setHeaderLabels(titles);
    m_list->headerItem()->setTextAlignment(0, Qt::AlignCenter);
    for (const SIhmDiffVersionRow& row : m_rows)
    {
        auto* item = new QTreeWidgetItem(m_list);
        for (int i = 0; i < 3; ++i)
            item->setText(i, IhmToQString(row[static_cast<std::size_t>(i)]));
        item->setTextAlignment(0, Qt::AlignCenter);
    }
    m_yes->setText(IhmLoadQString(kTextYes));
    m_no->setText(IhmLoadQString(kTextNo));
    setWindowTitle(IhmLoadQString(kTextTitle));
}

void CIhmDlgDiffVersion::OnOK()
{
    // Any answer other than IDYES returns to the open dialog, where the user can still choose No.
    if (IhmMessageBoxId(kTextEraseFirst, MB_YESNO | MB_ICONQUESTION) == IDYES)
        accept();
}

bool IhmShowLibraryDifferences(QWidget* parent,
                               const std::vector<SIhmLibraryDifference>& differences)
{
    CIhmDlgDiffVersion dialog(parent);
    // The rows must be set before exec(), which copies them into the list as it starts.
    dialog.SetRows(IhmDiffVersionRows(differences));
    return dialog.exec() == QDialog::Accepted;
}
