/*
 * Waits for a loader transfer and collects its result, silencing the loader's error reports if
 * asked.
 */
#include "ihm/frame/logic/IhmLoaderTransfer.h"

#include "ihm/frame/logic/IIhmTransferProgress.h"
#include "shared/ChargeurEntry.h"

#include <optional>

namespace
{

/// A transfer is given that long before its progress box shows.
constexpr int kProgressDelayMs = 100;

} // namespace

CIhmQuietLoader::CIhmQuietLoader() : m_saved(g_DllLoader.GetReportErrors())
{
    g_DllLoader.SetReportErrors(false);
}

CIhmQuietLoader::~CIhmQuietLoader()
{
    // Restores the saved setting rather than true, so nested objects leave reports off until the
    // outermost one ends.
    g_DllLoader.SetReportErrors(m_saved);
}

bool IhmFinishLoaderTransfer(IIhmTransferProgress& progress, CDllDC46::Job job, unsigned textId,
                             bool quietResult)
{
    if (!g_DllLoader.WaitForJob(job, kProgressDelayMs))
    {
        progress.WaitForTransfer(textId, [job](int timeoutMs)
                                 { return g_DllLoader.WaitForJob(job, timeoutMs); });
    }
    int result = 0;
    // Declared outside the if so that the silence lasts through FinishJob below; the wait above is
    // not covered by it.
    std::optional<CIhmQuietLoader> quiet;
    if (quietResult)
    {
        quiet.emplace();
    }
    // The result is compared only if FinishJob succeeds.
    return g_DllLoader.FinishJob(job, &result) && result == CHARGEUR_OK;
}
