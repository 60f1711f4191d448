#pragma once

#include "dev/CDevRemarqElem.h"
#include "dev/DevModelFields.h"

/// A memory value of the controller that an operating mode overrides.
class CDevRemarqMem : public CDevRemarqElem
{
public:
    /// `elementSize` in bytes for the five areas, 0 for the other keys.
    CDevRemarqMem(EDevMemoryKey key, s32 value, s32 elementSize);

    /// Writes the value (and an area's element size) into the field of its key.
    void ApplyTo(CDevJ9& controller) const override;
    std::unique_ptr<CDevRemarqElem> Clone() const override;

    EDevMemoryKey GetKey() const { return m_key; }
    s32 GetValue() const { return m_value; }
    s32 GetElementSize() const { return m_elementSize; }

private:
    EDevMemoryKey m_key;
    s32 m_elementSize;
    s32 m_value;
};
