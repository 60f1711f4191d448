/*
 * Feeds the key presses of a line edit through a mask model that holds the text, the caret and the
 * owner's value. While the model is active, a handled key copies the edit's text and cursor into
 * the model, lets it act and copies the result back; while it is inactive, the plain line edit
 * takes the key.
 */
#include "ihm/dialogs/CIhmCtrlMaskEdit.h"

#include <QApplication>
#include <QKeyEvent>

CIhmCtrlMaskEdit::CIhmCtrlMaskEdit(QWidget* parent) : QLineEdit(parent)
{
}

void CIhmCtrlMaskEdit::SetMask(const char* mask, const char* maximum, const char* literalTemplate,
                               const char* allowed)
{
    m_model.SetMask(mask, maximum, literalTemplate, allowed);
}

void CIhmCtrlMaskEdit::SetValue(const std::string& value)
{
    m_model.SetValue(value);
}

void CIhmCtrlMaskEdit::keyPressEvent(QKeyEvent* event)
{
    if (!m_model.IsActive()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Insert || event->key() == Qt::Key_Delete) {
        m_model.SetText(text().toStdString());
        m_model.SetSelection(static_cast<std::size_t>(cursorPosition()), static_cast<std::size_t>(cursorPosition()));
        m_model.KeyDown(event->key() == Qt::Key_Insert ? CIhmMaskEditModel::kKeyInsert
                                                       : CIhmMaskEditModel::kKeyDelete);
        setText(QString::fromStdString(m_model.Text()));
        return;
    }
    const QString typed = event->text();
    if (typed.size() != 1 || typed[0].unicode() > 0x7E) {
        // Navigation keys go to the edit; Backspace and other characters the mask refuses.
        if (typed.isEmpty())
            QLineEdit::keyPressEvent(event);
        return;
    }
    m_model.SetText(text().toStdString());
    // A selection collapses to its start: with characters 2 to 4 selected, the model gets an empty
    // selection at 2.
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    m_model.SetSelection(static_cast<std::size_t>(start), static_cast<std::size_t>(start));
    if (m_model.TypeChar(typed[0].toLatin1()) == CIhmMaskEditModel::EResult::Beep)
        QApplication::beep();
    setText(QString::fromStdString(m_model.Text()));
    // setText leaves the cursor at the end of the text, so the model's caret has to be applied
    // after it.
    setCursorPosition(static_cast<int>(m_model.Caret()));
}
