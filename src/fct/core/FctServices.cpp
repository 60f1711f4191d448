/*
 * Keeps one unowned pointer per service interface and hands it to whoever asks. The template
 * bodies stand here and not in the header, so the pointers live in this translation unit alone and
 * a slot works only for the interfaces instantiated below.
 */
#include "fct/core/FctServices.h"

#include "fct/core/IFctBlockGraphics.h"
#include "fct/core/IFctDocumentServices.h"
#include "fct/core/IFctEditingDocument.h"
#include "fct/core/IFctParamPage.h"
#include "fct/wizard/IFctWizardDialogs.h"
#include "fct/old/IFctPinGraphics.h"
#include "fct/templates/FctPageRequest.h"
#include "fct/templates/IFctActiveProject.h"
#include "fct/templates/IFctLadderProject.h"
#include "fct/templates/IFctTypeGraphics.h"

namespace
{

// Static storage makes each pointer null before any code runs, so Get answers null until the first
// Set.
template <class Service> Service* s_registered = nullptr;

} // namespace

template <class Service> void CFctServiceSlot<Service>::Set(Service* service)
{
    s_registered<Service> = service;
}

template <class Service> Service* CFctServiceSlot<Service>::Get()
{
    return s_registered<Service>;
}

// An interface missing from this list has no compiled Set or Get, and using its slot fails at link
// time.
template class CFctServiceSlot<IFctActiveProject>;
template class CFctServiceSlot<IFctBlockGraphics>;
template class CFctServiceSlot<IFctDocumentServices>;
template class CFctServiceSlot<IFctEditingDocument>;
template class CFctServiceSlot<IFctLadderProject>;
template class CFctServiceSlot<IFctMacroServices>;
template class CFctServiceSlot<IFctOldFormatReaders>;
template class CFctServiceSlot<IFctParamDialog>;
template class CFctServiceSlot<IFctParamDialogs>;
template class CFctServiceSlot<IFctPictureStore>;
template class CFctServiceSlot<IFctPinGraphics>;
template class CFctServiceSlot<IFctTypeGraphics>;
template class CFctServiceSlot<IFctWizardDialogs>;

void FctMarkDocumentModified()
{
    if (FctGetDocumentServices() != nullptr)
    {
        FctGetDocumentServices()->MarkModified();
    }
}
