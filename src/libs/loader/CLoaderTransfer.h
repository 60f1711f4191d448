#pragma once

#include "shared/ChargeurEntry.h"
#include "shared/CommEntry.h"
#include "shared/SDescCible.h"

#include <cstdint>

/// Progress of a long transfer: the total the callback is given, and the counter of bytes done
/// that the caller set (null: no counter, no callback).
struct SLoaderProgress
{
    int total = 0;
    int* done = nullptr;
};

/// The four transfer primitives through which every exchange with the controller (slave 1)
/// and the communication module (slave 2) goes. Each binds the serial link by name, opens and
/// closes the port around the transfer unless the link is held (keep-open mark nonzero), runs
/// the whole transfer again after a link failure up to the loader-level attempts, and reports
/// progress. Results are loader codes: 0, 10 (no or bad answer, or the close failed), 15 (a
/// transfer the protocol cannot carry), 16 (no serial link entry), 86 (the port cannot be
/// opened).
class CLoaderTransfer
{
public:
    /// The link context, the serial link's module handle and the progress callback of the call.
    CLoaderTransfer(SLienComm* link, void* commModule, ChargeurProgressCallback progress);

    /// Writes `count` bytes at `address` of the controller: 64-byte chunks outside the paged
    /// area, 128-byte pages read, changed and written back inside it, 128-byte blocks straight
    /// through for the whole setpoint and parameter area of `target`.
    int ControllerWrite(uint32_t address, int count, const uint8_t* data, int attempts,
                        const SDescCible& target, SLoaderProgress progress = {});
    /// Reads `count` bytes at `address` of the controller in 64-byte chunks (the live values
    /// and the front panel in one request, under 256 bytes).
    int ControllerRead(uint32_t address, int count, uint8_t* data, int attempts,
                       SLoaderProgress progress = {});
    /// Writes to the module in 64-byte chunks, without paging.
    int ModuleWrite(uint32_t address, int count, const uint8_t* data, int attempts,
                    SLoaderProgress progress = {});
    /// Reads from the module as the controller read does.
    int ModuleRead(uint32_t address, int count, uint8_t* data, int attempts,
                   SLoaderProgress progress = {});

    /// Writes a command word at the controller's 0x6C00 (two link attempts).
    int ControllerCommandWord(uint8_t first, uint8_t second, int attempts);

    /// True when nothing answered the last request sent: the slave is silent or the line cut.
    bool LastRequestUnanswered() const { return m_unanswered; }

    /// Serial-link requests: 3000 ms, 3 link attempts for data, 2 for command words.
    static constexpr int kRequestTimeoutMs = 3000;
    static constexpr int kDataLinkAttempts = 3;
    static constexpr int kWordLinkAttempts = 2;
    static constexpr int kChunk = 64;
    static constexpr int kPage = 128;

private:
    template <typename Body>
    int Session(int slave, int attempts, SLoaderProgress progress, Body body);

    /// One serial-link request; 0 or 10.
    int Request(int slave, int command, uint32_t address, int count, uint8_t* data,
                int linkAttempts);
    int WriteChunks(int slave, uint32_t address, int count, const uint8_t* data,
                    SLoaderProgress progress, int attempt);
    int ReadChunks(int slave, uint32_t address, int count, uint8_t* data, SLoaderProgress progress,
                   int attempt);
    int WritePaged(uint32_t address, int count, const uint8_t* data);
    int WriteWholeParameterArea(int count, const uint8_t* data, SLoaderProgress progress,
                                int attempt);
    /// Reads the page at `page`, puts `count` bytes of `data` at `offset` in it, writes it back.
    int PatchPage(uint32_t page, int offset, int count, const uint8_t* data);
    void Report(SLoaderProgress progress, int step, int attempt) const;

    SLienComm* m_link;
    void* m_commModule;
    ChargeurProgressCallback m_progress;
    CommEntry m_comm = nullptr;
    bool m_unanswered = false;
};
