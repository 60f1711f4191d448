/*
 * Holds a whole program: its blocks, its settings, the macro definitions shared by its macro
 * instances, and the live image. Searches and value updates go to the base manager first and then
 * to the inner blocks of each macro instance, so callers need not walk the macros. Loading takes
 * two steps: Serialize reads the settings and the list ids, then ResolveAfterLoad claims the lists
 * and reconnects the program. AddBlock lets equal macros share one definition, and RemoveBlock
 * deletes a definition along with its last instance.
 */
#include "fct/diagram/CFctGraphe.h"

#include "app/IhmMessages.h"
#include "base/BaseObjectFactory.h"
#include "base/CBaseBuffer.h"
#include "base/CBaseException.h"
#include "dll/CDllMetier.h"
#include "fct/core/CFctBase.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/core/IFctProjectDocument.h"
#include "fct/diagram/FctLoadTakings.h"
#include "fct/diagram/FctOldFormatHooks.h"
#include "fct/library/IFctLibraryBlock.h"
#include "fct/macro/IFctMacro.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace
{

constexpr unsigned kTextTitle = 38091;
constexpr unsigned kTextAuthor = 38092;
constexpr unsigned kTextMaxProgramBlocks = 37673;
/// Family 3 streams below this minor number hold the graph in its old form.
constexpr u8 kMinorCurrentGraph = 20;

// Cuts the text to N - 1 characters, so a NUL always remains: a field of 5 keeps "abcd" of
// "abcdef". The rest is zeroed because the fields are written to the stream whole, and old bytes
// would go with them.
template <std::size_t N> void CopyText(char (&field)[N], const std::string& text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

} // namespace

// The trailing parentheses zero the live image, so every bit reads as 0 until live values arrive.
CFctGraphe::CFctGraphe() : m_liveImage(new u8[kLiveImageSize]())
{
    SetType(kTypeCode);
}

CFctGraphe::~CFctGraphe()
{
    // The instances go before their definitions.
    DeleteAll();
    std::vector<CBaseObjet*> definitions;
    for (POSITION at = m_macroDefs.GetHeadPosition(); at != nullptr;)
    {
        definitions.push_back(m_macroDefs.GetNext(at));
    }
    // The list is emptied before the definitions are deleted, so that it does not hold pointers to
    // objects that are already gone.
    m_macroDefs.RemoveAll();
    for (CBaseObjet* definition : definitions)
    {
        delete definition;
    }
}

// Gives a new program its document and its default settings. It returns 0 when the settings cannot
// be allocated; the owner is already set by then.
int CFctGraphe::InitDiagramme(IFctProjectDocument* document)
{
    SetOwner(document);
    if (AllocDiagramme() == 0)
    {
        return 0;
    }
    SDiagramme& diagram = *GetDiagramme();
    std::memset(&diagram, 0, sizeof diagram);
    CopyText(diagram.title, IhmLoadString(kTextTitle));
    CopyText(diagram.author, IhmLoadString(kTextAuthor));
    diagram.cycleFactor = 0;
    diagram.frontPanelOptions = 0;
    diagram.pwmFrequency = 0;
    diagram.dateFormat = 0;
    diagram.watchdogAction = 0;
    // Apart from the two texts, these are the only settings that do not start at 0.
    diagram.programOption = 2;
    diagram.inputFilter = 2;
    // The stored password is a permutation of the bits of the password: 0 for 0.
    diagram.password = 0;
    return 1;
}

// Within family 3, minor 19 is old and minor 20 is current. Family 1 counts as old only for
// reading; storing under it writes the current form.
bool CFctGraphe::IsOldStream(const CBaseBuffer& stream) const
{
    return (stream.GetFormatFamily() == 3 && stream.GetFormatMinor() < kMinorCurrentGraph) ||
           (stream.GetFormatFamily() == 1 && !stream.IsStoring());
}

bool CFctGraphe::Serialize(CBaseBuffer& stream)
{
    if (!stream.IsStoring())
    {
        // Must come before the old reader too, since both ways of loading share the record of what
        // has been taken.
        FctBeginTakingFromLoad();
    }
    if (IsOldStream(stream))
    {
        // The old reader does the whole job, so nothing of the current form may be read after it.
        // Its failure ends the load with an exception.
        if (!FctReadOldGraph(*this, stream))
        {
            BaseThrowBufferError(CBaseException::kUnexpectedData);
        }
        return true;
    }
    if (AllocDiagramme() == 0)
    {
        // The settings are used by reference from here on, so a failed allocation has to stop both
        // reading and storing at this point.
        BaseThrowBufferError(CBaseException::kNotEnoughRoom);
    }
    SDiagramme& diagram = *GetDiagramme();
    CBaseObjet::Serialize(stream);
    if (stream.IsStoring())
    {
        // Only the id of the definition list goes here; the list itself follows the blocks. The
        // fields below must keep the same order and widths as in the reading branch, or everything
        // after the first difference is read from the wrong place.
        stream.WriteU32(m_macroDefs.GetId());
        stream.WriteBytes(diagram.author, sizeof diagram.author);
        stream.WriteBytes(diagram.title, sizeof diagram.title);
        stream.WriteU8(diagram.versionMajor);
        stream.WriteU8(diagram.versionMinor);
        stream.WriteU8(diagram.frontPanelOptions);
        stream.WriteU16(diagram.cycleFactor);
        stream.WriteU8(diagram.watchdogAction);
        stream.WriteU8(diagram.pwmFrequency);
        stream.WriteU8(diagram.inputFilter);
        stream.WriteU8(diagram.dateFormat);
        stream.WriteU16(diagram.password);
    }
    else
    {
        stream.ReadU32(m_macroDefListId);
        // Fixed fields: a text that fills its field has no NUL, and every reader of them stops
        // at the field's end.
        stream.ReadBytes(diagram.author, sizeof diagram.author);
        stream.ReadBytes(diagram.title, sizeof diagram.title);
        stream.ReadU8(diagram.versionMajor);
        stream.ReadU8(diagram.versionMinor);
        stream.ReadU8(diagram.frontPanelOptions);
        stream.ReadU16(diagram.cycleFactor);
        stream.ReadU8(diagram.watchdogAction);
        stream.ReadU8(diagram.pwmFrequency);
        stream.ReadU8(diagram.inputFilter);
        stream.ReadU8(diagram.dateFormat);
        stream.ReadU16(diagram.password);
    }
    SerializeBody(stream);
    if (stream.IsStoring())
    {
        // There is no reading counterpart: on a load the list is an object of its own, claimed by
        // its id in ResolveAfterLoad.
        m_macroDefs.Serialize(stream);
    }
    return true;
}

namespace
{

/// Empties a container the stream named for the graph: each element of the type that is not
/// taken yet goes to `take`; the container is deleted without its elements.
template <typename Take> void TakeLoadedList(u32 streamId, TYPE_OBJET elementType, Take take)
{
    CBaseGestObjet* const list = FctTakeLoadedContainer(streamId);
    if (list == nullptr)
    {
        return;
    }
    std::vector<CBaseObjet*> elements;
    for (POSITION at = list->GetHeadPosition(); at != nullptr;)
    {
        CBaseObjet* const element = list->GetNext(at);
        if (!FctIsTakenFromLoad(element) && element->GetType() == elementType)
        {
            // Marking at once keeps an element that the list names twice from being taken twice.
            FctNoteTakenFromLoad(element);
            elements.push_back(element);
        }
    }
    // Detached first, so that deleting the list spares the elements. They are handed on only
    // afterwards, when no container but the new one can hold them.
    list->RemoveAll();
    delete list;
    for (CBaseObjet* element : elements)
    {
        take(element);
    }
}

} // namespace

void CFctGraphe::ResolveAfterLoad(CBaseBuffer& stream)
{
    if (IsOldStream(stream))
    {
        // Blocks of an old stream must be in the graph before the base method runs, because that
        // method checks the blocks and connects the links between them.
        TakeLoadedList(m_oldBlockListId, kTypeFctBlock, [this](CBaseObjet* block) { Add(block); });
    }
    CFctGestFonction::ResolveAfterLoad(stream);
    TakeLoadedList(m_macroDefListId, kTypeMacroDef,
                   [this](CBaseObjet* definition)
                   {
                       if (dynamic_cast<IFctMacroDef*>(definition) != nullptr)
                       {
                           m_macroDefs.Add(definition);
                       }
                   });
}

// Builds a new list at each call, in block order, so it reflects the blocks as they are now and
// stays valid while the caller changes the graph. A block needs both the macro kind and the
// instance interface to be in it.
std::vector<IFctMacroInstance*> CFctGraphe::MacroInstances()
{
    std::vector<IFctMacroInstance*> instances;
    for (CFctBase* block : GetBlocks())
    {
        if (block->GetKind() == kKindMacro)
        {
            if (auto* instance = dynamic_cast<IFctMacroInstance*>(block))
            {
                instances.push_back(instance);
            }
        }
    }
    return instances;
}

// Adds a block within the program's size limit and, for a macro instance, settles which definition
// it uses. A block over the limit still goes in through AddPlain, but with a pending message, no
// number asked for, and its definition left unregistered.
int CFctGraphe::AddBlock(CFctBase* block, bool giveNumber)
{
    if (block == nullptr)
    {
        return 0;
    }
    auto* const instance = dynamic_cast<IFctMacroInstance*>(block);
    // The qualified call gives the type of the object, not the function type that block->GetType()
    // returns. Objects of other types are not held to the limit.
    if (block->CBaseObjet::GetType() == kTypeFctBlock)
    {
        // A plain block weighs 1 and a macro as much as its definition holds: one with 10 blocks
        // fits only while the program is at least 10 below the limit.
        u32 adding = 1;
        if (instance != nullptr && instance->GetDefinition() != nullptr)
        {
            adding = instance->GetDefinition()->GetDefBlocks().GetBlockCount();
        }
        if (CountAllBlocks() + adding > kMaxProgramBlocks)
        {
            block->SetPendingMessage(IhmLoadString(kTextMaxProgramBlocks));
            return AddPlain(block);
        }
    }
    const int position = CFctGestFonction::AddBlock(block, giveNumber);
    if (position != 0 && instance != nullptr && block->GetPendingMessage() == nullptr)
    {
        // Read before registering, because RegisterMacroDef may attach another definition to the
        // instance and this pointer would then be lost.
        IFctMacroDef* const previous = instance->GetDefinition();
        IFctMacroDef* const used = RegisterMacroDef(block);
        // An equal definition was already held and the instance now uses that one. Its own copy
        // has no user left and is deleted here, as RegisterMacroDef does not do it.
        if (previous != nullptr && used != previous)
        {
            delete &previous->GetObject();
        }
    }
    return position;
}

IFctMacroDef* CFctGraphe::FindMacroDef(u16 type) const
{
    for (POSITION at = m_macroDefs.GetHeadPosition(); at != nullptr;)
    {
        auto* definition = dynamic_cast<IFctMacroDef*>(m_macroDefs.GetNext(at));
        if (definition != nullptr && definition->GetMacroType() == type)
        {
            return definition;
        }
    }
    return nullptr;
}

// Returns the definition the instance ends up with: its own if already held, an equal one held
// before it, or its own after adding it to the list. When an equal one is found the instance is
// switched to it, and the caller has to dispose of the one replaced. Null means that the block is
// no macro instance or has no definition.
IFctMacroDef* CFctGraphe::RegisterMacroDef(CFctBase* block)
{
    auto* const instance = dynamic_cast<IFctMacroInstance*>(block);
    IFctMacroDef* const own = instance != nullptr ? instance->GetDefinition() : nullptr;
    if (own == nullptr)
    {
        return nullptr;
    }
    // Testing for the same object first means that the comparison below only meets definitions
    // other than this one.
    if (m_macroDefs.Find(&own->GetObject()) != nullptr)
    {
        return own;
    }
    for (POSITION at = m_macroDefs.GetHeadPosition(); at != nullptr;)
    {
        auto* definition = dynamic_cast<IFctMacroDef*>(m_macroDefs.GetNext(at));
        if (definition != nullptr && definition->IsSameAs(*own))
        {
            instance->AttachDef(definition);
            return definition;
        }
    }
    m_macroDefs.Add(&own->GetObject());
    return own;
}

// No instance may still refer to the definition, since it is deleted here. RemoveBlock makes sure
// of that before it calls.
void CFctGraphe::DeleteMacroDef(IFctMacroDef* definition)
{
    m_macroDefs.Remove(&definition->GetObject());
    delete &definition->GetObject();
}

// Removes a block and, if it was the last instance of a macro, the definition too. A null block,
// or one that is not in this graph, goes to the base method alone and no definition is touched.
void CFctGraphe::RemoveBlock(CFctBase* block)
{
    if (block == nullptr || Find(block) == nullptr)
    {
        CFctGestFonction::RemoveBlock(block);
        return;
    }
    // The block leaves the list here, but the object is still used below, so the base method must
    // not delete it.
    CFctGestFonction::RemoveBlock(block);
    auto* const instance = dynamic_cast<IFctMacroInstance*>(block);
    IFctMacroDef* const definition = instance != nullptr ? instance->GetDefinition() : nullptr;
    if (definition == nullptr || m_macroDefs.Find(&definition->GetObject()) == nullptr)
    {
        return;
    }
    // The removed block is no longer listed, so these are the other instances. With three
    // instances of one definition, the first two removals return here and the third deletes it.
    for (IFctMacroInstance* other : MacroInstances())
    {
        if (other->GetDefinition() == definition)
        {
            return;
        }
    }
    // The instance no longer has a definition to refer to.
    instance->AttachDef(nullptr);
    DeleteMacroDef(definition);
}

void CFctGraphe::AppendBlocksTo(CBaseGestObjet& container)
{
    CFctGestFonction::AppendBlocksTo(container);
    for (IFctMacroInstance* instance : MacroInstances())
    {
        instance->GetInnerBlocks().AppendBlocksTo(container);
    }
}

void CFctGraphe::CollectByKind(CBaseGestObjet* container, u32 kind)
{
    CFctGestFonction::CollectByKind(container, kind);
    for (IFctMacroInstance* instance : MacroInstances())
    {
        instance->GetInnerBlocks().CollectByKind(container, kind);
    }
}

// The graph's own blocks are asked before the inner blocks of the macros, and the first owner
// found ends the search; the output and setpoint searches below work alike.
CFctBase* CFctGraphe::FindInputOwner(const SBlocSource* record, u8* index)
{
    if (CFctBase* found = CFctGestFonction::FindInputOwner(record, index))
    {
        return found;
    }
    for (IFctMacroInstance* instance : MacroInstances())
    {
        if (CFctBase* found = instance->GetInnerBlocks().FindInputOwner(record, index))
        {
            return found;
        }
    }
    return nullptr;
}

CFctBase* CFctGraphe::FindOutputOwner(const SBlocLiens* record, u8* index)
{
    if (CFctBase* found = CFctGestFonction::FindOutputOwner(record, index))
    {
        return found;
    }
    for (IFctMacroInstance* instance : MacroInstances())
    {
        if (CFctBase* found = instance->GetInnerBlocks().FindOutputOwner(record, index))
        {
            return found;
        }
    }
    return nullptr;
}

CFctBase* CFctGraphe::FindSetpointOwner(const SBlocLiensConsigne* record, u8* index)
{
    if (CFctBase* found = CFctGestFonction::FindSetpointOwner(record, index))
    {
        return found;
    }
    for (IFctMacroInstance* instance : MacroInstances())
    {
        if (CFctBase* found = instance->GetInnerBlocks().FindSetpointOwner(record, index))
        {
            return found;
        }
    }
    return nullptr;
}

// In an FBD program the high byte of a macro number names the instance and the whole number names
// a block inside it. If 0x0305 is such a number, mask 0xFF00 returns the macro found by 0x03, and
// mask 0xFFFF goes on to look for 0x0305 among its inner blocks. Other languages, numbers and
// masks use the plain search of the base.
CFctBase* CFctGraphe::FindByNumber(u16 number, u16 mask)
{
    const bool fbd = GetDocument() != nullptr &&
                     GetDocument()->GetProgramLanguage() == IFctProjectDocument::kLanguageFbd;
    if (fbd && FctIsMacroNumber(number) && (mask == 0xFFFF || mask == 0xFF00))
    {
        CFctBase* const macro = FindByNumberMasked(number, 0xFF00, kKindMacro);
        // A macro number without its macro gives null; it does not fall back to the plain search.
        if (macro == nullptr || mask == 0xFF00)
        {
            return macro;
        }
        auto* const instance = dynamic_cast<IFctMacroInstance*>(macro);
        return instance != nullptr ? instance->GetInnerBlocks().FindByNumber(number, 0xFFFF)
                                   : nullptr;
    }
    return CFctGestFonction::FindByNumber(number, mask);
}

void CFctGraphe::ResetOutputValues()
{
    CFctGestFonction::ResetOutputValues();
    for (IFctMacroInstance* instance : MacroInstances())
    {
        instance->GetInnerBlocks().ResetOutputValues();
    }
}

void CFctGraphe::AdoptLiveValues()
{
    CFctGestFonction::AdoptLiveValues();
    for (IFctMacroInstance* instance : MacroInstances())
    {
        instance->GetInnerBlocks().AdoptLiveValues();
    }
}

int CFctGraphe::HasLiveValueChanges()
{
    if (CFctGestFonction::HasLiveValueChanges() != 0)
    {
        return 1;
    }
    for (IFctMacroInstance* instance : MacroInstances())
    {
        if (instance->GetInnerBlocks().HasLiveValueChanges() != 0)
        {
            return 1;
        }
    }
    return 0;
}

void CFctGraphe::SetCommentVisibleAll(bool visible)
{
    for (CFctBase* block : GetBlocks())
    {
        block->SetCommentVisible(visible);
        block->NotifyChanged();
    }
    for (IFctMacroInstance* instance : MacroInstances())
    {
        instance->GetInnerBlocks().SetCommentVisibleAll(visible);
    }
    // The blocks of a definition are distinct from the inner blocks of its instances, so both have
    // to be set; SetNumberVisibleAll does the same.
    for (POSITION at = m_macroDefs.GetHeadPosition(); at != nullptr;)
    {
        if (auto* definition = dynamic_cast<IFctMacroDef*>(m_macroDefs.GetNext(at)))
        {
            definition->GetDefBlocks().SetCommentVisibleAll(visible);
        }
    }
}

void CFctGraphe::SetNumberVisibleAll(bool visible)
{
    CFctGestFonction::SetNumberVisibleAll(visible);
    for (IFctMacroInstance* instance : MacroInstances())
    {
        instance->GetInnerBlocks().SetNumberVisibleAll(visible);
    }
    for (POSITION at = m_macroDefs.GetHeadPosition(); at != nullptr;)
    {
        if (auto* definition = dynamic_cast<IFctMacroDef*>(m_macroDefs.GetNext(at)))
        {
            definition->GetDefBlocks().SetNumberVisibleAll(visible);
        }
    }
}

u8 CFctGraphe::GetBitValue(u16 index) const
{
    if (index >= kLiveBitCount)
    {
        return 0;
    }
    // Each bit takes four bytes of the image and its value is read from the first: index 3 reads
    // byte 12. Indexes from kLiveBitCount on were answered with 0 above.
    return m_liveImage[static_cast<std::size_t>(index) * 4];
}

void CFctGraphe::ResetForRun()
{
    ResetOutputValues();
}

// Counts a macro as the blocks inside it and not as a block itself: 5 plain blocks and a macro of
// 7 give 12, and an empty macro adds nothing. AddBlock measures the program limit with this.
u16 CFctGraphe::CountAllBlocks()
{
    u32 count = 0;
    for (CFctBase* block : GetBlocks())
    {
        auto* const instance =
            block->GetKind() == kKindMacro ? dynamic_cast<IFctMacroInstance*>(block) : nullptr;
        count += instance != nullptr ? instance->GetInnerBlocks().GetBlockCount() : 1;
    }
    // Capped instead of cut, since a count of 65537 would otherwise come back as 1.
    return static_cast<u16>(std::min<u32>(count, 0xFFFF));
}

u32 CFctGraphe::CountMacroInstances()
{
    u32 count = 0;
    for (CFctBase* block : GetBlocks())
    {
        // The kind alone decides here, whereas MacroInstances also asks for the instance
        // interface.
        count += block->GetKind() == kKindMacro ? 1 : 0;
    }
    return count;
}

// Adds the instances that use exactly this definition object. A null definition selects the
// instances that have none.
void CFctGraphe::CollectMacroInstances(CBaseGestObjet* container, const IFctMacroDef* definition)
{
    if (container == nullptr)
    {
        return;
    }
    for (CFctBase* block : GetBlocks())
    {
        auto* instance = dynamic_cast<IFctMacroInstance*>(block);
        if (block->GetKind() == kKindMacro && instance != nullptr &&
            instance->GetDefinition() == definition)
        {
            container->Add(block);
        }
    }
}

void CFctGraphe::CollectUsedLibraries(CBaseGestObjet* container)
{
    if (container == nullptr)
    {
        return;
    }
    CBaseGestObjet blocks;
    // This goes through the graph's own CollectByKind, so library blocks inside macros are
    // included.
    CollectByKind(&blocks, kKindLibrary);
    for (POSITION at = blocks.GetHeadPosition(); at != nullptr;)
    {
        const auto* block = dynamic_cast<const IFctLibraryBlock*>(blocks.GetNext(at));
        CDllMetier* const library = block != nullptr ? block->GetLibrary() : nullptr;
        // Several blocks may come from one library; it is added once, and not at all if the
        // caller's container already has it.
        if (library != nullptr && container->Find(library) == nullptr)
        {
            container->Add(library);
        }
    }
}

// Numbers the blocks of each definition in use from 0 in list order, and carries each change over
// to the external links and to every instance, so that all three keep naming the same block.
void CFctGraphe::RenumberMacroDefinitions()
{
    std::vector<IFctMacroDef*> definitions;
    for (IFctMacroInstance* instance : MacroInstances())
    {
        IFctMacroDef* const definition = instance->GetDefinition();
        // Instances share definitions, and each definition must be renumbered only once.
        if (definition != nullptr &&
            std::find(definitions.begin(), definitions.end(), definition) == definitions.end())
        {
            definitions.push_back(definition);
        }
    }
    for (IFctMacroDef* definition : definitions)
    {
        // What one pass moved already: a link or inner block moved to an index that a later
        // block still has must not move again with that block.
        std::vector<const CBaseObjet*> movedLinks;
        std::vector<IFctMacroInstance*> instances;
        for (IFctMacroInstance* instance : MacroInstances())
        {
            if (instance->GetDefinition() == definition)
            {
                instances.push_back(instance);
            }
        }
        // One list per instance, because each has inner blocks of its own; the links moved are
        // tracked once for the definition.
        std::vector<std::vector<const CBaseObjet*>> movedInner(instances.size());
        u8 index = 0;
        for (CFctBase* block : definition->GetDefBlocks().GetBlocks())
        {
            const u8 old = static_cast<u8>(block->GetNumber());
            // Take two blocks numbered 2 and 0. The first moves its links from 2 to 0, then the
            // second moves those at 0 to 1; without the list of moved links, the first block's
            // links would go on to 1 as well.
            definition->RenumberExternalLinks(old, index, movedLinks);
            // Only the low byte changes: 0x0307 at index 2 becomes 0x0302.
            block->SetNumber(static_cast<u16>((block->GetNumber() & 0xFF00) | index));
            for (std::size_t k = 0; k < instances.size(); ++k)
            {
                instances[k]->RenumberInnerBlock(old, index, movedInner[k]);
            }
            ++index;
        }
    }
}

// Hands over the slots held for a type and forgets them, so a second call for the same type gives
// 0, as does a type that holds none.
u32 CFctGraphe::TakeHeldLibrarySlots(u16 type)
{
    const auto found = m_heldSlots.find(type);
    if (found == m_heldSlots.end())
    {
        return 0;
    }
    // Copied first, because erasing the entry makes the iterator invalid.
    const u32 slots = found->second;
    m_heldSlots.erase(found);
    return slots;
}
