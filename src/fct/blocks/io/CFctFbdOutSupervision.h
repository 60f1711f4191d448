#pragma once

// The supervision output block: eight words that a supervision system reads from address range
// 25-32, 33-40 or 41-48.

#include "fct/templates/CFctStandardFBD.h"

class CFctFbdOutSupervision : public CFctStandardFBD<96>
{
public:
    CFctFbdOutSupervision() = default;
    ~CFctFbdOutSupervision() override = default;

    /// Shows the range of the address read, then the base's fix-ups.
    void PostLoad(CBaseBuffer& stream) override;
    /// The supervision page for outputs, handed the block.
    void OpenParameters(int line) override;
    /// Nothing of its own; a block pasted or dropped starts with no address.
    void SerializeExtra(CBaseBuffer& stream) override;
    /// The heading and the address range.
    void GetParamText(std::string& out) override;
    /// The icon mode of the programmed address's range.
    void UpdateIconFromAddress();
};
