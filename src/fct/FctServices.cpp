/*
 * Keeps one plain pointer per service, so blocks can reach the layers above without depending on
 * who provides them. Each setter replaces the earlier pointer and each getter returns the last one
 * set. Nothing here deletes a service, and a getter gives null until something is registered, so
 * callers must test the result.
 */
#include "fct/FctServices.h"

#include "fct/IFctDocumentServices.h"
#include "fct/IFctEditingDocument.h"
#include "fct/IFctParamPage.h"
#include "fct/IFctWizardDialogs.h"

namespace
{

IFctDocumentServices* s_documentServices = nullptr;
IFctPictureStore* s_pictureStore = nullptr;
IFctOldFormatReaders* s_oldFormatReaders = nullptr;
IFctMacroServices* s_macroServices = nullptr;

} // namespace

void FctSetDocumentServices(IFctDocumentServices* services)
{
    s_documentServices = services;
}

IFctDocumentServices* FctGetDocumentServices()
{
    return s_documentServices;
}

void FctSetPictureStore(IFctPictureStore* store)
{
    s_pictureStore = store;
}

IFctPictureStore* FctGetPictureStore()
{
    return s_pictureStore;
}

void FctSetOldFormatReaders(IFctOldFormatReaders* readers)
{
    s_oldFormatReaders = readers;
}

IFctOldFormatReaders* FctGetOldFormatReaders()
{
    return s_oldFormatReaders;
}

void FctSetMacroServices(IFctMacroServices* services)
{
    s_macroServices = services;
}

IFctMacroServices* FctGetMacroServices()
{
    return s_macroServices;
}

// Does nothing when no document services are registered, so block code can call it without testing
// first.
void FctMarkDocumentModified()
{
    if (s_documentServices != nullptr)
    {
        s_documentServices->MarkModified();
    }
}

namespace
{

// Registered separately from the document services above: setting or clearing one leaves the other
// as it was. FctMarkDocumentModified does not look at this pointer.
IFctEditingDocument* s_editingDocument = nullptr;
IFctParamDialog* s_paramDialog = nullptr;

} // namespace

void FctSetEditingDocument(IFctEditingDocument* document)
{
    s_editingDocument = document;
}

IFctEditingDocument* FctGetEditingDocument()
{
    return s_editingDocument;
}

void FctSetParamDialog(IFctParamDialog* dialog)
{
    s_paramDialog = dialog;
}

IFctParamDialog* FctGetParamDialog()
{
    return s_paramDialog;
}

namespace
{

// Null until registered, like the others; the dialogs object must outlive its registration.
IFctWizardDialogs* s_wizardDialogs = nullptr;

} // namespace

void FctSetWizardDialogs(IFctWizardDialogs* dialogs)
{
    s_wizardDialogs = dialogs;
}

IFctWizardDialogs* FctGetWizardDialogs()
{
    return s_wizardDialogs;
}
