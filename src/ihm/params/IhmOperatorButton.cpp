/*
 * Builds a button owned by the given parent, which shows its symbol as UTF-8 text and keeps one
 * fixed size, so that buttons in a row match.
 */
#include "ihm/params/IhmOperatorButton.h"

#include <QToolButton>

namespace
{

constexpr int kSymbolPointSize = 14;
constexpr int kButtonSize = 32;

} // namespace

QToolButton* IhmMakeOperatorButton(QWidget* parent, const char* symbol)
{
    auto* button = new QToolButton(parent);
    button->setText(QString::fromUtf8(symbol));
    button->setAutoRaise(true);
    QFont font = button->font();
    font.setPointSize(kSymbolPointSize);
    font.setBold(true);
    button->setFont(font);
    button->setFixedSize(kButtonSize, kButtonSize);
    return button;
}
