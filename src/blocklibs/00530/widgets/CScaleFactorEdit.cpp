/*
 * Puts a line edit in front of the scale factor mask. Typed characters go to the mask, and
 * ShowMask then overwrites the edit's text and cursor with the result. Caret moves go the other
 * way: Qt moves the cursor and the mask takes over its position. Both must agree, because the mask
 * types at its own caret.
 */
#include "blocklibs/00530/widgets/CScaleFactorEdit.h"

#include <QApplication>
#include <QKeyEvent>

CScaleFactorEdit::CScaleFactorEdit(CScaleFactorMask& mask, std::function<void()> left,
                                   QWidget* parent)
    : QLineEdit(parent), m_mask(mask), m_left(std::move(left))
{
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    ShowMask();
}

void CScaleFactorEdit::ShowMask()
{
    setText(QString::fromStdString(m_mask.Text()));
    setCursorPosition(m_mask.Caret());
}

void CScaleFactorEdit::keyPressEvent(QKeyEvent* event)
{
    switch (event->key())
    {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        QLineEdit::keyPressEvent(event);
        m_mask.SetCaret(cursorPosition());
        return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // Left unaccepted so that the parent can act on it, for instance to confirm or close a
        // dialog.
        event->ignore();
        return;
    default:
        break;
    }
    const QString typed = event->text();
    // Backspace, Delete and Insert leave the text as it is.
    if (typed.size() == 1 && event->key() != Qt::Key_Backspace && event->key() != Qt::Key_Delete &&
        event->key() != Qt::Key_Insert)
    {
        const char16_t c = typed.at(0).unicode();
        // A character beyond ASCII becomes '\0', which the mask refuses as a non-digit, instead of
        // being cut to a byte that might look like a digit.
        const char character = c < 0x80 ? static_cast<char>(c) : '\0';
        if (m_mask.Type(character) == CScaleFactorMask::Result::RefusedWithBeep)
            QApplication::beep();
    }
    ShowMask();
    event->accept();
}

void CScaleFactorEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (m_left)
        m_left();
}

void CScaleFactorEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    m_mask.SetCaret(cursorPosition());
    setCursorPosition(m_mask.Caret());
}
