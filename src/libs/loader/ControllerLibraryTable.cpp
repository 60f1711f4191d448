/*
 * Fetches the raw table in one read call, then decodes each pair of bytes with the descriptor's
 * byte order.
 */
#include "libs/loader/ControllerLibraryTable.h"

#include "libs/loader/LoaderAddresses.h"
#include "libs/loader/TargetBytes.h"

int ReadControllerLibraryTable(CLoaderTransfer& transfer, const SDescCible& target, int attempts,
                               std::vector<uint16_t>& table)
{
    // Cleared before anything can fail, so an error leaves an empty table rather than the caller's
    // old entries.
    table.clear();
    if (target.slotCount == 0)
        return CHARGEUR_OK;
    std::vector<uint8_t> bytes(2u * target.slotCount);
    if (const int result = transfer.ControllerRead(
            kCtrlLibraryTable, static_cast<int>(bytes.size()), bytes.data(), attempts))
        return result;
    for (std::size_t slot = 0; slot < target.slotCount; ++slot)
        table.push_back(
            static_cast<uint16_t>(GetTargetValue(&bytes[2 * slot], 2, target.byteOrder != 0)));
    return CHARGEUR_OK;
}
