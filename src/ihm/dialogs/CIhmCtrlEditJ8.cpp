#include "ihm/dialogs/CIhmCtrlEditJ8.h"

#include "gfx/CGfxNoteMultiPolices.h"
#include "ihm/dialogs/logic/IhmLcdCharTables.h"
#include "platform/Cp1252.h"

#include <QApplication>
#include <QKeyEvent>

CIhmCtrlEditJ8::CIhmCtrlEditJ8(QWidget* parent) : QLineEdit(parent)
{
}

void CIhmCtrlEditJ8::SetLcdFont()
{
    QFont lcd(QString::fromLatin1(CGfxNoteMultiPolices::kNormalFace));
    lcd.setPointSizeF(14.0);
    setFont(lcd);
}

std::string CIhmCtrlEditJ8::LcdText() const
{
    std::string codes;
    for (const char32_t c : text().toUcs4())
        codes += static_cast<char>(CodePointToCp1252(c));
    return codes;
}

void CIhmCtrlEditJ8::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    if (typed.isEmpty() || typed[0].unicode() <= 30) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const std::uint8_t code = IhmLcdEditFilter(typed.toUcs4().value(0));
    if (code == 0) {
        QApplication::beep();
        return;
    }
    // The edit holds the LCD code, shown through the LCD font, which has each code's glyph at
    // the Windows-1252 character of that code.
    const char32_t shown = Cp1252ToCodePoint(code);
    insert(QString::fromUcs4(&shown, 1));
}
