/*
 * Builds the About box once in the constructor, from string resources, the application icon and
 * the rows it is given, then sizes the two list columns each time the dialog is shown. The
 * constructor keeps the product line and the list in members for the header's getters, and
 * showEvent uses the list again.
 */
#include "app/gui/CAboutDlg.h"

#include "app/CBaseRessources.h"
#include "app/IhmMessages.h"
#include "gfx/IhmQtText.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace
{

constexpr unsigned kTextTitle = 36037;
constexpr unsigned kTextComponents = 36038;
constexpr unsigned kTextItem = 36039;
constexpr unsigned kTextVersion = 36040;
/// "Fabrium Workbench J9 %s\nVersion %d.%d"
constexpr unsigned kTextProductLine = 36205;
constexpr int kVersionMajor = 2;
constexpr int kVersionMinor = 3;
constexpr int kIconSize = 32;

} // namespace

CAboutDlg::CAboutDlg(const std::vector<SAppAboutRow>& insertedRows, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(IhmLoadQString(kTextTitle));
    auto* picture = new QLabel(this);
    // Without an icon file the dialog keeps its default window icon and the picture label stays
    // empty; the heading is still laid out.
    if (const std::optional<std::string> icon = g_Ressources.FindAppIconFile())
    {
        const QIcon appIcon(QString::fromStdString(*icon));
        setWindowIcon(appIcon);
        picture->setPixmap(appIcon.pixmap(kIconSize, kIconSize));
    }
    m_productLine = new QLabel(
        IhmToQString(IhmFormat(kTextProductLine, {"", kVersionMajor, kVersionMinor})), this);
    auto* heading = new QHBoxLayout;
    heading->addWidget(picture, 0, Qt::AlignTop);
    heading->addWidget(m_productLine, 1);

    m_list = new QTreeWidget(this);
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels({IhmLoadQString(kTextItem), IhmLoadQString(kTextVersion)});
    // Inserting at index 0 reverses the input: rows A, B, C are displayed as C, B, A.
    for (const SAppAboutRow& row : insertedRows)
        m_list->insertTopLevelItem(
            0, new QTreeWidgetItem({IhmToQString(row.item), IhmToQString(row.version)}));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addWidget(new QLabel(IhmLoadQString(kTextComponents), this));
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);
    resize(460, 340);
}

void CAboutDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The item column takes what the version column leaves of the list's width.
    const int width = m_list->viewport()->width();
    // The viewport width excludes the frame and any scroll bar. A width of 400 gives the item
    // column 335; a viewport narrower than 65 gives 0, not a negative width.
    m_list->setColumnWidth(0, std::max(0, width - kVersionColumnWidth));
    m_list->setColumnWidth(1, kVersionColumnWidth);
}
