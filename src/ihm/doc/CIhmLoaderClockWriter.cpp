/*
 * Passes the dialog's clock writes to the loader wrapper. HasDevice must come first: it looks the
 * device up and keeps the record that both writes pass on, which is null before the first lookup.
 */
#include "ihm/doc/CIhmLoaderClockWriter.h"

#include "dll/CDllDC46.h"

CIhmLoaderClockWriter::CIhmLoaderClockWriter(int target,
                                             std::function<const SModeleControleur*()> findDevice)
    : m_target(target), m_findDevice(std::move(findDevice))
{
}

bool CIhmLoaderClockWriter::HasDevice()
{
    m_model = m_findDevice ? m_findDevice() : nullptr;
    return m_model != nullptr;
}

bool CIhmLoaderClockWriter::WriteClock(SHorlogeCible& clock)
{
    int result = 0;
    return g_DllLoader.WriteClock(m_target, &clock, &result, m_model);
}

bool CIhmLoaderClockWriter::WriteDrift(SHorlogeCible& clock)
{
    int result = 0;
    return g_DllLoader.WriteDrift(m_target, &clock, &result, m_model);
}
