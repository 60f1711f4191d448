#pragma once

#include "libs/comm/CCommReceiver.h"
#include "libs/comm/ICommLine.h"
#include "shared/CommEntry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

/// The serial link library's one object: opens and closes the port of a link context and
/// exchanges read and write requests with a slave on it. The open line lives in the context's
/// port field; only one request runs at a time (callers hold the loader lock).
class CCommLink
{
public:
    /// Opens the line of a device path; `result` gets COMM_OK, COMM_ERR_PORT (the device cannot
    /// be opened) or COMM_ECHEC (a set-up step failed, nothing left open).
    using LineOpener =
        std::function<std::unique_ptr<ICommLine>(const std::string& devicePath, int& result)>;

    /// The link over real serial ports.
    CCommLink();
    /// The link over the lines `opener` gives (tests).
    explicit CCommLink(LineOpener opener);

    /// The entry's nine arguments; see J9DC47_COMM.
    int Execute(int slave, int command, SVersionDll* version, SLienComm* link, int timeoutMs,
                int attempts, int byteCount, uint32_t address, uint8_t* data);

    /// Sends of the last read or write request (1 unless a line error made it send again).
    int LastAttemptCount() const { return m_attempt; }

private:
    using Clock = CCommReceiver::Clock;

    int Open(SLienComm& link);
    int Close(SLienComm& link);
    int Transfer(uint8_t slave, int command, const SLienComm& link, int timeoutMs, int attempts,
                 uint8_t count, uint32_t address, uint8_t* data);
    int Escape(const SLienComm& link, int timeoutMs);
    /// Sends the request and collects one reply frame, sending again after a line error while
    /// attempts remain. COMM_OK with the decoded reply, COMM_SANS_REPONSE when nothing
    /// answered, else COMM_ECHEC.
    int Exchange(ICommLine& line, const std::string& frame, std::size_t replyCharacters,
                 int attempts, std::vector<uint8_t>& reply);
    /// When a request of `characters` (sent and answered) ends: its wait plus the time its
    /// characters take on the line and the pauses between the pieces it is sent in.
    Clock::time_point Deadline(std::size_t characters) const;
    bool Send(ICommLine& line, const std::string& frame, Clock::time_point deadline);

    LineOpener m_opener;
    CCommReceiver m_receiver;
    int m_attempt = 0; ///< sends of the current request
    int m_waitMs = 0;  ///< wait applied by every wait of the current request
};
