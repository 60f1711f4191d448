#include "libs/comm/CCommReceiver.h"

#include "libs/comm/CCommFrameCollector.h"
#include "libs/comm/CSerialCommLine.h"
#include "libs/comm/CommFrame.h"
#include "libs/comm/CommTimeScale.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <thread>

namespace
{

/// The quiet that ends a drain: a few character times, no frame being under way.
constexpr std::size_t kQuietCharacters = 4;
constexpr int kLineErrorPauseMs = 20; ///< pause before the receive queue is purged

std::string_view Characters(const uint8_t* buffer, long count)
{
    return std::string_view(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(count));
}

/// True when the line already holds the start of another frame.
bool AnotherFrameWaits(ICommLine& line)
{
    uint8_t buffer[kCommMaxFrameCharacters];
    const long count = line.Read(buffer, sizeof buffer, 0);
    return count > 0 && Characters(buffer, count).find(':') != std::string_view::npos;
}

} // namespace

void CCommReceiver::Opened(const std::string& devicePath)
{
    if (devicePath != m_device)
        m_owed = 0;
    m_device = devicePath;
}

int CCommReceiver::Drain(ICommLine& line)
{
    const auto character = CommScaled(CSerialCommLine::TransmissionTime(1));
    const auto quiet = CommScaled(CSerialCommLine::TransmissionTime(kQuietCharacters));
    uint8_t buffer[kCommMaxFrameCharacters];
    std::size_t drained = 0;
    int frames = 0;
    Clock::time_point heard = Clock::now();
    for (;;)
    {
        const long count = line.Read(buffer, sizeof buffer, 0);
        if (count < 0)
            return -1;
        if (count == 0)
        {
            const auto silent = Clock::now() - heard;
            if (silent >= quiet)
                break;
            std::this_thread::sleep_for(std::min<Clock::duration>(character, quiet - silent));
            continue;
        }
        heard = Clock::now();
        drained += static_cast<std::size_t>(count);
        if (drained > kCommMaxFrameCharacters)
            return -1;
        // Hexadecimal digits never hold a ':', so each one starts a frame.
        frames += static_cast<int>(std::ranges::count(Characters(buffer, count), ':'));
    }
    line.TakeLineError();
    const int settled = std::min(frames, m_owed);
    m_owed -= settled;
    return frames - settled;
}

CCommReceiver::Reception CCommReceiver::Receive(ICommLine& line, Clock::time_point deadline,
                                                std::string& frame)
{
    CCommFrameCollector collector;
    int ahead = m_owed; ///< frames still taken for owed replies
    std::optional<std::string> last;
    std::size_t received = 0;
    uint8_t buffer[kCommMaxFrameCharacters];
    for (;;)
    {
        const int waitMs = CommMillisecondsLeft(deadline);
        const long count = line.Read(buffer, sizeof buffer, waitMs);
        if (line.TakeLineError())
        {
            CommPause(kLineErrorPauseMs);
            line.Flush(ICommLine::Queue::Input);
            line.TakeLineError();
            return Reception::LineError;
        }
        if (count < 0)
            return Reception::Failed;
        if (count == 0)
        {
            // A wait can end early (only spoiled bytes came); the deadline then still holds,
            // and once it passed the line is looked at once more.
            if (waitMs > 0)
                continue;
            if (last.has_value() && collector.Frame().empty())
            {
                // The replies owed did not come: the last frame is this request's.
                frame = std::move(*last);
                m_owed = 0;
                return Reception::Frame;
            }
            if (!last.has_value() && collector.Frame().empty())
            {
                ++m_owed; // the reply may still come, ahead of the next request's
                return Reception::Silence;
            }
            if (last.has_value())
                m_owed = 0; // frames came, then one that did not end: nothing is owed now
            return Reception::Failed;
        }
        received += static_cast<std::size_t>(count);
        if (received > kCommMaxFrameCharacters)
            return Reception::Failed;
        std::string_view rest = Characters(buffer, count);
        while (!rest.empty())
        {
            rest.remove_prefix(collector.Feed(rest));
            if (collector.GetState() == CCommFrameCollector::State::Overflow)
                return Reception::Failed;
            if (collector.GetState() != CCommFrameCollector::State::Complete)
                continue;
            if (ahead > 0)
            {
                --ahead;
                last = collector.Frame();
                collector.Reset();
                continue;
            }
            m_owed = 0;
            // One request, one reply: a reception that holds another frame is refused.
            if (rest.find(':') != std::string_view::npos || AnotherFrameWaits(line))
                return Reception::Failed;
            frame = collector.Frame();
            return Reception::Frame;
        }
    }
}
