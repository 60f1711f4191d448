#pragma once

// The supervision input block: eight words that a supervision system writes into address range 1-8,
// 9-16 or 17-24.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdInSupervision : public CFctStandardFBD<95>
{
public:
    CFctFbdInSupervision() = default;
    ~CFctFbdInSupervision() override = default;

    /// Shows the range of the address read, then the base's fix-ups.
    void PostLoad(CBaseBuffer& stream) override;
    /// The supervision page for inputs, handed the block.
    void OpenParameters(int line) override;
    /// Nothing of its own; a block pasted or dropped starts with no address.
    void SerializeExtra(CBaseBuffer& stream) override;
    /// The heading and the address range.
    void GetParamText(std::string& out) override;
    /// The icon mode of the programmed address's range.
    void UpdateIconFromAddress();
};
