/*
 * Stores an extension reference with its flag for later queries; applying it has no effect on the
 * controller.
 */
#include "dev/CDevRemarqExt.h"

CDevRemarqExt::CDevRemarqExt(std::string reference, s32 flag)
    : CDevRemarqElem(kExtension), m_reference(std::move(reference)), m_flag(flag)
{
}

void CDevRemarqExt::ApplyTo(CDevJ9&) const {}

std::unique_ptr<CDevRemarqElem> CDevRemarqExt::Clone() const
{
    return std::make_unique<CDevRemarqExt>(*this);
}
