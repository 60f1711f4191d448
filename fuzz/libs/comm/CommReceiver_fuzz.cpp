// Feeds arbitrary line characters to the link's receiver: the drain before a request and the
// reception of its reply, with replies owed by earlier silent requests. Whatever comes, the
// receiver hands back at most one whole frame within the reception limit, and never owes a
// negative count of replies.
#include "libs/comm/CCommReceiver.h"
#include "libs/comm/CommFrame.h"
#include "libs/comm/CommTimeScale.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <string>

namespace
{

/// A line that gives its receptions one per read, at once, whatever the wait asked.
class PieceLine : public ICommLine
{
public:
    explicit PieceLine(std::deque<std::string> pieces) : m_pieces(std::move(pieces)) {}

    bool Write(const uint8_t*, std::size_t, int) override { return true; }
    long Read(uint8_t* buffer, std::size_t capacity, int) override
    {
        if (m_pieces.empty())
            return 0;
        std::string& piece = m_pieces.front();
        const std::size_t size = std::min(capacity, piece.size());
        std::copy_n(piece.data(), size, buffer);
        piece.erase(0, size);
        if (piece.empty())
            m_pieces.pop_front();
        return static_cast<long>(size);
    }
    bool Flush(Queue) override
    {
        m_pieces.clear();
        return true;
    }
    bool TakeLineError() override { return false; }

private:
    std::deque<std::string> m_pieces;
};

/// The receptions of `characters`, cut at each NUL.
std::deque<std::string> Pieces(const uint8_t* data, std::size_t size)
{
    std::deque<std::string> pieces(1);
    for (std::size_t i = 0; i < size; ++i)
    {
        if (data[i] == 0)
            pieces.emplace_back();
        else
            pieces.back().push_back(static_cast<char>(data[i]));
    }
    return pieces;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The drain's quiet, a few character times, at the shortest scale.
    SetCommTimeScale(1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // The first byte: the silent requests before (owed replies); the rest arrives on the line,
    // the part up to the first NUL before the request, the rest after it.
    const int silent = data[0] & 3;
    CCommReceiver receiver;
    receiver.Opened("/dev/fuzz");
    std::string frame;
    for (int i = 0; i < silent; ++i)
    {
        PieceLine quiet({});
        if (receiver.Receive(quiet, CCommReceiver::Clock::now(), frame) !=
            CCommReceiver::Reception::Silence)
            std::abort();
    }
    std::deque<std::string> pieces = Pieces(data + 1, size - 1);
    PieceLine before({pieces.front()});
    pieces.pop_front();
    if (receiver.Drain(before) < -1 || receiver.OwedReplies() < 0)
        std::abort();
    PieceLine line(std::move(pieces));
    const CCommReceiver::Reception reception =
        receiver.Receive(line, CCommReceiver::Clock::now(), frame);
    if (receiver.OwedReplies() < 0)
        std::abort();
    if (reception == CCommReceiver::Reception::Frame &&
        (frame.size() < 3 || frame.front() != ':' || !frame.ends_with("\r\n") ||
         frame.size() > kCommMaxFrameCharacters))
        std::abort();
    return 0;
}
