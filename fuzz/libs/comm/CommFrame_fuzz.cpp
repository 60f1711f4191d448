// Feeds arbitrary line characters to the link's reply path: the frame collector, the decoder
// and the checks of a read and a write reply. A reply must never be taken beyond its count nor
// copied past the caller's buffer.
#include "libs/comm/CCommFrameCollector.h"
#include "libs/comm/CommFrame.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // The first byte chooses the count asked; the rest arrives on the line.
    const uint8_t count = data[0];
    std::string_view line(reinterpret_cast<const char*>(data + 1), size - 1);
    CCommFrameCollector collector;
    while (!line.empty())
    {
        line.remove_prefix(collector.Feed(line));
        if (collector.GetState() != CCommFrameCollector::State::Complete)
            break;
        std::vector<uint8_t> message;
        if (CommDecodeFrame(collector.Frame(), message))
        {
            if (CommLrc(message) != 0)
                std::abort();
            std::vector<uint8_t> buffer(count);
            if (CommCheckReadReply(message, 1, count, buffer.data()) &&
                message.size() != static_cast<size_t>(count) + 4)
                std::abort();
            // A write reply is only taken when it echoes the request's address and count.
            const uint32_t address = 0x6C00;
            if (CommCheckWriteReply(message, 1, address, count) &&
                (message.size() != 8 || message[6] != count))
                std::abort();
        }
        collector.Reset();
    }
    return 0;
}
