#pragma once

// The borderless popup of the ladder frame that shows the elements of one category below its
// category button. It hides when it loses activation, unless a category button holds the mouse
// (a click on another category then refills it instead of being swallowed).

#include "ihm/frame/bars/CIhmN7FctView.h"

#include <QWidget>

#include <vector>

class CIhmN7FctCanvas;

class CIhmN7FctWnd : public QWidget
{
public:
    explicit CIhmN7FctWnd(QWidget* parent = nullptr);
    ~CIhmN7FctWnd() override;

    /// Fills the palette with the elements, sizes the popup to them and a border on each side.
    void ShowList(CIhmProjetDoc* document, const std::vector<CFctBase*>& elements);
    CIhmN7FctView& View() { return m_view; }
    CIhmN7FctCanvas& Canvas() const { return *m_canvas; }
    bool IsLaidOut() const { return m_laidOut; }

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    CIhmN7FctView m_view;
    CIhmN7FctCanvas* m_canvas;
    bool m_laidOut = false;
};
