/*
 * Passes the calls of the panel's run interface on to whoever holds the answer: mode, state and
 * ladder-run calls go to the project document, start, key and hold calls to the document's monitor
 * thread, and the report flags to the two global DLL wrappers. Nothing is cached here, so two
 * calls in a row may give different answers.
 */
#include "ihm/views/panel/CIhmDocFrontPanelRun.h"

#include "dll/CDllDC43.h"
#include "dll/CDllDC46.h"
#include "ihm/doc/CIhmProjetDoc.h"

int CIhmDocFrontPanelRun::GetMode() const
{
    return m_document.GetMode();
}

int CIhmDocFrontPanelRun::GetSimulationState() const
{
    return m_document.GetSimulationState();
}

bool CIhmDocFrontPanelRun::IsFrontPanelDocument() const
{
    return m_document.IsFrontPanelDocument();
}

bool CIhmDocFrontPanelRun::IsLadderPanelActive() const
{
    return m_document.IsLadderPanelActive();
}

bool CIhmDocFrontPanelRun::HasRunStarted() const
{
    return m_document.GetMonitorThread().HasStarted();
}

bool CIhmDocFrontPanelRun::GetKeyFlag() const
{
    return m_document.GetMonitorThread().GetKeyFlag();
}

bool CIhmDocFrontPanelRun::SendKey(u8* record)
{
    return m_document.GetMonitorThread().SendKey(record);
}

void CIhmDocFrontPanelRun::GetReportFlags(bool& loader, bool& monitor) const
{
    // These flags belong to the global wrappers, not to this document, so code that turns them off
    // must read them first and put them back afterwards.
    loader = g_DllLoader.GetReportErrors();
    monitor = g_DllMonitor.GetReportErrors();
}

void CIhmDocFrontPanelRun::SetReportFlags(bool loader, bool monitor)
{
    g_DllLoader.SetReportErrors(loader);
    g_DllMonitor.SetReportErrors(monitor);
}

void CIhmDocFrontPanelRun::SetHold(bool hold)
{
    m_document.GetMonitorThread().SetHold(hold);
}

void CIhmDocFrontPanelRun::RefreshLiveValues()
{
    m_document.RefreshLiveValues();
}

bool CIhmDocFrontPanelRun::StartLadderPanelRun()
{
    return m_document.StartLadderPanelRun();
}

bool CIhmDocFrontPanelRun::StopLadderPanelRun()
{
    return m_document.StopLadderPanelRun();
}
