#include "ihm/doc/CIhmLoaderLinkTester.h"

#include "dll/CDllDC46.h"
#include "dll/DllLinkContext.h"
#include "dll/DllLoaderLock.h"

#include <mutex>

namespace
{

/// The loader's answer of a target that is not there.
constexpr int kNoAnswer = 10;

bool ProbeTarget(int target)
{
    int result = 0;
    int recoveryAllowed = 1;
    return g_DllLoader.ProbeWithRecovery(target, &result, &recoveryAllowed, true);
}

} // namespace

CIhmLoaderLinkTester::CIhmLoaderLinkTester(std::function<void()> runModule)
    : m_runModule(std::move(runModule))
{
}

std::string CIhmLoaderLinkTester::SwapPort(const std::string& port)
{
    std::lock_guard lock(DllLoaderCriticalSection());
    std::string previous(GetLienCommPort(g_LienComm));
    // A path the field cannot hold leaves no port, so that the test cannot answer for another.
    if (!SetLienCommPort(g_LienComm, port))
        SetLienCommPort(g_LienComm, "");
    return previous;
}

bool CIhmLoaderLinkTester::ProbeController()
{
    return ProbeTarget(CHARGEUR_CIBLE_CONTROLEUR);
}

bool CIhmLoaderLinkTester::ProbeModule()
{
    return ProbeTarget(CHARGEUR_CIBLE_MODULE);
}

void CIhmLoaderLinkTester::RunModuleCommand()
{
    if (m_runModule)
        m_runModule();
}

void CIhmLoaderLinkTester::ReportNoAnswer()
{
    g_DllLoader.ReportError(kNoAnswer, 0);
}
