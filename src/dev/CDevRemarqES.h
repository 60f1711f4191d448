#pragma once

#include "dev/CDevRemarqElem.h"
#include "shared/SConnectionEntry.h"

/// The data types that one connection of the controller accepts in an operating mode.
class CDevRemarqES : public CDevRemarqElem
{
public:
    /// `entry` holds the accepted types; `index` is the connection's place in the input list
    /// (input) or in the output list.
    CDevRemarqES(const SConnectionEntry& entry, u8 index, bool input);

    /// Replaces the type count and the type names of that connection; its name stays.
    void ApplyTo(CDevJ9& controller) const override;
    std::unique_ptr<CDevRemarqElem> Clone() const override;

    const SConnectionEntry& GetEntry() const { return m_entry; }
    u8 GetIndex() const { return m_index; }
    bool IsInput() const { return m_input; }

private:
    SConnectionEntry m_entry;
    u8 m_index;
    bool m_input;
};
