#pragma once

#include "CVirtualControllerSlave.h"
#include "CVirtualModuleSlave.h"
#include "SVirtualRequest.h"
#include "VirtualFault.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <termios.h>
#include <thread>
#include <vector>

/// A controller with its communication module on the far side of a pseudo-terminal, for tests
/// of the link, the loader and the monitoring: the link opens DevicePath() exactly as it opens
/// a USB port. A thread answers read (0x03) and write (0x10) frames as slave 1 and slave 2,
/// keeps a transcript of the requests, and spoils the replies on demand (InjectFault). Each
/// slave is a CVirtualSlave; SetSlave puts another in its place (the simulator kernel).
class CVirtualController
{
public:
    explicit CVirtualController(const SVirtualControllerSetup& setup = {});
    ~CVirtualController();
    CVirtualController(const CVirtualController&) = delete;
    CVirtualController& operator=(const CVirtualController&) = delete;

    /// False when no pseudo-terminal could be had.
    bool IsReady() const { return !m_devicePath.empty(); }
    /// The device path of the line, for the link context.
    const std::string& DevicePath() const { return m_devicePath; }

    /// The slaves; use them between requests, or under Lock() while the link runs.
    CVirtualControllerSlave& Controller() { return *m_controller; }
    CVirtualModuleSlave& Module() { return *m_module; }
    /// Puts `slave` behind address 1 or 2 in place of the built-in one.
    void SetSlave(uint8_t address, std::shared_ptr<CVirtualSlave> slave);
    /// Held while a request is handled.
    std::unique_lock<std::mutex> Lock() { return std::unique_lock(m_mutex); }

    /// Queues a fault for the requests that come next; faults apply one after the other.
    void InjectFault(const SVirtualFault& fault);
    /// Drops the faults still queued and a reply held back by LateReply.
    void ClearFaults();

    /// The requests received so far, and the count of frames that could not be decoded.
    std::vector<SVirtualRequest> Transcript() const;
    int UndecodedFrames() const;
    void ClearTranscript();

    /// The line settings the link put on the pseudo-terminal; false when they cannot be read.
    bool LineSettings(termios& settings) const;

    /// Characters that came over the line from the link, and that went back to it.
    long CharactersReceived() const { return m_received.load(); }
    long CharactersSent() const { return m_sent.load(); }

    /// Writes characters onto the line unasked (noise between requests).
    void SendUnasked(const std::string& characters);

private:
    void Run();
    void HandleFrame(const std::string& frame);
    /// The reply to a request, or an empty message when none is sent.
    std::vector<uint8_t> Answer(const std::vector<uint8_t>& request, SVirtualRequest& entry,
                                const SVirtualFault* fault);
    void SendReply(std::vector<uint8_t> reply, const SVirtualFault* fault);
    void WriteAll(const std::string& characters);
    /// The fault for this request, if any, counted off its queue.
    bool TakeFault(SVirtualFault& fault);
    std::shared_ptr<CVirtualSlave> SlaveAt(uint8_t address);
    /// Sends a reply held back by LateReply, ahead of the reply to the request just come.
    void SendHeldReply();
    /// Waits `ms`, or less when the controller is being destroyed.
    void Pause(int ms);

    int m_master = -1;
    int m_keepAlive = -1; ///< the line's own end, held so the link's closes never hang it up
    std::string m_devicePath;
    std::shared_ptr<CVirtualControllerSlave> m_controller;
    std::shared_ptr<CVirtualModuleSlave> m_module;
    std::shared_ptr<CVirtualSlave> m_slaves[2];
    mutable std::mutex m_mutex;
    std::deque<SVirtualFault> m_faults;
    std::vector<SVirtualRequest> m_transcript;
    int m_undecoded = 0;
    std::string m_beforeFrame; ///< characters outside frames, looked at for the escape
    std::string m_heldReply;   ///< the frame of a reply held back by LateReply
    int m_heldPauseMs = 0;     ///< the pause between the held reply and the next one
    std::atomic<long> m_received{0};
    std::atomic<long> m_sent{0};
    std::atomic<bool> m_stop{false};
    std::mutex m_stopMutex;
    std::condition_variable m_stopped;
    std::thread m_thread;
};
