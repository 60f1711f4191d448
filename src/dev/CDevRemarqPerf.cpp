/*
 * Keeps one execution override and, when applied, leaves it to DevSetPerformanceValue to store the
 * value under its key in the model.
 */
#include "dev/CDevRemarqPerf.h"

#include "dev/CDevJ9.h"

CDevRemarqPerf::CDevRemarqPerf(EDevPerformanceKey key, s32 value)
    : CDevRemarqElem(kPerformance), m_key(key), m_value(value)
{
}

void CDevRemarqPerf::ApplyTo(CDevJ9& controller) const
{
    DevSetPerformanceValue(controller.GetModel(), m_key, m_value);
}

std::unique_ptr<CDevRemarqElem> CDevRemarqPerf::Clone() const
{
    return std::make_unique<CDevRemarqPerf>(*this);
}
