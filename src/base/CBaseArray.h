#pragma once

// The work array of the distribute commands of the diagram editors: object pointers sorted by
// the left or top edge of their rectangle. Not an object of the model; it does not own its
// elements unless told to delete them.

#include "base/CBaseObjet.h"

#include <cstddef>
#include <functional>
#include <vector>

class CBaseArray
{
public:
    /// "Répartir les objets horizontalement": sorts by left edge.
    static constexpr u32 kDistributeHorizontally = 32805;
    /// "Répartir les objets verticalement": sorts by top edge.
    static constexpr u32 kDistributeVertically = 32806;

    /// How the array reads the rectangle of one of its elements.
    using RectOfFunction = std::function<RECT(const CBaseObjet&)>;

    explicit CBaseArray(RectOfFunction rectOf);
    virtual ~CBaseArray() = default;

    /// Flag 0: passes of adjacent exchanges until one exchanges nothing; other flags change
    /// nothing.
    virtual void Sort(int flag, u32 command);
    /// Exchanges elements i and i + 1 when the edge the command sorts by is greater for i
    /// (signed comparison); true when it exchanged. Other commands exchange nothing.
    virtual bool CompareSwap(std::size_t i, u32 command);

    void Add(CBaseObjet* object) { m_elements.push_back(object); }
    CBaseObjet* GetAt(std::size_t i) const { return m_elements.at(i); }
    std::size_t GetSize() const { return m_elements.size(); }
    void RemoveAll() { m_elements.clear(); }
    /// Deletes every non-null element and empties the array.
    void DeleteAll();

private:
    RectOfFunction m_rectOf;
    std::vector<CBaseObjet*> m_elements;
};
