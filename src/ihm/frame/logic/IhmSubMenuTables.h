#pragma once

#include "ihm/frame/logic/SMenuRow.h"

#include <span>

/// The rows of a sub-menu, without its end row; empty for a number the directory lacks. When
/// the directory has the number twice the last entry holds.
std::span<const SMenuRow> IhmFindSubMenu(uint32_t number);

/// The text of a command: that of the first item row of any sub-menu with that command id, 0
/// when no item has it.
uint32_t IhmGetCommandTextId(uint32_t commandId);
