#pragma once

// The FBD program of the roads that run it: an input on I1, an on-delay timer and an output on
// Q1, placed earlier by a technician and saved (the real document with its views writes the
// file), then opened from the File menu and linked from pin to pin on the sheet. The sheet is
// read only to find where to point and to check what a step did.

#include "E2eSimulatedWorkbench.h"

#include "base/BaseTypes.h"

#include <functional>
#include <string>
#include <vector>

class CDevJ9;
class CFctBase;
class CGfxFonction;
class CIhmMonitorThread;
class CIhmProjetDoc;

class E2eOnDelayRoad : public E2eSimulatedWorkbench
{
protected:
    static constexpr u16 kInputType = 35;
    static constexpr u16 kDelayType = 6;
    static constexpr u16 kOutputType = 38;
    /// The on-delay, in tenths of a second.
    static constexpr int kDelayTenths = 20;

    /// The three blocks, not linked yet, in an FBD project for the first catalogue controller
    /// that `wanted` takes, saved in the test's folder; the path, empty (with a failure) when
    /// the project could not be made.
    std::string PrepareProject(const std::function<bool(const CDevJ9&)>& wanted);
    /// A block of a prepared project: its type and what is set on it before the save.
    struct SPreparedBlock
    {
        u16 type;
        std::function<void(CFctBase&)> set;
    };
    /// The same with those blocks, saved as `name` in the test's folder: an input or output sits
    /// on the sheet's terminal of the controller's first input or output, any other block in
    /// the middle of the sheet.
    std::string PrepareProject(const std::function<bool(const CDevJ9&)>& wanted,
                               const std::vector<SPreparedBlock>& blocks, const std::string& name);
    /// File > Open, the path typed into the file dialog; the program canvas is then the one
    /// the road works on.
    void OpenFromTheFileMenu(const std::string& path);
    /// File > Save As..., the path typed into the file dialog.
    void SaveFromTheFileMenu(const std::string& path);

    /// The opened project, as the program canvas shows it.
    CIhmProjetDoc& Document() const;
    CIhmProjetDoc& RunDocument() const override { return Document(); }
    CIhmMonitorThread& Thread() const;
    CFctBase* BlockOfType(u16 type) const;
    /// The frame of the block of that type on the program sheet.
    CGfxFonction* FrameOfType(u16 type) const;
    /// The canvas point of the frame's first pin of that kind.
    QPoint PinPoint(u16 type, u32 kind) const;
    /// The canvas point of the centre of the block's frame.
    QPoint BlockPoint(u16 type) const;
    /// A link drawn with the mouse from an output pin to an input pin.
    void DrawLink(u16 from, u16 to);
    /// A click on the block's frame, where the canvas shows it.
    void ClickBlock(u16 type);

    CIhmCanvasWidget* program = nullptr;
};
