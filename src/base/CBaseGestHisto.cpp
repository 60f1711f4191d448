/*
 * Keeps the history entries numbered from 1 by shifting indexes around each insertion and removal,
 * while new nodes go to the tail of the list whatever their index. Lookups therefore scan every
 * entry and go by index, not by position. Add and Remove renumber; AppendLoaded, which Serialize
 * uses when reading, takes the indexes as they come.
 */
#include "base/CBaseGestHisto.h"

#include "base/CBaseBuffer.h"
#include "base/CBaseException.h"
#include "base/CBaseHisto.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace
{

// Returns a snapshot, so callers loop without a cursor on the list; elements of another class are
// skipped.
std::vector<CBaseHisto*> EntriesOf(const CBaseGestObjet& history)
{
    std::vector<CBaseHisto*> entries;
    for (POSITION position = history.GetHeadPosition(); position != nullptr;)
    {
        if (auto* const entry = dynamic_cast<CBaseHisto*>(history.GetNext(position)))
        {
            entries.push_back(entry);
        }
    }
    return entries;
}

} // namespace

CBaseGestHisto::CBaseGestHisto() : CBaseGestObjet(true)
{
    SetType(kTypeCode);
}

u16 CBaseGestHisto::GetFirstIndex() const
{
    const std::vector<CBaseHisto*> entries = EntriesOf(*this);
    // On an empty vector min_element gives the end iterator, which must not be dereferenced.
    if (entries.empty())
    {
        return 0;
    }
    return (*std::min_element(entries.begin(), entries.end(),
                              [](auto* a, auto* b) { return a->GetIndex() < b->GetIndex(); }))
        ->GetIndex();
}

u16 CBaseGestHisto::GetLastIndex() const
{
    u16 last = 0;
    for (const CBaseHisto* entry : EntriesOf(*this))
    {
        last = std::max(last, entry->GetIndex());
    }
    return last;
}

CBaseHisto* CBaseGestHisto::FindByIndex(u16 index) const
{
    for (CBaseHisto* entry : EntriesOf(*this))
    {
        if (entry->GetIndex() == index)
        {
            return entry;
        }
    }
    return nullptr;
}

POSITION CBaseGestHisto::Add(CBaseObjet* object)
{
    auto* const entry = dynamic_cast<CBaseHisto*>(object);
    // With a last index of 0xFFFF, last + 1 would no longer fit in a u16, hence the refusal below.
    const u16 last = GetLastIndex();
    // An entry held twice would be deleted twice by this owning list.
    if (entry == nullptr || entry->GetIndex() == 0 || last == 0xFFFF || Find(entry) != nullptr)
    {
        return nullptr;
    }
    // With entries 1 to 3, an entry of index 9 becomes 4, so no gap opens.
    if (entry->GetIndex() > last + 1)
    {
        entry->SetIndex(static_cast<u16>(last + 1));
    }
    // With 1, 2, 3 in the list, adding index 2 turns the old 2 and 3 into 3 and 4; the list then
    // reads 1, 3, 4, 2.
    if (entry->GetIndex() <= last)
    {
        for (CBaseHisto* other : EntriesOf(*this))
        {
            if (other->GetIndex() >= entry->GetIndex())
            {
                other->SetIndex(static_cast<u16>(other->GetIndex() + 1));
            }
        }
    }
    return AppendNode(entry);
}

bool CBaseGestHisto::Remove(CBaseObjet* object)
{
    const auto* const probe = dynamic_cast<const CBaseHisto*>(object);
    if (probe == nullptr || IsEmpty())
    {
        return false;
    }
    // Copied now, because the argument may be the very entry deleted below, and the renumbering
    // still needs the index.
    const u16 index = probe->GetIndex();
    if (index == 0 || index > GetLastIndex())
    {
        return false;
    }
    CBaseHisto* const doomed = FindByIndex(index);
    if (doomed == nullptr)
    {
        return false;
    }
    // The qualified call only unlinks the entry; an unqualified one would come back into this
    // override.
    CBaseGestObjet::Remove(doomed);
    delete doomed;
    for (CBaseHisto* entry : EntriesOf(*this))
    {
        if (entry->GetIndex() > index)
        {
            entry->SetIndex(static_cast<u16>(entry->GetIndex() - 1));
        }
    }
    return true;
}

void CBaseGestHisto::AppendLoaded(CBaseHisto* entry)
{
    if (entry != nullptr && Find(entry) == nullptr)
    {
        AppendNode(entry);
    }
}

void CBaseGestHisto::CopyFrom(const CBaseObjet& other)
{
    const auto* const source = dynamic_cast<const CBaseGestHisto*>(&other);
    if (source == nullptr || source == this)
    {
        return;
    }
    DeleteAll();
    std::vector<CBaseHisto*> entries = EntriesOf(*source);
    std::stable_sort(entries.begin(), entries.end(),
                     [](auto* a, auto* b) { return a->GetIndex() < b->GetIndex(); });
    for (const CBaseHisto* entry : entries)
    {
        if (entry->GetIndex() == 0)
        {
            continue;
        }
        auto copy = std::make_unique<CBaseHisto>();
        copy->CopyFrom(*entry);
        // One past the last index, so Add never shifts anything: source indexes 0, 2, 5 give
        // copies 1 and 2.
        copy->SetIndex(static_cast<u16>(GetLastIndex() + 1));
        // The copy stays with the unique_ptr until Add accepts it, so a refused one is freed.
        if (Add(copy.get()) != nullptr)
        {
            copy.release();
        }
    }
}

bool CBaseGestHisto::Serialize(CBaseBuffer& stream)
{
    if (stream.IsStoring())
    {
        const u16 count = BaseCount16(GetCount());
        stream.WriteU32(kTypeCode);
        stream.WriteU16(count);
        for (CBaseHisto* entry : EntriesOf(*this))
        {
            entry->Serialize(stream);
        }
        return true;
    }
    u32 type = 0;
    stream.ReadU32(type);
    // Emptied before the type is checked, so a stream without a history record also leaves no old
    // entries.
    DeleteAll();
    if (type != kTypeCode)
    {
        // Gives back the four bytes of the type code, which belong to whatever record comes next.
        stream.Back4();
        return true;
    }
    u16 count = 0;
    stream.ReadU16(count);
    for (u16 i = 0; i < count; ++i)
    {
        auto entry = std::make_unique<CBaseHisto>();
        if (!entry->Serialize(stream))
        {
            DeleteAll();
            return false;
        }
        AppendLoaded(entry.release());
    }
    return true;
}
