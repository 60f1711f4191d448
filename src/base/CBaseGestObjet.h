#pragma once

// The ordered collection of objects on which most collections of the program are built. A
// container either owns its elements (deletes them with itself) or only refers to them;
// removing an element never deletes it. Its stream form is its own record followed by a
// CBaseSerialiseList record naming its elements.

#include "base/CBaseObjet.h"

#include <cstdint>
#include <functional>
#include <memory>

class CBaseSerialiseList;
struct SBaseListNode;
struct SBaseListIndex;

/// Opaque cursor on one element of a CBaseGestObjet; null past either end.
using POSITION = SBaseListNode*;

class CBaseGestObjet : public CBaseObjet
{
public:
    static constexpr TYPE_OBJET kTypeCode = 0x80000000;

    /// Answers 1 when the first object sorts after the second.
    using CompareFunction = std::function<int(CBaseObjet*, CBaseObjet*)>;

    /// Empty, not owning, no duplicates.
    CBaseGestObjet();
    explicit CBaseGestObjet(bool owning);
    /// A new container holding the same element pointers in the same order. The copy does
    /// not own them, so that the elements are never deleted twice.
    CBaseGestObjet(const CBaseGestObjet& other);
    CBaseGestObjet& operator=(const CBaseGestObjet&) = delete;
    /// Deletes the elements when owning.
    ~CBaseGestObjet() override;

    /// Storing: the record header, u16 element count, then a complete CBaseSerialiseList record
    /// of the elements with this container as owner; more than 65535 elements throw
    /// CBaseException kNotEnoughRoom before anything is written. Reading: the u16 count, which
    /// is not used.
    bool Serialize(CBaseBuffer& stream) override;
    /// Empties this container (deleting the elements when owning), appends the other
    /// container's elements and takes its owning flag.
    void CopyFrom(const CBaseObjet& other) override;

    /// Removes the elements from the head one by one and deletes each.
    virtual void DeleteAll();
    /// Storing only: each element's record, its subscriber list and, when depth is not 0, its
    /// subscribers to that depth.
    virtual bool SerializeMembers(CBaseBuffer& stream, u32 depth);
    /// Null object: null. An element already held, without duplicates: its position, nothing
    /// else. Otherwise the object's OnAddedToContainer, then appended at the tail.
    virtual POSITION Add(CBaseObjet* object);
    /// Appends the objects that a list in its writing form refers to; a list read from a stream
    /// holds identifiers, not objects, and appends nothing. No hook, no duplicate test.
    virtual void AddFromSerialList(const CBaseSerialiseList* list);
    /// Appends every element of the other container (no hook, no duplicate test).
    virtual void Append(const CBaseGestObjet& other);
    /// Removes from this container the first occurrence of each element of the other.
    virtual void RemoveAllOf(const CBaseGestObjet& other);
    /// Removes the first occurrence (not deleted); true when an element was removed.
    virtual bool Remove(CBaseObjet* object);

    POSITION GetHeadPosition() const { return m_head; }
    POSITION GetTailPosition() const { return m_tail; }
    /// The element at the position; the position moves to the next one.
    CBaseObjet* GetNext(POSITION& position) const;
    /// The element at the position; the position moves to the previous one.
    CBaseObjet* GetPrev(POSITION& position) const;
    CBaseObjet* GetAt(POSITION position) const;
    CBaseObjet* GetHead() const { return GetAt(m_head); }
    CBaseObjet* GetTail() const { return GetAt(m_tail); }
    u32 GetCount() const { return m_count; }
    /// Grows each time an element enters or leaves the list (not when the order changes), so
    /// that what is derived from the elements can tell that it is out of date.
    std::uint64_t GetMembershipChanges() const { return m_membershipChanges; }
    bool IsEmpty() const { return m_count == 0; }

    /// Empties the list without deleting anything; a container whose elements know it makes
    /// them forget it.
    virtual void RemoveAll();
    void SetOwnsObjects(bool owning) { m_owning = owning; }
    bool OwnsObjects() const { return m_owning; }
    void SetAllowDuplicates(bool allow) { m_allowDuplicates = allow; }
    bool AllowsDuplicates() const { return m_allowDuplicates; }

    /// Position of the first occurrence, null when absent. A long list answers from an index,
    /// so that removing from it, or adding without duplicates, does not walk it.
    POSITION Find(const CBaseObjet* object) const;
    /// When both are elements, moves the object just before the reference; its new position,
    /// or null and no change.
    POSITION MoveBefore(CBaseObjet* object, CBaseObjet* reference);
    /// Adds to the destination every element of that type code.
    void CollectOfType(CBaseGestObjet* destination, TYPE_OBJET type) const;
    /// Advances element by element; the first element of that type code, null at the end.
    CBaseObjet* GetNextOfType(POSITION& position, TYPE_OBJET type) const;
    /// Moves the elements that both containers hold to the tail of the other container, in this
    /// container's order; the others keep their order at its front.
    void ReorderLike(CBaseGestObjet& other) const;
    /// Exchange sort in place: flag 0 exchanges when compare answers 1 (ascending), flag 1 when
    /// it answers anything else (descending); other flags change nothing.
    void Sort(int flag, const CompareFunction& compare);
    /// Subscribes every element that is a subscriber to the publisher, or unsubscribes it.
    void SubscribeAllTo(CBaseObjet* publisher, bool subscribe) const;

protected:
    /// Appends at the tail: no hook, no duplicate test.
    POSITION AppendNode(CBaseObjet* object);

private:
    /// A list longer than this keeps the index of the first occurrence of each element.
    static constexpr u32 kIndexedLength = 16;

    void Unlink(SBaseListNode* node);
    void InsertBefore(SBaseListNode* node, SBaseListNode* reference);
    void LinkAtTail(SBaseListNode* node);
    /// The linked node enters the index; `atTail` tells that nothing of the list follows it.
    void IndexLinked(SBaseListNode* node, bool atTail);
    /// The node, still linked, leaves the index.
    void IndexUnlinking(const SBaseListNode* node);
    void RebuildIndex();

    bool m_owning = false;
    bool m_allowDuplicates = false;
    SBaseListNode* m_head = nullptr;
    SBaseListNode* m_tail = nullptr;
    u32 m_count = 0;
    std::uint64_t m_membershipChanges = 0;
    std::unique_ptr<SBaseListIndex> m_index;
};
