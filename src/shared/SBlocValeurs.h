#pragma once

// The current output values of one block as the value pages show and edit them. Like the
// parameter record it holds native pointers to the description's name keys and crosses only
// inside one process: its field order is kept and its fixed-size parts are asserted (180 bytes
// with 32-bit pointers).

#include "shared/FCTMET_DES_PARAM.h"

#include <cstddef>
#include <cstdint>

struct SBlocValeurs
{
    FCTMET_DES_VALEUR outputs[kBlocMaxOutputs]; ///< name key and current value of every output
    uint8_t inputLinked[kBlocMaxInputs];        ///< 1 when input i has a source
};

static_assert(sizeof(SBlocValeurs::outputs) / sizeof(FCTMET_DES_VALEUR) == 20);
static_assert(sizeof(SBlocValeurs::inputLinked) == 20);
static_assert(offsetof(SBlocValeurs, inputLinked) == 20 * sizeof(FCTMET_DES_VALEUR));
