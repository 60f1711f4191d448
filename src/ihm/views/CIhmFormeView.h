#pragma once

// The shape layer of the views whose sheets carry free drawings (FBD, macro, ladder and
// supervision views), between the canvas and those views: the drawing tools (line, rectangle,
// ellipse, text zone, picture), resizing the selected drawings by their handles, and the line
// colour, fill colour, line width and border of new drawings and of the selection. It also sets
// the pointer of simulation and monitoring over what a click there changes.

#include "ihm/views/CIhmBaseView.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CGfxSelection;

class CIhmFormeView : public CIhmBaseView
{
public:
    /// Commands of the layer.
    static constexpr u32 kCmdWidth1 = 32786;
    static constexpr u32 kCmdWidth3 = 32788;
    static constexpr u32 kCmdLine = 32793;
    static constexpr u32 kCmdRectangle = 32794;
    static constexpr u32 kCmdEllipse = 32795;
    static constexpr u32 kCmdApplyWidth = 32796;
    static constexpr u32 kCmdApplyLineColour = 32797;
    static constexpr u32 kCmdApplyFillColour = 32798;
    static constexpr u32 kCmdText = 32902;
    static constexpr u32 kCmdPicture = 32912;
    static constexpr u32 kCmdBorder = 32913;
    static constexpr u32 kCmdChooseLineColour = 33062;
    static constexpr u32 kCmdChooseFillColour = 33063;

    explicit CIhmFormeView(TYPE_OBJET viewType);

    /// The hand over an input block without setpoints, over an output pin other than a
    /// setpoint output and over an input pin without source; the arrow over anything else.
    void SetSimulationPointer(POINT sheet);
    /// Whether a click at that sheet point changes something in simulation.
    bool IsClickableInSimulation(POINT sheet);

    // ---- Tools and styles ----

    /// The tool of that command, or none when it is the current one.
    void SelectTool(u32 commandId);
    u32 GetTool() const { return m_tool; }
    u32 GetLineColour() const { return m_lineColour; }
    u32 GetFillColour() const { return m_fillColour; }
    u8 GetLineWidth() const { return m_lineWidth; }
    bool GetBorderFlag() const { return m_border; }
    const std::string& GetPicturePath() const { return m_picturePath; }
    bool GetResizeArmedFlag() const { return m_resizeArmed; }
    u32 GetShapeHandle() const { return m_shapeHandle; }
    /// The commands of the layer; false for another command.
    bool OnShapeCommand(u32 commandId);
    /// Whether the command shows checked.
    bool IsShapeCommandChecked(u32 commandId) const;
    /// The colour dialog: the colour chosen from the one shown, none on Cancel.
    using ColourPicker = std::function<std::optional<u32>(u32 colour)>;
    void SetColourPicker(ColourPicker picker) { m_pickColour = std::move(picker); }
    /// The picture file dialog: the file chosen from the one shown, empty on Cancel.
    using PicturePicker = std::function<std::string(const std::string& path)>;
    void SetPicturePicker(PicturePicker picker) { m_pickPicture = std::move(picker); }

    // ---- Pointer ----

    /// A press in edition, sheet point: true when a tool or a handle took it.
    bool HandleShapePress(u32 flags, POINT sheet);
    /// A move: true when drawing, resizing or over a handle.
    bool TrackShapeMove(u32 flags, POINT sheet);
    /// A release: true when it ended a drawing or a resize.
    bool HandleShapeRelease(u32 flags);
    void ResetEditState() override;

protected:
    /// The drawing being dragged out and the rectangles of a resize, dotted.
    void PaintOverlays(QPainter& painter) override;
    /// The drawing's corner and the resized rectangles stay on their sheet points.
    void OnAutoScrolled(POINT change) override;

private:
    /// One selected drawing being resized.
    struct SResizeEntry
    {
        CGfxSelection* frame;
        RECT rect; ///< client coordinates, corners as the handle moves them
        u32 handle;
        bool line;
    };
    void ApplyStyle(u32 notification);
    void ToggleBorder();
    bool FirstSelectedHasBorder() const;
    void CreateDrawing();
    void ApplyResize();
    void InvalidateTrack();
    POINT PictureSize() const;

    u32 m_lineColour = 0;
    u32 m_fillColour = 0xFFFFFF;
    u8 m_lineWidth = 1;
    bool m_border = true;
    std::string m_picturePath;
    bool m_resizeArmed = false;
    u32 m_shapeHandle = 0;
    u32 m_tool = 0;
    POINT m_shapeDown;
    POINT m_shapeLast;
    RECT m_track{};
    std::vector<SResizeEntry> m_resizes;
    ColourPicker m_pickColour;
    PicturePicker m_pickPicture;
};
