#pragma once

// A link between two block pins as a stream stores it: the source block's output or setpoint
// output, and the destination block's input. The block manager builds these records just before
// it saves and connects the pins again from them after a load.

#include "base/CBaseObjet.h"

class CFctLien : public CBaseObjet
{
public:
    static constexpr TYPE_OBJET kTypeCode = 0x20000010;
    /// Source kind of a record that names no pin kind yet.
    static constexpr u32 kNoKind = 0xFF;

    CFctLien();
    CFctLien(u16 sourceNumber, u8 sourcePin, u32 sourceKind, u16 destinationNumber,
             u8 destinationInput);

    /// The object part, then u16 source number, u8 source pin, u8 source kind, u16 destination
    /// number, u8 destination input.
    bool Serialize(CBaseBuffer& stream) override;
    /// Both records join the same two pins.
    bool IsSameLink(const CFctLien& other) const;

    u16 sourceNumber = 0;
    u8 sourcePin = 0;
    u32 sourceKind = kNoKind; ///< 0 output, 2 setpoint output
    u16 destinationNumber = 0;
    u8 destinationInput = 0;
};
