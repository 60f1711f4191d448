/*
 * Builds the clone on its master, passing the clone type id.
 */
#include "ihm/views/fbd/CIhmCloneView.h"

#include "gfx/GfxViewTypes.h"
#include "ihm/views/fbd/CIhmEditView.h"

CIhmCloneView::CIhmCloneView(CIhmEditView& master) : CIhmCloneViewBase(GfxViewType::kClone, master)
{
}
