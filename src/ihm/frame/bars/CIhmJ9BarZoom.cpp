/*
 * Creates the complete set of display items once, then rebuilds the bar from subsets of it when
 * the program language changes. The zoom box and gauge fill the first and last placeholders.
 */
#include "ihm/frame/bars/CIhmJ9BarZoom.h"

#include "app/IhmMessages.h"
#include "gfx/IhmQtText.h"
#include "ihm/dialogs/CIhmCtrlJauge.h"

#include <QComboBox>

namespace
{

constexpr int kLadder = 1;
constexpr int kFbd = 2;

} // namespace

CIhmJ9BarZoom::CIhmJ9BarZoom(QWidget* parent)
    : CIhmJ9ToolBar(IhmToQString(IhmLoadString(kTitleText)), kBarId, parent), m_zoom(new QComboBox),
      m_gauge(new CIhmCtrlJauge)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(10);
    m_zoom->setFont(font);
    // SetProgramLanguage picks items by position in this table, so a new row shifts its indexes.
    m_saved = MakeItems({{kZoomBox, -1, kZoomWidth},
                         {0},
                         {32790, 0},
                         {32780, 1, 0, true},
                         {42003, 2},
                         {0},
                         {36137, 3},
                         {33113, 4},
                         {33114, 5},
                         {0},
                         {kGauge, -1, kGaugeWidth}},
                        kStrip, {m_zoom, m_gauge});
    AddItems(m_saved);
}

void CIhmJ9BarZoom::SetProgramLanguage(int language)
{
    for (QAction* action : m_saved)
    {
        // The action is detached but not deleted, so m_saved can supply it again.
        removeAction(action);
    }
    std::vector<QAction*> kept;
    if (language == kFbd)
    {
        kept.assign(m_saved.begin(), m_saved.begin() + 8);
    }
    else if (language == kLadder)
    {
        // Leaves out positions 2 and 4, commands 32790 and 42003.
        kept = {m_saved[0], m_saved[1], m_saved[3]};
        kept.insert(kept.end(), m_saved.begin() + 5, m_saved.end());
    }
    // An unknown language empties the bar but keeps the last known language here.
    m_language = language == kFbd || language == kLadder ? language : m_language;
    AddItems(kept);
    m_gauge->setVisible(language == kLadder);
}
