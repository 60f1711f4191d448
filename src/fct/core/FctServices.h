#pragma once

// Where the blocks find the services of the layers above them (the document, its picture store,
// the readers of old formats, the dialogs). The layers register them at start-up; tests
// register fakes. Each registration holds a pointer that must outlive it; null unregisters.

/// The registration of one service interface. Each service's FctSetX and FctGetX name the
/// members of its slot; FctServices.cpp makes each slot once, so that every caller reaches the
/// same pointer.
template <class Service> class CFctServiceSlot
{
public:
    static void Set(Service* service);
    /// Null when none is registered.
    static Service* Get();
};

class IFctDocumentServices;
class IFctMacroServices;
class IFctOldFormatReaders;
class IFctPictureStore;

inline constexpr auto& FctSetDocumentServices = CFctServiceSlot<IFctDocumentServices>::Set;
inline constexpr auto& FctGetDocumentServices = CFctServiceSlot<IFctDocumentServices>::Get;

inline constexpr auto& FctSetPictureStore = CFctServiceSlot<IFctPictureStore>::Set;
inline constexpr auto& FctGetPictureStore = CFctServiceSlot<IFctPictureStore>::Get;

inline constexpr auto& FctSetOldFormatReaders = CFctServiceSlot<IFctOldFormatReaders>::Set;
inline constexpr auto& FctGetOldFormatReaders = CFctServiceSlot<IFctOldFormatReaders>::Get;

inline constexpr auto& FctSetMacroServices = CFctServiceSlot<IFctMacroServices>::Set;
inline constexpr auto& FctGetMacroServices = CFctServiceSlot<IFctMacroServices>::Get;

/// Marks the active document as modified through the registered services, when there are.
void FctMarkDocumentModified();
