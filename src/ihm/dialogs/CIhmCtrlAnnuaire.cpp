/*
 * Shows one of two kinds of address book as a list and writes a chosen control right back into a
 * recipient book. SetBook comes first, then BuildColumns, then FillList: the columns need the
 * book's mask, and BuildColumns empties the rows. At most one of the two book pointers is set, as
 * each SetBook clears the other. Titles and cells are both derived from the same mask, so a
 * changed mask needs both steps again.
 */
#include "ihm/dialogs/CIhmCtrlAnnuaire.h"

#include "gfx/IhmQtText.h"
#include "ihm/commmodule/CBaseAnnuaireDestinataire.h"
#include "ihm/commmodule/CBaseAnnuaireStation.h"
#include "ihm/dialogs/logic/IhmAnnuaireColumns.h"

#include <QHeaderView>

CIhmCtrlAnnuaire::CIhmCtrlAnnuaire(QWidget* parent) : CIhmCtrlListEditable(parent)
{
}

void CIhmCtrlAnnuaire::SetBook(CBaseAnnuaireDestinataire* recipients)
{
    m_recipients = recipients;
    m_stations = nullptr;
}

void CIhmCtrlAnnuaire::SetBook(CBaseAnnuaireStation* stations)
{
    m_stations = stations;
    m_recipients = nullptr;
}

// Without a book the mask is 0.
unsigned CIhmCtrlAnnuaire::ColumnMask() const
{
    if (m_recipients != nullptr)
        return m_recipients->m_columnMask;
    return m_stations != nullptr ? m_stations->m_columnMask : 0;
}

bool CIhmCtrlAnnuaire::BuildColumns(int mode)
{
    clear();
    const auto columns = IhmAnnuaireColumns(ColumnMask(), mode);
    setColumnCount(static_cast<int>(columns.size()));
    QStringList titles;
    for (const SIhmAnnuaireColumn& column : columns)
        titles << IhmToQString(column.title);
    setHeaderLabels(titles);
    for (int i = 0; i < static_cast<int>(columns.size()); ++i)
        setColumnWidth(i, columns[static_cast<std::size_t>(i)].width);
    SetupHeader(mode);
    return true;
}

// BuildColumns passes its mode as the factor: 1 changes nothing, while 2 makes room for two lines,
// so a font height of 16 gives at least 2 * 16 + 6 = 38 pixels.
void CIhmCtrlAnnuaire::SetupHeader(double fontFactor)
{
    // A bigger header font only makes the header taller: its titles keep the default font.
    if (fontFactor > 1) {
        const int lines = 2;
        header()->setMinimumHeight(lines * fontMetrics().height() + 6);
    }
}

bool CIhmCtrlAnnuaire::FillList()
{
    clear();
    const unsigned mask = ColumnMask();
    auto addRow = [this](int position, const std::vector<std::string>& cells) {
        // Built with the tree as parent, the item is appended to it and owned by it.
        auto* item = new QTreeWidgetItem(this);
        for (int i = 0; i < static_cast<int>(cells.size()); ++i)
            item->setText(i, IhmToQString(cells[static_cast<std::size_t>(i)]));
        item->setData(0, Qt::UserRole, position);
    };
    if (m_recipients != nullptr)
        for (int i = 0; i < m_recipients->GetCount(); ++i)
            addRow(i, IhmAnnuaireCells(m_recipients->GetAt(i), mask));
    if (m_stations != nullptr)
        for (int i = 0; i < m_stations->GetCount(); ++i)
            addRow(i, IhmAnnuaireCells(m_stations->GetAt(i), mask));
    return true;
}

// Does nothing for a station book. The search compares the text of column 0, so that column must
// show the entry's name.
void CIhmCtrlAnnuaire::OnCellChosen(int row, int, const std::string& text)
{
    if (m_recipients == nullptr)
        return;
    QTreeWidgetItem* item = topLevelItem(row);
    if (item == nullptr)
        return;
    // The entry is found by the row's name: the first entry of that name.
    const std::string name = IhmFromQString(item->text(0));
    for (int i = 0; i < m_recipients->GetCount(); ++i) {
        if (m_recipients->GetAt(i).name == name) {
            m_recipients->GetAt(i).controlRight = IhmAnnuaireControlRightFor(text);
            break;
        }
    }
}
