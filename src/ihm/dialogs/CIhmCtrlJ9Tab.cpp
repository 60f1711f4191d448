/*
 * Fills the strip from two runs of consecutive string ids and turns each change of tab into a call
 * of the handler with the command at the same index.
 */
#include "ihm/dialogs/CIhmCtrlJ9Tab.h"

#include "app/IhmMessages.h"
#include "gfx/IhmQtText.h"

namespace {

constexpr unsigned kFirstTabText = 34283;
constexpr unsigned kFirstToolTip = 34290;

} // namespace

CIhmCtrlJ9Tab::CIhmCtrlJ9Tab(QWidget* parent) : QTabBar(parent)
{
    for (unsigned i = 0; i < 6; ++i) {
        // Tab 2, for example, takes title 34285 and tooltip 34292.
        addTab(IhmToQString(IhmLoadString(kFirstTabText + i)));
        setTabToolTip(static_cast<int>(i), IhmToQString(IhmLoadString(kFirstToolTip + i)));
    }
    connect(this, &QTabBar::currentChanged, this, [this](int index) { OnTabChanged(index); });
}

void CIhmCtrlJ9Tab::OnTabChanged(int index)
{
    // Qt reports -1 when no tab is current.
    if (index < 0 || index >= 6 || !m_handler)
        return;
    m_handler(kCommands[index]);
}
