#pragma once

#include <cstdint>
#include <span>

/// One key of an accelerator table and the command it sends.
struct SAccelerator
{
    const char* key; ///< in the portable key-sequence form ("Ctrl+N", "Shift+F6")
    uint32_t command;
};

/// The main frame's accelerator tables: 128, the keys of the menus' commands (as their texts
/// show them, with Ctrl+F for find and Alt+Backspace for undo), and 246, the five keys left
/// while the remote front panel runs. Empty for another number.
std::span<const SAccelerator> IhmAcceleratorTable(uint32_t table);
