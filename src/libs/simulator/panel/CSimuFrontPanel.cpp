/*
 * Builds the panel by giving the menu and the screen one shared context.
 */
#include "libs/simulator/panel/CSimuFrontPanel.h"

CSimuFrontPanel::CSimuFrontPanel(SInterfVariables& vars, bool ladder, int language)
    : m_context(vars, ladder, PanelLanguage(language)), m_menu(m_context,
                                                               [this]
                                                               {
                                                                   // Tested at each call, so a later SetMemoryClear
                                                                   // takes effect; calling an empty std::function would
                                                                   // throw.
                                                                   if (m_clear)
                                                                       m_clear();
                                                               }),
      m_screen(m_context)
{
}
