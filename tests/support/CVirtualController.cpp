/*
 * Plays the device end of a serial link over a pseudo-terminal, so that a link can be tested
 * without hardware and with chosen faults. A thread started by the constructor reads the master
 * side, collects frames, lets one of two slaves answer each decoded request and writes the encoded
 * reply, which a queued fault may suppress, alter, delay or cut up. Tests steer it from their own
 * thread: slaves, faults, transcript and held reply are shared under m_mutex, while m_stopMutex
 * serves just to end pauses early.
 */
#include "CVirtualController.h"

#include "libs/comm/CCommFrameCollector.h"
#include "libs/comm/CommFrame.h"

#include <cctype>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace
{

constexpr int kPollMs = 5;
constexpr char kEscapeSequence[] = "%%%\r\n";
constexpr uint8_t kExceptionCode = 4;
constexpr std::size_t kSplitPiece = 5;

// Joins bytes 2 to 5, highest first: 00 01 02 03 gives 0x00010203. The request must hold at least
// six bytes, which HandleFrame's minimum of eight ensures.
uint32_t AddressOf(const std::vector<uint8_t>& request)
{
    return static_cast<uint32_t>(request[2]) << 24 | static_cast<uint32_t>(request[3]) << 16 |
           static_cast<uint32_t>(request[4]) << 8 | request[5];
}

} // namespace

// On failure it returns early, leaving m_devicePath empty and no thread running. The path is set
// only once the line is ready.
CVirtualController::CVirtualController(const SVirtualControllerSetup& setup)
    : m_controller(std::make_shared<CVirtualControllerSlave>(setup)),
      m_module(std::make_shared<CVirtualModuleSlave>())
{
    m_slaves[0] = m_controller;
    m_slaves[1] = m_module;
    m_master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0)
        return;
    const char* name = ptsname(m_master);
    if (name == nullptr)
        return;
    // Holding the slave side open keeps the master from seeing a hang-up while the link under test
    // is closed or reopening.
    m_keepAlive = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_keepAlive < 0)
        return;
    // Raw from the start, so that nothing written before the link opens is echoed back.
    termios settings{};
    if (tcgetattr(m_keepAlive, &settings) == 0)
    {
        cfmakeraw(&settings);
        tcsetattr(m_keepAlive, TCSANOW, &settings);
    }
    m_devicePath = name;
    m_thread = std::thread([this] { Run(); });
}

// The thread is joined before the descriptors are closed, because Run and the writes it makes use
// m_master.
CVirtualController::~CVirtualController()
{
    {
        // Setting the flag under the mutex keeps Pause from missing the wake-up between testing
        // the flag and starting to wait.
        std::lock_guard lock(m_stopMutex);
        m_stop.store(true);
    }
    m_stopped.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    if (m_keepAlive >= 0)
        close(m_keepAlive);
    if (m_master >= 0)
        close(m_master);
}

// Addresses other than 1 and 2 are ignored. A null slave makes its address silent, since Answer
// then returns no reply.
void CVirtualController::SetSlave(uint8_t address, std::shared_ptr<CVirtualSlave> slave)
{
    std::lock_guard lock(m_mutex);
    if (address == 1 || address == 2)
        m_slaves[address - 1] = std::move(slave);
}

void CVirtualController::InjectFault(const SVirtualFault& fault)
{
    std::lock_guard lock(m_mutex);
    m_faults.push_back(fault);
}

// Also drops a late reply still waiting, so it cannot turn up before the answer to a later
// request.
void CVirtualController::ClearFaults()
{
    std::lock_guard lock(m_mutex);
    m_faults.clear();
    m_heldReply.clear();
}

std::vector<SVirtualRequest> CVirtualController::Transcript() const
{
    std::lock_guard lock(m_mutex);
    return m_transcript;
}

int CVirtualController::UndecodedFrames() const
{
    std::lock_guard lock(m_mutex);
    return m_undecoded;
}

void CVirtualController::ClearTranscript()
{
    std::lock_guard lock(m_mutex);
    m_transcript.clear();
    m_undecoded = 0;
}

// Terminal settings belong to the device, not to one descriptor, so this shows what the link set
// through its own open.
bool CVirtualController::LineSettings(termios& settings) const
{
    return m_keepAlive >= 0 && tcgetattr(m_keepAlive, &settings) == 0;
}

// Goes straight to the line, past the transcript and the queued faults.
void CVirtualController::SendUnasked(const std::string& characters)
{
    WriteAll(characters);
}

void CVirtualController::Run()
{
    CCommFrameCollector collector;
    char buffer[512];
    while (!m_stop.load())
    {
        // The short timeout lets the loop notice m_stop on a quiet line.
        pollfd entry{m_master, POLLIN, 0};
        if (poll(&entry, 1, kPollMs) <= 0 || (entry.revents & POLLIN) == 0)
            continue;
        const ssize_t count = read(m_master, buffer, sizeof buffer);
        if (count <= 0)
            continue;
        m_received += count;
        std::string_view rest(buffer, static_cast<std::size_t>(count));
        while (!rest.empty())
        {
            // A colon is looked for only between frames; once the collector holds part of a frame,
            // everything goes to it.
            const std::size_t before = collector.Frame().empty() ? rest.find(':') : 0;
            if (before != 0)
            {
                // Characters outside a frame: the escape sequence is the only thing they carry.
                m_beforeFrame.append(
                    rest.substr(0, before == std::string_view::npos ? rest.size() : before));
                // The text is kept across reads, so "%%" followed by "%\r\n" is still recognised.
                // It is logged as an empty request, in order with the real ones.
                if (m_beforeFrame.find(kEscapeSequence) != std::string::npos)
                {
                    std::lock_guard lock(m_mutex);
                    m_transcript.push_back(SVirtualRequest{});
                    m_beforeFrame.clear();
                }
                // Keeping the last 16 characters bounds the buffer yet leaves room for the start
                // of a five-character sequence.
                if (m_beforeFrame.size() > 16)
                    m_beforeFrame.erase(0, m_beforeFrame.size() - 16);
            }
            const std::size_t used = collector.Feed(rest);
            rest.remove_prefix(used);
            if (collector.GetState() == CCommFrameCollector::State::Complete)
            {
                m_beforeFrame.clear();
                HandleFrame(collector.Frame());
                collector.Reset();
            }
            else if (collector.GetState() == CCommFrameCollector::State::Overflow)
            {
                collector.Reset();
            }
        }
    }
}

void CVirtualController::HandleFrame(const std::string& frame)
{
    std::vector<uint8_t> request;
    // Eight bytes are the least a request has: slave, function, four of address, count and LRC.
    if (!CommDecodeFrame(frame, request) || request.size() < 8)
    {
        std::lock_guard lock(m_mutex);
        ++m_undecoded;
        return;
    }
    // A held reply goes out ahead of this request's own, so the link meets an outdated answer
    // first.
    SendHeldReply();
    SVirtualFault fault;
    std::vector<uint8_t> reply;
    bool faulted = false;
    {
        std::lock_guard lock(m_mutex);
        faulted = TakeFault(fault);
        SVirtualRequest entry;
        reply = Answer(request, entry, faulted ? &fault : nullptr);
        entry.faulted = faulted;
        m_transcript.push_back(std::move(entry));
    }
    // Sent after the lock is released, as SendReply may pause and takes m_mutex itself to hold a
    // late reply.
    SendReply(std::move(reply), faulted ? &fault : nullptr);
}

// Returns the reply without its LRC, or nothing for silence. The entry is filled before any check,
// so unanswered requests are logged too. The caller holds m_mutex.
std::vector<uint8_t> CVirtualController::Answer(const std::vector<uint8_t>& request,
                                                SVirtualRequest& entry, const SVirtualFault* fault)
{
    entry.slave = request[0];
    entry.function = request[1];
    entry.address = AddressOf(request);
    entry.count = request[6];
    const bool isWrite = entry.function == kCommFunctionWrite;
    if (isWrite)
    {
        // A write carries count data bytes besides the eight fixed ones: count 2 needs 10 bytes,
        // with data at 7 and 8.
        if (request.size() != static_cast<std::size_t>(entry.count) + 8)
            return {};
        entry.data.assign(request.begin() + 7, request.end() - 1);
    }
    std::shared_ptr<CVirtualSlave> slave = SlaveAt(entry.slave);
    if (slave == nullptr || (entry.function != kCommFunctionRead && !isWrite))
        return {};
    if (fault != nullptr && fault->kind == VirtualFault::Silence)
        return {};
    const std::vector<uint8_t> refusal{
        entry.slave, static_cast<uint8_t>(entry.function | kCommExceptionBit), kExceptionCode};
    if (fault != nullptr && fault->kind == VirtualFault::Exception)
        return refusal;

    std::vector<uint8_t> reply{entry.slave, entry.function};
    if (isWrite)
    {
        // An unkept write is acknowledged like a good one, but the slave is not told of it.
        const bool unkept = fault != nullptr && fault->kind == VirtualFault::Unkept;
        if (!unkept && !slave->Write(entry.address, entry.data))
            return refusal;
        // A write is confirmed by echoing its address and count, bytes 2 to 6.
        reply.insert(reply.end(), request.begin() + 2, request.begin() + 7);
    }
    else
    {
        std::vector<uint8_t> data;
        if (!slave->Read(entry.address, entry.count, data))
            return refusal;
        reply.push_back(static_cast<uint8_t>(data.size()));
        reply.insert(reply.end(), data.begin(), data.end());
    }
    // Checked last, so a write has already taken effect although the link hears nothing; Silence
    // returns before the slave is touched.
    if (fault != nullptr && fault->kind == VirtualFault::LostReply)
        return {};
    return reply;
}

void CVirtualController::SendReply(std::vector<uint8_t> reply, const SVirtualFault* fault)
{
    if (reply.empty())
        return;
    const VirtualFault kind = fault != nullptr ? fault->kind : VirtualFault::Silence;
    const bool spoiled = fault != nullptr;
    // These changes come before the LRC is computed, so the frame stays valid and only a check of
    // the field itself can reveal them.
    if (spoiled && kind == VirtualFault::WrongSlave)
        reply[0] = reply[0] == 1 ? 2 : 1;
    if (spoiled && kind == VirtualFault::WrongFunction)
        reply[1] = reply[1] == kCommFunctionRead ? kCommFunctionWrite : kCommFunctionRead;
    if (spoiled && kind == VirtualFault::WrongCount && reply[1] == kCommFunctionRead &&
        reply.size() > 3 && reply[2] > 0)
    {
        // Count and data shrink together: a reply of 4 bytes becomes a consistent one of 3.
        --reply[2];
        reply.pop_back();
    }
    reply.push_back(CommLrc(reply));
    if (spoiled && kind == VirtualFault::BadLrc)
        ++reply.back();
    std::string frame = CommEncodeFrame(reply);
    if (spoiled && kind == VirtualFault::LowerCase)
        for (char& c : frame)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (spoiled && kind == VirtualFault::Noise)
        frame = "\x7f#noise?" + frame;
    if (spoiled && kind == VirtualFault::Delay)
        Pause(fault->delayMs);
    if (spoiled && (kind == VirtualFault::SplitReply || kind == VirtualFault::Trickle))
    {
        // With pieces of 5, a 17-character frame leaves as 5, 5, 5 and 2; Trickle sends single
        // characters.
        const std::size_t piece = kind == VirtualFault::Trickle ? 1 : kSplitPiece;
        for (std::size_t at = 0; at < frame.size() && !m_stop.load(); at += piece)
        {
            WriteAll(frame.substr(at, piece));
            Pause(fault->delayMs > 0 ? fault->delayMs : 2);
        }
        return;
    }
    if (spoiled && kind == VirtualFault::LateReply)
    {
        std::lock_guard lock(m_mutex);
        m_heldReply = frame;
        m_heldPauseMs = fault->delayMs;
        return;
    }
    if (spoiled && kind == VirtualFault::Duplicate)
        frame += frame;
    WriteAll(frame);
}

void CVirtualController::SendHeldReply()
{
    std::string held;
    int pauseMs = 0;
    {
        std::lock_guard lock(m_mutex);
        held.swap(m_heldReply);
        pauseMs = m_heldPauseMs;
    }
    if (held.empty())
        return;
    WriteAll(held);
    Pause(pauseMs);
}

// Returns early once the destructor sets m_stop, so a long delay does not hold up the join.
void CVirtualController::Pause(int ms)
{
    std::unique_lock lock(m_stopMutex);
    m_stopped.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_stop.load(); });
}

void CVirtualController::WriteAll(const std::string& characters)
{
    std::size_t written = 0;
    while (written < characters.size())
    {
        const ssize_t count =
            write(m_master, characters.data() + written, characters.size() - written);
        if (count <= 0)
        {
            pollfd entry{m_master, POLLOUT, 0};
            poll(&entry, 1, kPollMs);
            continue;
        }
        // A write may take only part of the text; the next one resumes at the first character not
        // yet sent.
        written += static_cast<std::size_t>(count);
    }
    m_sent += static_cast<long>(written);
}

// The caller holds m_mutex. Only the front fault applies: with requests 2 it serves two requests,
// then makes way for the next. A count of zero or less is not used up and lasts until ClearFaults.
bool CVirtualController::TakeFault(SVirtualFault& fault)
{
    if (m_faults.empty())
        return false;
    fault = m_faults.front();
    if (m_faults.front().requests > 0 && --m_faults.front().requests == 0)
        m_faults.pop_front();
    return true;
}

std::shared_ptr<CVirtualSlave> CVirtualController::SlaveAt(uint8_t address)
{
    if (address == 1 || address == 2)
        return m_slaves[address - 1];
    return nullptr;
}
