#pragma once

// The tab strip of the function palette ("IN", "FBD", "FBD_C", "SFC", "LOGIC", "OUT"), each tab
// with its tooltip; choosing a tab hands the main frame the palette command of that tab.

#include <QTabBar>

#include <functional>

class CIhmCtrlJ9Tab : public QTabBar
{
public:
    /// The palette command of each tab, in tab order.
    static constexpr int kCommands[6] = {32961, 32965, 32966, 32964, 32963, 32962};

    explicit CIhmCtrlJ9Tab(QWidget* parent = nullptr);

    /// Where the palette command of a chosen tab goes (the main frame); none: nothing is sent.
    void SetCommandHandler(std::function<void(int command)> handler) { m_handler = std::move(handler); }

private:
    void OnTabChanged(int index);

    std::function<void(int)> m_handler;
};
