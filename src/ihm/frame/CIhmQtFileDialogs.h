#pragma once

#include "ihm/frame/logic/IIhmFileDialogs.h"

class QWidget;

/// The file choices of the main frame's file commands as the desktop's file dialogs and a
/// message box, over the main window.
class CIhmQtFileDialogs : public IIhmFileDialogs
{
public:
    explicit CIhmQtFileDialogs(QWidget* parent) : m_parent(parent) {}

    std::string AskOpenPath() override;
    std::string AskSavePath(const std::string& suggested) override;
    int AskSaveChanges(const std::string& title) override;

private:
    QWidget* m_parent;
};
