#include "libs/comm/CCommLink.h"

#include "libs/comm/CCommFrameCollector.h"
#include "libs/comm/CSerialCommLine.h"
#include "libs/comm/CommFrame.h"
#include "libs/comm/CommTimeScale.h"

#include <algorithm>
#include <chrono>
#include <span>
#include <thread>

namespace
{

constexpr std::size_t kSendPiece = 32; ///< characters per write
constexpr int kPieceGapMs = 1;         ///< pause after each piece
constexpr int kLineErrorPauseMs = 20;  ///< pause before the receive queue is purged
constexpr int kOneAttemptWaitMs = 1000;
constexpr char kEscapeSequence[] = "%%%\r\n";

void Pause(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(CommScaledMs(ms)));
}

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
    std::unique_ptr<ICommLine> line = m_opener(std::string(GetLienCommPort(link)), result);
    if (line == nullptr)
        return result == COMM_OK ? COMM_ECHEC : result;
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
    const bool purged = command == COMM_LIT ? line->Flush(ICommLine::Queue::Output) &&
                                                  line->Flush(ICommLine::Queue::Input)
                                            : line->Flush(ICommLine::Queue::Both);
    if (!purged)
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

    const std::vector<uint8_t> request =
        command == COMM_LIT ? CommReadRequest(slave, address, count)
                            : CommWriteRequest(slave, address, std::span(data, count));
    std::vector<uint8_t> reply;
    if (!Exchange(*line, CommEncodeFrame(request), attempts, reply))
        return COMM_ECHEC;
    const bool accepted = command == COMM_LIT ? CommCheckReadReply(reply, slave, count, data)
                                              : CommCheckWriteReply(reply, slave);
    return accepted ? COMM_OK : COMM_ECHEC;
}

int CCommLink::Escape(const SLienComm& link, int timeoutMs)
{
    if (ICommLine* line = LineOf(link))
    {
        m_waitMs = timeoutMs;
        Send(*line, kEscapeSequence);
    }
    return COMM_OK;
}

bool CCommLink::Exchange(ICommLine& line, const std::string& frame, int attempts,
                         std::vector<uint8_t>& reply)
{
    for (;;)
    {
        line.TakeLineError();
        ++m_attempt;
        if (!Send(line, frame))
            return false;
        std::string received;
        switch (Receive(line, received))
        {
        case Reception::Frame:
            return CommDecodeFrame(received, reply);
        case Reception::LineError:
            // Only a spoiled reply is asked again; silence and bad replies are the loader's
            // to retry, by repeating its whole transfer.
            if (m_attempt < attempts)
                continue;
            return false;
        case Reception::Nothing:
        case Reception::Failed:
            return false;
        }
    }
}

bool CCommLink::Send(ICommLine& line, const std::string& frame)
{
    const int wait = CommScaledMs(m_waitMs);
    for (std::size_t sent = 0; sent < frame.size(); sent += kSendPiece)
    {
        const std::size_t piece = std::min(kSendPiece, frame.size() - sent);
        if (!line.Write(reinterpret_cast<const uint8_t*>(frame.data() + sent), piece, wait))
            return false;
        Pause(kPieceGapMs);
    }
    return true;
}

CCommLink::Reception CCommLink::Receive(ICommLine& line, std::string& frame)
{
    const int wait = CommScaledMs(m_waitMs);
    CCommFrameCollector collector;
    uint8_t buffer[kCommMaxFrameCharacters];
    for (;;)
    {
        const long count = line.Read(buffer, sizeof buffer, wait);
        if (line.TakeLineError())
        {
            Pause(kLineErrorPauseMs);
            line.Flush(ICommLine::Queue::Input);
            line.TakeLineError();
            return Reception::LineError;
        }
        if (count < 0)
            return Reception::Failed;
        if (count == 0)
            return Reception::Nothing;
        collector.Feed(std::string_view(reinterpret_cast<const char*>(buffer),
                                        static_cast<std::size_t>(count)));
        switch (collector.GetState())
        {
        case CCommFrameCollector::State::Complete:
            frame = collector.Frame();
            return Reception::Frame;
        case CCommFrameCollector::State::Overflow:
            return Reception::Failed;
        case CCommFrameCollector::State::Waiting:
            break;
        }
    }
}
