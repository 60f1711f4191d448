/*
 * Hands the ladder program view to the shared clone-view base class.
 */
#include "ihm/views/ladder/CIhmCloneLdView.h"

#include "gfx/GfxViewTypes.h"
#include "ihm/views/ladder/CIhmLdEditView.h"

CIhmCloneLdView::CIhmCloneLdView(CIhmLdEditView& master)
    : CIhmCloneViewBase(GfxViewType::kCloneLadder, master)
{
}
