// A time-switch block's parameters as a project file or a controller gives them, on any bytes:
// the event list is built only when every event the counts name lies inside the parameters, it
// stays ordered by number and holds no number past the program's limit, and a refused list is
// left as it was. The first input byte chooses the FBD or the ladder limit; the rest are the
// parameters, four bytes each, low byte first.

#include "fct/mixins/CFctTimeProgBase.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int maxNumber = (data[0] & 1) != 0 ? kFctTimeEventMaxLadder : kFctTimeEventMaxFbd;
    std::vector<s32> params;
    for (size_t at = 1; at + 4 <= size && params.size() < 4096; at += 4)
        params.push_back(static_cast<s32>(static_cast<uint32_t>(data[at]) |
                                          static_cast<uint32_t>(data[at + 1]) << 8 |
                                          static_cast<uint32_t>(data[at + 2]) << 16 |
                                          static_cast<uint32_t>(data[at + 3]) << 24));
    std::vector<SFctTimeEvent> list(1);
    list[0].number = 0;
    list[0].hour = 99;
    const bool built = CFctTimeProgBase::BuildEventList(params, maxNumber, SFctTimeEvent(), list);
    if (!built)
    {
        if (list.size() != 1 || list[0].hour != 99)
            std::abort();
        return 0;
    }
    const long long dated = params[1];
    const long long weekly = params[static_cast<size_t>(2 + 6 * dated)];
    if (3 + 6 * dated + 5 * weekly > static_cast<long long>(params.size()))
        std::abort();
    if (list.size() > static_cast<size_t>(1 + dated + weekly))
        std::abort();
    for (size_t i = 0; i < list.size(); ++i)
    {
        if (list[i].number > maxNumber || (i > 0 && list[i - 1].number > list[i].number))
            std::abort();
    }
    return 0;
}
