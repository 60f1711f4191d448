/*
 * Builds the list of blocks in one of two ways, chosen by the document's language. For a ladder
 * program the graph is asked type by type and the answers are returned unfiltered; for other
 * languages it is asked kind by kind, and each block must then pass the text, comment and
 * macro-lock test. The order of the two constant tables is therefore the order of the result. A
 * document without a graph gives an empty list.
 */
#include "ihm/doc/IhmParamBlocks.h"

#include "app/IhmMessages.h"
#include "base/CBaseGestObjet.h"
#include "fct/core/CFctBase.h"
#include "fct/core/IFctProjectDocument.h"
#include "fct/diagram/CFctGraphe.h"
#include "ihm/doc/CIhmProjetDoc.h"
#include "shared/SBlocDiagramme.h"

#include <string>

namespace
{

/// Timer, counter, clock, compare, counter compare, fast counter, text, message.
constexpr u16 kLadderTypes[] = {175, 152, 155, 151, 157, 173, 154, 174};
/// The block kinds with parameters, in the order listed.
constexpr u32 kFbdKinds[] = {0x1000, 0x1001, 0x1002, 0x1003, 0x1004, 0x1006, 0x1010};
/// "Pas de paramètres".
constexpr unsigned kTextNoParameters = 38129;

void Append(CBaseGestObjet& found, std::vector<CFctBase*>& blocks)
{
    for (POSITION position = found.GetHeadPosition(); position != nullptr;)
    {
        // GetNext also moves the position on, so it must run exactly once per turn. Objects that
        // are not a CFctBase are dropped.
        if (auto* block = dynamic_cast<CFctBase*>(found.GetNext(position)))
        {
            blocks.push_back(block);
        }
    }
}

bool IsListed(CFctBase& block, bool macrosLocked)
{
    std::string parameters;
    block.GetParamText(parameters);
    // A block counts as having no parameters only when its text equals the loaded message exactly.
    // A comment alone is enough to keep it listed.
    if (parameters == IhmLoadString(kTextNoParameters) && block.GetComment().empty())
    {
        return false;
    }
    return !IhmIsHiddenByLockedMacro(block, macrosLocked);
}

} // namespace

bool IhmIsHiddenByLockedMacro(const CFctBase& block, bool macrosLocked)
{
    const SBlocDiagramme* record = block.GetBlocDiagramme();
    // A block without a record is never hidden.
    return macrosLocked && block.IsInMacro() && record != nullptr && record->lockState == 1;
}

std::vector<CFctBase*> IhmCollectParamBlocks(CIhmProjetDoc& document)
{
    std::vector<CFctBase*> blocks;
    CFctGraphe* graph = document.GetGraphe();
    if (graph == nullptr)
    {
        return blocks;
    }
    if (document.GetLanguage() == IFctProjectDocument::kLanguageLadder)
    {
        for (u16 type : kLadderTypes)
        {
            CBaseGestObjet placed(false);
            graph->CollectPlacedElements(&placed, type);
            Append(placed, blocks);
        }
        return blocks;
    }
    std::vector<CFctBase*> found;
    for (u32 kind : kFbdKinds)
    {
        CBaseGestObjet ofKind(false);
        graph->CollectByKind(&ofKind, kind);
        Append(ofKind, found);
    }
    const bool locked = document.AreMacrosLocked();
    for (CFctBase* block : found)
    {
        if (IsListed(*block, locked))
        {
            blocks.push_back(block);
        }
    }
    return blocks;
}
