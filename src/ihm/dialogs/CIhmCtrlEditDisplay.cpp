/*
 * Draws and drives m_model, of which the table's items are only a picture. The key and mouse
 * handlers turn their events into calls on the model and then use Deliver(), which copies the
 * model's cells into the items and passes the model's events to onNotify. The blink timer and the
 * focus and resize handlers only redraw. Keys and mouse events are not handed to QTableWidget, so
 * Qt's own cursor movement and selection play no part.
 */
#include "ihm/dialogs/CIhmCtrlEditDisplay.h"

#include "gfx/CGfxNoteMultiPolices.h"
#include "gfx/GfxColours.h"
#include "platform/Cp1252.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

CIhmCtrlEditDisplay::CIhmCtrlEditDisplay(int columns, int rows, QWidget* parent)
    : QTableWidget(rows, columns, parent), m_model(columns, rows)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    m_cellFont = QFont(QString::fromLatin1(CGfxNoteMultiPolices::kNormalFace));
    m_cellFont.setPointSizeF(14.0);
    // A new QTableWidget has no items and Refresh() uses item(y, x) without a null test, so every
    // cell must get its item before the first Refresh().
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            setItem(y, x, item);
        }
    }
    m_model.ClearAll();
    m_blink.setInterval(250);
    connect(&m_blink, &QTimer::timeout, this, [this] {
        m_model.Tick(hasFocus());
        Refresh();
    });
    m_blink.start();
    Refresh();
}

void CIhmCtrlEditDisplay::Refresh()
{
    const bool focus = hasFocus();
    for (int y = 0; y < m_model.Rows(); ++y) {
        for (int x = 0; x < m_model.Columns(); ++x) {
            // The model takes the column first, the table the row first.
            const CIhmLcdEditModel::SCell cell = m_model.Cell(x, y, focus);
            QTableWidgetItem* it = item(y, x);
            // The LCD font has each code's glyph at the Windows-1252 character of that code.
            const char32_t shownCode = Cp1252ToCodePoint(cell.code);
            const QString shown = QString::fromUcs4(&shownCode, 1);
            if (it->text() != shown)
                it->setText(shown);
            it->setFont(m_cellFont);
            it->setForeground(GfxColour(cell.text));
            it->setBackground(GfxColour(cell.back));
        }
    }
    setCursor(m_model.MouseCursor() == CIhmLcdEditModel::ECursor::NoEntry ? Qt::ForbiddenCursor
                                                                          : Qt::ArrowCursor);
}

void CIhmCtrlEditDisplay::Deliver()
{
    // The cells are brought up to date before the owner is told, so a handler that looks at the
    // grid finds the new state. The events are taken from the model even when onNotify is empty.
    Refresh();
    for (const CIhmLcdEditModel::SEvent& event : m_model.TakeEvents())
        if (onNotify)
            onNotify(event.code, event.value);
}

bool CIhmCtrlEditDisplay::CellAt(const QPoint& point, SDisplayCell& cell) const
{
    const int row = rowAt(point.y());
    const int column = columnAt(point.x());
    if (row < 0 || column < 0)
        return false;
    cell = {column, row};
    return true;
}

void CIhmCtrlEditDisplay::keyPressEvent(QKeyEvent* event)
{
    // An arrow key moves one cell and does not wrap: Left at column 0 gives x = -1, fails the
    // range test below and leaves the model's selection alone.
    const SDisplayCell cursor = m_model.Cursor();
    SDisplayCell moved = cursor;
    switch (event->key()) {
    case Qt::Key_Left: moved.x -= 1; break;
    case Qt::Key_Right: moved.x += 1; break;
    case Qt::Key_Up: moved.y -= 1; break;
    case Qt::Key_Down: moved.y += 1; break;
    case Qt::Key_Backspace: m_model.KeyDown(CIhmLcdEditModel::kKeyBackspace); Deliver(); return;
    case Qt::Key_Delete: m_model.KeyDown(CIhmLcdEditModel::kKeyDelete); Deliver(); return;
    default: {
        // Keys that carry no text, such as Shift alone, end here. Otherwise the first code point
        // of the text is typed; a true result from TypeChar() sounds the beep, and the model's
        // events are delivered either way.
        const QString text = event->text();
        if (text.isEmpty())
            return;
        if (m_model.TypeChar(text.toUcs4().value(0)))
            QApplication::beep();
        Deliver();
        return;
    }
    }
    if (moved.x >= 0 && moved.y >= 0 && moved.x < m_model.Columns() && moved.y < m_model.Rows())
        m_model.GridSelectionChanged(moved, moved);
    Deliver();
}

void CIhmCtrlEditDisplay::mousePressEvent(QMouseEvent* event)
{
    // A press drags the selection only when the editor had the focus before it.
    const bool hadFocus = hasFocus();
    // This must follow the reading of hadFocus, since hasFocus() is normally true from here on.
    setFocus(Qt::MouseFocusReason);
    SDisplayCell cell;
    if (event->button() == Qt::LeftButton && CellAt(event->position().toPoint(), cell))
        m_model.MouseDown(cell, hadFocus);
    Deliver();
}

void CIhmCtrlEditDisplay::mouseMoveEvent(QMouseEvent* event)
{
    SDisplayCell cell;
    const bool inside = viewport()->rect().contains(event->position().toPoint()) &&
                        CellAt(event->position().toPoint(), cell);
    // Mouse tracking is on, so moves also arrive with no button held; the second argument tells a
    // drag from a hover. A drag can leave the viewport, and the model then gets null instead of a
    // cell.
    m_model.MouseMove(inside ? &cell : nullptr, (event->buttons() & Qt::LeftButton) != 0);
    Deliver();
}

void CIhmCtrlEditDisplay::mouseReleaseEvent(QMouseEvent* event)
{
    SDisplayCell cell;
    const bool inside = viewport()->rect().contains(event->position().toPoint()) &&
                        CellAt(event->position().toPoint(), cell);
    m_model.MouseUp(inside ? &cell : nullptr);
    Deliver();
}

void CIhmCtrlEditDisplay::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    // Whole pixels only: 325 pixels over 16 columns give 20 each and leave 5 at the right, where
    // CellAt() finds no cell. The font follows the tighter side: a cell 20 wide and 24 high gives
    // min(24, 30) * 2 / 3 = 16 pixels, and never less than 8.
    const int width = viewport()->width() / m_model.Columns();
    const int height = viewport()->height() / m_model.Rows();
    for (int x = 0; x < m_model.Columns(); ++x)
        setColumnWidth(x, width);
    for (int y = 0; y < m_model.Rows(); ++y)
        setRowHeight(y, height);
    // The LCD characters fill most of their cell.
    m_cellFont.setPixelSize(std::max(8, std::min(height, width * 3 / 2) * 2 / 3));
    Refresh();
}

void CIhmCtrlEditDisplay::focusInEvent(QFocusEvent* event)
{
    // The model's Cell() takes the focus as an input, so a change of focus is redrawn at once and
    // not at the next tick.
    QTableWidget::focusInEvent(event);
    Refresh();
}

void CIhmCtrlEditDisplay::focusOutEvent(QFocusEvent* event)
{
    QTableWidget::focusOutEvent(event);
    Refresh();
}
