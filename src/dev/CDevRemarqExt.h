#pragma once

#include "dev/CDevRemarqElem.h"

#include <string>

/// An extension that an operating mode forbids.
class CDevRemarqExt : public CDevRemarqElem
{
public:
    static constexpr s32 kForbidden = 1;

    CDevRemarqExt(std::string reference, s32 flag);

    /// Changes nothing in the model: the mode is simply not offered with that extension.
    void ApplyTo(CDevJ9& controller) const override;
    std::unique_ptr<CDevRemarqElem> Clone() const override;

    const std::string& GetReference() const { return m_reference; }
    s32 GetFlag() const { return m_flag; }

private:
    std::string m_reference;
    s32 m_flag;
};
