/*
 * Works out which simulation panes are worth showing, where the element palette opens and how a
 * group button acts on it. The pane tests combine the mode with the ladder graph, looking either
 * at the graph's own block list or at its placed elements. Only the palette's last group is kept
 * between calls.
 */
#include "ihm/views/ladder/IhmLdPanes.h"

#include "base/CBaseGestObjet.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGestFonctionLd.h"

#include <algorithm>

namespace
{

constexpr u16 kTypeCompare = 151;
constexpr u16 kTypeCounter = 152;
constexpr u16 kTypeTimerOld = 153;
constexpr u16 kTypeClock = 155;
constexpr u16 kTypeMemory = 156;
constexpr u16 kTypeKey = 162;
/// A compare element's operand parameters: 255 is no analogue input.
constexpr s32 kNoAnalogInput = 255;

// Walks the graph's own list and stops at the first match; unlike HasCompareOnAnalogInput it does
// not ask for placed elements.
bool HasBlockOfType(const CFctGestFonctionLd& graph, u16 type)
{
    for (POSITION position = graph.GetHeadPosition(); position != nullptr;)
    {
        auto* block = dynamic_cast<CFctBase*>(graph.GetNext(position));
        if (block != nullptr && block->GetType() == type)
        {
            return true;
        }
    }
    return false;
}

bool HasCompareOnAnalogInput(const CFctGestFonctionLd& graph)
{
    CBaseGestObjet placed(false);
    graph.CollectPlacedElements(&placed, kTypeCompare);
    for (POSITION position = placed.GetHeadPosition(); position != nullptr;)
    {
        auto* block = dynamic_cast<CFctBase*>(placed.GetNext(position));
        // One operand on an analogue input is enough: parameters 3 and 255 count, 255 and 255 do
        // not.
        if (block != nullptr &&
            (block->GetParam(1) != kNoAnalogInput || block->GetParam(2) != kNoAnalogInput))
        {
            return true;
        }
    }
    return false;
}

} // namespace

u32 IhmLdPaneOfBar(u32 barId)
{
    switch (barId)
    {
    case IhmLdPane::kInputsBar:
        return IhmLdPane::kInputs;
    case IhmLdPane::kCoilsBar:
        return IhmLdPane::kCoils;
    case IhmLdPane::kOutputsBar:
        return IhmLdPane::kOutputs;
    case IhmLdPane::kButtonsBar:
        return IhmLdPane::kButtons;
    default:
        return 0;
    }
}

bool IhmLdIsPaneUseful(const CFctGestFonctionLd* graph, u32 command, int mode)
{
    if (graph == nullptr)
    {
        return false;
    }
    switch (command)
    {
    case IhmLdPane::kInputs:
    case IhmLdPane::kOutputs:
        return true;
    case IhmLdPane::kCoils:
        return graph->HasPlacedElement(kTypeMemory) != 0;
    case IhmLdPane::kButtons:
        return HasBlockOfType(*graph, kTypeKey);
    case IhmLdPane::kAnalogInputs:
        // Mode 1 is ruled out first, so the placed compares are not collected for it.
        return mode != 1 && HasCompareOnAnalogInput(*graph);
    case IhmLdPane::kFunctionBlocks:
        return graph->HasPlacedElement(kTypeCompare) != 0 ||
               graph->HasPlacedElement(kTypeCounter) != 0 ||
               graph->HasPlacedElement(kTypeClock) != 0 ||
               graph->HasPlacedElement(kTypeTimerOld) != 0;
    case IhmLdPane::kAcceleration:
        return mode == 2;
    default:
        return false;
    }
}

RECT IhmLdPlacePalette(const RECT& button, POINT size, const RECT& area)
{
    s32 left = button.left;
    if (left + size.x > area.right)
    {
        // For an area from 0 to 1000, a button at 900 and a width of 200, the palette moves to
        // 800. A width of 1200 gives max(0, -200) = 0, and the right side then passes the area.
        // The height is not fitted to the area.
        left = std::max(area.left, area.right - size.x);
    }
    return RECT{left, button.bottom, left + size.x, button.bottom + size.y};
}

CIhmLdGroupPalette::EAction CIhmLdGroupPalette::OnGroupClicked(int group, bool paletteVisible)
{
    // Hiding keeps m_lastGroup, yet the next click on that group shows it again because the
    // palette is no longer visible.
    if (paletteVisible && group == m_lastGroup)
    {
        return EAction::kHide;
    }
    m_lastGroup = group;
    return EAction::kFillAndShow;
}
