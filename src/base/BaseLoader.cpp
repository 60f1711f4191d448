#include "base/BaseLoader.h"

#include "base/BaseDeletedFunctions.h"
#include "base/BaseObjectFactory.h"
#include "base/BaseSubscriptions.h"
#include "base/CBaseAbonne.h"
#include "base/CBaseBuffer.h"
#include "base/CBaseGestObjet.h"
#include "base/CBaseListAbonne.h"
#include "base/CBaseLoadException.h"
#include "base/CBaseLoadState.h"
#include "base/CBaseObjectIdMap.h"
#include "base/CBaseSerialiseList.h"

constinit u32 g_LoadKind = 0;
constinit CIhmProjetDoc* g_LoadDocument = nullptr;

namespace
{

// The state of the running load; null between loads, so that objects destroyed at any other
// time (at program exit too) find nothing to forget.
constinit CBaseLoadState* s_state = nullptr;

CBaseLoadState& State()
{
    if (s_state == nullptr)
    {
        s_state = new CBaseLoadState();
    }
    return *s_state;
}

void DropState()
{
    delete s_state;
    s_state = nullptr;
}

// Runs one step of a load; when it throws, the load is cancelled before the exception leaves.
template <typename Step> auto CancelOnFailure(Step step)
{
    try
    {
        return step();
    }
    catch (...)
    {
        BaseCancelLoad();
        throw;
    }
}

void DeleteListsLeft(CBaseLoadState& state)
{
    // Each list is taken out of its map before it is deleted: its destruction may reach the
    // loader again.
    while (!state.serialLists.empty())
    {
        CBaseSerialiseList* const list = state.serialLists.begin()->second;
        state.serialLists.erase(state.serialLists.begin());
        delete list;
    }
    while (!state.subscriberLists.empty())
    {
        CBaseListAbonne* const list = state.subscriberLists.begin()->second;
        state.subscriberLists.erase(state.subscriberLists.begin());
        delete list;
    }
}

// Files a list read under its key; a list read earlier under the same key is replaced and
// deleted, unless the caller of BaseReadObject holds it. The map owns the list from now on, not the
// set of created objects.
template <typename List>
void FileList(CBaseLoadState& state, std::map<u32, List*>& lists, u32 key, List* list)
{
    state.DropCreated(list);
    const auto found = lists.find(key);
    if (found == lists.end())
    {
        lists.emplace(key, list);
        return;
    }
    List* const earlier = found->second;
    found->second = list;
    if (earlier == list)
    {
        return;
    }
    // A list the caller of BaseReadObject holds stays the load's own until the load ends.
    if (state.handedOut.contains(earlier))
    {
        state.NoteCreated(earlier);
        return;
    }
    delete earlier;
}

// Files an object read. An earlier object of the same stream identifier that this load created
// can no longer be reached by any record: it is deleted, unless the caller of BaseReadObject
// holds it.
void FileObject(CBaseLoadState& state, u32 streamId, CBaseObjet* object)
{
    CBaseObjet* const earlier = state.Find(streamId);
    state.Put(streamId, object);
    if (earlier != nullptr && earlier != object && state.IsCreated(earlier) &&
        !state.IsFiled(earlier) && !state.handedOut.contains(earlier))
    {
        delete earlier;
    }
}

// Checks that the member may go to the owning container: an object owned twice would be deleted
// twice, and a container that holds its own owner would delete itself.
void CheckOwnership(CBaseLoadState& state, const CBaseGestObjet& owner, const CBaseObjet& member,
                    u32 memberId)
{
    if (!owner.OwnsObjects())
    {
        return;
    }
    // The same container may list a member twice only when it keeps one copy.
    const auto held = state.ownerOf.find(&member);
    bool refused =
        held != state.ownerOf.end() && (held->second != &owner || owner.AllowsDuplicates());
    for (const CBaseObjet* ancestor = &owner; !refused && ancestor != nullptr;)
    {
        refused = ancestor == &member;
        const auto up = state.ownerOf.find(ancestor);
        ancestor = up != state.ownerOf.end() ? up->second : nullptr;
    }
    if (refused)
    {
        throw CBaseLoadException::InconsistentData(CBaseSerialiseList::kTypeCode, memberId);
    }
    state.ownerOf[&member] = &owner;
}

// Fills the owner filed under the list's owner identifier with the objects its identifiers name.
void ResolveMemberList(CBaseLoadState& state, u32 ownerId, const CBaseSerialiseList& list)
{
    if (!state.Has(ownerId))
    {
        throw CBaseLoadException::InconsistentData(CBaseSerialiseList::kTypeCode, ownerId);
    }
    CBaseObjet* const ownerObject = state.Find(ownerId);
    auto* const owner = dynamic_cast<CBaseGestObjet*>(ownerObject);
    if (ownerObject != nullptr && owner == nullptr)
    {
        throw CBaseLoadException::InconsistentData(CBaseSerialiseList::kTypeCode, ownerId);
    }
    for (u32 memberId : list.GetIds())
    {
        if (!state.Has(memberId))
        {
            throw CBaseLoadException::InconsistentData(CBaseSerialiseList::kTypeCode, memberId);
        }
        CBaseObjet* const member = state.Find(memberId);
        // A member's hook may have destroyed the owner: it is then forgotten.
        if (member == nullptr || owner == nullptr || state.Find(ownerId) != owner)
        {
            continue;
        }
        if (member == owner)
        {
            throw CBaseLoadException::InconsistentData(CBaseSerialiseList::kTypeCode, memberId);
        }
        CheckOwnership(state, *owner, *member, memberId);
        owner->Add(member);
    }
}

void RemoveCreatedElements(const CBaseLoadState& state, CBaseGestObjet& container)
{
    std::vector<CBaseObjet*> created;
    for (POSITION position = container.GetHeadPosition(); position != nullptr;)
    {
        CBaseObjet* const element = container.GetNext(position);
        if (state.IsCreated(element))
        {
            created.push_back(element);
        }
    }
    for (CBaseObjet* element : created)
    {
        while (container.Remove(element))
        {
        }
    }
}

const SBaseObjectType* RowOf(const CBaseObjet& object)
{
    return BaseFindObjectType(object.GetType());
}

bool IsView(TYPE_OBJET type)
{
    return (type & kTypeViewFlag) != 0;
}

// Calls the action on each object still filed under the keys, of the types the filter accepts.
template <typename Filter, typename Action>
void EndPass(const std::vector<u32>& keys, Filter filter, Action action)
{
    for (u32 key : keys)
    {
        if (s_state == nullptr)
        {
            return;
        }
        CBaseObjet* const object = s_state->Find(key);
        if (object != nullptr && filter(object->GetType()))
        {
            action(key, object);
        }
    }
}

// Reads one record as BaseReadObject does; the caller cancels the load when it throws.
CBaseObjet* ReadRecord(CBaseBuffer& stream, u32& streamId)
{
    CBaseLoadState& state = State();
    const u32 position = stream.GetPosition();
    u32 type = 0;
    stream.ReadU32(type);
    stream.ReadU32(streamId);
    const SBaseObjectType* const row = BaseFindObjectType(type);
    // Records carry no length: past a record that cannot be built, nothing can be read.
    if (row == nullptr)
    {
        throw CBaseLoadException::UnreadableObject(type, position);
    }
    SBaseReadContext context{stream, type, streamId, g_LoadKind, g_LoadDocument};
    CBaseObjet* const object = row->obtain(context);
    if (object == nullptr)
    {
        throw CBaseLoadException::UnreadableObject(type, position);
    }
    if (row->createsObject)
    {
        state.NoteCreated(object);
    }
    object->Serialize(stream);

    if (auto* const subscribers = dynamic_cast<CBaseListAbonne*>(object))
    {
        FileList(state, state.subscriberLists, subscribers->GetPublisherId(), subscribers);
        return subscribers;
    }
    if (auto* const members = dynamic_cast<CBaseSerialiseList*>(object))
    {
        FileList(state, state.serialLists, members->GetOwnerId(), members);
        return members;
    }
    FileObject(state, streamId, object);
    return row->fixUp ? row->fixUp(context, object) : object;
}

} // namespace

bool BaseIsLoading()
{
    return s_state != nullptr;
}

std::vector<CBaseObjet*> BaseCreatedObjects()
{
    return s_state != nullptr ? s_state->CreatedNewestFirst() : std::vector<CBaseObjet*>{};
}

CBaseObjet* BaseReadObject(CBaseBuffer& stream, u32& streamId)
{
    if (stream.IsStoring())
    {
        return nullptr;
    }
    return CancelOnFailure(
        [&]
        {
            CBaseObjet* const object = ReadRecord(stream, streamId);
            // The caller holds it: a later record of the same identifier does not delete it.
            if (object != nullptr && s_state != nullptr)
            {
                s_state->handedOut.insert(object);
            }
            return object;
        });
}

void BaseLoadObjects(CBaseBuffer& stream, u32 loadKind, CIhmProjetDoc* document)
{
    if (stream.IsStoring())
    {
        return;
    }
    g_LoadKind = loadKind;
    g_LoadDocument = document;
    CancelOnFailure(
        [&]
        {
            State();
            while (!stream.IsAtEnd())
            {
                u32 streamId = 0;
                ReadRecord(stream, streamId);
            }
            BaseResolveMemberLists();
            BaseBindSupervisionFunctions();
            BaseResolveSubscriptions();
            BaseFinishLoadedLinks();
        });
}

void BaseResolveMemberLists()
{
    if (s_state == nullptr)
    {
        return;
    }
    CBaseLoadState& state = *s_state;
    while (!state.serialLists.empty())
    {
        const auto first = state.serialLists.begin();
        const u32 ownerId = first->first;
        // The list stays held by the state until it is resolved, so that a failure deletes it.
        ResolveMemberList(state, ownerId, *first->second);
        if (s_state == nullptr)
        {
            return;
        }
        const auto done = state.serialLists.find(ownerId);
        if (done != state.serialLists.end())
        {
            CBaseSerialiseList* const list = done->second;
            state.serialLists.erase(done);
            delete list;
        }
    }
}

void BaseBindSupervisionFunctions()
{
    if (s_state == nullptr || g_LoadKind != kLoadKindSupervision)
    {
        return;
    }
    std::vector<u32> publishers;
    for (const auto& [publisherId, list] : s_state->subscriberLists)
    {
        publishers.push_back(publisherId);
    }
    for (u32 publisherId : publishers)
    {
        if (s_state == nullptr)
        {
            return;
        }
        CBaseLoadState& state = *s_state;
        const auto entry = state.subscriberLists.find(publisherId);
        if (entry == state.subscriberLists.end())
        {
            continue;
        }
        if (!state.Has(publisherId))
        {
            return;
        }
        CBaseObjet* const publisher = state.Find(publisherId);
        const SBaseObjectType* const row = publisher != nullptr ? RowOf(*publisher) : nullptr;
        if (row == nullptr || !row->bindSupervision)
        {
            continue;
        }
        CBaseListAbonne* const list = entry->second;
        switch (row->bindSupervision(publisher, *list))
        {
        case EBaseSupervisionBinding::kBound:
            if (s_state != nullptr && s_state->subscriberLists.erase(publisherId) != 0)
            {
                delete list;
            }
            break;
        case EBaseSupervisionBinding::kLeft:
            break;
        case EBaseSupervisionBinding::kStop:
            return;
        }
    }
}

void BaseResolveSubscriptions()
{
    while (s_state != nullptr && !s_state->subscriberLists.empty())
    {
        CBaseLoadState& state = *s_state;
        const auto first = state.subscriberLists.begin();
        const u32 publisherId = first->first;
        if (!state.Has(publisherId))
        {
            throw CBaseLoadException::InconsistentData(CBaseListAbonne::kTypeCode, publisherId);
        }
        BaseSubscribeListTo(state.Find(publisherId), *first->second);
        if (s_state == nullptr)
        {
            return;
        }
        const auto done = s_state->subscriberLists.find(publisherId);
        if (done != s_state->subscriberLists.end())
        {
            CBaseListAbonne* const list = done->second;
            s_state->subscriberLists.erase(done);
            delete list;
        }
    }
}

void BaseFinishLoadedLinks()
{
    if (s_state == nullptr)
    {
        return;
    }
    CBaseGestObjet dropped(true);
    const SBaseObjectType* const linkSets = BaseFindObjectType(kTypeLinkSet);
    if (linkSets != nullptr && linkSets->collectLinks)
    {
        const bool every = g_LoadKind == kLoadKindSupervision;
        EndPass(
            s_state->Keys(), [](TYPE_OBJET type) { return type == kTypeLinkSet; },
            [&](u32, CBaseObjet* linkSet) { linkSets->collectLinks(linkSet, every, dropped); });
    }
    while (s_state != nullptr && !s_state->deleteQueue.empty())
    {
        const u32 streamId = s_state->deleteQueue.front();
        s_state->deleteQueue.erase(s_state->deleteQueue.begin());
        delete s_state->Find(streamId);
    }
}

void BaseEndLoad(CBaseBuffer& stream)
{
    if (s_state != nullptr)
    {
        DeleteListsLeft(*s_state);
        const std::vector<u32> keys = s_state->Keys();
        const auto resolve = [&](u32, CBaseObjet* object) { object->ResolveAfterLoad(stream); };
        EndPass(
            keys, [](TYPE_OBJET type) { return type == kTypeProgramGraph; }, resolve);
        EndPass(keys, IsView, resolve);

        std::vector<const CBaseObjet*> destroyedDefinitions;
        EndPass(
            keys, [](TYPE_OBJET type) { return type == kTypeMacroDef; },
            [&](u32 key, CBaseObjet* definition)
            {
                definition->ResolveAfterLoad(stream);
                if (s_state == nullptr || s_state->Find(key) != definition)
                {
                    destroyedDefinitions.push_back(definition);
                }
            });
        EndPass(
            keys, [](TYPE_OBJET type) { return type == kTypeBlock; },
            [&](u32 key, CBaseObjet* block)
            {
                if (const SBaseObjectType* row = RowOf(*block);
                    row != nullptr && row->beforeResolve)
                {
                    row->beforeResolve(block, destroyedDefinitions);
                    if (s_state == nullptr || s_state->Find(key) != block)
                    {
                        return;
                    }
                }
                block->ResolveAfterLoad(stream);
            });
        EndPass(
            keys,
            [](TYPE_OBJET type)
            {
                return !IsView(type) && type != kTypeBlock && type != kTypeMacroDef &&
                       type != kTypeProgramGraph;
            },
            resolve);
        EndPass(
            keys, [](TYPE_OBJET type) { return type == kTypeBlock; },
            [](u32, CBaseObjet* block)
            {
                if (const SBaseObjectType* row = RowOf(*block);
                    row != nullptr && row->flushAfterLoad)
                {
                    row->flushAfterLoad(block);
                }
            });
    }
    if (stream.GetPurpose() == CBaseBuffer::kPurposeFile)
    {
        BaseReportDeletedFunctions(true);
    }
    if (s_state != nullptr)
    {
        DeleteListsLeft(*s_state);
    }
    DropState();
    g_LoadKind = 0;
}

void BaseCancelLoad()
{
    if (s_state != nullptr)
    {
        CBaseLoadState& state = *s_state;
        // Only the load's own objects lose their subscribers: the document's objects keep the
        // subscribers they had, and lose those of the load when these are deleted below.
        const std::vector<CBaseObjet*> own = state.CreatedNewestFirst();
        for (CBaseObjet* object : own)
        {
            if (state.IsCreated(object))
            {
                BaseUnsubscribeAllOf(object);
            }
        }
        // The containers the load created give up their elements first: each object the load
        // created is then deleted exactly once, and nothing the load did not create is deleted
        // with a container. The document's containers give up what the load put into them.
        for (CBaseObjet* object : state.CreatedNewestFirst())
        {
            if (auto* const container = dynamic_cast<CBaseGestObjet*>(object))
            {
                container->RemoveAll();
            }
        }
        for (u32 key : state.Keys())
        {
            auto* const container = dynamic_cast<CBaseGestObjet*>(state.Find(key));
            if (container != nullptr && !state.IsCreated(container))
            {
                RemoveCreatedElements(state, *container);
            }
        }
        // Newest first, so that an object goes before the earlier ones it may refer to; one
        // destroyed by another's destruction is forgotten and skipped.
        for (CBaseObjet* object : state.CreatedNewestFirst())
        {
            if (state.IsCreated(object))
            {
                state.DropCreated(object);
                delete object;
            }
        }
        DeleteListsLeft(state);
        DropState();
    }
    BaseClearDeletedFunctions();
}

CBaseObjet* BaseTakeLoadedObject(u32 streamId)
{
    return s_state != nullptr ? s_state->Take(streamId) : nullptr;
}

CBaseObjet* BaseFindLoadedObject(u32 streamId)
{
    return s_state != nullptr ? s_state->Find(streamId) : nullptr;
}

bool BaseHasLoadedObject(u32 streamId)
{
    return s_state != nullptr && s_state->Has(streamId);
}

void BasePutLoadedObject(u32 streamId, CBaseObjet* object)
{
    State().Put(streamId, object);
}

void BaseNoteCreatedObject(CBaseObjet* object)
{
    if (object != nullptr)
    {
        State().NoteCreated(object);
    }
}

void BaseForgetLoadedObject(CBaseObjet* object)
{
    if (s_state != nullptr)
    {
        s_state->Forget(object);
    }
}

void BaseSubscribeListTo(CBaseObjet* publisher, const CBaseListAbonne& list)
{
    if (publisher == nullptr)
    {
        return;
    }
    const u32 publisherId = publisher->GetId();
    for (u32 subscriberId : list.GetSubscriberIds())
    {
        CBaseObjet* const object = BaseFindLoadedObject(subscriberId);
        if (object == nullptr)
        {
            continue;
        }
        auto* const subscriber = dynamic_cast<CBaseAbonne*>(object);
        if (subscriber == nullptr || object == publisher)
        {
            throw CBaseLoadException::InconsistentData(CBaseListAbonne::kTypeCode, subscriberId);
        }
        BaseSubscribe(publisher, subscriber);
        // A subscriber's notification may destroy the publisher.
        if (g_ObjectsById.Find(publisherId) != publisher)
        {
            return;
        }
    }
}

u16 BaseMacroDefKey(u16 storedType)
{
    return static_cast<u16>(storedType + 0x500);
}

CBaseObjet* BaseFindLoadedMacroDef(u16 storedType)
{
    if (s_state == nullptr)
    {
        return nullptr;
    }
    const auto found = s_state->macroDefs.find(BaseMacroDefKey(storedType));
    return found != s_state->macroDefs.end() ? found->second : nullptr;
}

void BasePutLoadedMacroDef(u16 storedType, CBaseObjet* definition)
{
    State().macroDefs[BaseMacroDefKey(storedType)] = definition;
}

void BaseReplaceLoadedMacroDef(const CBaseObjet* previous, CBaseObjet* replacement)
{
    if (s_state == nullptr)
    {
        return;
    }
    for (auto& [key, definition] : s_state->macroDefs)
    {
        if (definition == previous)
        {
            definition = replacement;
        }
    }
}

std::vector<CBaseObjet*> BaseLoadedMacroDefs()
{
    std::vector<CBaseObjet*> definitions;
    if (s_state != nullptr)
    {
        for (const auto& [key, definition] : s_state->macroDefs)
        {
            definitions.push_back(definition);
        }
    }
    return definitions;
}

void BaseQueueLoadedDeletion(u32 streamId)
{
    State().deleteQueue.push_back(streamId);
}
