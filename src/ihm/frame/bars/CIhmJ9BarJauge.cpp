/*
 * Joins a disabled slider used as a slot gauge, a row of command buttons and a timed picture
 * animation in one tool bar. SetGauge sets the range and then passes the used count through
 * AddUsed, which keeps the count within the range. ShowAnimation adds or removes the last two
 * items and runs the timer, whose ticks step ShowFrame through the strip.
 */
#include "ihm/frame/bars/CIhmJ9BarJauge.h"

#include "app/IhmMessages.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/IhmBarPictures.h"

#include <QLabel>
#include <QSlider>

#include <algorithm>

namespace
{

constexpr int kLadder = 1;
constexpr int kFrameSize = 16;
constexpr int kFramePeriodMs = 125;
/// The animation's separator and placeholder items.
constexpr std::size_t kAnimationSeparator = 13;
// Positions in the table passed to MakeItems below; they must move with it when a row is added or
// removed.
constexpr std::size_t kAnimationItem = 14;

} // namespace

CIhmJ9BarJauge::CIhmJ9BarJauge(QWidget* parent)
    : CIhmJ9ToolBar(IhmToQString(IhmLoadString(kTitleText)), kBarId, parent),
      m_slider(new QSlider(Qt::Horizontal)), m_animation(new QLabel),
      m_frames(IhmLoadBarPicture(kAnimationClip))
{
    m_slider->setEnabled(false);
    m_slider->setTickPosition(QSlider::TicksBelow);
    m_animation->setAlignment(Qt::AlignCenter);
    m_items = MakeItems({{kSlotGauge, -1, 1},
                         {0},
                         {32843, 0},
                         {32842, 1},
                         {32928, 2},
                         {32837, 3},
                         {32926, 4},
                         {33122, 5},
                         {32927, 6},
                         {0},
                         {32811, 7},
                         {32812, 8},
                         {32813, 9},
                         {0},
                         {kAnimation, -1, kAnimationWidth}},
                        kStrip, {m_slider, m_animation});
    AddItems(m_items);
    ShowFrame(0);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { ShowFrame(m_frame + 1); });
}

int CIhmJ9BarJauge::GetGaugeWidth() const
{
    // 10 slots give 50 pixels; 100 slots are cut to 64 and give 320.
    return std::min(m_maximum, kMostSlotsShown) * kPixelsPerSlot;
}

bool CIhmJ9BarJauge::SetGauge(int total, int used, int programLanguage)
{
    const bool sameTotal = m_gaugeSet && total == m_maximum;
    if (sameTotal && used == m_used)
    {
        return false;
    }
    if (!sameTotal)
    {
        m_gaugeSet = true;
        m_gaugeHidden = programLanguage == kLadder;
        // A ladder program replaces the total with 10, so the next call compares its total with 10
        // and not with the one passed here.
        m_maximum = m_gaugeHidden ? kLadderSlots : total;
        if (m_gaugeHidden)
        {
            used = 0;
        }
        m_slider->setRange(0, m_maximum);
        m_slider->setTickInterval(1);
    }
    // AddUsed adds to the current count, so the count restarts from zero to make `used` an
    // absolute value.
    m_used = 0;
    AddUsed(used);
    QWidget* holder = m_slider;
    holder->setFixedWidth(m_gaugeHidden ? 1 : GetGaugeWidth());
    m_slider->setVisible(!m_gaugeHidden);
    return true;
}

void CIhmJ9BarJauge::AddUsed(int count)
{
    // With 60 of 64 in use, adding 4 reaches 64 while adding 5 changes nothing.
    if (count >= 0 && m_used + count <= m_maximum)
    {
        m_used += count;
        m_slider->setValue(m_used);
        m_slider->update();
    }
}

bool CIhmJ9BarJauge::IsAnimationShown() const
{
    return actions().contains(m_items[kAnimationItem]);
}

void CIhmJ9BarJauge::ShowAnimation(int state)
{
    if (state != 1)
    {
        // removeAction only detaches the action; m_items still holds it for the next showing.
        removeAction(m_items[kAnimationItem]);
        removeAction(m_items[kAnimationSeparator]);
        m_timer.stop();
        ShowFrame(0);
        return;
    }
    if (!IsAnimationShown())
    {
        AddItems({m_items[kAnimationSeparator], m_items[kAnimationItem]});
    }
    m_timer.start(kFramePeriodMs);
}

void CIhmJ9BarJauge::ShowFrame(int frame)
{
    // A strip 128 pixels wide has 8 frames, so frame 8 wraps to 0. The minimum of 1 keeps the
    // modulo valid when the picture is missing and its width is 0.
    const int frames = std::max(1, m_frames.width() / kFrameSize);
    m_frame = frame % frames;
    if (!m_frames.isNull())
    {
        m_animation->setPixmap(
            QPixmap::fromImage(m_frames.copy(m_frame * kFrameSize, 0, kFrameSize, kFrameSize)));
    }
}
