#pragma once

#include "base/BaseTypes.h"

class CFctBase;

/// The two ends of a link between two blocks as CFctBase::CollectLinks finds them: the source
/// block, its output or setpoint output, and the destination's number and input.
struct SFctLinkEnds
{
    CFctBase* from = nullptr;
    int fromIndex = 0;
    int fromKind = 0; ///< BlocPinKind: 0 output, 2 setpoint output
    u16 toNumber = 0;
    int toInput = 0;

    friend bool operator==(const SFctLinkEnds&, const SFctLinkEnds&) = default;
};
