#pragma once

// A block's parameter record written out by hand for the page models' tests: its parameters and
// setpoint outputs by name, the rest zero.

#include "shared/FCTMET_DES_PARAM.h"

#include <initializer_list>
#include <memory>

inline std::unique_ptr<FCTMET_DES_PARAM>
ParamRecord(std::initializer_list<FCTMET_DES_VALEUR> params,
            std::initializer_list<FCTMET_DES_VALEUR> setpoints = {}, uint8_t locked = 0)
{
    auto record = std::make_unique<FCTMET_DES_PARAM>();
    int i = 0;
    for (const FCTMET_DES_VALEUR& row : params)
    {
        record->params[i++] = row;
    }
    i = 0;
    for (const FCTMET_DES_VALEUR& row : setpoints)
    {
        record->setpoints[i++] = row;
    }
    record->locked = locked;
    return record;
}
