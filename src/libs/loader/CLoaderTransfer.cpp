/*
 * Moves byte ranges to and from slaves 1 and 2 through the serial link entry. The public calls
 * check their arguments and pass a lambda to Session, which finds the entry, opens the port if
 * needed and repeats the lambda while it reports no response. The lambda picks a chunked, paged or
 * whole-area path, and these all end in Request. Request calls m_comm unchecked, so it must only
 * run inside Session.
 */
#include "libs/loader/CLoaderTransfer.h"

#include "libs/loader/LoaderAddresses.h"
#include "platform/DynamicLibrary.h"
#include "shared/CommEntry.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace
{

constexpr int kOpenAttempts = 2;
constexpr int kOneRequestLimit = 256; ///< live values and front panel: under this in one read

bool IsPaged(uint32_t address)
{
    // Clearing the low nine bits makes this a test by 512-byte block: 0x1234 is compared as
    // 0x1200, and both limits are included.
    const uint32_t block = address & ~uint32_t{0x1FF};
    return block >= kCtrlPagedFirst && block <= kCtrlPagedLast;
}

} // namespace

CLoaderTransfer::CLoaderTransfer(SLienComm* link, void* commModule,
                                 ChargeurProgressCallback progress)
    : m_link(link), m_commModule(commModule), m_progress(progress)
{
}

template <typename Body>
int CLoaderTransfer::Session(int slave, int attempts, SLoaderProgress progress, Body body)
{
    m_comm = reinterpret_cast<CommEntry>(DynamicLibrary::FindSymbol(m_commModule, "J9DC47_COMM"));
    if (m_comm == nullptr)
        return CHARGEUR_ERR_DLL;
    if (m_link == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    // A nonzero mark means the port is already held open, so this session neither opens it nor
    // closes it.
    const bool ownsPort = m_link->keepOpenMark == 0;
    if (ownsPort)
    {
        const int opened = m_comm(slave, COMM_OUVRE, nullptr, m_link, kRequestTimeoutMs,
                                  kOpenAttempts, 0, 0, nullptr);
        if (opened == COMM_ERR_PORT)
            return CHARGEUR_ERR_PORT;
        if (opened != COMM_OK)
            return CHARGEUR_ERR_PAS_DE_REPONSE;
    }
    // The counter may already hold bytes from earlier transfers, so a repeat goes back to this
    // value and not to zero.
    const int start = progress.done != nullptr ? *progress.done : 0;
    int result = CHARGEUR_OK;
    for (int attempt = 1;; ++attempt)
    {
        // A repeated transfer starts again from its first byte, and so does its progress.
        if (progress.done != nullptr)
            *progress.done = start;
        result = body(attempt);
        // Only a missing or bad answer is worth repeating; other codes would come back the same.
        // The test follows the body, so the body runs once even when attempts is 0.
        if (result != CHARGEUR_ERR_PAS_DE_REPONSE || attempt >= attempts)
            break;
    }
    if (ownsPort)
    {
        const int closed = m_comm(slave, COMM_FERME, nullptr, m_link, 0, 0, 0, 0, nullptr);
        // A failed close is reported only after a successful transfer, so it never hides the
        // transfer's own error.
        if (closed != COMM_OK && result == CHARGEUR_OK)
            result = CHARGEUR_ERR_PAS_DE_REPONSE;
    }
    return result;
}

int CLoaderTransfer::Request(int slave, int command, uint32_t address, int count, uint8_t* data,
                             int linkAttempts)
{
    const int result = m_comm(slave, command, nullptr, m_link, kRequestTimeoutMs, linkAttempts,
                              count, address, data);
    // Silence and a bad answer give the same loader code, so the difference is kept here;
    // CLoaderSession::Run needs it to decide whether to send the closing word.
    m_unanswered = result == COMM_SANS_REPONSE;
    return result == COMM_OK ? CHARGEUR_OK : CHARGEUR_ERR_PAS_DE_REPONSE;
}

void CLoaderTransfer::Report(SLoaderProgress progress, int step, int attempt) const
{
    if (progress.done == nullptr)
        return;
    *progress.done += step;
    if (m_progress != nullptr)
        m_progress(*progress.done, progress.total, attempt);
}

int CLoaderTransfer::WriteChunks(int slave, uint32_t address, int count, const uint8_t* data,
                                 SLoaderProgress progress, int attempt)
{
    for (int sent = 0; sent < count;)
    {
        const int size = std::min(kChunk, count - sent);
        // The link entry takes a non-const buffer, so each chunk is sent from a copy.
        std::array<uint8_t, kChunk> chunk{};
        std::memcpy(chunk.data(), data + sent, static_cast<std::size_t>(size));
        if (const int result = Request(slave, COMM_ECRIT, address + static_cast<uint32_t>(sent),
                                       size, chunk.data(), kDataLinkAttempts))
            return result;
        sent += size;
        // The last chunk is not reported: 150 bytes go as 64, 64 and 22, and the counter advances
        // by 128.
        if (sent < count)
            Report(progress, kChunk, attempt);
    }
    return CHARGEUR_OK;
}

int CLoaderTransfer::ReadChunks(int slave, uint32_t address, int count, uint8_t* data,
                                SLoaderProgress progress, int attempt)
{
    // These two areas are not split: 65 to 255 bytes go in one request and 256 is refused. Up to
    // 64 bytes, the ordinary path below also makes a single request.
    if (count > kChunk && (address == kCtrlLiveValues || address == kCtrlFrontPanel))
    {
        if (count >= kOneRequestLimit)
            return CHARGEUR_ERR_CONVERSION;
        return Request(slave, COMM_LIT, address, count, data, kDataLinkAttempts);
    }
    int done = 0;
    // The strict comparison leaves 1 to 64 bytes for the final request: 128 bytes make one pass
    // here, then a last read of 64.
    for (; count - done > kChunk; done += kChunk)
    {
        if (const int result = Request(slave, COMM_LIT, address + static_cast<uint32_t>(done),
                                       kChunk, data + done, kDataLinkAttempts))
            return result;
        Report(progress, kChunk, attempt);
    }
    // Chunked reads only go from a multiple of 64.
    if (done > 0 && address % kChunk != 0)
        return CHARGEUR_ERR_CONVERSION;
    return Request(slave, COMM_LIT, address + static_cast<uint32_t>(done), count - done,
                   data + done, kDataLinkAttempts);
}

// Reads the page first so that the bytes around the range keep their values; if that read fails,
// nothing is written. The page must be aligned on 128, and offset plus count must not exceed 128.
int CLoaderTransfer::PatchPage(uint32_t page, int offset, int count, const uint8_t* data)
{
    std::array<uint8_t, kPage> bytes{};
    if (const int result = Request(1, COMM_LIT, page, kPage, bytes.data(), kDataLinkAttempts))
        return result;
    std::memcpy(bytes.data() + offset, data, static_cast<std::size_t>(count));
    return Request(1, COMM_ECRIT, page, kPage, bytes.data(), kDataLinkAttempts);
}

int CLoaderTransfer::WritePaged(uint32_t address, int count, const uint8_t* data)
{
    const uint32_t end = address + static_cast<uint32_t>(count);
    const uint32_t firstPage = address & ~uint32_t{kPage - 1};
    const int offset = static_cast<int>(address - firstPage);
    // The end is exclusive, so the last byte's page is compared: 128 bytes at 0x100 end at 0x180,
    // but the last byte is 0x17F and one patch is enough.
    if (((end - 1) & ~uint32_t{kPage - 1}) == firstPage)
        return PatchPage(firstPage, offset, count, data);

    // A range over several pages is bracketed by a start word and an end word; a single page needs
    // neither.
    std::array<uint8_t, 2> word{kWordMultiPageStart, 0};
    if (const int result =
            Request(1, COMM_ECRIT, kCtrlCommandWord, 2, word.data(), kWordLinkAttempts))
        return result;
    // Bytes that fall in the first page. For 300 bytes at 0x130 the offset is 48 and the head 80,
    // then one full page goes to 0x180 and the last 92 bytes to 0x200.
    const int head = kPage - offset;
    if (const int result = PatchPage(firstPage, offset, head, data))
        return result;
    int done = head;
    for (; count - done >= kPage; done += kPage)
    {
        // A full page is replaced entirely, so it needs no read first.
        std::array<uint8_t, kPage> page{};
        std::memcpy(page.data(), data + done, kPage);
        if (const int result =
                Request(1, COMM_ECRIT, firstPage + static_cast<uint32_t>(kPage + done - head),
                        kPage, page.data(), kDataLinkAttempts))
            return result;
    }
    // The page after the last full one is patched only when the range reaches into it, so
    // that a range ending on a page boundary never rewrites the page that follows it.
    if (const int tail = count - done; tail > 0)
    {
        // Taking the tail off the end gives the start of the last page: 0x25C less 92 is 0x200.
        if (const int result = PatchPage(end - static_cast<uint32_t>(tail), 0, tail, data + done))
            return result;
    }
    word = {kWordMultiPageEnd, 0};
    return Request(1, COMM_ECRIT, kCtrlCommandWord, 2, word.data(), kWordLinkAttempts);
}

int CLoaderTransfer::WriteWholeParameterArea(int count, const uint8_t* data,
                                             SLoaderProgress progress, int attempt)
{
    int done = 0;
    // Whole blocks overwrite everything they cover, so they skip the read that PatchPage makes. An
    // area of 300 bytes gives two blocks and a tail of 44.
    for (; count - done >= kPage; done += kPage)
    {
        std::array<uint8_t, kPage> block{};
        std::memcpy(block.data(), data + done, kPage);
        if (const int result = Request(1, COMM_ECRIT, kCtrlParameters + static_cast<uint32_t>(done),
                                       kPage, block.data(), kDataLinkAttempts))
            return result;
        Report(progress, kPage, attempt);
    }
    // The last bytes, short of a block, go into their page like any other paged write.
    if (const int tail = count - done; tail > 0)
        return PatchPage(kCtrlParameters + static_cast<uint32_t>(done), 0, tail, data + done);
    return CHARGEUR_OK;
}

int CLoaderTransfer::ControllerWrite(uint32_t address, int count, const uint8_t* data, int attempts,
                                     const SDescCible& target, SLoaderProgress progress)
{
    if (count <= 0 || data == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    return Session(1, attempts, progress,
                   [&](int attempt)
                   {
                       if (!IsPaged(address))
                           return WriteChunks(1, address, count, data, progress, attempt);
                       // Only the exact size of the target's zone takes this path; a shorter write
                       // at the same address goes through WritePaged, which reports no progress.
                       if (address == kCtrlParameters &&
                           count == target.zones[kZoneParameters].count)
                           return WriteWholeParameterArea(count, data, progress, attempt);
                       return WritePaged(address, count, data);
                   });
}

int CLoaderTransfer::ControllerRead(uint32_t address, int count, uint8_t* data, int attempts,
                                    SLoaderProgress progress)
{
    if (count <= 0 || data == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    return Session(1, attempts, progress,
                   [&](int attempt)
                   { return ReadChunks(1, address, count, data, progress, attempt); });
}

int CLoaderTransfer::ModuleWrite(uint32_t address, int count, const uint8_t* data, int attempts,
                                 SLoaderProgress progress)
{
    if (count <= 0 || data == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    return Session(2, attempts, progress,
                   [&](int attempt)
                   { return WriteChunks(2, address, count, data, progress, attempt); });
}

int CLoaderTransfer::ModuleRead(uint32_t address, int count, uint8_t* data, int attempts,
                                SLoaderProgress progress)
{
    if (count <= 0 || data == nullptr)
        return CHARGEUR_ERR_CONVERSION;
    return Session(2, attempts, progress,
                   [&](int attempt)
                   { return ReadChunks(2, address, count, data, progress, attempt); });
}

int CLoaderTransfer::ControllerCommandWord(uint8_t first, uint8_t second, int attempts)
{
    // Declared outside the lambda, which captures it by reference, so repeated attempts send the
    // same two bytes.
    std::array<uint8_t, 2> word{first, second};
    return Session(
        1, attempts, {},
        [&](int)
        { return Request(1, COMM_ECRIT, kCtrlCommandWord, 2, word.data(), kWordLinkAttempts); });
}
