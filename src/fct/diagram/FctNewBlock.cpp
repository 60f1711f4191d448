/*
 * Turns a block's type number into a new block object and, for the document functions, adds that
 * block to a diagram. The registration functions fill one shared table of creators, and
 * FctNewBlock consults it in a fixed order: registered class, macro creator, installed library,
 * and finally an unknown block. Registration therefore has to precede creation, since a type asked
 * for too early comes back as an unknown block. FctNewBlockInDocument builds on FctNewBlock, while
 * FctAddMacroToDocument takes a finished instance; both warn about a missing library binary before
 * adding.
 */
#include "fct/diagram/FctNewBlock.h"

#include "app/IhmMessages.h"
#include "dll/CDllGestMetier.h"
#include "dll/CDllMetier.h"
#include "fct/core/CFctBase.h"
#include "fct/core/CFctInconnue.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/core/IFctProjectDocument.h"
#include "fct/diagram/CFctGestFonction.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/library/IFctLibraryBlock.h"

#include <algorithm>
#include <map>
#include <new>
#include <utility>

namespace
{

constexpr unsigned kTextNoLibraryBinary = 37116;

/// A library block whose library has no controller binary for the family of the document's
/// controller is only a warning: the program can be edited, not loaded into the controller.
void WarnWithoutLibraryBinary(CFctBase& block, IFctProjectDocument& document)
{
    if (block.GetKind() != kKindLibrary)
    {
        return;
    }
    const auto* library = dynamic_cast<IFctLibraryBlock*>(&block);
    CDllMetier* const dll = library != nullptr ? library->GetLibrary() : nullptr;
    // Without a controller the search runs with family 0. A block that yields no library is
    // handled like a library without binary, so both lead to the same message.
    const u32 family = document.HasController() ? document.GetHardwareFamily() : 0;
    if (dll == nullptr || !dll->FindBinary(family, nullptr))
    {
        IhmMessageBox(IhmFormat(kTextNoLibraryBinary, {static_cast<int>(block.GetType())}), MB_OK);
    }
}

struct SFactory
{
    std::map<u16, FctBlockCreator> classes;
    FctMacroCreator macro;
    FctLibraryBlockCreator library;
};

SFactory& Factory()
{
    // Built on the first call, so a class may register itself from a static initialiser in another
    // source file, whatever the initialisation order.
    static SFactory factory;
    return factory;
}

CFctBase* NewUnknown(u16 type)
{
    // With nothrow a failed allocation gives null instead of an exception, which is why callers
    // test the result.
    return new (std::nothrow) CFctInconnue(type);
}

} // namespace

const std::vector<u16>& FctBuiltInBlockTypes()
{
    // Must stay ascending, because FctIsBuiltInBlockType does a binary search on it. The gaps
    // matter too: 41 or 153 is missing here, so registering a class for it returns false.
    static const std::vector<u16> types = {
        1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  21,  22,  23,  24, 25, 26, 27, 28,
        29,  30,  31,  32,  33,  34,  35,  36,  37,  38,  39,  40,  42,  43, 44, 45, 46, 47,
        48,  49,  50,  51,  52,  53,  54,  55,  56,  57,  58,  59,  60,  61, 62, 80, 81, 82,
        83,  84,  85,  86,  87,  88,  89,  90,  91,  92,  93,  94,  95,  96, 97, 98, 99, 151,
        152, 154, 155, 156, 157, 159, 161, 162, 166, 167, 168, 173, 174, 175};
    return types;
}

bool FctIsBuiltInBlockType(u16 type)
{
    const std::vector<u16>& types = FctBuiltInBlockTypes();
    return std::binary_search(types.begin(), types.end(), type);
}

bool FctRegisterBlockClass(u16 type, FctBlockCreator creator)
{
    if (!FctIsBuiltInBlockType(type) || !creator)
    {
        return false;
    }
    Factory().classes[type] = std::move(creator);
    return true;
}

void FctUnregisterBlockClass(u16 type)
{
    Factory().classes.erase(type);
}

std::vector<u16> FctRegisteredBlockTypes()
{
    std::vector<u16> types;
    // The map is ordered by its key, so the result is ascending without a sort.
    for (const auto& [type, creator] : Factory().classes)
    {
        types.push_back(type);
    }
    return types;
}

void FctSetMacroCreator(FctMacroCreator creator)
{
    Factory().macro = std::move(creator);
}

void FctSetLibraryBlockCreator(FctLibraryBlockCreator creator)
{
    Factory().library = std::move(creator);
}

CFctBase* FctNewLibraryBlock(u16 type, CDllMetier& library)
{
    if (!Factory().library)
    {
        return NewUnknown(type);
    }
    return Factory().library(type, library);
}

CFctBase* FctNewBlock(u16 type)
{
    const SFactory& factory = Factory();
    if (const auto found = factory.classes.find(type); found != factory.classes.end())
    {
        return found->second();
    }
    // Macro types are settled before the library search: without a macro creator the result is an
    // unknown block, even if a library had that number.
    if (FctIsMacroType(type))
    {
        return factory.macro ? factory.macro(type) : NewUnknown(type);
    }
    // The built-in numbers without a class of their own are never a library's.
    if (type > kLastLadderType)
    {
        if (CDllMetier* library = g_GestMetier.FindByNumber(type))
        {
            return FctNewLibraryBlock(type, *library);
        }
    }
    return NewUnknown(type);
}

CFctBase* FctNewBlockInDocument(u16 type, IFctProjectDocument* document)
{
    if (document == nullptr)
    {
        return nullptr;
    }
    CFctBase* const block = FctNewBlock(type);
    CFctGraphe* const graph = document->GetGraphe();
    // Without a graph the block goes back before it gets a record here and without the warning.
    if (block == nullptr || graph == nullptr)
    {
        return block;
    }
    block->AllocBlocDiagramme();
    WarnWithoutLibraryBinary(*block, *document);
    graph->AddBlock(block, true);
    return block;
}

CFctBase* FctAddMacroToDocument(CFctBase* instance, IFctProjectDocument* document,
                                bool intoEditedMacro)
{
    CFctGraphe* const graph = document != nullptr ? document->GetGraphe() : nullptr;
    if (instance == nullptr || graph == nullptr)
    {
        return instance;
    }
    WarnWithoutLibraryBinary(*instance, *document);
    // The graph was required above even when the edited macro is the target. A null target here
    // means that no macro is shown, and the instance is then returned without being added.
    CFctGestFonction* const target = intoEditedMacro ? document->GetEditedMacroBlocks() : graph;
    if (target != nullptr)
    {
        target->AddBlock(instance, true);
    }
    return instance;
}
