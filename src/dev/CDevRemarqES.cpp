/*
 * Overrides the accepted types of one input or output in the controller's model record.
 */
#include "dev/CDevRemarqES.h"

#include "dev/CDevJ9.h"

#include <cstring>

CDevRemarqES::CDevRemarqES(const SConnectionEntry& entry, u8 index, bool input)
    : CDevRemarqElem(kConnection), m_entry(entry), m_index(index), m_input(input)
{
}

void CDevRemarqES::ApplyTo(CDevJ9& controller) const
{
    // An index at or above the limit is dropped without an error, before it can address the
    // model's connection arrays.
    if (m_index >= kModelMaxConnections)
    {
        return;
    }
    SModeleControleur& model = controller.GetModel();
    SConnectionEntry& target = m_input ? model.inputs[m_index] : model.outputs[m_index];
    target.typeCount = m_entry.typeCount;
    std::memcpy(target.typeNames, m_entry.typeNames, sizeof target.typeNames);
}

std::unique_ptr<CDevRemarqElem> CDevRemarqES::Clone() const
{
    return std::make_unique<CDevRemarqES>(*this);
}
