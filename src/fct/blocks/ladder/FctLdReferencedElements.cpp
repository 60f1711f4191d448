/*
 * Finds blocks that feed word values into an element without being placed in the grid, and reports
 * them on the element's cells. Collecting the cells comes first, because its success is what
 * allows the project and graph to be used afterwards without a test. The graph then gives the word
 * outputs and the placed elements, and the labels of offending blocks are gathered before a
 * warning is written.
 */
#include "fct/blocks/ladder/FctLdReferencedElements.h"

#include "app/IhmMessages.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGestFonctionLd.h"
#include "fct/templates/FctLdChecks.h"
#include "fct/templates/IFctActiveProject.h"
#include "shared/SBlocDiagramme.h"

#include <algorithm>
#include <string>

namespace
{

constexpr unsigned kTextNotPlaced = 41023;
constexpr u16 kInputContactType = 161;

// Links are compared by address, a setpoint pin by its setpoint links and any other pin by its
// output links. The null tests keep two null pointers from counting as a match.
bool Feeds(const SDescES& pin, const SBlocSource& source)
{
    if (pin.kind == kPinSetpoint)
    {
        return source.setpoint != nullptr &&
               source.setpoint == pin.block->GetSetpointLinks(pin.index);
    }
    return source.output != nullptr && source.output == pin.block->GetOutputLinks(pin.index);
}

} // namespace

int FctLdCheckReferencedElements(CFctBase& element, int firstInput, int lastInput,
                                 bool exceptInputContacts, std::vector<CWarning>* warnings)
{
    std::vector<SFctLdCell> cells;
    if (!FctLdCollectCells(element, cells) || cells.empty())
    {
        return 1;
    }
    // FctLdCollectCells found the grid: the active project has a ladder graph.
    auto& graph = dynamic_cast<CFctGestFonctionLd&>(*FctGetActiveProject()->GetGraphe());
    std::vector<SDescES> outputs;
    graph.CollectWordOutputs(outputs);
    CBaseGestObjet placed;
    graph.CollectPlacedElements(&placed, 0);

    std::vector<std::string> names;
    for (const SDescES& pin : outputs)
    {
        if (placed.Find(pin.block) != nullptr ||
            (exceptInputContacts && pin.block->GetType() == kInputContactType))
        {
            continue;
        }
        // The range is clipped to the inputs that exist: -1 to 9 on an element with four inputs
        // checks 0 to 3.
        for (int i = std::max(firstInput, 0); i <= lastInput && i < element.GetInputCount(); ++i)
        {
            const SBlocSource* const source = element.GetInputSource(i);
            if (source == nullptr || !Feeds(pin, *source))
            {
                continue;
            }
            const std::string name = pin.block->GetLabel(true);
            // A block that feeds several inputs or through several pins is named once. Blocks with
            // equal labels share one entry too.
            if (std::find(names.begin(), names.end(), name) == names.end())
            {
                names.push_back(name);
            }
        }
    }
    if (names.empty())
    {
        return 1;
    }
    // The result stays 0 without a warning list, so a caller can ask for the verdict alone.
    if (warnings != nullptr)
    {
        for (const std::string& name : names)
        {
            const std::string text = IhmFormat(kTextNotPlaced, {name});
            // Two names on an element of three cells give six warnings, grouped by name.
            for (const SFctLdCell& cell : cells)
            {
                warnings->push_back(FctLdMakeWarning(cell, text));
            }
        }
    }
    return 0;
}
