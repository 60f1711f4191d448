#pragma once

// Lookups that the parameter pages make in a block's parameter record: the retention entry, the
// lock entry of the front-panel keys, and a setpoint output found by the first three characters
// of its key. A missing entry gives -1.

#include "shared/FCTMET_DES_PARAM.h"

#include <string>

/// The first parameter whose name contains "RECUP_COUPURE_SECT", -1 when none.
int IhmParamFindRetentive(const FCTMET_DES_PARAM& record);
/// True when the retention entry exists and holds another value than 1 (0 means retained).
bool IhmParamIsRetentive(const FCTMET_DES_PARAM& record);
/// Stores 0 in the retention entry when retentive, else 1; the entry's index, -1 when none.
int IhmParamSetRetentive(FCTMET_DES_PARAM& record, bool retentive);
/// The first parameter whose name contains "LOCKIHM", -1 when none.
int IhmParamFindLockIhm(const FCTMET_DES_PARAM& record);
/// The first setpoint output whose name begins with the key's first three characters, -1 when
/// none (or when the key is shorter than three characters).
int IhmParamFindSetpoint(const std::string& key, const FCTMET_DES_VALEUR* setpoints);
/// The value of that setpoint output, -1 when none.
int IhmParamGetSetpointValue(const std::string& key, const FCTMET_DES_VALEUR* setpoints);
