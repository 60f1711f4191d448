#pragma once

// The tabs of a property sheet, drawn in the application's colours: each tab's text centred on
// one line over the background colour.

#include <QTabBar>

class CIhmCtrlColorTab : public QTabBar
{
public:
    explicit CIhmCtrlColorTab(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
