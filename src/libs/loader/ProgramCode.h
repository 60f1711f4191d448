#pragma once

// A program of the image (cyclic or initialisation slots) in a target's own byte code, and
// back: opcodes through the target's library table, block numbers and operands in the target's
// byte order, operands as area base plus reference in the area's width, constants in the size
// of their type, one zero byte at the end. Results are loader codes: 0, 15 (conversion: a
// reference outside its area, a model without the sizes it needs, bytes that do not form a
// program), 52 (a library opcode no slot holds), 53 (an unknown block library in the target).

#include "libs/loader/CLoaderModels.h"
#include "shared/SDescCible.h"

#include <cstdint>
#include <span>
#include <vector>

/// Encodes the image program in `slots` (up to its zero opcode) into `code`.
int EncodeProgramCode(std::span<const uint32_t> slots, const SDescCible& target,
                      std::span<const uint16_t> libraries, const LayoutModelLookup& models,
                      std::vector<uint8_t>& code);

/// Decodes target byte code into image slots, ending with the zero slot of its last byte. Every
/// byte is checked: the code must end with its zero opcode within `code`, and every slot it
/// gives must fit in `slots` with the zero slot after it.
int DecodeProgramCode(std::span<const uint8_t> code, const SDescCible& target,
                      std::span<const uint16_t> libraries, const LayoutModelLookup& models,
                      std::span<uint32_t> slots);
