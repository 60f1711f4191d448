// CFctGestFonction: the stream form, the fix-up after a load and the link records.

#include "fct/diagram/CFctGestFonction.h"

#include "app/IhmMessages.h"
#include "base/BaseObjectFactory.h"
#include "base/CBaseBuffer.h"
#include "base/CBaseSerialiseList.h"
#include "fct/core/CFctBase.h"
#include "fct/core/FctBlockKinds.h"
#include "fct/core/IFctProjectDocument.h"
#include "fct/core/SFctLinkEnds.h"
#include "fct/diagram/CFctLien.h"
#include "fct/diagram/FctLoadTakings.h"
#include "fct/diagram/FctOldFormatHooks.h"
#include "fct/macro/IFctMacro.h"
#include "fct/registry/CFctInfo.h"
#include "fct/registry/CFctModeFonc.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace
{

constexpr unsigned kTextFunctionError = 37115;
constexpr unsigned kTextMaxSlots = 37008;
constexpr unsigned kTextMaxInstances = 37227;
/// "%d liaison(s) ... could not be connected again": links naming a block or pin not there.
constexpr unsigned kTextLinksNotRestored = 37740;
// Stands for "the stream named no link list"; ResolveLinks returns at once when it finds it.
constexpr u32 kNoListId = 0xFFFFFFFF;
constexpr u16 kLadderTextType = 154;
// Links into a block of type 154 take the old path for versions 1 to 14; version 0 and versions
// from 15 on take the normal one.
constexpr u8 kFirstVersionWithoutOldLadderText = 15;

} // namespace

bool CFctGestFonction::Serialize(CBaseBuffer& stream)
{
    CBaseObjet::Serialize(stream);
    SerializeBody(stream);
    return true;
}

// The purpose of the stream picks one of two forms. A file holds the counters, the blocks, the
// instance blocks and the links; any other purpose holds only the link records that the written
// blocks had carried to the stream.
void CFctGestFonction::SerializeBody(CBaseBuffer& stream)
{
    if (stream.GetPurpose() == CBaseBuffer::kPurposeFile)
    {
        if (stream.IsStoring())
        {
            StoreFileBody(stream);
        }
        else
        {
            LoadFileBody(stream);
        }
        return;
    }
    if (stream.IsStoring())
    {
        // The records are lent to this write only: they leave the list however it ends.
        struct SEmptyAfterWrite
        {
            CBaseGestObjet& records;
            ~SEmptyAfterWrite() { records.DeleteAll(); }
        } emptyAfterWrite{m_linkRecords};
        // The carried records must join the list before it is written, since this is the only
        // place in this form where they enter it.
        AddCarriedLinkRecords(stream);
        stream.WriteU32(m_linkRecords.GetId());
        m_linkRecords.Serialize(stream);
        m_linkRecords.SerializeMembers(stream, 0);
    }
    else
    {
        // Starts a new round of takings, so that the Resolve methods can tell which loaded objects
        // already have a holder.
        FctBeginTakingFromLoad();
        // The id of an earlier load is forgotten before the new one is read.
        m_linkListId = kNoListId;
        stream.ReadU32(m_linkListId);
    }
}

// The counters and the two list ids come first, in the order in which LoadFileBody reads them
// back. The lists themselves follow, and are claimed by these ids in ResolveAfterLoad.
void CFctGestFonction::StoreFileBody(CBaseBuffer& stream)
{
    stream.WriteU16(m_nextBlockNumber);
    stream.WriteU16(m_nextMacroNumber);
    stream.WriteU16(m_nextLinkLabel);
    stream.WriteU32(m_instanceBlocks.GetId());
    stream.WriteU32(m_linkRecords.GetId());
    CBaseSerialiseList members(*this, GetId());
    members.Serialize(stream);
    SerializeMembers(stream, 0);
    m_instanceBlocks.Serialize(stream);
    m_instanceBlocks.SerializeMembers(stream, 0);
    // Records left from an earlier use must not reach the file. For a program that is not in
    // ladder, or without a document, the list is therefore stored empty.
    m_linkRecords.DeleteAll();
    if (m_document != nullptr &&
        m_document->GetProgramLanguage() == IFctProjectDocument::kLanguageLadder)
    {
        // With no container given, the records go into m_linkRecords, which is written just below
        // and then emptied: it holds records only for the time of the write.
        CollectLinks(nullptr, nullptr, false);
    }
    m_linkRecords.Serialize(stream);
    m_linkRecords.SerializeMembers(stream, 0);
    m_linkRecords.DeleteAll();
}

// Reads only the counters and the ids of the lists. The lists arrive as loaded objects of their
// own, so nothing can be connected before ResolveAfterLoad.
void CFctGestFonction::LoadFileBody(CBaseBuffer& stream)
{
    FctBeginTakingFromLoad();
    u16 value = 0;
    stream.ReadU16(value);
    // The stream holds 16 bits but only the low byte is kept: a stored 0x0105 comes back as 5. The
    // macro counter below is treated in the same way, the link label keeps all 16 bits.
    m_nextBlockNumber = static_cast<u8>(value);
    stream.ReadU16(value);
    m_nextMacroNumber = static_cast<u8>(value);
    stream.ReadU16(m_nextLinkLabel);
    stream.ReadU32(m_instanceListId);
    m_linkListId = kNoListId;
    stream.ReadU32(m_linkListId);
}

// Finishes a load once all objects are there, in an order that matters: the blocks are checked
// first, then the instance blocks are added, and the links come last because they find both their
// ends by block number.
void CFctGestFonction::ResolveAfterLoad(CBaseBuffer& stream)
{
    const bool file = stream.GetPurpose() == CBaseBuffer::kPurposeFile;
    CFctModeFonc* const limits = m_document != nullptr ? m_document->GetModeLimits() : nullptr;
    for (CFctBase* block : GetBlocks())
    {
        // A block of type 0 is dropped without a message; any other dropped block leaves here with
        // one.
        bool remove = block->GetType() == 0;
        // Library slots and instance limits are counted for blocks read from a file only, and not
        // for the blocks inside a macro definition.
        if (!remove && file && CBaseObjet::GetType() != kTypeMacroDef)
        {
            if (block->GetKind() == kKindLibrary)
            {
                block->SetOwner(this);
                remove = !ReserveLibrarySlots(block);
            }
            // A block already refused its library slots does not go on to take an instance from
            // the limits.
            if (!remove && limits != nullptr && limits->FindInfo(block->GetType()) != nullptr)
            {
                m_instanceHolders.push_back(block);
                if (!limits->FindInfo(block->GetType())->TakeInstance())
                {
                    std::string name;
                    block->GetModelName(name);
                    block->SetPendingMessage(IhmFormat(kTextMaxInstances, {name}));
                    remove = true;
                }
            }
        }
        if (remove)
        {
            // The block goes when its pending message is flushed at the end of the load; one
            // without a reason of its own would stay alive with nothing holding it.
            if (block->GetPendingMessage() == nullptr && block->GetType() != 0)
            {
                std::string name;
                block->GetModelName(name);
                block->SetPendingMessage(
                    IhmFormat(kTextFunctionError, {name, static_cast<int>(block->GetType()),
                                                   IhmLoadString(kTextMaxSlots)}));
            }
            RemoveBlock(block);
        }
        block->SetOwner(this);
    }
    ResolveInstanceBlocks();
    ResolveLinks(stream.GetFormatMinor());
    m_linkRecords.DeleteAll();
    // The count was gathered over all the records, so the user gets one message however many links
    // failed.
    if (m_missingLinks != 0)
    {
        IhmMessageBox(IhmFormat(kTextLinksNotRestored, {static_cast<int>(m_missingLinks)}),
                      MB_OK | MB_ICONWARNING);
    }
    if (!file)
    {
        ResetAfterLoad();
    }
}

// Claims the list of instance blocks named by the stream and gives its blocks to this manager.
// Elements of another type, or already taken by another holder, are passed over; without such a
// list nothing happens.
void CFctGestFonction::ResolveInstanceBlocks()
{
    CBaseGestObjet* const list = FctTakeLoadedContainer(m_instanceListId);
    if (list == nullptr)
    {
        return;
    }
    std::vector<CFctBase*> instances;
    for (POSITION at = list->GetHeadPosition(); at != nullptr;)
    {
        CBaseObjet* const element = list->GetNext(at);
        if (FctIsTakenFromLoad(element) || element->GetType() != kTypeInstanceBlock)
        {
            continue;
        }
        if (auto* block = dynamic_cast<CFctBase*>(element))
        {
            instances.push_back(block);
        }
    }
    // The elements are detached before the list is deleted, so that the blocks gathered above
    // outlive it.
    list->RemoveAll();
    delete list;
    for (CFctBase* block : instances)
    {
        FctNoteTakenFromLoad(block);
        // A block that gets no position from AddBlock is kept in the instance list instead, so
        // that something still holds it.
        if (AddBlock(block, false) == 0)
        {
            m_instanceBlocks.Add(block);
        }
    }
}

// Claims the link list named by the stream and applies its records as connections. The version is
// the minor format number, which decides how links into old ladder texts are read.
void CFctGestFonction::ResolveLinks(u8 version)
{
    // Cleared here as well as in ApplyLinkRecords, because the early returns below do not get that
    // far and ResolveAfterLoad reads the count afterwards.
    m_missingLinks = 0;
    if (m_linkListId == kNoListId)
    {
        return;
    }
    CBaseGestObjet* const list = FctTakeLoadedContainer(m_linkListId);
    // The id is used up, so a second call finds nothing to do instead of looking for a list that
    // is already gone.
    m_linkListId = kNoListId;
    if (list == nullptr)
    {
        return;
    }
    // Only the link records of the list are this manager's to apply and delete: a stream may
    // name any object, or a record another list holds too.
    CBaseGestObjet records(true);
    for (POSITION at = list->GetHeadPosition(); at != nullptr;)
    {
        CBaseObjet* const element = list->GetNext(at);
        if (!FctIsTakenFromLoad(element) && element->GetType() == CFctLien::kTypeCode)
        {
            // Marking inside the loop makes a record that the list names twice count once: the
            // second time, it is already taken.
            FctNoteTakenFromLoad(element);
            records.Add(element);
        }
    }
    list->RemoveAll();
    delete list;
    ApplyLinkRecords(records, true, version);
}

// Applies each link record of the list and counts the failures afresh. With connect false the
// links are only undone, none is made.
void CFctGestFonction::ApplyLinkRecords(const CBaseGestObjet& records, bool connect, u8 version)
{
    m_missingLinks = 0;
    for (POSITION at = records.GetHeadPosition(); at != nullptr;)
    {
        if (const auto* record = dynamic_cast<const CFctLien*>(records.GetNext(at)))
        {
            ApplyLinkRecord(*record, connect, version);
        }
    }
}

void CFctGestFonction::ApplyLinkRecord(const CFctLien& record, bool connect, u8 version)
{
    // The mask 0xFFFF asks for the whole number, so a macro and its inner blocks are not confused.
    CFctBase* const source = FindByNumber(record.sourceNumber, 0xFFFF);
    CFctBase* const destination = FindByNumber(record.destinationNumber, 0xFFFF);
    if (source == nullptr || destination == nullptr)
    {
        ++m_missingLinks;
        return;
    }
    if (version >= 1 && version < kFirstVersionWithoutOldLadderText &&
        destination->GetType() == kLadderTextType)
    {
        if (!FctApplyOldLadderTextLink(*this, record))
        {
            ++m_missingLinks;
        }
        return;
    }
    SBlocSource* const in = destination->GetInputSource(record.destinationInput);
    if (in == nullptr)
    {
        ++m_missingLinks;
        return;
    }
    // Both ends are unlinked before anything is connected. Applying a record whose link already
    // exists thus leaves one link and not two, and with connect false the work stops after the
    // unlinking.
    if (record.sourceKind == kPinOutput)
    {
        source->Unlink(record.sourcePin, kPinOutput, in);
        destination->Unlink(record.destinationInput, kPinInput, in);
        if (connect)
        {
            // The source end is made first. When it refuses, the destination is left without a
            // source and the link counts as missing, so no input points to an output that does not
            // know it.
            if (source->AddOutputLink(in, record.sourcePin) != 0)
            {
                destination->SetInputSourceOutput(source->GetOutputLinks(record.sourcePin),
                                                  record.destinationInput);
            }
            else
            {
                ++m_missingLinks;
            }
        }
    }
    else if (record.sourceKind == kPinSetpoint)
    {
        source->Unlink(record.sourcePin, kPinSetpoint, in);
        destination->Unlink(record.destinationInput, kPinInput, in);
        if (connect)
        {
            if (source->AddSetpointLink(in, record.sourcePin) != 0)
            {
                destination->SetInputSourceSetpoint(source->GetSetpointLinks(record.sourcePin),
                                                    record.destinationInput);
            }
            else
            {
                ++m_missingLinks;
            }
        }
    }
}

// Adds a record for each link end that the blocks report, and stops with 1 at the first block that
// reports the wanted link as found; 0 means that the scan ran to its end. The records are new
// objects, which belong to whoever owns the container.
int CFctGestFonction::CollectLinks(const SBlocSource* link, CBaseGestObjet* container, bool descend)
{
    CBaseGestObjet* const into = container != nullptr ? container : &m_linkRecords;
    for (CFctBase* block : GetBlocks())
    {
        std::vector<SFctLinkEnds> ends;
        const int found = block->CollectLinks(ends, *this, link, false);
        // The ends are added before the result is tested, so the link that ends the search is
        // recorded too.
        for (const SFctLinkEnds& end : ends)
        {
            into->Add(new CFctLien(block->GetNumber(), static_cast<u8>(end.fromIndex),
                                   static_cast<u32>(end.fromKind), end.toNumber,
                                   static_cast<u8>(end.toInput)));
        }
        if (found != 0)
        {
            return 1;
        }
        if (auto* macro = dynamic_cast<IFctMacroInstance*>(block); macro != nullptr && descend)
        {
            // The inner manager gets the container in use here, not the null the caller may have
            // passed; otherwise the inner records would land in the inner manager's own list.
            if (macro->GetInnerBlocks().CollectLinks(link, into, descend) != 0)
            {
                return 1;
            }
        }
    }
    return 0;
}

// Sends along, with a block written to a stream that is not a file, the links that feed a range of
// its inputs. The records are filed under the id of the block's manager, which collects them in
// AddCarriedLinkRecords when its own turn to be written comes.
void CFctGestFonction::CarryInputLinks(const CFctBase& block, int firstInput, int lastInput,
                                       CBaseBuffer& stream)
{
    auto* const manager = dynamic_cast<CFctGestFonction*>(block.GetOwner());
    if (manager == nullptr || !stream.IsStoring() ||
        stream.GetPurpose() == CBaseBuffer::kPurposeFile)
    {
        return;
    }
    CBaseGestObjet found(true);
    // The range is cut to the inputs that exist: -1 to 9 on a block with 4 inputs visits 0 to 3.
    for (int i = std::max(firstInput, 0); i <= lastInput && i < block.GetInputCount(); ++i)
    {
        const SBlocSource* const source = block.GetInputSource(i);
        // An input with neither an output nor a setpoint behind it has no link to carry.
        if (source != nullptr && (source->output != nullptr || source->setpoint != nullptr))
        {
            manager->CollectLinks(source, &found, false);
        }
    }
    for (POSITION at = found.GetHeadPosition(); at != nullptr;)
    {
        stream.CarryRecord(manager->GetId(), std::unique_ptr<CBaseObjet>(found.GetNext(at)));
    }
    // The stream now owns the records. This container was made to own them as well, so it must let
    // go of them or they would be deleted twice.
    found.RemoveAll();
}

void CFctGestFonction::AddCarriedLinkRecords(CBaseBuffer& stream)
{
    // Takes over the records filed under this manager's id; those of other managers stay with the
    // stream.
    for (std::unique_ptr<CBaseObjet>& carried : stream.TakeCarriedRecords(GetId()))
    {
        const auto* const record = dynamic_cast<const CFctLien*>(carried.get());
        if (record == nullptr)
        {
            continue;
        }
        bool held = false;
        for (POSITION at = m_linkRecords.GetHeadPosition(); at != nullptr && !held;)
        {
            const auto* const other = dynamic_cast<const CFctLien*>(m_linkRecords.GetNext(at));
            held = other != nullptr && other->IsSameLink(*record);
        }
        // The same link may have been carried more than once, for instance by two overlapping
        // input ranges. The duplicate stays in its unique_ptr and is deleted with it, while a new
        // record is released to the list.
        if (!held)
        {
            m_linkRecords.Add(carried.release());
        }
    }
}

// Takes out of the list, and deletes, the links that start from an output whose pin name begins
// with "INV". Links from setpoints stay, and so do those whose source block or pin name is not
// found.
void CFctGestFonction::RemoveInvertedOutputLinks(CBaseGestObjet& links)
{
    std::vector<CFctLien*> inverted;
    for (POSITION at = links.GetHeadPosition(); at != nullptr;)
    {
        auto* record = dynamic_cast<CFctLien*>(links.GetNext(at));
        if (record == nullptr || record->sourceKind != kPinOutput)
        {
            continue;
        }
        CFctBase* const source = FindByNumber(record->sourceNumber, 0xFFFF);
        const char* const name =
            source != nullptr ? source->GetPinName(record->sourcePin, kPinOutput) : nullptr;
        // Only the first three characters count, in upper case: "INV" and "INV2" match, "Inv" does
        // not.
        if (name != nullptr && std::strncmp(name, "INV", 3) == 0)
        {
            inverted.push_back(record);
        }
    }
    // The removal waits until the walk is over, so that the list does not change under its own
    // position.
    for (CFctLien* record : inverted)
    {
        links.Remove(record);
        delete record;
    }
}
