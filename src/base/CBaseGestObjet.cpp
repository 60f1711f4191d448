/*
 * Implements the container as a doubly linked list, with a hash index from object to first node
 * once the list grows long. Nodes enter through LinkAtTail or InsertBefore and leave through
 * Unlink; these three keep the head, tail, count, change counter and index in step, so other
 * methods should not relink nodes themselves. Sort is the exception: it exchanges the objects
 * between nodes and then rebuilds the index. Ownership matters only when the container is emptied
 * or destroyed, not when an element is removed.
 */
#include "base/CBaseGestObjet.h"

#include "base/BaseSubscriptions.h"
#include "base/CBaseAbonne.h"
#include "base/CBaseBuffer.h"
#include "base/CBaseException.h"
#include "base/CBaseSerialiseList.h"

#include <unordered_map>
#include <utility>
#include <vector>

// The list owns its nodes whether or not it owns the objects; a POSITION is a pointer to one of
// them and dies with it.
struct SBaseListNode
{
    SBaseListNode* prev = nullptr;
    SBaseListNode* next = nullptr;
    CBaseObjet* object = nullptr;
};

/// For each element of a long list: its first node and how many times the list holds it.
struct SBaseListIndex
{
    struct SEntry
    {
        SBaseListNode* first = nullptr;
        u32 count = 0;
    };
    std::unordered_map<const CBaseObjet*, SEntry> entries;
};

namespace
{

/// The first node from `start` on that holds the object; null when none.
SBaseListNode* FirstFrom(SBaseListNode* start, const CBaseObjet* object)
{
    for (SBaseListNode* node = start; node != nullptr; node = node->next)
    {
        if (node->object == object)
        {
            return node;
        }
    }
    return nullptr;
}

} // namespace

CBaseGestObjet::CBaseGestObjet() : CBaseGestObjet(false) {}

CBaseGestObjet::CBaseGestObjet(bool owning) : m_owning(owning)
{
    SetType(kTypeCode);
}

// Only the elements are taken over: the owning and duplicate flags keep their defaults, both
// false.
CBaseGestObjet::CBaseGestObjet(const CBaseGestObjet& other) : CBaseObjet(other)
{
    SetType(kTypeCode);
    Append(other);
}

// Virtual calls made here reach this class's versions, not those of a derived class. RemoveAll
// frees the nodes of a container that does not own its elements; after DeleteAll it finds nothing.
CBaseGestObjet::~CBaseGestObjet()
{
    if (m_owning)
    {
        DeleteAll();
    }
    RemoveAll();
}

void CBaseGestObjet::LinkAtTail(SBaseListNode* node)
{
    node->next = nullptr;
    node->prev = m_tail;
    if (m_tail != nullptr)
    {
        m_tail->next = node;
    }
    else
    {
        m_head = node;
    }
    m_tail = node;
    ++m_count;
    ++m_membershipChanges;
    // Last, because a rebuild walks the finished links and tests the new count.
    IndexLinked(node, true);
}

// Detaches the node without freeing it: the caller either deletes it or links it again.
void CBaseGestObjet::Unlink(SBaseListNode* node)
{
    // Must come before the links change, since the search for a later duplicate starts at
    // node->next.
    IndexUnlinking(node);
    (node->prev != nullptr ? node->prev->next : m_head) = node->next;
    (node->next != nullptr ? node->next->prev : m_tail) = node->prev;
    node->prev = nullptr;
    node->next = nullptr;
    --m_count;
    ++m_membershipChanges;
    // An index, once built, outlives a shrinking list and is dropped only here, so a list hovering
    // around the limit does not rebuild it again and again.
    if (m_count == 0)
    {
        m_index.reset();
    }
}

// The reference must be a linked node of this list; the tail never changes, as something always
// follows the new node.
void CBaseGestObjet::InsertBefore(SBaseListNode* node, SBaseListNode* reference)
{
    node->next = reference;
    node->prev = reference->prev;
    (reference->prev != nullptr ? reference->prev->next : m_head) = node;
    reference->prev = node;
    ++m_count;
    ++m_membershipChanges;
    IndexLinked(node, false);
}

void CBaseGestObjet::IndexLinked(SBaseListNode* node, bool atTail)
{
    if (m_index == nullptr)
    {
        // The seventeenth element triggers the build, which already counts the node just linked,
        // hence the return.
        if (m_count > kIndexedLength)
        {
            RebuildIndex();
        }
        return;
    }
    // try_emplace leaves an existing entry alone, so a duplicate added at the tail only raises the
    // count.
    auto [at, added] = m_index->entries.try_emplace(node->object, SBaseListIndex::SEntry{node, 1});
    if (!added)
    {
        ++at->second.count;
        // A duplicate put in front may now be the first occurrence.
        if (!atTail)
        {
            at->second.first = FirstFrom(m_head, node->object);
        }
    }
}

void CBaseGestObjet::IndexUnlinking(const SBaseListNode* node)
{
    if (m_index == nullptr)
    {
        return;
    }
    const auto at = m_index->entries.find(node->object);
    if (at == m_index->entries.end())
    {
        return;
    }
    if (--at->second.count == 0)
    {
        m_index->entries.erase(at);
    }
    else if (at->second.first == node)
    {
        // The node leaving was the first occurrence, so the next one can only lie after it.
        at->second.first = FirstFrom(node->next, node->object);
    }
}

void CBaseGestObjet::RebuildIndex()
{
    m_index = std::make_unique<SBaseListIndex>();
    m_index->entries.reserve(m_count);
    for (SBaseListNode* node = m_head; node != nullptr; node = node->next)
    {
        auto& entry = m_index->entries[node->object];
        // A new map entry starts with count 0, so only the first node met for an object is
        // recorded as its first.
        if (entry.count++ == 0)
        {
            entry.first = node;
        }
    }
}

POSITION CBaseGestObjet::AppendNode(CBaseObjet* object)
{
    auto* const node = new SBaseListNode;
    node->object = object;
    LinkAtTail(node);
    return node;
}

bool CBaseGestObjet::Serialize(CBaseBuffer& stream)
{
    // Computed before the header is written, so that too many elements throw with the stream still
    // untouched.
    const u16 count = stream.IsStoring() ? BaseCount16(m_count) : 0;
    CBaseObjet::Serialize(stream);
    if (stream.IsStoring())
    {
        stream.WriteU16(count);
        CBaseSerialiseList members(*this, GetId());
        members.Serialize(stream);
    }
    else
    {
        // The elements arrive through the separate member list record.
        u16 unusedCount = 0;
        stream.ReadU16(unusedCount);
    }
    return true;
}

void CBaseGestObjet::CopyFrom(const CBaseObjet& other)
{
    const auto* const source = dynamic_cast<const CBaseGestObjet*>(&other);
    if (source == nullptr || source == this)
    {
        return;
    }
    // The flag held so far decides the fate of the old elements; the source's flag is taken only
    // afterwards.
    if (m_owning)
    {
        DeleteAll();
    }
    else
    {
        RemoveAll();
    }
    Append(*source);
    m_owning = source->m_owning;
}

void CBaseGestObjet::DeleteAll()
{
    // Each element leaves the list before it is deleted, so that a destructor that removes
    // itself from its container finds nothing left to remove.
    while (m_head != nullptr)
    {
        // The head is read afresh on each turn, so the loop stays valid if a destructor takes
        // other elements out of this list.
        SBaseListNode* const node = m_head;
        CBaseObjet* const object = node->object;
        Unlink(node);
        delete node;
        delete object;
    }
}

bool CBaseGestObjet::SerializeMembers(CBaseBuffer& stream, u32 depth)
{
    if (!stream.IsStoring())
    {
        return true;
    }
    for (SBaseListNode* node = m_head; node != nullptr; node = node->next)
    {
        node->object->Serialize(stream);
        BaseSerializeSubscriptions(stream, node->object, depth);
        if (depth != 0)
        {
            BaseSerializeSubscribers(stream, node->object, depth);
        }
    }
    return true;
}

POSITION CBaseGestObjet::Add(CBaseObjet* object)
{
    if (object == nullptr)
    {
        return nullptr;
    }
    if (!m_allowDuplicates)
    {
        if (POSITION existing = Find(object); existing != nullptr)
        {
            return existing;
        }
    }
    // The hook runs while the object is not yet in the list; if it throws, the list is unchanged.
    object->OnAddedToContainer(this);
    return AppendNode(object);
}

void CBaseGestObjet::AddFromSerialList(const CBaseSerialiseList* list)
{
    if (list == nullptr || list->GetContainer() == nullptr)
    {
        return;
    }
    Append(*list->GetContainer());
}

void CBaseGestObjet::Append(const CBaseGestObjet& other)
{
    // Counted first, so that appending a container to itself ends.
    const u32 count = other.m_count;
    SBaseListNode* node = other.m_head;
    for (u32 i = 0; i < count; ++i, node = node->next)
    {
        AppendNode(node->object);
    }
}

void CBaseGestObjet::RemoveAllOf(const CBaseGestObjet& other)
{
    // The pointers are copied first because the other container may be this one, whose nodes
    // Remove frees during the loop.
    std::vector<CBaseObjet*> toRemove;
    for (SBaseListNode* node = other.m_head; node != nullptr; node = node->next)
    {
        toRemove.push_back(node->object);
    }
    for (CBaseObjet* object : toRemove)
    {
        Remove(object);
    }
}

bool CBaseGestObjet::Remove(CBaseObjet* object)
{
    SBaseListNode* const node = Find(object);
    if (node == nullptr)
    {
        return false;
    }
    Unlink(node);
    delete node;
    return true;
}

// The cursor has already moved on when the element is returned, so the caller may remove that
// element and continue, but not the one that follows it.
CBaseObjet* CBaseGestObjet::GetNext(POSITION& position) const
{
    if (position == nullptr)
    {
        return nullptr;
    }
    CBaseObjet* const object = position->object;
    position = position->next;
    return object;
}

CBaseObjet* CBaseGestObjet::GetPrev(POSITION& position) const
{
    if (position == nullptr)
    {
        return nullptr;
    }
    CBaseObjet* const object = position->object;
    position = position->prev;
    return object;
}

CBaseObjet* CBaseGestObjet::GetAt(POSITION position) const
{
    return position == nullptr ? nullptr : position->object;
}

void CBaseGestObjet::RemoveAll()
{
    while (m_head != nullptr)
    {
        SBaseListNode* const node = m_head;
        Unlink(node);
        delete node;
    }
}

POSITION CBaseGestObjet::Find(const CBaseObjet* object) const
{
    if (m_index != nullptr)
    {
        const auto at = m_index->entries.find(object);
        return at != m_index->entries.end() ? at->second.first : nullptr;
    }
    return FirstFrom(m_head, object);
}

POSITION CBaseGestObjet::MoveBefore(CBaseObjet* object, CBaseObjet* reference)
{
    if (object == nullptr || reference == nullptr)
    {
        return nullptr;
    }
    SBaseListNode* const node = Find(object);
    SBaseListNode* const referenceNode = Find(reference);
    if (node == nullptr || referenceNode == nullptr)
    {
        return nullptr;
    }
    // A node cannot be placed before itself. Otherwise the same node is reused, so its position
    // stays valid: in a, b, c, d, moving d before b gives a, d, b, c.
    if (node != referenceNode)
    {
        Unlink(node);
        InsertBefore(node, referenceNode);
    }
    return node;
}

void CBaseGestObjet::CollectOfType(CBaseGestObjet* destination, TYPE_OBJET type) const
{
    if (destination == nullptr)
    {
        return;
    }
    for (SBaseListNode* node = m_head; node != nullptr; node = node->next)
    {
        if (node->object != nullptr && node->object->GetType() == type)
        {
            // Goes through Add, so the destination's own hook and duplicate rule apply.
            destination->Add(node->object);
        }
    }
}

// The position ends up just past the match, so repeated calls find the following ones.
CBaseObjet* CBaseGestObjet::GetNextOfType(POSITION& position, TYPE_OBJET type) const
{
    while (position != nullptr)
    {
        CBaseObjet* const object = GetNext(position);
        if (object != nullptr && object->GetType() == type)
        {
            return object;
        }
    }
    return nullptr;
}

// If this holds c, a and the other a, b, c, d, the other becomes b, d, c, a. The same container is
// refused because relinking a node would change the next pointer the walk follows.
void CBaseGestObjet::ReorderLike(CBaseGestObjet& other) const
{
    if (&other == this)
    {
        return;
    }
    for (SBaseListNode* node = m_head; node != nullptr; node = node->next)
    {
        SBaseListNode* const common = other.Find(node->object);
        if (common != nullptr)
        {
            // Each common element follows the one moved before it, i.e. goes to the tail.
            other.Unlink(common);
            other.LinkAtTail(common);
        }
    }
}

// Compares each pair of places once, n(n-1)/2 calls: 3, 1, 2 with flag 0 goes to 1, 3, 2 and then
// 1, 2, 3. Equal elements may change order, and with flag 1 they are exchanged too. A position
// kept from before may then give another object.
void CBaseGestObjet::Sort(int flag, const CompareFunction& compare)
{
    if (flag != 0 && flag != 1)
    {
        return;
    }
    for (SBaseListNode* i = m_head; i != nullptr; i = i->next)
    {
        for (SBaseListNode* j = i->next; j != nullptr; j = j->next)
        {
            const bool greater = compare(i->object, j->object) == 1;
            if (flag == 0 ? greater : !greater)
            {
                std::swap(i->object, j->object);
            }
        }
    }
    // The index maps objects to nodes, and the objects have changed nodes.
    if (m_index != nullptr)
    {
        RebuildIndex();
    }
}

void CBaseGestObjet::SubscribeAllTo(CBaseObjet* publisher, bool subscribe) const
{
    // Collected first, so that the walk is over before any subscription changes.
    std::vector<CBaseAbonne*> subscribers;
    for (SBaseListNode* node = m_head; node != nullptr; node = node->next)
    {
        if (auto* const subscriber = dynamic_cast<CBaseAbonne*>(node->object))
        {
            subscribers.push_back(subscriber);
        }
    }
    for (CBaseAbonne* subscriber : subscribers)
    {
        if (subscribe)
        {
            BaseSubscribe(publisher, subscriber);
        }
        else
        {
            BaseUnsubscribe(publisher, subscriber);
        }
    }
}
