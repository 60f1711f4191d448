#pragma once

#include <QMainWindow>

/// The main window of the workbench: the frame that holds the editors, bars and menus.
class CIhmMainFrame : public QMainWindow
{
public:
    explicit CIhmMainFrame(QWidget* parent = nullptr);
};
