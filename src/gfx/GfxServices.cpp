/*
 * Keeps two file-wide pointers, the active document and the forcing dialogs, without owning them;
 * each is null until set, and setting replaces the former one.
 */
#include "gfx/IGfxDocument.h"
#include "gfx/IGfxForcingDialogs.h"

namespace
{

IGfxDocument* g_activeDocument = nullptr;
IGfxForcingDialogs* g_forcingDialogs = nullptr;

} // namespace

void GfxSetActiveDocument(IGfxDocument* document)
{
    g_activeDocument = document;
}

IGfxDocument* GfxGetActiveDocument()
{
    return g_activeDocument;
}

void GfxSetForcingDialogs(IGfxForcingDialogs* dialogs)
{
    g_forcingDialogs = dialogs;
}

IGfxForcingDialogs* GfxGetForcingDialogs()
{
    return g_forcingDialogs;
}
