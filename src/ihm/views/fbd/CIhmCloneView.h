#pragma once

// The lower pane of a split FBD program frame: the FBD program view's sheet shown a second
// time, edited and wired from either pane.

#include "ihm/views/CIhmCloneViewBase.h"

class CIhmEditView;

class CIhmCloneView : public CIhmCloneViewBase
{
public:
    /// The FBD program view's clone; the program view must outlive it.
    explicit CIhmCloneView(CIhmEditView& master);
};
