/*
 * Gathers what a palette category shows. A tab's command is first turned into a block kind, and
 * that kind then selects blocks and wizards from the registry, the blocks being filtered by the
 * document's graph if there is one. The returned pointers are borrowed, so they must not be
 * deleted or kept longer than the registry's objects.
 */
#include "ihm/frame/logic/IhmPaletteEntries.h"

#include "base/CBaseGestObjet.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/registry/CFctGestModele.h"
#include "fct/wizard/CFctBaseWizard.h"
#include "ihm/doc/CIhmProjetDoc.h"

#include <array>
#include <utility>

u32 IhmPaletteCategoryKind(int command)
{
    static constexpr std::array<std::pair<int, u32>, 6> kKinds = {{
        {32961, 4096},
        {32962, 4102},
        {32963, 4100},
        {32964, 4099},
        {32965, 4097},
        {32966, 4098},
    }};
    for (const auto& [code, kind] : kKinds)
    {
        if (code == command)
        {
            return kind;
        }
    }
    // No kind in the table is 0, so 0 clearly means that the command is not a palette tab.
    return 0;
}

SIhmPaletteEntries IhmCollectPaletteEntries(u32 kind, CFctGestModele& registry,
                                            CIhmProjetDoc* document)
{
    SIhmPaletteEntries entries;
    // Both sets only point at the registry's prototypes and wizards.
    CBaseGestObjet blocks(false);
    registry.CollectByKind(&blocks, kind);
    const CFctGraphe* graph = document != nullptr ? document->GetGraphe() : nullptr;
    // The filter must run before the copy below, as it works on the set and not on the vector.
    // With no document or no graph, all blocks of the kind stay.
    if (graph != nullptr)
    {
        graph->FilterUnavailable(blocks);
    }
    for (POSITION at = blocks.GetHeadPosition(); at != nullptr;)
    {
        // GetNext moves the position on before the cast is tested, so an object of another type is
        // skipped without stalling the loop.
        if (auto* block = dynamic_cast<CFctBase*>(blocks.GetNext(at)))
        {
            entries.blocks.push_back(block);
        }
    }
    // Wizards go through no availability filter, with or without a document.
    CBaseGestObjet wizards(false);
    registry.CollectWizardsOfKind(&wizards, kind);
    for (POSITION at = wizards.GetHeadPosition(); at != nullptr;)
    {
        if (auto* wizard = dynamic_cast<CFctBaseWizard*>(wizards.GetNext(at)))
        {
            entries.wizards.push_back(wizard);
        }
    }
    return entries;
}
