/*
 * Fills a sorted three-column list from the objects given and, on a double click, leads from the
 * selected rows to their graphics. Each row carries its object's address, which ShowObject casts
 * back to a graphic, looks for in the ladder or supervision view and surrounds with a new marker
 * held by the main window. The document and the host must be set before anything can be shown, and
 * the listed objects must outlive their rows, since the addresses are used directly.
 */
#include "ihm/views/search/CIhmRechercheElem.h"

#include "app/IhmMessages.h"
#include "gfx/CGfxObjet.h"
#include "gfx/CGfxPlotES.h"
#include "gfx/GfxClassCodes.h"
#include "gfx/GfxColours.h"
#include "gfx/IhmQtText.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/views/CIhmBaseView.h"
#include "ihm/views/search/IIhmSearchMarkerHost.h"
#include "ihm/views/search/IhmShowFoundGraphic.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace
{

constexpr unsigned kTextFunction = 36333;
constexpr unsigned kTextLabel = 36503;
constexpr unsigned kTextWindow = 35108;
constexpr unsigned kTextNoElement = 36356;
/// The room a column gives its text, left of it, pixels.
constexpr int kTextInset = 1;
constexpr u8 kMarkerRectangle = 1;
constexpr u8 kMarkerPen = 2;
constexpr u32 kWholeDepth = 0xFFFF;
/// The item data that holds a row's object.
constexpr int kObjectRole = Qt::UserRole;
/// The LCD face of the coil characters, at the ladder view's LCD size.
constexpr const char kLcdFace[] = "J9normalFont";

/// Draws a coil's first character with the LCD font, the rest of its label after it.
class CCoilDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void SetLcdPointSize(double points) { m_lcdPoints = points; }
    // Labels without a coil character and the other columns go to the standard painting; a coil
    // label is painted by hand because its first character needs a different font from the rest.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const std::string text = IhmFromQString(index.data().toString());
        if (index.column() != 1 || !CIhmFindBarRows::StartsWithCoil(text))
        {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const bool selected = (option.state & QStyle::State_Selected) != 0;
        painter->save();
        // The base painting is bypassed here, so the background and the selection colour have to
        // be filled in first.
        painter->fillRect(option.rect,
                          option.palette.color(selected ? QPalette::Highlight : QPalette::Base));
        painter->setPen(
            option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const QRect area = option.rect.adjusted(kTextInset, 0, 0, 0);
        QFont lcd(kLcdFace);
        lcd.setPointSizeF(m_lcdPoints);
        painter->setFont(lcd);
        painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter, IhmToQString(text.substr(0, 1)));
        painter->setFont(option.font);
        // Both texts start at the same left edge; the four spaces leave room for the coil
        // character drawn before.
        painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                          IhmToQString("    " + text.substr(1)));
        painter->restore();
    }

private:
    double m_lcdPoints = 8.0;
};

// An ampersand marks a menu shortcut, which a column header would show as a plain character.
QString WithoutAmpersands(const std::string& text)
{
    QString result = IhmToQString(text);
    result.remove(QLatin1Char('&'));
    return result;
}

} // namespace

CIhmRechercheElem::CIhmRechercheElem(QWidget* parent)
    : QWidget(parent), m_list(new QTreeWidget(this))
{
    m_list->setColumnCount(3);
    m_list->setHeaderLabels({IhmToQString(IhmLoadString(kTextFunction)),
                             IhmToQString(IhmLoadString(kTextLabel)),
                             WithoutAmpersands(IhmLoadString(kTextWindow))});
    for (int column = 0; column < 3; ++column)
    {
        m_list->setColumnWidth(column, kColumnWidths[column]);
    }
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSortingEnabled(true);
    m_list->sortByColumn(0, Qt::AscendingOrder);
    // The last column's width is set by hand in resizeEvent, so Qt's own stretching is off.
    m_list->header()->setStretchLastSection(false);
    m_list->setItemDelegate(new CCoilDelegate(m_list));
    QObject::connect(m_list, &QTreeWidget::itemDoubleClicked, this,
                     [this](QTreeWidgetItem*, int) { ShowSelectedObjects(); });
    resize(400, 200);
    m_list->setVisible(false);
}

void CIhmRechercheElem::SetElements(const std::vector<CBaseObjet*>& objects)
{
    // When the objects are unchanged the rows are left alone, which also keeps the selection.
    if (m_rows.SetElements(objects))
    {
        m_list->clear();
        for (CBaseObjet* object : m_rows.GetKept())
        {
            AddRow(object);
        }
    }
    // Hiding the empty list uncovers the widget, where paintEvent then draws its message.
    m_list->setVisible(!m_rows.GetKept().empty());
    update();
}

void CIhmRechercheElem::AddRow(CBaseObjet* object)
{
    const CIhmFindBarRows::SRowTexts texts = CIhmFindBarRows::BuildRowTexts(object);
    auto* item = new QTreeWidgetItem;
    for (int column = 0; column < 3; ++column)
    {
        // The texts are set before the item joins the list, so it is sorted in with its texts
        // complete.
        item->setText(column, IhmToQString(texts[column]));
    }
    // The address is stored as an integer, and ShowSelectedObjects turns it back into a pointer.
    item->setData(0, kObjectRole, QVariant::fromValue(reinterpret_cast<quintptr>(object)));
    m_list->addTopLevelItem(item);
}

int CIhmRechercheElem::GetColumnFillWidth(int column)
{
    // The column sized to its rows, then to its header; the larger is its content width.
    const int width = m_list->columnWidth(column);
    m_list->resizeColumnToContents(column);
    const int content =
        std::max(m_list->columnWidth(column), m_list->header()->sectionSizeHint(column));
    // The old width is put back, so measuring leaves the column as it was.
    m_list->setColumnWidth(column, width);
    if (column != 2)
    {
        return content;
    }
    // With a viewport of 400 and columns of 150 and 50, the room is 400 - 151 - 51 = 198 pixels;
    // narrower content gets all of it.
    const int room =
        m_list->viewport()->width() - (m_list->columnWidth(0) + 1) - (m_list->columnWidth(1) + 1);
    return std::max(content, room);
}

void CIhmRechercheElem::resizeEvent(QResizeEvent*)
{
    // The list takes its new size first, because the width of column 2 is worked out from its
    // viewport.
    m_list->setGeometry(rect());
    m_list->setColumnWidth(2, GetColumnFillWidth(2));
}

void CIhmRechercheElem::paintEvent(QPaintEvent*)
{
    if (m_list->topLevelItemCount() > 0)
    {
        return;
    }
    QPainter painter(this);
    painter.fillRect(rect(), GfxBrush(EGfxBrush::Dialog));
    // Etched into the button face: the face's shadow colour over its white highlight one pixel
    // below and right. Plain white, as the bar once had it, cannot be read on a light face.
    const QString text = IhmToQString(IhmLoadString(kTextNoElement));
    constexpr int kFlags = Qt::AlignCenter | Qt::TextSingleLine;
    painter.setPen(Qt::white);
    painter.drawText(rect().translated(1, 1), kFlags, text);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawText(rect(), kFlags, text);
}

void CIhmRechercheElem::ShowSelectedObjects()
{
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    // A ladder project has no supervision sheet: only the view a row's object lies in has to
    // exist, or no cell could ever be shown.
    if (selected.isEmpty() || m_document == nullptr || m_host == nullptr ||
        m_document->FindLdEditView() == nullptr)
    {
        return;
    }
    for (int row = 0; row < m_list->topLevelItemCount(); ++row)
    {
        QTreeWidgetItem* item = m_list->topLevelItem(row);
        if (item->isSelected())
        {
            // Each marker placed replaces the previous one, so with several rows the last graphic
            // shown keeps it.
            ShowObject(reinterpret_cast<CBaseObjet*>(item->data(0, kObjectRole).value<quintptr>()));
        }
    }
}

void CIhmRechercheElem::ShowObject(CBaseObjet* object)
{
    auto* graphic = dynamic_cast<CGfxObjet*>(object);
    if (graphic == nullptr)
    {
        return;
    }
    // Ladder cells are looked for in the ladder edit view, other graphics in the supervision view;
    // a missing view ends the call below.
    CIhmViewObject* target = graphic->GetType() == GfxClass::kLdCellule
                                 ? m_document->FindLdEditView()
                                 : m_document->FindSupervisionView();
    auto* view = dynamic_cast<CIhmBaseView*>(target);
    if (view == nullptr)
    {
        return;
    }
    m_host->RemoveSearchMarker();
    CGfxObjFound* marker =
        GfxNewObjFound(POINT{0, 0}, POINT{0, 0}, kMarkerColour, kMarkerRectangle, kMarkerPen);
    // The host takes ownership here, before the placing, because IhmShowFoundGraphic gets the
    // marker from the host.
    m_host->SetSearchMarker(marker);
    marker->SetVisible(true);
    if (!IhmShowFoundGraphic(*view, *graphic, *m_host) || view->GetWindow() == nullptr)
    {
        return;
    }
    // Reached only when the graphic belongs to the view and the view has a window.
    view->SetFoundObject(graphic);
    if (!m_host->IsFrameActive(*view))
    {
        m_host->ActivateFrame(*view);
    }
    RECT area;
    graphic->GetInvalidRect(area, kWholeDepth);
    view->InvalidateArea(area, true, true);
}
