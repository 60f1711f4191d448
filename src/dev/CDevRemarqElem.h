#pragma once

// One notable limit of an operating mode: a value of the controller model that the mode
// overrides, or a rule that restricts what a program may hold in that mode.

#include "base/BaseTypes.h"

#include <memory>

class CDevJ9;

class CDevRemarqElem
{
public:
    /// Class kinds of the limits.
    static constexpr s32 kMemory = 1;
    static constexpr s32 kPerformance = 2;
    static constexpr s32 kConnection = 3;
    static constexpr s32 kBlock = 4;
    static constexpr s32 kExtension = 5;

    explicit CDevRemarqElem(s32 kind) : m_kind(kind) {}
    virtual ~CDevRemarqElem() = default;

    /// Writes what the limit changes into the controller's model record; the limits that only
    /// restrict a program change nothing.
    virtual void ApplyTo(CDevJ9& controller) const = 0;
    /// A new limit equal to this one.
    virtual std::unique_ptr<CDevRemarqElem> Clone() const = 0;

    s32 GetKind() const { return m_kind; }

private:
    s32 m_kind;
};
