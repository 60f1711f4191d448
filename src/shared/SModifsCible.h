#pragma once

#include "shared/SProgImage.h"

/// The setpoints and parameters to write into a target: the shape of the parameter table, each
/// entry {data type, reference, value}.
struct SModifsCible : SProgParamTable
{
};

static_assert(sizeof(SModifsCible) == sizeof(SProgParamTable));
