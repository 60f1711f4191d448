#pragma once

#include "dev/CDevRemarqElem.h"
#include "dev/DevModelFields.h"

/// An execution value of the controller that an operating mode overrides.
class CDevRemarqPerf : public CDevRemarqElem
{
public:
    CDevRemarqPerf(EDevPerformanceKey key, s32 value);

    /// Writes the value into the field of its key.
    void ApplyTo(CDevJ9& controller) const override;
    std::unique_ptr<CDevRemarqElem> Clone() const override;

    EDevPerformanceKey GetKey() const { return m_key; }
    s32 GetValue() const { return m_value; }

private:
    EDevPerformanceKey m_key;
    s32 m_value;
};
