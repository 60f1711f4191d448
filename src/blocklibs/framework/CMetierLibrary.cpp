/*
 * Gives page libraries a default face by passing measuring and drawing to the table drawer with
 * the same margin and column mode, so the measured rectangle fits the drawn table.
 */
#include "blocklibs/framework/CMetierLibrary.h"

#include "blocklibs/framework/CMetierTableDrawer.h"

namespace
{
constexpr int kFaceMargin = 1;
} // namespace

RECT CMetierPageLibrary::MeasureFace(IFctDrawSurface& surface, const std::string& face) const
{
    return CMetierTableDrawer::Measure(surface, face, kFaceMargin, false);
}

void CMetierPageLibrary::DrawFace(IFctDrawSurface& surface, const std::string& face,
                                  const RECT& rect) const
{
    CMetierTableDrawer::Draw(surface, face, rect, kFaceMargin, false);
}
