#include "dll/CDllModelRegistry.h"

#include "dll/CDllDC41.h"

namespace
{

/// Switches the wrapper's reports off for one call and restores what they were.
class SilentReports
{
public:
    explicit SilentReports(CDllDC41& library)
        : m_library(library), m_previous(library.GetReportErrors())
    {
        m_library.SetReportErrors(false);
    }
    ~SilentReports() { m_library.SetReportErrors(m_previous); }
    SilentReports(const SilentReports&) = delete;
    SilentReports& operator=(const SilentReports&) = delete;

private:
    CDllDC41& m_library;
    bool m_previous;
};

} // namespace

bool CDllModelRegistry::GetControllerModel(u8 key, SModeleControleur& model)
{
    SilentReports silent(m_library);
    return m_library.GetControllerModel(key, &model);
}

bool CDllModelRegistry::AddControllerModel(u8 key, const SModeleControleur& model)
{
    return m_library.AddControllerModel(key, &model);
}

bool CDllModelRegistry::RemoveControllerModel(u8 key)
{
    SilentReports silent(m_library);
    return m_library.RemoveControllerModel(key);
}

bool CDllModelRegistry::AddExtensionModel(u8 key, const SModeleExtension& model)
{
    return m_library.AddExtensionModel(key, &model);
}

bool CDllModelRegistry::AddPerformanceTable(u8 key, const SModelePerf& table)
{
    return m_library.AddPerformanceTable(key, &table);
}
