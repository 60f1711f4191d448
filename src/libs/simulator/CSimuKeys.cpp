/*
 * Takes in the held keys once per pending tick, raising an event when the combination changes and
 * again while it stays held.
 */
#include "libs/simulator/CSimuKeys.h"

void CSimuKeys::Scan(SInterfVariables& vars)
{
    if (!m_newTick)
        return;
    m_newTick = false;
    ++vars.Nbre_Appels_RUN_SIMU;
    vars.IS147_Touche = vars.IS147_ToucheSim;
    if (vars.IS147_Touche != vars.Combi_touche)
    {
        vars.Auto_repeat = vars.Nbre_Appels_RUN_SIMU;
        vars.Combi_touche = vars.IS147_Touche;
        vars.Touches = vars.Combi_touche;
    }
    else if (static_cast<uint16_t>(vars.Nbre_Appels_RUN_SIMU - vars.Auto_repeat) >= kRepeatDelay)
    {
        // The difference is taken modulo 65536, so a press at count 65533 repeats from count 3 on.
        vars.Touches = vars.Combi_touche;
    }
}
