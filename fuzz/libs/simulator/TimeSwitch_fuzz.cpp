// A time switch's event list on any bytes, seen at a clock taken from the input: the level is
// found without reading past the list and without stepping back for ever.

#include "libs/simulator/fbd/CFbdTimeSwitch.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 7)
        return 0;
    SFbdPass pass;
    pass.minute = data[0];
    pass.hour = data[1];
    pass.weekday = data[2];
    pass.day = data[3];
    pass.month = data[4];
    pass.year = data[5];
    // A copy of exactly the list's bytes, so that a read past it is caught.
    const std::vector<uint8_t> events(data + 6, data + size);
    CFbdTimeSwitch::Level(events, pass);
    return 0;
}
