/*
 * Manages a set of function blocks: it adds and removes them, searches them by number, label, type
 * or pin record, copies them and applies operations to them all. Ordinary blocks sit in the
 * inherited list, and instance blocks in the separate m_instanceBlocks, which the general loops do
 * not visit. Removal takes a block out of its list, gives back its share of the document's limits
 * and refreshes the document, but leaves the block alive for the caller. Most loops run over the
 * copy that GetBlocks returns. The bit-user lookups answer from a map that RebuildBitUsers must
 * fill first.
 */
#include "fct/diagram/CFctGestFonction.h"

#include "base/CBaseObjectIdMap.h"
#include "dll/CDllMetier.h"
#include "fct/core/CFctBase.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/core/IFctProjectDocument.h"
#include "fct/diagram/FctNewBlock.h"
#include "fct/library/IFctLibraryBlock.h"
#include "fct/macro/IFctMacro.h"
#include "fct/registry/CFctInfo.h"
#include "fct/registry/CFctModeFonc.h"
#include "shared/SModeleLogique.h"

#include <algorithm>

// Both bounds belong to the range, which gives 64 macro types: 0xFB01 and 0xFB40 pass, 0xFB00 and
// 0xFB41 do not.
bool FctIsMacroType(u16 type)
{
    return type >= 0xFB01 && type <= 0xFB40;
}

// A number is a macro's as soon as its high byte is not zero: 255 is not, 256 is.
bool FctIsMacroNumber(u16 number)
{
    return number >= 256;
}

// Goes from a pin record back to its block through the global id map, so a record whose object is
// no longer registered gives null instead of a stale pointer.
CFctBase* FctFindBlockOfRecord(const SBlocDiagramme* record)
{
    if (record == nullptr || record->objectId == nullptr)
    {
        return nullptr;
    }
    CBaseObjet* const object = g_ObjectsById.Find(*record->objectId);
    if (object == nullptr || object->GetType() != kTypeFctBlock)
    {
        return nullptr;
    }
    return dynamic_cast<CFctBase*>(object);
}

CFctGestFonction::CFctGestFonction()
{
    SetType(kTypeCode);
    // The manager deletes its blocks: a stream that lists a block in two managers is refused.
    SetOwnsObjects(true);
}

CFctGestFonction::~CFctGestFonction()
{
    // The blocks must not come back to a manager being destroyed, nor count out of the
    // document's limits: the document may already be gone.
    m_document = nullptr;
    DeleteAll();
}

// Returns a copy of the list in list order, so a caller may remove blocks while it walks the
// result. Instance blocks are not in it.
std::vector<CFctBase*> CFctGestFonction::GetBlocks() const
{
    std::vector<CFctBase*> blocks;
    blocks.reserve(GetCount());
    for (POSITION position = GetHeadPosition(); position != nullptr;)
    {
        if (auto* block = dynamic_cast<CFctBase*>(GetNext(position)))
        {
            blocks.push_back(block);
        }
    }
    return blocks;
}

// Adds the block without touching type limits or library slots, and returns its position counted
// from 1: the third block of the list gives 3. 0 means a null block or one not found after the
// insertion.
int CFctGestFonction::AddPlain(CFctBase* block)
{
    if (block == nullptr)
    {
        return 0;
    }
    block->SetOwner(this);
    CBaseGestObjet::Add(block);
    int index = 1;
    for (POSITION position = GetHeadPosition(); position != nullptr; ++index)
    {
        if (GetNext(position) == block)
        {
            return index;
        }
    }
    return 0;
}

// Undoes what the block counted for in the document. Erasing the holder entry makes a second call
// for the same block harmless to the instance count, and a block that never held an instance
// leaves the count alone.
void CFctGestFonction::ReleaseTypeInstance(CFctBase* block)
{
    const auto held = std::find(m_instanceHolders.begin(), m_instanceHolders.end(), block);
    if (held != m_instanceHolders.end())
    {
        m_instanceHolders.erase(held);
        if (m_document != nullptr)
        {
            if (CFctModeFonc* limits = m_document->GetModeLimits())
            {
                if (CFctInfo* info = limits->FindInfo(block->GetType()))
                {
                    info->ReleaseInstance();
                }
            }
        }
    }
    // Library slots are given back whether or not the block was listed as an instance holder.
    if (block->GetKind() == kKindLibrary)
    {
        ReleaseLibrarySlots(block);
    }
}

// Takes the block out of the list its object type belongs to, without deleting it; from then on
// the caller must keep or delete it. A block that is not in that list changes nothing: no limit is
// released and the document is not refreshed.
void CFctGestFonction::RemoveBlock(CFctBase* block)
{
    if (block == nullptr)
    {
        return;
    }
    // The qualified call reads the object type, which selects the list; CFctBase's own GetType
    // answers the function type that the limits are looked up by.
    if (block->CBaseObjet::GetType() == kTypeFctBlock)
    {
        if (!Remove(block))
        {
            return;
        }
        ReleaseTypeInstance(block);
        // Another manager may already have taken the block over, and its ownership must stay.
        if (block->GetOwner() == this)
        {
            block->SetOwner(nullptr);
        }
    }
    else if (block->CBaseObjet::GetType() == kTypeInstanceBlock)
    {
        if (!m_instanceBlocks.Remove(block))
        {
            return;
        }
        ReleaseTypeInstance(block);
    }
    else
    {
        return;
    }
    if (m_document != nullptr)
    {
        m_document->RefreshAfterUndo();
    }
}

void CFctGestFonction::FlushPendingBlocks()
{
    for (CFctBase* block : GetBlocks())
    {
        if (block->GetPendingMessage() != nullptr)
        {
            // The block leaves the list before its message is flushed, so the handling of that
            // message finds a manager without it. The loop stays valid because it walks a copy.
            RemoveBlock(block);
            block->FlushPendingMessage();
        }
    }
}

// Empties both lists and deletes their blocks. The instance holders are dropped without counting
// down the document's limits; RemoveBlock is the path that does so.
void CFctGestFonction::DeleteAll()
{
    std::vector<CFctBase*> blocks = GetBlocks();
    // The list is emptied and each owner cleared before the deletions, so no destructor can reach
    // this manager or find a half-deleted list.
    RemoveAll();
    m_instanceHolders.clear();
    for (CFctBase* block : blocks)
    {
        block->SetOwner(nullptr);
        delete block;
    }
    DeleteInstanceBlocks();
}

// Keeps the list free of anything but blocks by refusing other objects, and null, with a null
// position. It sets no owner, unlike AddPlain.
POSITION CFctGestFonction::Add(CBaseObjet* object)
{
    if (dynamic_cast<CFctBase*>(object) == nullptr)
    {
        return nullptr;
    }
    return CBaseGestObjet::Add(object);
}

// Follows the same order as DeleteAll: copy the pointers, empty the list, clear the owners, then
// delete.
void CFctGestFonction::DeleteInstanceBlocks()
{
    std::vector<CBaseObjet*> instances;
    for (POSITION position = m_instanceBlocks.GetHeadPosition(); position != nullptr;)
    {
        instances.push_back(m_instanceBlocks.GetNext(position));
    }
    m_instanceBlocks.RemoveAll();
    for (CBaseObjet* object : instances)
    {
        if (auto* block = dynamic_cast<CFctBase*>(object))
        {
            block->SetOwner(nullptr);
        }
        delete object;
    }
}

void CFctGestFonction::CopyFrom(const CBaseObjet& other)
{
    const auto* source = dynamic_cast<const CFctGestFonction*>(&other);
    // Copying a manager onto itself must stop here, because DeleteAll below would destroy the very
    // blocks to be appended.
    if (source == nullptr || source == this)
    {
        return;
    }
    m_nextBlockNumber = source->m_nextBlockNumber;
    m_nextMacroNumber = source->m_nextMacroNumber;
    m_nextLinkLabel = source->m_nextLinkLabel;
    m_instanceListId = source->m_instanceListId;
    DeleteAll();
    const bool owning = source->OwnsObjects();
    RemoveAll();
    Append(*source);
    SetOwnsObjects(owning);
}

void CFctGestFonction::AppendBlocksTo(CBaseGestObjet& container)
{
    container.Append(*this);
}

// Looks at this manager's own blocks only; CollectByType also goes down into macros.
void CFctGestFonction::CollectByKind(CBaseGestObjet* container, u32 kind)
{
    if (container == nullptr)
    {
        return;
    }
    for (CFctBase* block : GetBlocks())
    {
        if (block->GetKind() == kind)
        {
            container->Add(block);
        }
    }
}

// A macro instance is tested like any block, then its inner blocks are searched the same way, so
// nested macros are covered at every depth.
void CFctGestFonction::CollectByType(CBaseGestObjet* container, u16 type)
{
    if (container == nullptr)
    {
        return;
    }
    for (CFctBase* block : GetBlocks())
    {
        if (block->GetType() == type)
        {
            container->Add(block);
        }
        if (auto* macro = dynamic_cast<IFctMacroInstance*>(block))
        {
            macro->GetInnerBlocks().CollectByType(container, type);
        }
    }
}

// Counts the blocks of the type, macro contents included, leaving out one block if given. With
// three such blocks, one of them the exception, the answer is 2.
u32 CFctGestFonction::CountOfType(u16 type, const CFctBase* except)
{
    CBaseGestObjet found;
    CollectByType(&found, type);
    u32 count = found.GetCount();
    // The exception is subtracted only if it was found: a block of another type must not lower the
    // count, and a count of 0 would wrap round to the largest u32.
    if (except != nullptr && found.Find(except) != nullptr)
    {
        --count;
    }
    return count;
}

namespace
{

/// The first block of the container with a pin record equal to the one sought, the pins walked
/// in the block's record by its counts (as the block's own accessors answer them).
template <typename Record, typename Pins>
CFctBase* FindPinOwner(const CBaseGestObjet& blocks, const Record* record, u8* index, Pins pins)
{
    // Pins are compared by record address, so a null record would match the first pin that has
    // none.
    if (record == nullptr)
    {
        return nullptr;
    }
    for (POSITION at = blocks.GetHeadPosition(); at != nullptr;)
    {
        auto* const block = dynamic_cast<CFctBase*>(blocks.GetNext(at));
        const SBlocDiagramme* const own = block != nullptr ? block->GetBlocDiagramme() : nullptr;
        if (own == nullptr)
        {
            continue;
        }
        const int found = pins(*own, record);
        if (found >= 0)
        {
            if (index != nullptr)
            {
                *index = static_cast<u8>(found);
            }
            return block;
        }
    }
    return nullptr;
}

} // namespace

// Records match by address, not by content: two sources with equal fields remain distinct. The
// loop stops at the record's count or at the array size, whichever is smaller, so a count that is
// too large cannot read past the array. The output and setpoint searches work alike.
CFctBase* CFctGestFonction::FindInputOwner(const SBlocSource* record, u8* index)
{
    return FindPinOwner(*this, record, index,
                        [](const SBlocDiagramme& own, const SBlocSource* sought)
                        {
                            for (int i = 0; i < own.inputCount && i < kBlocMaxInputs; ++i)
                            {
                                if (own.inputs[i].source == sought)
                                {
                                    return i;
                                }
                            }
                            return -1;
                        });
}

CFctBase* CFctGestFonction::FindOutputOwner(const SBlocLiens* record, u8* index)
{
    return FindPinOwner(*this, record, index,
                        [](const SBlocDiagramme& own, const SBlocLiens* sought)
                        {
                            for (int i = 0; i < own.outputCount && i < kBlocMaxOutputs; ++i)
                            {
                                if (own.outputs[i].links == sought)
                                {
                                    return i;
                                }
                            }
                            return -1;
                        });
}

CFctBase* CFctGestFonction::FindSetpointOwner(const SBlocLiensConsigne* record, u8* index)
{
    return FindPinOwner(*this, record, index,
                        [](const SBlocDiagramme& own, const SBlocLiensConsigne* sought)
                        {
                            for (int i = 0; i < own.setpointCount && i < kBlocMaxSetpoints; ++i)
                            {
                                if (own.setpoints[i].setpoint == sought)
                                {
                                    return i;
                                }
                            }
                            return -1;
                        });
}

// Adapts the u8 search to the int index of the block-owner interface; inputIndex keeps its old
// value when no block is found.
CFctBase* CFctGestFonction::FindBlockByInputSource(const SBlocSource* source, int& inputIndex)
{
    u8 index = 0;
    CFctBase* const block = FindInputOwner(source, &index);
    if (block != nullptr)
    {
        inputIndex = index;
    }
    return block;
}

CFctBase* CFctGestFonction::FindBlockByOutputLinks(const SBlocLiens* links, int& outputIndex)
{
    u8 index = 0;
    CFctBase* const block = FindOutputOwner(links, &index);
    if (block != nullptr)
    {
        outputIndex = index;
    }
    return block;
}

CFctBase* CFctGestFonction::FindBlockBySetpointLinks(const SBlocLiensConsigne* links, int& index)
{
    u8 found = 0;
    CFctBase* const block = FindSetpointOwner(links, &found);
    if (block != nullptr)
    {
        index = found;
    }
    return block;
}

CFctBase* CFctGestFonction::FindByNumber(u16 number, u16 mask)
{
    return FindByNumberMasked(number, mask, 0);
}

// Only the bits set in the mask are compared, and the first match in list order wins. With mask
// 0xFF, number 0x0103 finds block 0x0003, since both reduce to 3; with mask 0xFFFF it does not.
// Kind 0 accepts every kind.
CFctBase* CFctGestFonction::FindByNumberMasked(u16 number, u16 mask, u32 kind) const
{
    for (POSITION at = GetHeadPosition(); at != nullptr;)
    {
        auto* const block = dynamic_cast<CFctBase*>(GetNext(at));
        if (block != nullptr && (number & mask) == (block->GetNumber() & mask) &&
            (kind == 0 || block->GetKind() == kind))
        {
            return block;
        }
    }
    return nullptr;
}

// Needs the exact text and returns the first match; type 0 accepts every type.
CFctBase* CFctGestFonction::FindByLabel(const std::string& text, u16 type) const
{
    for (CFctBase* block : GetBlocks())
    {
        if ((type == 0 || block->GetType() == type) && block->GetLabel(true) == text)
        {
            return block;
        }
    }
    return nullptr;
}

// Instance blocks are told apart by their type together with the position held in parameter 0.
CFctBase* CFctGestFonction::FindInstanceBlock(u16 type, s32 position) const
{
    for (POSITION at = m_instanceBlocks.GetHeadPosition(); at != nullptr;)
    {
        auto* block = dynamic_cast<CFctBase*>(m_instanceBlocks.GetNext(at));
        if (block != nullptr && block->GetType() == type && block->GetParam(0) == position)
        {
            return block;
        }
    }
    return nullptr;
}

// Drops from the set the blocks that the current document cannot offer. Without a document or mode
// limits the matching tests are skipped, and objects that are not blocks stay in the set.
void CFctGestFonction::FilterUnavailable(CBaseGestObjet& set) const
{
    constexpr u16 kMessageBlockType = 87;
    CFctModeFonc* const limits = m_document != nullptr ? m_document->GetModeLimits() : nullptr;
    std::vector<CBaseObjet*> refused;
    for (POSITION at = set.GetHeadPosition(); at != nullptr;)
    {
        CBaseObjet* const object = set.GetNext(at);
        auto* const block = dynamic_cast<CFctBase*>(object);
        if (block == nullptr)
        {
            continue;
        }
        const CFctInfo* const info =
            limits != nullptr ? limits->FindInfo(block->GetType()) : nullptr;
        const auto* const library = dynamic_cast<const IFctLibraryBlock*>(block);
        // Two cases exclude a type: its rule forbids it, or no instance of it is left. A type the
        // limits do not know passes.
        const bool forbidden =
            info != nullptr && (info->rule == CFctInfo::kForbidden || info->available == 0);
        const bool noComm = block->GetType() == kMessageBlockType && m_document != nullptr &&
                            !m_document->HasCommExtension();
        // A library block with no library attached is not treated as hidden.
        const bool hidden = block->GetKind() == kKindLibrary && library != nullptr &&
                            library->GetLibrary() != nullptr && !library->GetLibrary()->IsVisible();
        if (forbidden || noComm || hidden)
        {
            refused.push_back(object);
        }
    }
    // Removal waits until the walk is over, because taking out an element would invalidate the
    // position being followed.
    for (CBaseObjet* object : refused)
    {
        set.Remove(object);
    }
}

// Deletes the instance blocks whose extension the controller no longer has; without a document
// there is nothing to ask, so all stay. The first pass only collects, since RemoveBlock changes
// the list.
void CFctGestFonction::PurgeInstanceBlocks()
{
    if (m_document == nullptr)
    {
        return;
    }
    std::vector<CFctBase*> unsupported;
    for (POSITION at = m_instanceBlocks.GetHeadPosition(); at != nullptr;)
    {
        auto* block = dynamic_cast<CFctBase*>(m_instanceBlocks.GetNext(at));
        if (block != nullptr && !m_document->SupportsInstanceBlock(*block))
        {
            unsupported.push_back(block);
        }
    }
    for (CFctBase* block : unsupported)
    {
        RemoveBlock(block);
        // RemoveBlock leaves the owner of an instance block set, so it is cleared here before the
        // destructor runs.
        block->SetOwner(nullptr);
        delete block;
    }
}

void CFctGestFonction::ResetOutputValues()
{
    for (CFctBase* block : GetBlocks())
    {
        block->ClearOutputValues();
    }
}

void CFctGestFonction::AdoptLiveValues()
{
    for (CFctBase* block : GetBlocks())
    {
        block->AdoptLiveValues();
    }
}

// Returns 1 at the first block whose live values differ, without asking the rest.
int CFctGestFonction::HasLiveValueChanges()
{
    for (CFctBase* block : GetBlocks())
    {
        if (block->LiveValuesDiffer() != 0)
        {
            return 1;
        }
    }
    return 0;
}

void CFctGestFonction::SetCommentVisibleAll(bool visible)
{
    for (CFctBase* block : GetBlocks())
    {
        block->SetCommentVisible(visible);
    }
}

void CFctGestFonction::SetNumberVisibleAll(bool visible)
{
    for (CFctBase* block : GetBlocks())
    {
        block->SetNumberVisible(visible);
        block->NotifyChanged();
    }
}

void CFctGestFonction::CollectWordOutputs(std::vector<SDescES>& list)
{
    for (CFctBase* block : GetBlocks())
    {
        block->CollectWordOutputs(list);
    }
}

void CFctGestFonction::CollectWordOutputsOfType(std::vector<SDescES>& list, u16 type)
{
    for (CFctBase* block : GetBlocks())
    {
        if (block->GetType() != type)
        {
            continue;
        }
        // The index stored is the one among all outputs, not among word outputs: for outputs bit,
        // word, bit, word the list receives 1 and 3.
        for (int i = 0; i < block->GetOutputCount(); ++i)
        {
            if (block->GetOutputDataType(i) == kTypeWord)
            {
                list.push_back(SDescES{block, i, kPinOutput});
            }
        }
    }
}

// The source pin of the link is not known here, so each output and setpoint output of each block
// is asked to drop it. This relies on Unlink accepting a pin that does not hold the link.
void CFctGestFonction::UnlinkFromAll(SBlocSource* link)
{
    for (CFctBase* block : GetBlocks())
    {
        for (int i = 0; i < block->GetOutputCount(); ++i)
        {
            block->Unlink(i, kPinOutput, link);
        }
        for (int i = 0; i < block->GetSetpointCount(); ++i)
        {
            block->Unlink(i, kPinSetpoint, link);
        }
    }
}

void CFctGestFonction::ResetAfterLoad()
{
    for (CFctBase* block : GetBlocks())
    {
        block->AdaptToController(0);
    }
}

void CFctGestFonction::RedrawAll()
{
    for (CFctBase* block : GetBlocks())
    {
        block->Redraw(3, 1);
    }
}

// Makes a block of the same type, content and number, which the caller owns because it is added to
// no manager here. Null means that the type could not be created or its record not allocated.
CFctBase* CFctGestFonction::CloneBlock(CFctBase& block)
{
    CFctBase* const clone = FctNewBlock(block.GetType());
    if (clone == nullptr)
    {
        return nullptr;
    }
    // The record must exist before the content is copied into the clone.
    if (clone->AllocBlocDiagramme() == 0)
    {
        delete clone;
        return nullptr;
    }
    clone->CopyContentFrom(block);
    clone->SetNumber(block.GetNumber());
    return clone;
}

// Stops at the first failure and returns 0, and the clones already added remain in the other
// manager: if the third of five blocks fails, it keeps two. A clone that was refused is still
// owned here and is deleted.
int CFctGestFonction::CopyBlocksTo(CFctGestFonction& other)
{
    for (CFctBase* block : GetBlocks())
    {
        CFctBase* const clone = CloneBlock(*block);
        if (clone == nullptr)
        {
            return 0;
        }
        if (other.AddBlock(clone, false) == 0)
        {
            delete clone;
            return 0;
        }
    }
    return 1;
}

// Maps each input's moveKey to its block. If several inputs share a key, the last one visited
// wins. The entries are plain pointers taken at this moment, so call it again after blocks are
// added or removed and before any lookup.
void CFctGestFonction::RebuildBitUsers()
{
    m_bitUsers.clear();
    for (CFctBase* block : GetBlocks())
    {
        // All possible inputs are tried instead of the block's own count; those without a source
        // are skipped.
        for (int i = 0; i < kBlocMaxInputs; ++i)
        {
            if (const SBlocSource* source = block->GetInputSource(i))
            {
                m_bitUsers[source->moveKey] = SBitUser{block, 4};
            }
        }
    }
}

// Merges the entries into the caller's map under the caller's tag. A key already there is
// overwritten, and the other keys are kept.
void CFctGestFonction::CopyBitUsersTo(BitUserMap& map, u32 tag) const
{
    for (const auto& [key, user] : m_bitUsers)
    {
        map[key] = SBitUser{user.block, tag};
    }
}

// A null block pointer turns the call into a plain test for the key. On a miss the result is 0 and
// the caller's variable is left unchanged.
int CFctGestFonction::FindBitUser(u16 key, CBaseObjet** block) const
{
    const auto found = m_bitUsers.find(key);
    if (found == m_bitUsers.end())
    {
        return 0;
    }
    if (block != nullptr)
    {
        *block = found->second.block;
    }
    return 1;
}

// Follows the same rules as FindBitUser, but hands out the tag.
int CFctGestFonction::FindBitUserTag(u16 key, int* tag) const
{
    const auto found = m_bitUsers.find(key);
    if (found == m_bitUsers.end())
    {
        return 0;
    }
    if (tag != nullptr)
    {
        *tag = static_cast<int>(found->second.tag);
    }
    return 1;
}
