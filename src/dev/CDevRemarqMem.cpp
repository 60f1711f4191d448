/*
 * Keeps one memory override and, when applied, hands its key, value and element size to
 * DevSetMemoryValue together with the controller's model record.
 */
#include "dev/CDevRemarqMem.h"

#include "dev/CDevJ9.h"

CDevRemarqMem::CDevRemarqMem(EDevMemoryKey key, s32 value, s32 elementSize)
    : CDevRemarqElem(kMemory), m_key(key), m_elementSize(elementSize), m_value(value)
{
}

void CDevRemarqMem::ApplyTo(CDevJ9& controller) const
{
    DevSetMemoryValue(controller.GetModel(), m_key, m_value, m_elementSize);
}

std::unique_ptr<CDevRemarqElem> CDevRemarqMem::Clone() const
{
    return std::make_unique<CDevRemarqMem>(*this);
}
