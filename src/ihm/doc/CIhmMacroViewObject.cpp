/*
 * Marks the view record as a macro view with its control id.
 */
#include "ihm/doc/CIhmMacroViewObject.h"

#include "gfx/GfxViewTypes.h"

CIhmMacroViewObject::CIhmMacroViewObject(u32 controlId)
    : CIhmViewObject(GfxViewType::kMacro), m_controlId(controlId)
{
}
