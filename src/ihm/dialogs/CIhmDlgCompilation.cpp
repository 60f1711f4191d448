/*
 * Shows the outcome of a compile in a fixed-size dialog that is built entirely in its constructor.
 * The report is read there and not kept, so later changes to it do not reach the dialog. Controls
 * are first placed for the ladder form, then shifted to suit the report's layout, and only then
 * are both grids filled through one shared helper and their title columns matched. That order
 * matters: the shifts work from the placed sizes, and the column widths need filled cells.
 */
#include "ihm/dialogs/CIhmDlgCompilation.h"

#include "app/IhmMessages.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/CIhmCtrlGrid.h"
#include "ihm/dialogs/IhmDialogUnits.h"
#include "ihm/dialogs/logic/IhmGridLayout.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

namespace
{

constexpr unsigned kTextCaption = 36018;
constexpr unsigned kTextDoNotShow = 36209;
constexpr unsigned kTextVariable = 36269;
constexpr unsigned kTextHelp = 36271;
constexpr unsigned kTextComponents = 36367;
// Not shown as it stands: FillComponents parses this text into the column titles of the components
// grid.
constexpr unsigned kFormatComponents = 36369;
constexpr unsigned kTextOk = 36060;
constexpr QColor kBlue{0, 0, 255};
constexpr QColor kRed{255, 0, 0};
constexpr QColor kGreyed{192, 192, 192};

// Builds one table cell from a report cell. The item has no owner until FillGrid passes it to
// setItem, which hands it to the grid. A colour other than blue or red leaves the grid's own text
// colour.
QTableWidgetItem* Item(const SIhmReportCell& cell, const QPalette& palette)
{
    auto* item = new QTableWidgetItem(IhmToQString(cell.text));
    if (cell.colour == SIhmReportCell::EColour::kBlue)
        item->setForeground(kBlue);
    else if (cell.colour == SIhmReportCell::EColour::kRed)
        item->setForeground(kRed);
    // Centring wins when a cell asks for both. The right-aligned case also names the vertical
    // centring, because the value set here replaces the whole default alignment.
    if (cell.centred)
        item->setTextAlignment(Qt::AlignCenter);
    else if (cell.rightAligned)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (cell.background)
        item->setBackground(palette.color(QPalette::Window));
    return item;
}

// The number of titles decides which cells a row gets: two titles give the title and used cells,
// three add the available cell, and columns past the third get no items.
void FillGrid(CIhmCtrlGrid& grid, const std::vector<std::string>& columns,
              const std::vector<SIhmReportRow>& rows)
{
    QStringList titles;
    for (const std::string& title : columns)
        titles << IhmToQString(title);
    grid.setColumnCount(static_cast<int>(columns.size()));
    grid.setHorizontalHeaderLabels(titles);
    grid.verticalHeader()->hide();
    // Rows as tall as their text, so that the whole table fits the grid.
    grid.verticalHeader()->setMinimumSectionSize(1);
    // A font 15 pixels high gives rows of 16. The minimum lowered above keeps the style's own
    // minimum from making them taller.
    grid.verticalHeader()->setDefaultSectionSize(grid.fontMetrics().height() + 1);
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.setSelectionMode(QAbstractItemView::NoSelection);
    // The rows must exist before the loop, because a QTableWidget does not take an item placed
    // outside its range.
    grid.setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row)
    {
        const SIhmReportRow& line = rows[static_cast<std::size_t>(row)];
        grid.setItem(row, 0, new QTableWidgetItem(IhmToQString(line.title)));
        if (grid.columnCount() > 1)
            grid.setItem(row, 1, Item(line.used, grid.palette()));
        if (grid.columnCount() > 2)
            grid.setItem(row, 2, Item(line.available, grid.palette()));
    }
    // The fit needs the filled cells, so it comes last.
    grid.resizeColumnToContents(0);
}

} // namespace

CIhmDlgCompilation::CIhmDlgCompilation(const CIhmCompilationReport& report, bool doNotShow,
                                       QWidget* parent)
    : CIhmDlgHelp(parent), m_results(new CIhmCtrlGrid(0, 0, this)),
      m_components(new CIhmCtrlGrid(0, 0, this)), m_resultText(new QLabel(this)),
      m_note(new QLabel(this)),
      m_componentsLabel(new QLabel(IhmLoadQString(kTextComponents), this)),
      m_warnings(new QPlainTextEdit(this)),
      m_doNotShow(new QCheckBox(IhmLoadQString(kTextDoNotShow), this)),
      m_ok(new QPushButton(IhmLoadQString(kTextOk), this)), m_query(new QPushButton("&?", this))
{
    SetHelpTopic(kHelpTopic);
    setWindowTitle(IhmLoadQString(kTextCaption));
    setFixedSize(IhmDialogUnits(0, 0, 381, 306).size());
    m_resultText->setGeometry(IhmDialogUnits(9, 9, 363, 20));
    m_resultText->setAlignment(Qt::AlignCenter);
    QFont bold = m_resultText->font();
    bold.setBold(true);
    m_resultText->setFont(bold);
    m_resultText->setText(IhmToQString(report.GetResultText()));
    auto* icon = new QLabel(this);
    icon->setGeometry(IhmDialogUnits(14, 39, 20, 20));
    icon->setPixmap(
        QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(24));
    auto* variable = new QLabel(IhmLoadQString(kTextVariable), this);
    variable->setGeometry(IhmDialogUnits(43, 36, 272, 24));
    variable->setWordWrap(true);
    auto* help = new QPushButton(IhmLoadQString(kTextHelp), this);
    help->setGeometry(IhmDialogUnits(321, 43, 50, 14));
    m_results->setGeometry(IhmDialogUnits(9, 65, 363, 90));
    m_note->setGeometry(IhmDialogUnits(11, 158, 360, 10));
    m_componentsLabel->setGeometry(IhmDialogUnits(11, 171, 360, 10));
    m_components->setGeometry(IhmDialogUnits(9, 183, 363, 75));
    m_doNotShow->setGeometry(IhmDialogUnits(30, 264, 340, 10));
    m_doNotShow->setChecked(doNotShow);
    m_warnings->setGeometry(IhmDialogUnits(9, 277, 363, 39));
    m_warnings->setReadOnly(true);
    // Stays hidden unless ApplyLayout shows it. As placed, the box spans units 277 to 316 and
    // overlaps the buttons at 286, so a layout that shows it must also move one or the other.
    m_warnings->hide();
    m_ok->setGeometry(IhmDialogUnits(115, 286, 50, 14));
    m_query->setGeometry(IhmDialogUnits(215, 286, 50, 14));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &CIhmDlgCompilation::accept);
    connect(m_query, &QPushButton::clicked, this, &CIhmDlgCompilation::OnHelp);
    connect(help, &QPushButton::clicked, this, &CIhmDlgCompilation::OnHelp);

    // Must run once only, since it moves widgets relative to where they stand.
    ApplyLayout(report);
    FillResults(report);
    m_note->setVisible(report.IsNoteShown());
    m_note->setText(IhmToQString(report.GetNote()));
    FillComponents(report);
    // Gives both title columns the same width so that the two tables line up. It comes after
    // FillComponents, whose own fit of column 0 it replaces.
    m_components->setColumnWidth(0, m_results->columnWidth(0));
    IhmFlexGridSpreadColumns(*m_results);
    IhmFlexGridSpreadColumns(*m_components);
    IhmFlexGridFitHeight(*m_results);
    // Completes what ApplyLayout did for the two FBD layouts, which gave the table's place to the
    // warnings box or to the controls below it. A cell that was never filled has a null item,
    // hence the test in the loop.
    const auto layout = report.GetLayout();
    if (layout == CIhmCompilationReport::ELayout::kFbdShrink ||
        layout == CIhmCompilationReport::ELayout::kFbdInComponents)
    {
        // An FBD program has no components: greyed and hidden.
        for (int row = 0; row < m_components->rowCount(); ++row)
            for (int column = 0; column < m_components->columnCount(); ++column)
                if (QTableWidgetItem* item = m_components->item(row, column))
                    item->setBackground(kGreyed);
        m_components->hide();
        m_componentsLabel->hide();
    }
}

// Reads the check box itself, so the dialog object must still exist when the caller asks, and the
// answer does not depend on how the dialog was closed.
bool CIhmDlgCompilation::GetDoNotShow() const
{
    return m_doNotShow->isChecked();
}

void CIhmDlgCompilation::FillResults(const CIhmCompilationReport& report)
{
    FillGrid(*m_results, report.GetColumnTitles(), report.GetRows());
}

void CIhmDlgCompilation::FillComponents(const CIhmCompilationReport& report)
{
    const SIhmGridHeader header = IhmParseGridHeader(IhmLoadString(kFormatComponents));
    FillGrid(*m_components, header.columns, report.GetComponents());
}

// Adapts the placed form in pixels. The warnings text is set for every layout, but the box is
// shown only where the ladder form grows or where it replaces the FBD program's components table.
void CIhmDlgCompilation::ApplyLayout(const CIhmCompilationReport& report)
{
    using ELayout = CIhmCompilationReport::ELayout;
    m_warnings->setPlainText(IhmToQString(report.GetWarnings()));
    const int boxHeight = m_warnings->height();
    const int gridHeight = m_components->height();
    const auto moveBy = [](QWidget* widget, int dy)
    { widget->move(widget->x(), widget->y() + dy); };
    switch (report.GetLayout())
    {
    case ELayout::kLadderKeep:
        break;
    case ELayout::kLadderGrow:
        m_warnings->show();
        // In dialog units the height goes from 306 to 345 and the buttons from 286 to 325, which
        // puts them below the box that ends at 316.
        setFixedSize(width(), height() + boxHeight);
        moveBy(m_ok, boxHeight);
        moveBy(m_query, boxHeight);
        break;
    case ELayout::kFbdInComponents:
        // The box takes the whole rectangle of the components grid, which the constructor hides
        // afterwards, so the dialog keeps its size.
        m_warnings->setGeometry(m_components->geometry());
        m_warnings->show();
        break;
    case ELayout::kFbdShrink:
        // What lies below the components grid moves up by its 75 units: the check box from 264 to
        // 189, the buttons from 286 to 211, and the dialog then ends at 231.
        for (QWidget* widget : {static_cast<QWidget*>(m_ok), static_cast<QWidget*>(m_query),
                                static_cast<QWidget*>(m_doNotShow)})
            moveBy(widget, -gridHeight);
        setFixedSize(width(), height() - gridHeight);
        break;
    }
}
