#pragma once

#include "libs/loader/CLoaderTransfer.h"

#include <cstdint>
#include <vector>

/// Reads the controller's library table (0x8000, one 16-bit entry per slot in the controller's
/// byte order: 0 free, a block-library number in a library's first slot, 0xFFFF in its
/// following slots) into `table`, one entry per slot of the descriptor. A loader code.
int ReadControllerLibraryTable(CLoaderTransfer& transfer, const SDescCible& target, int attempts,
                               std::vector<uint16_t>& table);
