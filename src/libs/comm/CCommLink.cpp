#include "libs/comm/CCommLink.h"

#include "libs/comm/CCommFrameCollector.h"
#include "libs/comm/CSerialCommLine.h"
#include "libs/comm/CommFrame.h"
#include "libs/comm/CommTimeScale.h"

#include <algorithm>
#include <chrono>
#include <span>

namespace
{

constexpr std::size_t kSendPiece = 32; ///< characters per write
constexpr int kPieceGapMs = 1;         ///< pause after each piece
constexpr int kOneAttemptWaitMs = 1000;
constexpr char kEscapeSequence[] = "%%%\r\n";

ICommLine* LineOf(const SLienComm& link)
{
    return static_cast<ICommLine*>(link.port);
}

std::unique_ptr<ICommLine> OpenSerialLine(const std::string& devicePath, int& result)
{
    CSerialCommLine::OpenResult opened = CSerialCommLine::OpenResult::Opened;
    std::unique_ptr<ICommLine> line = CSerialCommLine::Open(devicePath, opened);
    switch (opened)
    {
    case CSerialCommLine::OpenResult::Opened:
        result = COMM_OK;
        break;
    case CSerialCommLine::OpenResult::DeviceRefused:
        result = COMM_ERR_PORT;
        break;
    case CSerialCommLine::OpenResult::SetupFailed:
        result = COMM_ECHEC;
        break;
    }
    return line;
}

} // namespace

CCommLink::CCommLink() : m_opener(OpenSerialLine) {}

CCommLink::CCommLink(LineOpener opener) : m_opener(std::move(opener)) {}

int CCommLink::Execute(int slave, int command, SVersionDll* version, SLienComm* link, int timeoutMs,
                       int attempts, int byteCount, uint32_t address, uint8_t* data)
{
    const int wait = timeoutMs & 0xFFFF;
    switch (command)
    {
    case COMM_VERSION:
        if (version == nullptr)
            return COMM_ECHEC;
        *version = kCommVersion;
        return COMM_OK;
    case COMM_OUVRE:
        return link != nullptr ? Open(*link) : COMM_ECHEC;
    case COMM_FERME:
        return link != nullptr ? Close(*link) : COMM_ECHEC;
    case COMM_LIT:
    case COMM_ECRIT:
        if (link == nullptr || data == nullptr)
            return COMM_ECHEC;
        return Transfer(static_cast<uint8_t>(slave), command, *link, wait, attempts & 0xFF,
                        static_cast<uint8_t>(byteCount), address, data);
    case COMM_ECHAPPEMENT:
        return link != nullptr ? Escape(*link, wait) : COMM_OK;
    default:
        return COMM_ECHEC;
    }
}

int CCommLink::Open(SLienComm& link)
{
    // A port still held by this context is let go first: the device is opened for one user.
    Close(link);
    int result = COMM_ECHEC;
    const std::string devicePath(GetLienCommPort(link));
    std::unique_ptr<ICommLine> line = m_opener(devicePath, result);
    if (line == nullptr)
        return result == COMM_OK ? COMM_ECHEC : result;
    m_receiver.Opened(devicePath);
    link.port = line.release();
    return COMM_OK;
}

int CCommLink::Close(SLienComm& link)
{
    delete LineOf(link);
    link.port = nullptr;
    return COMM_OK;
}

int CCommLink::Transfer(uint8_t slave, int command, const SLienComm& link, int timeoutMs,
                        int attempts, uint8_t count, uint32_t address, uint8_t* data)
{
    m_attempt = 0;
    ICommLine* line = LineOf(link);
    if (line == nullptr || count == 0)
        return COMM_ECHEC;
    line->TakeLineError();
    // The receive queue is drained rather than purged, so that a late reply in it is counted
    // off the replies still owed. A frame that no request awaited means that a reply taken
    // before may have been another's: the line is out of step, and this request fails.
    if (!line->Flush(ICommLine::Queue::Output) || m_receiver.Drain(*line) != 0)
        return COMM_ECHEC;
    if (link.oneAttempt == 1)
    {
        m_waitMs = kOneAttemptWaitMs;
        attempts = 1;
    }
    else
    {
        m_waitMs = timeoutMs;
    }

    const bool isRead = command == COMM_LIT;
    const std::vector<uint8_t> request =
        isRead ? CommReadRequest(slave, address, count)
               : CommWriteRequest(slave, address, std::span(data, count));
    const std::size_t replyCharacters =
        isRead ? CommReadReplyCharacters(count) : CommWriteReplyCharacters();
    std::vector<uint8_t> reply;
    int result = Exchange(*line, CommEncodeFrame(request), replyCharacters, attempts, reply);
    if (result == COMM_OK && !(isRead ? CommCheckReadReply(reply, slave, count, data)
                                      : CommCheckWriteReply(reply, slave, address, count)))
        result = COMM_ECHEC;
    // What follows a failed or unexpected reply is not left for the next request.
    if (result != COMM_OK)
        m_receiver.Drain(*line);
    return result;
}

int CCommLink::Escape(const SLienComm& link, int timeoutMs)
{
    if (ICommLine* line = LineOf(link))
    {
        m_waitMs = timeoutMs;
        Send(*line, kEscapeSequence, Deadline(sizeof kEscapeSequence - 1));
    }
    return COMM_OK;
}

CCommLink::Clock::time_point CCommLink::Deadline(std::size_t characters) const
{
    const auto pieces = static_cast<int>((characters + kSendPiece - 1) / kSendPiece);
    return Clock::now() + std::chrono::milliseconds(CommScaledMs(m_waitMs)) +
           CSerialCommLine::TransmissionTime(characters) +
           pieces * CommScaled(std::chrono::milliseconds(kPieceGapMs));
}

int CCommLink::Exchange(ICommLine& line, const std::string& frame, std::size_t replyCharacters,
                        int attempts, std::vector<uint8_t>& reply)
{
    for (;;)
    {
        line.TakeLineError();
        ++m_attempt;
        // One deadline for the whole request: characters that trickle in never extend it.
        const Clock::time_point deadline = Deadline(frame.size() + replyCharacters);
        if (!Send(line, frame, deadline))
            return COMM_ECHEC;
        std::string received;
        switch (m_receiver.Receive(line, deadline, received))
        {
        case CCommReceiver::Reception::Frame:
            return CommDecodeFrame(received, reply) ? COMM_OK : COMM_ECHEC;
        case CCommReceiver::Reception::LineError:
            // Only a spoiled reply is asked again; silence and bad replies are the loader's
            // to retry, by repeating its whole transfer.
            if (m_attempt < attempts)
                continue;
            return COMM_ECHEC;
        case CCommReceiver::Reception::Silence:
            return COMM_SANS_REPONSE;
        case CCommReceiver::Reception::Failed:
            return COMM_ECHEC;
        }
    }
}

bool CCommLink::Send(ICommLine& line, const std::string& frame, Clock::time_point deadline)
{
    for (std::size_t sent = 0; sent < frame.size(); sent += kSendPiece)
    {
        const std::size_t piece = std::min(kSendPiece, frame.size() - sent);
        if (!line.Write(reinterpret_cast<const uint8_t*>(frame.data() + sent), piece,
                        CommMillisecondsLeft(deadline)))
            return false;
        CommPause(kPieceGapMs);
    }
    return true;
}
