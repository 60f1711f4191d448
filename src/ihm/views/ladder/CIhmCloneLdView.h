#pragma once

// The lower pane of a split ladder program frame: the ladder program view's rungs shown a
// second time, edited from either pane.

#include "ihm/views/CIhmCloneViewBase.h"

class CIhmLdEditView;

class CIhmCloneLdView : public CIhmCloneViewBase
{
public:
    /// The ladder program view's clone; the program view must outlive it.
    explicit CIhmCloneLdView(CIhmLdEditView& master);
};
