// The parity-marked input of a serial port on any bytes, cut into reads of any lengths: the
// good bytes kept and the line error seen are those of the whole input decoded at once, and a
// read never gives more bytes than it received.

#include "FuzzSupport.h"
#include "platform/MarkedInputDecoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <algorithm>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzBytes input(data, size);
    const std::vector<uint8_t> lengths{input.U8(), input.U8(), input.U8(), input.U8()};
    const std::string_view rest = input.Rest();
    const std::vector<uint8_t> bytes(rest.begin(), rest.end());

    std::vector<uint8_t> whole = bytes;
    MarkedInputDecoder once;
    whole.resize(once.Decode(whole.data(), whole.size()));
    const bool errorOnce = once.TakeLineError();

    MarkedInputDecoder reads;
    std::vector<uint8_t> kept;
    bool errorInReads = false;
    for (size_t at = 0, i = 0; at < bytes.size(); ++i)
    {
        size_t length = lengths[i % lengths.size()];
        if (length == 0)
        {
            // A read that returns nothing changes nothing; the next one takes a byte.
            uint8_t none = 0;
            if (reads.Decode(&none, 0) != 0)
                std::abort();
            length = 1;
        }
        length = std::min(length, bytes.size() - at);
        std::vector<uint8_t> read(bytes.begin() + at, bytes.begin() + at + length);
        const size_t good = reads.Decode(read.data(), read.size());
        if (good > length)
            std::abort();
        kept.insert(kept.end(), read.begin(), read.begin() + good);
        errorInReads = reads.TakeLineError() || errorInReads;
        at += length;
    }
    if (kept != whole || errorInReads != errorOnce)
        std::abort();
    return 0;
}
