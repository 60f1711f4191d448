#pragma once

// What the page of the edge pulse timer keeps of its parameter record: the edge of the input
// that starts the pulse, under the key of the program's language.

#include "shared/FCTMET_DES_PARAM.h"

class CIhmTimerBwModel
{
public:
    /// The radio buttons, from the top: on to off, off to on, both edges.
    static constexpr int kNone = -1;
    static constexpr int kFalling = 0;
    static constexpr int kRising = 1;
    static constexpr int kBoth = 2;

    /// `fbd`: the keys of an FBD program ("P1"), else the ladder timer's ("P4_OPTION_1"). Codes
    /// 3, 2 and 1 select the three buttons; any other leaves the choice as it is.
    void Load(const FCTMET_DES_PARAM& record, bool fbd);
    /// The code of the button chosen; nothing when none is.
    void Store(FCTMET_DES_PARAM& record, bool fbd) const;

    int edge = kNone;
};
