/*
 * Creates the pseudo-block of a macro pin type and hands it out only with its model loaded.
 */
#include "dll/CDllDC41.h"
#include "fct/templates/CFctStandardFBD.h"

#include <new>

CFctBase* FctNewMacroPinBlock(u16 type)
{
    CFctBase* block = nullptr;
    if (type == CDllDC41::kMacroInputPinType)
    {
        block = new (std::nothrow) CFctStandardFBD<CDllDC41::kMacroInputPinType>;
    }
    else if (type == CDllDC41::kMacroOutputPinType)
    {
        block = new (std::nothrow) CFctStandardFBD<CDllDC41::kMacroOutputPinType>;
    }
    // Other types and failed allocations arrive here as null.
    if (block != nullptr && block->LoadModele() == 0)
    {
        delete block;
        block = nullptr;
    }
    return block;
}
