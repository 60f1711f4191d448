/*
 * Turns a set of state pictures into a shaped button: it loads or composes them, cuts the visible
 * region out of the normal one, and paints and hit-tests against that region. A creation call
 * comes first, as it stores the key colour that BuildShape and a later SetCaption use. Mouse
 * moves, releases and leaving end in SetHover, which repaints on a change and tells the owner bar,
 * if one is set. CurrentState works out the look at painting time.
 */
#include "ihm/dialogs/CIhmN7Button.h"

#include "ihm/dialogs/IIhmN7ButtonOwner.h"
#include "ihm/dialogs/IhmBarPictures.h"

#include "gfx/IhmQtText.h"

#include <QBitmap>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace
{

/// The pill of a plain caption button: left end, middle, right end.
constexpr u32 kPillLeft = 851;
constexpr u32 kPillMiddle = 852;
constexpr u32 kPillRight = 853;

} // namespace

// The order of the tests is the priority: a disabled button that is checked and hovered gives
// kDisabled, an enabled one that is checked and hovered gives kPressed.
CIhmN7Button::EState CIhmN7Button::ChooseState(bool enabled, bool pressedOrChecked, bool hover)
{
    if (!enabled)
    {
        return kDisabled;
    }
    if (pressedOrChecked)
    {
        return kPressed;
    }
    return hover ? kHover : kNormal;
}

CIhmN7Button::CIhmN7Button(QWidget* parent) : QAbstractButton(parent)
{
    // Without tracking, move events arrive only while a mouse button is held, and hovering would
    // go unnoticed.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoSystemBackground);
}

void CIhmN7Button::SetMarker(bool on)
{
    if (m_markerOn != on)
    {
        m_markerOn = on;
        update();
    }
}

bool CIhmN7Button::CreateWithPictures(int x, int y, QRgb keyColour, u32 commandId, u32 normal,
                                      u32 pressed, u32 hover, u32 disabled)
{
    if (normal == 0 || parentWidget() == nullptr)
    {
        return false;
    }
    // Number 0 stands for no picture and gives a null image, which CreateWithImages replaces by
    // the normal picture and, for the marker, paintEvent passes over. The marker's number must be
    // set before this call.
    const auto load = [](u32 number) { return number != 0 ? IhmLoadBarPicture(number) : QImage(); };
    return CreateWithImages(x, y, keyColour, commandId, load(normal), load(pressed), load(hover),
                            load(disabled), load(m_markerNumber));
}

bool CIhmN7Button::CreateWithImages(int x, int y, QRgb keyColour, u32 commandId,
                                    const QImage& normal, const QImage& pressed,
                                    const QImage& hover, const QImage& disabled,
                                    const QImage& marker)
{
    if (normal.isNull() || parentWidget() == nullptr)
    {
        return false;
    }
    m_key = keyColour;
    m_commandId = commandId;
    // RGB32 has no transparency, so a pixel can be compared with the opaque key colour in
    // BuildShape.
    m_pictures[kNormal] = normal.convertToFormat(QImage::Format_RGB32);
    const QImage* others[] = {&pressed, &hover, &disabled};
    for (int state = kPressed; state <= kDisabled; ++state)
    {
        // The array starts at the pressed picture, one behind the enum: kDisabled (3) reads
        // others[2].
        const QImage& own = *others[state - 1];
        m_pictures[state] = own.isNull() ? m_pictures[kNormal] : own;
    }
    m_marker = marker;
    m_hasTooltip = true;
    move(x, y);
    BuildShape();
    return true;
}

bool CIhmN7Button::CreateWithCaption(int x, int y, QRgb keyColour, u32 commandId,
                                     const QString& caption, QColor captionColour)
{
    if (parentWidget() == nullptr)
    {
        return false;
    }
    m_key = keyColour;
    m_commandId = commandId;
    m_caption = caption;
    m_captionColours.fill(captionColour);
    const QImage left = IhmLoadBarPicture(kPillLeft);
    const QImage middle = IhmLoadBarPicture(kPillMiddle);
    const QImage right = IhmLoadBarPicture(kPillRight);
    for (QImage& picture : m_pictures)
    {
        picture = IhmComposeCaptionPicture(caption, captionColour, QColor(keyColour), left, middle,
                                           right, IhmBarFont());
    }
    move(x, y);
    BuildShape();
    return true;
}

void CIhmN7Button::SetCaption(const SPictureSet& set, const QString& caption)
{
    // m_hasSet lets the first call through even when the set and the caption equal the values
    // already stored.
    if ((m_hasSet && set == m_set && caption == m_caption) || parentWidget() == nullptr)
    {
        return;
    }
    m_set = set;
    m_hasSet = true;
    m_caption = caption;
    for (int state = kNormal; state <= kDisabled; ++state)
    {
        // Each state takes three numbers in a row: kHover (2) starts at index 6 and uses 6, 7 and
        // 8.
        const u32* numbers = &set[3 * state];
        m_pictures[state] = IhmComposeCaptionPicture(
            caption, m_captionColours[state], QColor(m_key), IhmLoadBarPicture(numbers[0]),
            IhmLoadBarPicture(numbers[1]), IhmLoadBarPicture(numbers[2]), IhmBarFont());
    }
    // A new caption may change the width of the pictures, so shape and size are renewed before the
    // owner is asked to lay out again.
    BuildShape();
    if (m_owner != nullptr)
    {
        m_owner->LayoutItems();
    }
}

// The text goes into the stored pictures, so it stays through repaints, and a second call draws on
// top of the first. m_caption, the shape and the size stay as they are.
void CIhmN7Button::DrawCaption(const QString& caption, const std::array<QColor, 4>& colours)
{
    for (int state = kNormal; state <= kDisabled; ++state)
    {
        QImage& picture = m_pictures[state];
        if (picture.isNull())
        {
            continue;
        }
        // Each state gets its own copy, so that a picture shared with the normal state is not
        // drawn on twice.
        picture.detach();
        QPainter painter(&picture);
        painter.setClipRegion(m_shape);
        painter.setFont(IhmBarFont());
        painter.setPen(colours[state]);
        painter.drawText(picture.rect(), Qt::AlignCenter | Qt::TextSingleLine, caption);
    }
    update();
}

CIhmN7Button::EState CIhmN7Button::CurrentState() const
{
    return ChooseState(isEnabled(), isDown() || isChecked(), m_hover);
}

void CIhmN7Button::BuildShape()
{
    const QImage& normal = m_pictures[kNormal];
    // A null picture has no width either; the button then shrinks to nothing and cannot be hit.
    if (normal.width() == 0 || normal.height() == 0)
    {
        m_shape = QRegion();
        resize(0, 0);
        return;
    }
    // Pixels of the key colour come out white in this mask, and QBitmap::fromImage turns white
    // into unset bits, so the region holds the other pixels.
    const QImage kept = normal.createMaskFromColor(QColor(m_key).rgb(), Qt::MaskInColor);
    m_shape = QRegion(QBitmap::fromImage(kept));
    resize(normal.size());
    setMask(m_shape);
}

bool CIhmN7Button::hitButton(const QPoint& pos) const
{
    return m_exactHit ? m_shape.contains(pos) : m_shape.boundingRect().contains(pos);
}

void CIhmN7Button::paintEvent(QPaintEvent*)
{
    EState state = CurrentState();
    const QImage* picture = &m_pictures[state];
    // The marker stands in for the normal look only: hovering, pressing or disabling the button
    // hides it for that time.
    if (state == kNormal && m_markerOn && !m_marker.isNull())
    {
        picture = &m_marker;
    }
    if (picture->isNull())
    {
        return;
    }
    QPainter painter(this);
    painter.setClipRegion(m_shape);
    painter.drawImage(0, 0, *picture);
}

void CIhmN7Button::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
    {
        HoverTest(event->position().toPoint());
    }
    // With the button held, the base class takes the pressed look away once the point leaves
    // the shape (hitButton), so a release there clicks nothing.
    QAbstractButton::mouseMoveEvent(event);
}

void CIhmN7Button::mouseReleaseEvent(QMouseEvent* event)
{
    // Hovering is not tested while the left button is held, so it is brought up to date here for
    // the point of release.
    QAbstractButton::mouseReleaseEvent(event);
    HoverTest(event->position().toPoint());
}

void CIhmN7Button::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void CIhmN7Button::leaveEvent(QEvent* event)
{
    SetHover(false);
    QAbstractButton::leaveEvent(event);
}

void CIhmN7Button::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange && !isEnabled())
    {
        // Cleared directly and not through SetHover, so the owner bar gets no call. Once enabled
        // again, the button is not hovered until the next mouse move.
        m_hover = false;
    }
    QAbstractButton::changeEvent(event);
}

bool CIhmN7Button::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip)
    {
        // A caption button has no tooltip; a picture button's text is the owner bar's.
        const auto* help = static_cast<QHelpEvent*>(event);
        const std::string text = m_owner != nullptr && m_hasTooltip
                                     ? m_owner->GetButtonTooltip(m_commandId)
                                     : std::string();
        if (text.empty())
        {
            QToolTip::hideText();
            // An ignored tooltip event is offered to the parent widget next, although true is
            // returned.
            event->ignore();
        }
        else
        {
            QToolTip::showText(help->globalPos(), IhmToQString(text), this);
        }
        return true;
    }
    return QAbstractButton::event(event);
}

void CIhmN7Button::HoverTest(const QPoint& pos)
{
    SetHover(hitButton(pos));
}

void CIhmN7Button::SetHover(bool hover)
{
    if (hover)
    {
        if (!m_hover)
        {
            m_hover = true;
            update();
        }
        // Runs on each move inside the shape, not only on entering it, whereas the repaint above
        // happens once.
        if (m_owner != nullptr)
        {
            m_owner->ShowButtonPrompt(m_commandId);
        }
        return;
    }
    if (m_hover)
    {
        m_hover = false;
        update();
    }
    if (m_owner != nullptr)
    {
        m_owner->RestartFlyByCheck();
    }
}
