#pragma once

// The FBD message block of the communication module: sends its message, with the bit value of
// input 1 and the word value of input 2, to its recipients.

#include "fct/blocks/message/CFctN7ComBlock.h"
#include "fct/templates/CFctStandardFBD.h"

class CFctFbdN7Com : public CFctN7ComBlock<CFctStandardFBD<87>>
{
public:
    CFctFbdN7Com() = default;
    ~CFctFbdN7Com() override = default;

    /// The message part of the record after the block's.
    void SerializeExtra(CBaseBuffer& stream) override;
    /// A link to input 1 or 2 gives its value the source and, when it has none, an alias (and
    /// for the word value the source's range as bounds).
    SBlocLiensConsigne* SetInputSourceSetpoint(SBlocLiensConsigne* link, int i) override;
    SBlocLiens* SetInputSourceOutput(SBlocLiens* link, int i) override;
    /// Removing the link of input 1 or 2 clears its value's alias and modifiable setting.
    void Unlink(int i, int pinKind, SBlocSource* link) override;
};
