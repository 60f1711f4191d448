#include "ihm/dialogs/CIhmCtrlColorEdit.h"

#include "gfx/GfxColours.h"
#include "gfx/IhmQtText.h"

#include <QKeyEvent>

CIhmCtrlColorEdit::CIhmCtrlColorEdit(IIhmTextEditOwner& owner, QWidget* parent)
    : QLineEdit(parent), m_owner(owner), m_back(GfxSystemColours().buttonFace)
{
    Restyle();
}

void CIhmCtrlColorEdit::SetTextColor(unsigned colourRef)
{
    m_text = colourRef;
    Restyle();
}

void CIhmCtrlColorEdit::SetBackColor(unsigned colourRef)
{
    m_back = colourRef;
    Restyle();
}

void CIhmCtrlColorEdit::Restyle()
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Text, GfxColour(m_text));
    palette.setColor(QPalette::Base, GfxColour(m_back));
    setPalette(palette);
    update();
}

void CIhmCtrlColorEdit::SetTarget(std::string* target)
{
    m_target = target;
    if (target != nullptr)
        m_before = *target;
}

void CIhmCtrlColorEdit::Commit()
{
    if (m_target != nullptr)
        *m_target = IhmFromQString(text());
}

void CIhmCtrlColorEdit::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        setText(IhmToQString(m_before));
        m_ending = true;
        m_owner.EndTextEdit();
        return;
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The focus goes back to the view, which ends the edit as the focus leaves.
        if (parentWidget() != nullptr)
            parentWidget()->setFocus();
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

void CIhmCtrlColorEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (!m_ending) {
        m_ending = true;
        m_owner.EndTextEdit();
    }
}
