#pragma once

// The lower pane of a split program frame: a view that shows the sheet of the program view
// above it (its master) and holds none of its own. The pane's widget runs the master's
// handlers on the master's state with the pane as their window, so that both panes show and
// edit one sheet (one set of objects, one selection, one zoom, one link under edit) and differ
// only in their widgets: scroll position, cursor, tooltips and drops.

#include "ihm/views/CIhmBaseView.h"

class CIhmCloneViewBase : public CIhmBaseView
{
public:
    /// A clone of that type id showing the master's sheet; the master must outlive it.
    CIhmCloneViewBase(TYPE_OBJET viewType, CIhmBaseView& master);

    CIhmBaseView& GetMaster() override { return m_master; }
    /// The pane's window takes the master's sheet extent and the arrow; the master's zoom
    /// stays as it is.
    void OnInitialUpdate() override;

private:
    CIhmBaseView& m_master;
};
