#pragma once

// The block palette of the main window: the category tabs above a palette view. Choosing a tab
// hands its category code to the category handler (the main frame), which fills the palette;
// every resize sends the current category again.

#include "ihm/frame/bars/CIhmN7FctView.h"

#include <QWidget>

#include <functional>
#include <vector>

class CIhmCtrlJ9Tab;
class CIhmN7FctCanvas;
class CFctBaseWizard;

class CIhmJ9FctWnd : public QWidget
{
public:
    static constexpr int kWidth = 365;
    static constexpr int kHeight = 300;

    explicit CIhmJ9FctWnd(QWidget* parent = nullptr);
    ~CIhmJ9FctWnd() override;

    CIhmN7FctView& View() { return m_view; }
    CIhmN7FctCanvas& Canvas() const { return *m_canvas; }
    CIhmCtrlJ9Tab& Tabs() const { return *m_tabs; }
    /// Where a chosen category's code goes (32961-32966).
    void SetCategoryHandler(std::function<void(int code)> handler);
    /// Fills the palette with those blocks and wizards and lays it out again.
    void Fill(const std::vector<CFctBase*>& blocks, const std::vector<CFctBaseWizard*>& wizards,
              CIhmProjetDoc* document);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Layout();

    CIhmN7FctView m_view;
    CIhmCtrlJ9Tab* m_tabs;
    CIhmN7FctCanvas* m_canvas;
    std::function<void(int)> m_handler;
    bool m_initialised = false;
};
