/*
 * Edits one text in place and tells its owner once when the edit is over. SetTarget remembers the
 * text before editing, keys and focus loss lead to EndTextEdit, and Commit copies the editor's
 * text into the target. The flag m_ending is set before each call to the owner, because closing
 * the editor can take its focus away and would otherwise end the edit a second time.
 */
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

// The pointer is kept, so the string must outlive the editor or the last Commit. The editor's own
// text is not set here.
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

// Where bits conflict, centred wins over right-aligned and upper over lower case: 0x2003 gives
// centred text, digits only.
void CIhmCtrlColorEdit::ApplyStyle(unsigned style)
{
    constexpr unsigned kCentre = 0x1;
    constexpr unsigned kRight = 0x2;
    constexpr unsigned kUpper = 0x8;
    constexpr unsigned kLower = 0x10;
    constexpr unsigned kPassword = 0x20;
    constexpr unsigned kReadOnly = 0x800;
    constexpr unsigned kDigits = 0x2000;
    const Qt::Alignment horizontal = (style & kCentre) != 0  ? Qt::AlignHCenter
                                     : (style & kRight) != 0 ? Qt::AlignRight
                                                             : Qt::AlignLeft;
    setAlignment(horizontal | Qt::AlignVCenter);
    setEchoMode((style & kPassword) != 0 ? QLineEdit::Password : QLineEdit::Normal);
    setReadOnly((style & kReadOnly) != 0);
    m_case = (style & kUpper) != 0 ? 1 : (style & kLower) != 0 ? 2 : 0;
    m_digitsOnly = (style & kDigits) != 0;
}

// QWidget handles Tab in event() to move the focus, before keyPressEvent would see it, so both Tab
// keys are diverted here.
bool CIhmCtrlColorEdit::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
    {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        {
            keyPressEvent(key);
            return true;
        }
    }
    return QLineEdit::event(event);
}

void CIhmCtrlColorEdit::keyPressEvent(QKeyEvent* event)
{
    switch (event->key())
    {
    case Qt::Key_Escape:
        // The old text is put back before the owner is told, so a Commit made from EndTextEdit
        // writes the unchanged text.
        setText(IhmToQString(m_before));
        if (!m_ending)
        {
            m_ending = true;
            m_owner.EndTextEdit();
        }
        return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The edit ends as when the focus goes back to the view.
        if (!m_ending)
        {
            m_ending = true;
            m_owner.EndTextEdit();
        }
        return;
    default:
        break;
    }
    const QString typed = event->text();
    // Control characters and keys without text fall through to the base class, which keeps cursor
    // movement and deletion working.
    if (typed.size() == 1 && typed.front().isPrint())
    {
        if (m_digitsOnly && !typed.front().isDigit())
            return;
        if (m_case != 0)
        {
            // insert replaces the selection, as normal typing does.
            insert(m_case == 1 ? typed.toUpper() : typed.toLower());
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void CIhmCtrlColorEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (!m_ending)
    {
        m_ending = true;
        m_owner.EndTextEdit();
    }
}
