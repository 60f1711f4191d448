#pragma once

// A docking bar that carries one window (a dialog, the simulation clock window): docked on any
// side of its main window or floating, sized from its window, resized by the main window's
// separator down to a cross size of 32, closed by its close box (hidden; its toggle brings it
// back), docked and floated by its button or a double click on its title. Its title strip is
// on the left when it is docked at the top or the bottom, on top otherwise. Floated by the
// program, it opens inside its main window's working area, clear of the other bars floating
// there (not where the desktop would leave it, over the menus). Hiding it removes the find
// marker of the active program view.

#include "base/BaseTypes.h"

#include <QDockWidget>
#include <QSize>

class IIhmBarHost;

class CIhmDialogBar : public QDockWidget
{
public:
    static constexpr int kEdgeWidth = 6;
    static constexpr int kBorder = 3;
    static constexpr int kMinimumCrossSize = 32;

    /// The bar's place is saved and restored under its id (`barId`).
    CIhmDialogBar(const QString& title, u32 barId, QWidget* parent = nullptr);
    /// A bar of the main window holding the window (owned), floating, docked nowhere and
    /// hidden until asked for; the main window's saved layouts hold it.
    static CIhmDialogBar* NewFloating(QWidget& mainWindow, const QString& title, u32 barId,
                                      QWidget* hosted);

    void SetHost(IIhmBarHost* host) { m_host = host; }
    /// The bar takes the window (owned) and its size: the docked sizes add the edge and the
    /// border across the bar. False without a window.
    bool SetHostedWindow(QWidget* hosted);
    QWidget* GetHostedWindow() const { return widget(); }
    u32 GetBarId() const { return m_barId; }

    void SetBackgroundColour(QColor colour);
    QColor GetBackgroundColour() const { return m_background; }

    /// The sizes taken from the hosted window: docked at the top or bottom (only the height
    /// counts), at the left or right (only the width), floating.
    QSize GetHorizontalSize() const { return m_horizontal; }
    QSize GetVerticalSize() const { return m_vertical; }
    QSize GetFloatingSize() const { return m_floating; }
    /// The floating size (a bar that lays its window out sets it).
    void SetFloatingSize(QSize size);

    /// The side it is docked on; Qt::NoDockWidgetArea when floating or not in a main window.
    Qt::DockWidgetArea GetDockSide() const;
    /// Docks on that side of the main window, or floats it (Qt::NoDockWidgetArea): placed
    /// inside the main window when it shows.
    void DockOn(Qt::DockWidgetArea side);
    /// The floating place it has is kept (a saved layout gave it): its next show leaves it.
    void KeepPlace() { m_placePending = false; }

protected:
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FollowPlace();
    /// Moves the floating bar to its place in the main window's working area.
    void PlaceInMainWindow();

    IIhmBarHost* m_host = nullptr;
    u32 m_barId;
    QColor m_background;
    QSize m_horizontal{200, 200};
    QSize m_vertical{200, 200};
    QSize m_floating{200, 200};
    Qt::DockWidgetArea m_side = Qt::NoDockWidgetArea;
    /// Floated by DockOn and not shown since: it is placed when it shows.
    bool m_placePending = false;
};
