#pragma once

// One value that a message block sends: where it comes from, how it is converted and shown, and
// where it sits in the message text.

#include "base/BaseTypes.h"

#include <string>

class CFctBase;

struct SDescESN7COM
{
    CFctBase* sourceBlock = nullptr; ///< the block that drives the input, not owned
    int sourcePin = 0;
    int sourceKind = 255; ///< 0 output, 2 setpoint output
    u32 fieldA = 0;       ///< kept and stored; not 0: the modifiable flag follows the parameter
    u32 fieldB = 0;       ///< kept and stored
    std::string label;    ///< source block's label and source pin's label
    int dataType = 0;     ///< 2 bit, 5 word
    int boundMin = -32768;
    int boundMax = 32767;
    int sourceMin = -32768; ///< value range of the source pin
    int sourceMax = 32767;
    int inputMin = -32768; ///< conversion: this input range onto the converted range
    int convertedMin = -32768;
    int inputMax = 32767;
    int convertedMax = 32767;
    int insertPosition = -1; ///< character of the 120-character text; -1 not shown
    u32 reserved = 0;
    int decimals = 0; ///< 0..4 shown; anything else counts as 0
    int modifiable = 0;
    u8 conversion = 0; ///< 0 none, 1 basic, 2 advanced
    std::string alias; ///< the value's name in the message
    std::string unit;  ///< written after a word value
};
