#include "fct/FctServices.h"

#include "fct/IFctDocumentServices.h"

namespace
{

IFctDocumentServices* s_documentServices = nullptr;
IFctPictureStore* s_pictureStore = nullptr;
IFctOldFormatReaders* s_oldFormatReaders = nullptr;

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

void FctMarkDocumentModified()
{
    if (s_documentServices != nullptr)
    {
        s_documentServices->MarkModified();
    }
}
