#pragma once

// The supervision sheet of a project: a free page of panels bound to chosen program blocks,
// with drawings, texts and pictures, on which values are watched and forced during a run.
// Blocks copied or dragged from a program view arrive as panels; ladder comments are refused
// on a drop and removed after a paste; the link commands do nothing here.

#include "gfx/GfxViewTypes.h"
#include "ihm/views/CIhmFormeView.h"

class CIhmSupervisionView : public CIhmFormeView
{
public:
    /// The page of the sheet, sheet units.
    static constexpr RECT kPage{50, 20, 680, 520};
    /// The margins around the page: the window colour.
    static constexpr u32 kMarginColour = 0xFFFFFF;
    /// What a drop and a paste hand to the placement fix-up.
    static constexpr int kFixUpDrop = 128;
    static constexpr int kFixUpPaste = 129;

    /// The sheet takes the workbench's supervision colour.
    CIhmSupervisionView();

    int OnDragEnter(const std::vector<u8>& payload, u32 keys, POINT client) override;
    int OnDragOver(u32 keys, POINT client) override;
    bool OnDrop(u32 keys, POINT client) override;
    void OnEditPaste() override;
    /// The link commands (32886 textual, 32887 wired, 32888 label) are always disabled here;
    /// false for a command the view leaves to the others.
    static bool UpdatesCommand(u32 commandId, bool& enabled);

private:
    bool IsLadderProject() const;
    /// A ladder project's drag outlines of comments are emptied; true when one was.
    bool RefuseLadderComments();
    /// After a drop (128) or a paste (129): in a ladder project the panels' frames take their
    /// style and pasted ladder comments are deleted; the frames are fitted again.
    void FixUpPlacement(int code);

    bool m_dropRefused = false;
};
