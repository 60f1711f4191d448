#pragma once

// The forcing requests of the monitoring (the 6-byte request of the value commands) applied to
// a latched list, and the encodings the controller reads: its 3-byte forcing table entries and
// the 4-byte one-shot entry. The simulators keep their own lists in the shared variables but
// apply requests by the same rules.

#include "libs/loader/SLoaderState.h"
#include "shared/SDescCible.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

/// One decoded request (argument 3 of the forcing command).
struct SForcingRequest
{
    uint8_t kind;   ///< 0 bit, 1 word, 2 double
    uint8_t action; ///< 1 one-shot, 2 latch, 3 remove, 4 remove all
    uint16_t reference;
    uint16_t value; ///< byte 5 alone for kinds 0 and 1
};

SForcingRequest DecodeForcingRequest(const uint8_t* bytes);

/// 60 when the kind or reference does not fit the target's output areas, else 0.
int CheckForcingRequest(const SForcingRequest& request, const SDescCible& target);

/// The forcings of a request: one entry, or two for a double (r then r + 1, the value's bytes
/// in the target's byte order).
std::vector<SForcing> ForcingEntries(const SForcingRequest& request, bool littleEndian);

/// Applies a latch (2), remove (3) or remove all (4) to `list` with room for `capacity`
/// entries: 0, 61 (full), 62 (nothing to remove), 60 (another action). Refused requests leave
/// the list as it was.
int ApplyForcing(const SForcingRequest& request, bool littleEndian, std::size_t capacity,
                 std::vector<SForcing>& list);

/// The controller's address of a forcing: the area base plus the reference; none when it does
/// not fit the 13 bits of the table's entries (the controller would force another operand).
std::optional<uint16_t> ForcingAddress(const SForcing& forcing, const SDescCible& target);

/// The forcing table (3 bytes per entry of the capacity); 60 when an address does not fit.
int EncodeForcingTable(const std::vector<SForcing>& list, const SDescCible& target,
                       std::vector<uint8_t>& table);

/// The one-shot entry of a request; 60 when its address does not fit.
int EncodeOneShot(const SForcingRequest& request, const SDescCible& target,
                  std::array<uint8_t, 4>& entry);
