// CFctGestFonction: the insertion rules, the numbering and the library slots.

#include "fct/diagram/CFctGestFonction.h"

#include "app/IhmMessages.h"
#include "fct/core/CFctBase.h"
#include "fct/diagram/CFctGraphe.h"
#include "fct/registry/CFctInfo.h"
#include "fct/registry/CFctModeFonc.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/library/IFctLibraryBlock.h"
#include "fct/macro/IFctMacro.h"
#include "fct/core/IFctProjectDocument.h"

#include <algorithm>

namespace
{

// Decides whether a block may join the manager, gives it a number and keeps the slot account of
// library block types. AddBlock tests sheet capacity, library slots, the mode's instance limit and
// free numbers in that order, and a block that fails one of them is still appended through
// AddPlain. Mode limits and free slots belong to the document, and the graph remembers which types
// hold slots. A macro instance carries its number in the high byte, an ordinary block in the low
// byte, so the two searches for a free number test different bytes.
constexpr unsigned kTextFunctionError = 37115;
constexpr unsigned kTextMaxSlots = 37008;
constexpr unsigned kTextMaxInstances = 37227;
constexpr unsigned kTextMaxMacros = 37669;
constexpr unsigned kTextMaxSheetBlocks = 37672;

std::string ModelName(CFctBase& block)
{
    std::string name;
    block.GetModelName(name);
    return name;
}

} // namespace

bool CFctGestFonction::TakeTypeInstance(CFctBase* block)
{
    // Without a document, mode limits or an entry for the type there is no limit, and the block is
    // not recorded as a holder.
    CFctModeFonc* const limits = m_document != nullptr ? m_document->GetModeLimits() : nullptr;
    CFctInfo* const info = limits != nullptr ? limits->FindInfo(block->GetType()) : nullptr;
    if (info == nullptr)
    {
        return true;
    }
    // The count grows even for a refused block: its flush counts it out again.
    m_instanceHolders.push_back(block);
    return info->TakeInstance();
}

// The order of the checks matters: a block turned away by the sheet limit has taken neither slots
// nor an instance, while one refused later may hold both until it is removed or flushed.
int CFctGestFonction::AddBlock(CFctBase* block, bool giveNumber)
{
    if (m_document == nullptr || block == nullptr)
    {
        return 0;
    }
    // Instance blocks go to their own container, past all limits and numbering; the result is
    // their position counted from 1.
    if (block->CBaseObjet::GetType() == kTypeInstanceBlock)
    {
        m_instanceBlocks.Add(block);
        int index = 1;
        for (POSITION at = m_instanceBlocks.GetHeadPosition(); at != nullptr; ++index)
        {
            if (m_instanceBlocks.GetNext(at) == block)
            {
                return index;
            }
        }
        return 0;
    }
    if (block->CBaseObjet::GetType() != kTypeFctBlock)
    {
        return 0;
    }
    // With 254 blocks present the new one is the 255th and passes; with 255 it gets the message.
    if (GetCount() + 1 > kMaxBlocksPerSheet)
    {
        block->SetPendingMessage(IhmLoadString(kTextMaxSheetBlocks));
        return AddPlain(block);
    }
    if (block->GetKind() == kKindLibrary && !ReserveLibrarySlots(block))
    {
        return AddPlain(block);
    }
    if (!TakeTypeInstance(block))
    {
        block->SetPendingMessage(IhmFormat(kTextMaxInstances, {ModelName(*block)}));
        return AddPlain(block);
    }
    // Without giveNumber the block keeps the number it already has.
    if (giveNumber)
    {
        if (block->GetKind() == kKindMacro)
        {
            // After a full turn without a free macro number the instance would share its
            // number with another one, and every search by number would go wrong.
            if (!NextFreeMacroNumber())
            {
                block->SetPendingMessage(IhmLoadString(kTextMaxMacros));
                return AddPlain(block);
            }
            // Macro number 3 gives 0x0300 (768); the highest, 64, gives 16384, which still fits in
            // 16 bits.
            block->SetNumber(static_cast<u16>(m_nextMacroNumber << 8));
            if (auto* macro = dynamic_cast<IFctMacroInstance*>(block))
            {
                macro->RenumberInnerBlocks();
            }
        }
        else if (!block->IsLadderElement())
        {
            // Ladder elements do not come here, so they use up no number from this search.
            if (!NextFreeBlockNumber())
            {
                block->SetPendingMessage(IhmLoadString(kTextMaxSheetBlocks));
                return AddPlain(block);
            }
            block->SetNumber(m_nextBlockNumber);
        }
    }
    m_document->RefreshAfterUndo();
    return AddPlain(block);
}

// Numbers run in container order: an ordinary block, a macro instance and another ordinary block
// get 0, 256 and 1, and the next block number becomes 2.
void CFctGestFonction::RenumberBlocks()
{
    if (IsEmpty())
    {
        return;
    }
    u8 counter = 0;
    u16 macroNumber = 0;
    for (CFctBase* block : GetBlocks())
    {
        if (block->GetKind() == kKindMacro)
        {
            macroNumber = static_cast<u16>(macroNumber + 256);
            block->SetNumber(macroNumber);
            if (auto* macro = dynamic_cast<IFctMacroInstance*>(block))
            {
                macro->RenumberInnerBlocks();
            }
        }
        else
        {
            block->SetNumber(counter++);
        }
    }
    m_nextBlockNumber = counter;
}

// Only the low byte is compared, so a block numbered 0x0105 also occupies 5.
bool CFctGestFonction::IsBlockNumberUsed(u8 low) const
{
    for (CFctBase* block : GetBlocks())
    {
        if ((block->GetNumber() & 0xFF) == low)
        {
            return true;
        }
    }
    return false;
}

bool CFctGestFonction::IsMacroNumberUsed(u8 high) const
{
    for (CFctBase* block : GetBlocks())
    {
        if ((block->GetNumber() >> 8) == high)
        {
            return true;
        }
    }
    return false;
}

// The counter stays on the number found; once the block is in, the next search sees it as used and
// moves on. With 254 and 255 taken, a search from 254 wraps to 0.
bool CFctGestFonction::NextFreeBlockNumber()
{
    for (int tried = 0; tried < 256; ++tried)
    {
        if (!IsBlockNumberUsed(m_nextBlockNumber))
        {
            return true;
        }
        m_nextBlockNumber = static_cast<u8>(m_nextBlockNumber + 1);
    }
    return false;
}

bool CFctGestFonction::NextFreeMacroNumber()
{
    // SetNextMacroNumber takes any byte, so a value outside 1 to 64 is brought back to 1 before
    // the search.
    if (m_nextMacroNumber == 0 || m_nextMacroNumber > kMaxMacroNumber)
    {
        m_nextMacroNumber = 1;
    }
    for (int tried = 0; tried < kMaxMacroNumber; ++tried)
    {
        if (!IsMacroNumberUsed(m_nextMacroNumber))
        {
            return true;
        }
        // 64 is followed by 1, not 0, because a high byte of 0 marks ordinary blocks.
        m_nextMacroNumber =
            m_nextMacroNumber == kMaxMacroNumber ? 1 : static_cast<u8>(m_nextMacroNumber + 1);
    }
    return false;
}

bool CFctGestFonction::ReserveLibrarySlots(CFctBase* block)
{
    CFctGraphe* const graph = m_document != nullptr ? m_document->GetGraphe() : nullptr;
    auto* const library = dynamic_cast<IFctLibraryBlock*>(block);
    if (graph == nullptr || block == nullptr || library == nullptr)
    {
        return false;
    }
    // A type takes its slots once; they stay taken while one of its blocks is in the program.
    if (graph->HoldsLibrarySlots(block->GetType()))
    {
        return true;
    }
    if (!m_document->HasController())
    {
        return false;
    }
    const u32 need = library->GetSlotCount(m_document->GetPerformanceCategory());
    const u32 free = m_document->GetLibrarySlots();
    // Testing first keeps the unsigned subtraction below from wrapping.
    if (free < need)
    {
        block->SetPendingMessage(
            IhmFormat(kTextFunctionError, {ModelName(*block), static_cast<int>(block->GetType()),
                                           IhmLoadString(kTextMaxSlots)}));
        return false;
    }
    m_document->SetLibrarySlots(free - need);
    // The amount is kept with the type so that ReleaseLibrarySlots returns what was taken without
    // asking a block again. With 10 free and 4 needed, 6 remain and 4 are noted.
    graph->SetLibrarySlotsHeld(block->GetType(), need);
    return true;
}

void CFctGestFonction::ReleaseLibrarySlots(CFctBase* block)
{
    CFctGraphe* const graph = m_document != nullptr ? m_document->GetGraphe() : nullptr;
    if (graph == nullptr || block == nullptr || !graph->HoldsLibrarySlots(block->GetType()))
    {
        return;
    }
    // The block itself is left out of the count, so the result is the same whether or not it is
    // still in the container.
    if (graph->CountOfType(block->GetType(), block) != 0)
    {
        return;
    }
    const u32 need = graph->TakeHeldLibrarySlots(block->GetType());
    const u32 slots = m_document->GetLibrarySlots() + need;
    // A sum above the controller's maximum is not stored, and the free count then stays as it was.
    if (slots <= m_document->GetMaxLibrarySlots())
    {
        m_document->SetLibrarySlots(slots);
    }
    m_document->RefreshAfterUndo();
}
