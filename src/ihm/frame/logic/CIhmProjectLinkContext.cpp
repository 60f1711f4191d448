/*
 * Answers the link commands' questions about their surroundings by asking for the active project
 * anew at each call, so a project opened or closed between two calls is taken into account.
 * Without a project the mode and program queries give false and the controller is null.
 */
#include "ihm/frame/logic/CIhmProjectLinkContext.h"

#include "app/SAppSettings.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "ihm/doc/IDocumentHost.h"
#include "shared/ChargeurEntry.h"

bool CIhmProjectLinkContext::IsMonitoring() const
{
    const CIhmProjetDoc* project = Project();
    return project != nullptr && project->GetMode() == CIhmProjetDoc::kModeMonitoring;
}

bool CIhmProjectLinkContext::IsSimulating() const
{
    const CIhmProjetDoc* project = Project();
    return project != nullptr && project->GetMode() == CIhmProjetDoc::kModeSimulation;
}

bool CIhmProjectLinkContext::IsLadderProgram() const
{
    const CIhmProjetDoc* project = Project();
    // A false answer makes the link commands pick the FBD simulator.
    return project != nullptr && project->GetSimulatorTarget() == CHARGEUR_CIBLE_SIMU_LD;
}

const CDevJ9* CIhmProjectLinkContext::GetDocumentController() const
{
    const CIhmProjetDoc* project = Project();
    return project != nullptr ? project->GetController() : nullptr;
}

bool CIhmProjectLinkContext::UsesCommModule() const
{
    const CIhmProjetDoc* project = Project();
    return project != nullptr && project->UsesCommModule();
}

bool CIhmProjectLinkContext::IsModemMode() const
{
    return g_AppSettings.connectThroughModem;
}

bool CIhmProjectLinkContext::IsModemConnected() const
{
    return m_connected && m_connected();
}

bool CIhmProjectLinkContext::Dial()
{
    return m_dial && m_dial();
}

void CIhmProjectLinkContext::Wait(unsigned milliseconds)
{
    if (m_wait)
    {
        m_wait(milliseconds);
    }
}

const CDevCatalogue& CIhmProjectLinkContext::GetCatalogue() const
{
    const CIhmProjetDoc* project = Project();
    // The caller gets a reference in any case: the empty member catalogue stands in, so a search
    // there finds no model instead of meeting a null.
    const CDevCatalogue* catalogue = project != nullptr ? project->Host().GetCatalogue() : nullptr;
    return catalogue != nullptr ? *catalogue : m_noCatalogue;
}
