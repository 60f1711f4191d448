#pragma once

// The set-up of the program views' tests: the document's (logic model, block classes, factory
// rows, French texts, recorded message boxes) with the graphics registered with the model, and
// a project whose views are the real canvases without windows. Blocks are put on the FBD sheet
// with their frames, pins and labels as a drop leaves them.

#include "DocFixture.h"

#include "gfx/CGfxPlotES.h"
#include "ihm/views/CIhmBaseView.h"
#include "ihm/views/search/IIhmSearchMarkerHost.h"

#include <QPoint>
#include <Qt>

#include <functional>
#include <map>
#include <memory>

class CFctBase;
class CGfxFonction;
class CIhmCanvasWidget;

/// A project document over views made by the view factory.
struct SViewHarness
{
    explicit SViewHarness(bool ladder = false);
    ~SViewHarness();
    CIhmBaseView& Fbd() const;
    /// A new project with its views laid out (the FBD sheet at its first size).
    bool NewProject();

    std::unique_ptr<CIhmHeadlessViews> views;
    CIhmHeadlessHost host;
    CIhmHeadlessDialogs dialogs;
    std::unique_ptr<CIhmProjetDoc> document;
};

class ViewTest : public DocTest
{
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    /// A block of that type in the document's graph, its frame and what hangs on it on the
    /// view's sheet at that logical point; the frame.
    CGfxFonction* PlaceBlock(CIhmProjetDoc& document, CIhmBaseView& view, u16 type, POINT at);
};

/// A window of a view that records what the view asks: its client area and scroll position
/// are set by the test, the clipboard is a byte vector, and a drag runs a scripted function.
class CFakeViewWindow : public IIhmViewWindow
{
public:
    explicit CFakeViewWindow(CIhmBaseView& view);
    ~CFakeViewWindow() override;

    RECT GetClientRect() const override { return client; }
    POINT GetScrollPosition() const override { return scroll; }
    void SetScrollPosition(POINT position) override { scroll = position; }
    void SetScrollSizes(POINT size) override { total = size; }
    void InvalidateClient(const RECT& rect) override
    {
        ++invalidations;
        invalidated.push_back(rect);
    }
    void SetCursor(ECursor shown) override { cursor = shown; }
    void SetCapture(bool on) override { captured = on; }
    bool HasCapture() const override { return captured; }
    POINT ClientToScreen(POINT point) const override
    {
        return POINT{point.x + screenOrigin.x, point.y + screenOrigin.y};
    }
    void ShowTooltip(const std::string&) override {}
    void StartTimer(int id, int milliseconds) override { timers[id] = milliseconds; }
    void StopTimer(int id) override { timers.erase(id); }
    bool OpenEditor(const SGfxTextEditRequest&) override { return false; }
    bool CloseEditor(std::string&) override { return false; }
    bool SetClipboardPayload(const std::vector<u8>& payload) override
    {
        clipboard = payload;
        return !payload.empty();
    }
    std::vector<u8> GetClipboardPayload() const override { return clipboard; }
    int RunDrag(const std::vector<u8>& payload) override
    {
        dragged = payload;
        return drag ? drag(payload) : 0;
    }
    IIhmViewWindow* GetTwinWindow() const override { return twin; }
    u32 GetWindowToken() const override { return token; }

    CIhmBaseView& view;
    RECT client{0, 0, 1000, 800};
    POINT scroll;
    POINT total;
    int invalidations = 0;
    std::vector<RECT> invalidated; ///< each client rectangle invalidated, in order
    ECursor cursor = ECursor::kArrow;
    bool captured = false;
    POINT screenOrigin{2000, 1000}; ///< where the client area lies on the screen
    std::map<int, int> timers;      ///< the running timers and their periods
    std::vector<u8> clipboard;
    std::vector<u8> dragged;
    std::function<int(const std::vector<u8>&)> drag;
    u32 token;
    IIhmViewWindow* twin = nullptr; ///< the other pane's window of a split frame
};

/// Sends a drag's enter, move and drop of the payload to a canvas at a client point, as the
/// desktop would; the drop effect (0 refused, 1 copy, 2 move).
int SendDrop(CIhmCanvasWidget& canvas, const std::vector<u8>& payload, QPoint at,
             Qt::KeyboardModifiers keys = Qt::NoModifier);

/// A main window that owns the marker and records the frames brought forward.
class CFakeMarkerHost : public IIhmSearchMarkerHost
{
public:
    ~CFakeMarkerHost() override { delete marker; }
    CGfxObjFound* GetSearchMarker() const override { return marker; }
    void RemoveSearchMarker() override
    {
        delete marker;
        marker = nullptr;
    }
    void SetSearchMarker(CGfxObjFound* found) override { marker = found; }
    void SetMarkerViewType(u32 type) override { viewType = type; }
    u32 GetMarkerViewType() const override { return viewType; }
    void ClearFindMarker() override { RemoveSearchMarker(); }
    bool IsFrameActive(const CIhmBaseView& view) const override { return &view == active; }
    void ActivateFrame(CIhmBaseView& view) override
    {
        active = &view;
        ++activations;
    }

    CGfxObjFound* marker = nullptr;
    u32 viewType = 0;
    const CIhmBaseView* active = nullptr;
    int activations = 0;
};
