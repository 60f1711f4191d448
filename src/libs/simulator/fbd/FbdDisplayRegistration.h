#pragma once

// The registration of the display and text blocks for the screen: while the registration is
// open (bit 0 of Flags), up to eight display blocks register the operand slot that holds
// their display description, unless a text block owns the screen; an active text block with a
// block number at least the highest seen takes the screen alone. The registered slots live in
// the shared variables beside their count, so that every simulated controller keeps its own.

#include "libs/interf/SInterfVariables.h"

#include <cstdint>
#include <span>

namespace FbdDisplayRegistration
{

inline constexpr uint8_t kMaxDisplays = kDisplaySlotCount;

/// Registers the slot (a controller address in the program) of a display block.
void RegisterDisplay(SInterfVariables& v, uint32_t descriptionSlot);
/// Registers the slot of text block number `block`.
void RegisterText(SInterfVariables& v, uint8_t block, uint32_t descriptionSlot);

/// The registered slots, `Compteur_FBD_Display` of them, for the screen drawing.
std::span<const uint32_t> Entries(const SInterfVariables& v);

} // namespace FbdDisplayRegistration
