#pragma once

// The editor of a controller LCD screen: a grid of character cells in the LCD font over the
// screen editor's model. Keys, mouse and the 250 ms blink go to the model; the cells, the mouse
// cursor and the notifications for the owning page come back from it.

#include "ihm/dialogs/logic/CIhmLcdEditModel.h"

#include <QTableWidget>
#include <QTimer>

#include <functional>

class CIhmCtrlEditDisplay : public QTableWidget
{
public:
    CIhmCtrlEditDisplay(int columns, int rows, QWidget* parent = nullptr);

    CIhmLcdEditModel& Model() { return m_model; }
    /// Shows the model's cells again (after an owner changed the model directly).
    void Refresh();

    /// Where the notifications go: character (-18, the LCD code, key code or 0 for a drop),
    /// selection change (0) and click (-2).
    std::function<void(int code, int value)> onNotify;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    /// The cell under a viewport point; false outside the grid.
    bool CellAt(const QPoint& point, SDisplayCell& cell) const;
    void Deliver();

    CIhmLcdEditModel m_model;
    QFont m_cellFont; ///< the LCD font, sized to the cells
    QTimer m_blink;
};
