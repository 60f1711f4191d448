#pragma once

// Lookups that the parameter pages make in a block's parameter record: a parameter by its exact
// name, the retention entry, the lock entry of the front-panel keys, a setpoint output found by
// the first three characters of its key, and the record's lock byte. A missing entry gives -1
// (or no value), and nothing is written for it.

#include "shared/FCTMET_DES_PARAM.h"

#include <optional>
#include <string>

/// The parameter of exactly that name (case-sensitive), -1 when none.
int IhmParamFindName(const FCTMET_DES_PARAM& record, const char* name);
/// The value of that parameter, none when the record lacks it.
std::optional<int> IhmParamValue(const FCTMET_DES_PARAM& record, const char* name);
/// Writes the value of that parameter when the record has it.
void IhmParamSetValue(FCTMET_DES_PARAM& record, const char* name, int value);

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
/// That setpoint output as the signed 16-bit word it holds, none when the record lacks it.
std::optional<int> IhmParamSetpoint16(const FCTMET_DES_PARAM& record, const std::string& key);
/// The setpoint output into the field, unless the record lacks it or it holds -1 (0xFFFF), which
/// leaves the field as it was.
void IhmParamLoadSetpoint16(const FCTMET_DES_PARAM& record, const std::string& key, int& field);
/// Writes the value cut to a signed 16-bit word when the record has that setpoint output.
void IhmParamSetSetpoint16(FCTMET_DES_PARAM& record, const std::string& key, int value);

/// "Modification autorisée": the lock byte is anything but 1.
bool IhmParamModificationAllowed(const FCTMET_DES_PARAM& record);
/// Stores 1 in the lock byte when modification is not allowed, else 0.
void IhmParamSetModificationAllowed(FCTMET_DES_PARAM& record, bool allowed);
