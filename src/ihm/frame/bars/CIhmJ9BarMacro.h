#pragma once

// The tool bar of the macro frame: the macro list in a combo box, with its own font; the macro
// frame fills it.

#include "ihm/frame/bars/CIhmJ9ToolBar.h"

class QComboBox;

class CIhmJ9BarMacro : public CIhmJ9ToolBar
{
public:
    static constexpr int kComboWidth = 180;

    explicit CIhmJ9BarMacro(const QString& title, u32 barId, QWidget* parent = nullptr);

    QComboBox& Combo() const { return *m_combo; }

private:
    QComboBox* m_combo;
};
