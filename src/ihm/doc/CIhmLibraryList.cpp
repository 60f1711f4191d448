/*
 * Gathers the program's library blocks from the graph, reduces them to the distinct libraries in
 * order of first use, and fills one record per library from its slot information. The result is
 * complete or null, never partial.
 */
#include "ihm/doc/CIhmLibraryList.h"

#include "base/CBaseGestObjet.h"
#include "dll/CDllGestMetier.h"
#include "dll/CDllMetier.h"
#include "fct/core/CFctBase.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/diagram/CFctGraphe.h"
#include "shared/MetierEntry.h"

#include <algorithm>
#include <vector>

std::unique_ptr<SListeMetiers> IhmBuildLibraryList(CFctGraphe& graph)
{
    CBaseGestObjet blocks;
    graph.CollectByKind(&blocks, kKindLibrary);
    std::vector<CDllMetier*> used;
    POSITION position = blocks.GetHeadPosition();
    while (position != nullptr)
    {
        auto* block = static_cast<CFctBase*>(blocks.GetNext(position));
        CDllMetier* library = g_GestMetier.FindByNumber(block->GetType());
        // A block whose type matches no known library is passed over and does not make the build
        // fail.
        if (library != nullptr && std::find(used.begin(), used.end(), library) == used.end())
        {
            used.push_back(library);
        }
    }
    blocks.RemoveAll();
    // Checked before the count is narrowed to a byte and the entries are indexed.
    if (used.size() > static_cast<std::size_t>(kListeMetiersMax))
    {
        return nullptr;
    }
    auto list = std::make_unique<SListeMetiers>();
    list->count = static_cast<u8>(used.size());
    for (std::size_t i = 0; i < used.size(); ++i)
    {
        SInitMetier init{};
        SSlotMetier slot{};
        // One library without slot values drops the whole list, including the entries already
        // filled.
        if (!used[i]->GetSlotInfo(&init, &slot))
        {
            return nullptr;
        }
        SBinaireMetier& entry = list->entries[i];
        entry.number = used[i]->GetNumber();
        entry.operandLength = slot.operandLength;
        entry.versionMajor = slot.versionMajor;
        entry.versionMinor = slot.versionMinor;
        entry.routine = slot.routine;
    }
    return list;
}
