#pragma once

#include "ihm/frame/logic/SMenuState.h"

#include <cstdint>

/// TRUE when every group of a menu row's condition mask matches the situation: document state
/// (bits 0-3), active object kind (bits 8-15), mode (bits 16-19), program language (bits 24-27)
/// and, when bit 28 is set, an open document whose controller has the comm-module extension.
bool IhmMenuRowVisible(uint32_t mask, const SMenuState& state);

/// TRUE when a context pop-up row of that condition is kept for the caller's condition: a row
/// of condition 0 always, any other when its top four bits hold every top-four bit of the
/// caller's and its low 28 bits share one with the caller's.
bool IhmPopupRowVisible(uint32_t rowCondition, uint32_t callerCondition);
