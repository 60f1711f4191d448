#pragma once

#include "ihm/doc/IDocumentHost.h"
#include "ihm/frame/logic/IIhmFrameProjectRegistry.h"

#include <map>

class CIhmMainFrame;

/// The main frame as the project document's host: the active project, the mode buttons, the
/// menus, the palette and gauge, the animation and the posted commands reach the frame; the
/// workbench settings are the ones the application gives.
class CIhmFrameDocumentHost : public IDocumentHost, public IIhmFrameProjectRegistry
{
public:
    explicit CIhmFrameDocumentHost(CIhmMainFrame& frame);

    void RegisterProject(CIhmProjetDoc& document, IIhmFrameProject& project) override;
    void UnregisterProject(CIhmProjetDoc& document) override;

    bool HasMainFrame() const override { return true; }
    void SetActiveProject(CIhmProjetDoc* document) override;
    /// The registered project made active last; null once it is unregistered.
    CIhmProjetDoc* GetActiveDocument() const { return m_active; }
    void SetModeButtons(int mode) override;
    void OnModeChanged(int oldMode, int newMode, bool fbd) override;
    void ShowFunctionPalette(bool show) override;
    void RefillFunctionPalette() override;
    void UpdateLibraryGauge(u32 maximum, u32 used) override;
    void SetZoomBarLanguage(int language) override;
    void ResetStatusAfterClose() override;
    void SetActivityAnimation(int state) override;
    void RebuildMenusWithoutDocument() override;
    /// Queued: the command runs once the caller has returned to the event loop.
    void PostCommand(u32 commandId) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    const CDevCatalogue* GetCatalogue() const override { return catalogue; }
    const CDllGestMetier* GetExtensionLibraries() const override { return extensionLibraries; }
    u32 GetUiLanguageIndex() const override { return uiLanguageIndex; }
    bool MayPlaceViews() const override { return mayPlaceViews; }
    bool IsReadBackOpen() const override { return readBackOpen; }
    std::array<u32, 6> GetDefaultColours() const override { return defaultColours; }
    std::array<std::string, 6> GetDefaultPrintTemplates() const override
    {
        return defaultTemplates;
    }

    // The workbench settings, as the application loaded them.
    const CDevCatalogue* catalogue = nullptr;
    const CDllGestMetier* extensionLibraries = nullptr;
    u32 uiLanguageIndex = 0;
    bool mayPlaceViews = true;
    bool readBackOpen = false;
    std::array<u32, 6> defaultColours{};
    std::array<std::string, 6> defaultTemplates;

private:
    CIhmMainFrame& m_frame;
    std::map<CIhmProjetDoc*, IIhmFrameProject*> m_projects;
    CIhmProjetDoc* m_active = nullptr;
};
