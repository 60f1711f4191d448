/*
 * Sets up a tool bar holding one fixed-width combo box in a 10-pixel Arial font, with no entries
 * yet.
 */
#include "ihm/frame/bars/CIhmJ9BarMacro.h"

#include <QComboBox>

CIhmJ9BarMacro::CIhmJ9BarMacro(const QString& title, u32 barId, QWidget* parent)
    : CIhmJ9ToolBar(title, barId, parent), m_combo(new QComboBox(this))
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(10);
    m_combo->setFont(font);
    m_combo->setFixedWidth(kComboWidth);
    addWidget(m_combo);
}
