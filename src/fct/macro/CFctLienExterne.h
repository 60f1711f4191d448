#pragma once

// A pin of a macro definition bound to a pin of one of the definition's blocks: which block,
// which pin and of what kind, the macro pin it becomes and its label.

#include "base/CBaseObjet.h"

#include <string>

class IFctMacroDef;

class CFctLienExterne : public CBaseObjet
{
public:
    static constexpr TYPE_OBJET kTypeCode = 0x20000019;
    static constexpr u32 kNoKind = 0xFF;

    /// The definition is not owned; null until the definition takes the record.
    explicit CFctLienExterne(IFctMacroDef* owner);

    /// The object part, then u16 inner block number, u8 pin index, u8 pin kind, u8 macro pin
    /// id and the label as a NUL-terminated text.
    bool Serialize(CBaseBuffer& stream) override;

    IFctMacroDef* GetOwnerDef() const { return m_owner; }
    void SetOwnerDef(IFctMacroDef* owner) { m_owner = owner; }

    u16 innerNumber = 0;
    u8 pinIndex = 0;
    u32 pinKind = kNoKind; ///< 0 output, 1 input, 2 setpoint output
    u8 macroPinId = 0;
    std::string label;

private:
    IFctMacroDef* m_owner;
};
