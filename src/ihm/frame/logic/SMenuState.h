#pragma once

#include <cstdint>

/// The situation the menus are built for: the active document, the kind of the active view or
/// object, the working mode, the program language and the communication-module extension.
struct SMenuState
{
    enum class EDocument
    {
        None,       ///< no document open
        Project,    ///< an ordinary project document
        FrontPanel, ///< a remote front-panel document
        Import,     ///< an import document
    };

    EDocument document = EDocument::None;
    uint32_t objectKind = 0x10000000; ///< type id of the active view, 0x10000000 for none
    uint32_t mode = 0;                ///< 0 none, 1 monitoring, 2 simulation, 3 edition
    uint32_t language = 0;            ///< 0 none, 1 ladder, 2 FBD
    bool commExtension = false;       ///< the project's controller has the comm-module extension
};
