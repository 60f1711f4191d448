#pragma once

// The flat parameter record of one block, as it travels between the block, its parameter pages
// and the function-block libraries. It crosses only between our own code in one process and holds
// native pointers to the description's name keys, so its field order is kept and its fixed-size
// parts are asserted; its total size differs from the 32-bit one (16568 bytes). Nothing
// persists it.

#include "shared/SBlocDiagramme.h"

#include <cstddef>
#include <cstdint>

/// One named value of a parameter record: the description's name key (null when unnamed) and
/// the value.
struct FCTMET_DES_VALEUR
{
    const char* name;
    int32_t value;
};

struct FCTMET_DES_PARAM
{
    FCTMET_DES_VALEUR params[kBlocMaxParams];       ///< parameters in the description's order
    FCTMET_DES_VALEUR setpoints[kBlocMaxSetpoints]; ///< setpoint outputs
    uint8_t inputLinked[kBlocMaxInputs];            ///< 1 when input i has a source
    uint8_t locked;                                 ///< 1 when the parameters are locked
    uint8_t reserved[3];                            ///< 0
};

static_assert(sizeof(FCTMET_DES_VALEUR::value) == 4);
static_assert(sizeof(FCTMET_DES_PARAM::params) / sizeof(FCTMET_DES_VALEUR) == 2048);
static_assert(sizeof(FCTMET_DES_PARAM::setpoints) / sizeof(FCTMET_DES_VALEUR) == 20);
static_assert(sizeof(FCTMET_DES_PARAM::inputLinked) == 20);
static_assert(offsetof(FCTMET_DES_PARAM, setpoints) == 2048 * sizeof(FCTMET_DES_VALEUR));
static_assert(offsetof(FCTMET_DES_PARAM, locked) == offsetof(FCTMET_DES_PARAM, inputLinked) + 20);
static_assert(offsetof(FCTMET_DES_PARAM, reserved) == offsetof(FCTMET_DES_PARAM, locked) + 1);
