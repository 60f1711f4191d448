#pragma once

// The list of block libraries a controller reports: a count byte, an unused byte, then six-byte
// records (number, first slot, version, slot count). The count comes from the controller, so
// only the whole records that the bytes hold are read.

#include "base/BaseTypes.h"
#include "shared/SListeMetiers.h"

#include <cstddef>
#include <vector>

/// The records the list holds: at most its count, and only whole records within `length`.
std::vector<SMetierCible> IhmReadControllerLibraryList(const u8* bytes, std::size_t length);
/// The library number of a record.
u16 IhmLibraryNumber(const SMetierCible& record);
