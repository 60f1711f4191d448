#pragma once

// What the remote front panel's commands ask of the workbench around them: the application's
// opening of the front-panel document and closing of the project, the main window's keys,
// menus and activity animation, and the catalogue the connected controller is found in.

#include <cstdint>

class CDevCatalogue;
class CIhmProjetDoc;

class IIhmRemotePanelHost
{
public:
    virtual ~IIhmRemotePanelHost() = default;

    /// The open project closed (the user may keep it), then the remote front panel's document
    /// made and active; null when a project stays open or it cannot be made.
    virtual CIhmProjetDoc* OpenFrontPanelDocument() = 0;
    /// The active document; null when none.
    virtual CIhmProjetDoc* GetActiveDocument() = 0;
    /// The application closes the project; the menus' keys come back with it.
    virtual void CloseProject() = 0;
    /// The keyboard sends the commands of that accelerator table.
    virtual void LoadAccelerators(uint32_t table) = 0;
    /// The bars' states and the menu bar built again for the active document.
    virtual void RefreshMenus() = 0;
    /// The activity animation shows that state (43 still).
    virtual void SetActivityAnimation(int state) = 0;
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
    virtual const CDevCatalogue& GetCatalogue() const = 0;
};
