#pragma once

// What a person sees on an FBD sheet, read from its view to check a step or to find where to
// point: the block frames and the links on it, in the order they are drawn.

#include "gfx/CGfxFonction.h"
#include "gfx/CGfxLien.h"
#include "ihm/views/fbd/CIhmEditView.h"

#include <vector>

template <typename T> std::vector<T*> E2eSheetGraphics(CIhmEditView& view)
{
    std::vector<T*> found;
    for (POSITION at = view.GetGraphics().GetHeadPosition(); at != nullptr;)
        if (auto* graphic = dynamic_cast<T*>(view.GetGraphics().GetNext(at)))
            found.push_back(graphic);
    return found;
}

inline std::vector<CGfxFonction*> E2eBlockFrames(CIhmEditView& view)
{
    return E2eSheetGraphics<CGfxFonction>(view);
}

inline std::vector<CGfxLien*> E2eLinks(CIhmEditView& view)
{
    return E2eSheetGraphics<CGfxLien>(view);
}
