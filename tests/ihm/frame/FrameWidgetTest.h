/*
 * Stands in for the three interfaces the main frame works with, so that a test can drive a frame
 * and then read what it asked for. The fakes write incoming calls to public fields. A few fields
 * go the other way: the test sets them to decide what the caller gets back, such as barStep,
 * selection and own. The fixture holds the application and the temporary folder for one test; a
 * frame kept in a local of the test body is destroyed before both.
 */
#pragma once

// The main window's widget tests: an offscreen application with the program's French texts,
// a frame whose bar layout lives in a temporary profile, recording fakes of the bars, the
// active view and the application, and the screenshots kept in the build's folder.

#include "ihm/frame/CIhmMainFrame.h"
#include "ihm/frame/IIhmFrameBars.h"
#include "ihm/frame/logic/IIhmFrameApplication.h"
#include "ihm/frame/logic/IIhmFrameView.h"

#include "FakeFrameProject.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

// The vectors of modes and states keep each call in order and the counters the number of calls;
// the other recorded fields hold just the last value, so a repeated call does not show in them.
class CRecordingBars : public IIhmFrameBars
{
public:
    void SetModeButtonImages(const std::array<int, 3>& images) override
    {
        modeImages.push_back(images);
    }
    void ShowActivityAnimation(bool shown) override { animationShown = shown; }
    void PlayActivityAnimation(int state) override { animationStates.push_back(state); }
    void SetSlotGauge(uint32_t total, uint32_t used) override
    {
        gaugeTotal = total;
        gaugeUsed = used;
    }
    void SetSimulationBarState(int mode, int language) override
    {
        simulationStates.push_back({mode, language});
    }
    void SetZoomBarLanguage(int language) override { zoomLanguage = language; }
    void RefillFunctionPalette() override { ++paletteRefills; }
    void RefillLibraryPalette() override { ++libraryRefills; }
    void UpdateCommandStates() override { ++stateUpdates; }
    void SetDrawingBarLanguage(int language) override { drawingLanguage = language; }
    void GetSimulationBarValues(uint16_t& step, uint16_t& period) const override
    {
        step = barStep;
        period = barPeriod;
    }
    // Finds no entry whatever the text: the index is -1, and changed is written as well so that
    // the caller's variable is defined.
    int SelectZoomEntry(const std::string&, bool& changed) override
    {
        changed = false;
        return -1;
    }
    void FillZoomBox(const std::vector<std::string>& texts, int selected) override
    {
        zoomTexts = texts;
        zoomSelected = selected;
    }
    IIhmBarHost* GetBarHost() override { return nullptr; }

    std::vector<std::array<int, 3>> modeImages;
    // Starts at true so that a test can tell a call with false from no call at all.
    bool animationShown = true;
    std::vector<int> animationStates;
    uint32_t gaugeTotal = 0;
    uint32_t gaugeUsed = 0;
    std::vector<std::array<int, 2>> simulationStates;
    int zoomLanguage = 0;
    std::vector<std::string> zoomTexts;
    int zoomSelected = -1;
    int paletteRefills = 0;
    int libraryRefills = 0;
    int stateUpdates = 0;
    int drawingLanguage = 0;
    uint16_t barStep = 0;
    uint16_t barPeriod = 0;
};

/// A view that takes the commands it is given as its own and records them.
class CFakeFrameView : public IIhmFrameView
{
public:
    // The names in the brackets are the parameters, which hide the members of the same name.
    // Without a list the view owns nothing and declines each command.
    explicit CFakeFrameView(uint32_t type, std::vector<uint32_t> own = {})
        : type(type), own(std::move(own))
    {
    }
    uint32_t GetViewType() const override { return type; }
    bool HasSelection() const override { return selection; }
    bool CanPaste() const override { return paste; }
    void ShowFoundObject(const SFindHit& hit) override { found.push_back(hit.id); }
    void ForgetFoundObject() override { ++forgotten; }
    // With own = {5}, command 5 is recorded and answered with true; command 6 gets false and
    // leaves handled as it was.
    bool OnCommand(uint32_t commandId) override
    {
        if (!Owns(commandId))
            return false;
        handled.push_back(commandId);
        return true;
    }
    std::optional<SCommandUi> OnUpdateCommand(uint32_t commandId, const SFrameSituation&) override
    {
        if (!Owns(commandId))
            return std::nullopt;
        return SCommandUi{};
    }
    bool Owns(uint32_t id) const { return std::find(own.begin(), own.end(), id) != own.end(); }

    uint32_t type;
    std::vector<uint32_t> own;
    bool selection = false;
    bool paste = false;
    std::vector<uint32_t> handled;
    std::vector<uint32_t> found;
    int forgotten = 0;
};

// Accepts every command, unlike the view, so whatever reaches it ends up in handled.
class CFakeFrameApplication : public IIhmFrameApplication
{
public:
    bool OnCommand(uint32_t commandId) override
    {
        handled.push_back(commandId);
        return true;
    }
    std::optional<SCommandUi> OnUpdateCommand(uint32_t, const SFrameSituation&) override
    {
        return SCommandUi{};
    }
    void OpenDocumentFile(const std::string& path) override { opened.push_back(path); }

    std::vector<uint32_t> handled;
    std::vector<std::string> opened;
};

class FrameWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// A frame with its bar layout in the temporary profile.
    std::unique_ptr<CIhmMainFrame> MakeFrame();
    /// The titles of the menu bar's menus, in order.
    static std::vector<std::string> MenuTitles(const CIhmMainFrame& frame);
    /// Writes the widget as it is drawn to <screenshots>/<name>.png.
    static void Screenshot(QWidget& widget, const char* name);

    QTemporaryDir m_folder;
    // QApplication refers to argc and argv for as long as it lives, so these three members are
    // declared before m_app: they are built before it and destroyed after it. m_argv points into
    // m_name.
    int m_argc = 1;
    char m_name[8] = "frame";
    char* m_argv[1] = {m_name};
    QApplication m_app{m_argc, m_argv};
};
