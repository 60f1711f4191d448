/*
 * Stands in for the main window with plain public fields. Notifications from the document either
 * overwrite the last known value, are appended to a list, or do nothing, while its queries are
 * answered from fields that can be set beforehand. Nothing is drawn.
 */
#pragma once

// The main frame of a project document without a display (tests, the batch compile): no
// frame, no palette, no bars; it keeps what the document told it, and the workbench settings
// it is given.

#include "ihm/doc/IDocumentHost.h"

#include <vector>

class CIhmHeadlessHost : public IDocumentHost
{
public:
    CIhmHeadlessHost();

    bool HasMainFrame() const override { return false; }
    // The pointer is only stored, never dereferenced or deleted here.
    void SetActiveProject(CIhmProjetDoc* document) override { activeProject = document; }
    void SetModeButtons(int mode) override { modeButtons = mode; }
    // Only the new mode is kept; the other two arguments are ignored.
    void OnModeChanged(int, int newMode, bool) override { indicatedMode = newMode; }
    void ShowFunctionPalette(bool show) override { paletteShown = show; }
    void RefillFunctionPalette() override {}
    void UpdateLibraryGauge(u32 maximum, u32 used) override
    {
        gaugeMaximum = maximum;
        gaugeUsed = used;
    }
    void SetZoomBarLanguage(int) override {}
    void ResetStatusAfterClose() override {}
    void SetActivityAnimation(int) override {}
    void RebuildMenusWithoutDocument() override {}
    // Commands are collected in order and not executed, so an effect expected from one does not
    // happen here.
    void PostCommand(u32 commandId) override { postedCommands.push_back(commandId); }
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
    const CDevCatalogue* GetCatalogue() const override { return catalogue; }
    const CDllGestMetier* GetExtensionLibraries() const override { return extensionLibraries; }
    u32 GetUiLanguageIndex() const override { return uiLanguageIndex; }
    // Views may be placed even though HasMainFrame answers false.
    bool MayPlaceViews() const override { return true; }
    bool IsReadBackOpen() const override { return readBackOpen; }
    std::array<u32, 6> GetDefaultColours() const override { return defaultColours; }
    std::array<std::string, 6> GetDefaultPrintTemplates() const override
    {
        return defaultTemplates;
    }

    CIhmProjetDoc* activeProject = nullptr;
    int modeButtons = 0;
    int indicatedMode = 3;
    bool paletteShown = false;
    u32 gaugeMaximum = 0;
    u32 gaugeUsed = 0;
    std::vector<u32> postedCommands;
    // The catalogue and the libraries are borrowed: they stay null until set, and whoever sets
    // them must keep them alive while the document may ask for them.
    const CDevCatalogue* catalogue = nullptr;
    const CDllGestMetier* extensionLibraries = nullptr;
    u32 uiLanguageIndex = 0;
    bool readBackOpen = false;
    // Has no initialiser of its own because the constructor fills it.
    std::array<u32, 6> defaultColours;
    std::array<std::string, 6> defaultTemplates;
};
