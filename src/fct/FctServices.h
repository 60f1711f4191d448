#pragma once

// Where the blocks find the services of the layers above them (the document, its picture store,
// the readers of old formats). The layers register them at start-up; tests register fakes.
// Each registration holds a pointer that must outlive it; null unregisters.

class IFctDocumentServices;
class IFctMacroServices;
class IFctOldFormatReaders;
class IFctPictureStore;

void FctSetDocumentServices(IFctDocumentServices* services);
IFctDocumentServices* FctGetDocumentServices();

void FctSetPictureStore(IFctPictureStore* store);
IFctPictureStore* FctGetPictureStore();

void FctSetOldFormatReaders(IFctOldFormatReaders* readers);
IFctOldFormatReaders* FctGetOldFormatReaders();

void FctSetMacroServices(IFctMacroServices* services);
IFctMacroServices* FctGetMacroServices();

/// Marks the active document as modified through the registered services, when there are.
void FctMarkDocumentModified();
