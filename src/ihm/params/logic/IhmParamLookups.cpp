/*
 * Finds entries in a block's parameter record by name and reads or writes them for the parameter
 * pages. The searches return an index or -1, and the getters and setters build on them, so a
 * missing entry is never written. Setpoints pass through a signed 16-bit word in both directions,
 * apart from IhmParamGetSetpointValue, which returns the stored number as it is.
 */
#include "ihm/params/logic/IhmParamLookups.h"

#include "base/BaseTypes.h"

#include <cstring>

namespace
{

// Only this much of a key is compared, so "O2R_PS1" finds the first setpoint whose name starts
// with "O2R", whatever follows.
constexpr std::size_t kSetpointKeyLength = 3;

int FindParamContaining(const FCTMET_DES_PARAM& record, const char* pattern)
{
    // The table ends at its first null name or at its capacity, so an entry behind a null name is
    // not found.
    for (int i = 0; i < kBlocMaxParams && record.params[i].name != nullptr; ++i)
    {
        if (std::strstr(record.params[i].name, pattern) != nullptr)
        {
            return i;
        }
    }
    return -1;
}

} // namespace

int IhmParamFindName(const FCTMET_DES_PARAM& record, const char* name)
{
    for (int i = 0; i < kBlocMaxParams && record.params[i].name != nullptr; ++i)
    {
        if (std::strcmp(record.params[i].name, name) == 0)
        {
            return i;
        }
    }
    return -1;
}

std::optional<int> IhmParamValue(const FCTMET_DES_PARAM& record, const char* name)
{
    const int index = IhmParamFindName(record, name);
    return index >= 0 ? std::optional<int>(record.params[index].value) : std::nullopt;
}

void IhmParamSetValue(FCTMET_DES_PARAM& record, const char* name, int value)
{
    const int index = IhmParamFindName(record, name);
    if (index >= 0)
    {
        record.params[index].value = value;
    }
}

int IhmParamFindRetentive(const FCTMET_DES_PARAM& record)
{
    return FindParamContaining(record, "RECUP_COUPURE_SECT");
}

bool IhmParamIsRetentive(const FCTMET_DES_PARAM& record)
{
    const int index = IhmParamFindRetentive(record);
    // A record without the entry counts as not retentive, which differs from an entry holding 0.
    return index >= 0 && record.params[index].value != 1;
}

int IhmParamSetRetentive(FCTMET_DES_PARAM& record, bool retentive)
{
    const int index = IhmParamFindRetentive(record);
    if (index >= 0)
    {
        record.params[index].value = retentive ? 0 : 1;
    }
    return index;
}

int IhmParamFindLockIhm(const FCTMET_DES_PARAM& record)
{
    return FindParamContaining(record, "LOCKIHM");
}

int IhmParamFindSetpoint(const std::string& key, const FCTMET_DES_VALEUR* setpoints)
{
    if (key.size() < kSetpointKeyLength || setpoints == nullptr)
    {
        return -1;
    }
    for (int i = 0; i < kBlocMaxSetpoints && setpoints[i].name != nullptr; ++i)
    {
        if (std::strncmp(setpoints[i].name, key.c_str(), kSetpointKeyLength) == 0)
        {
            return i;
        }
    }
    return -1;
}

int IhmParamGetSetpointValue(const std::string& key, const FCTMET_DES_VALEUR* setpoints)
{
    const int index = IhmParamFindSetpoint(key, setpoints);
    // A setpoint that holds -1 cannot be told from a missing one here; IhmParamSetpoint16 keeps
    // the two apart.
    return index >= 0 ? setpoints[index].value : -1;
}

std::optional<int> IhmParamSetpoint16(const FCTMET_DES_PARAM& record, const std::string& key)
{
    const int index = IhmParamFindSetpoint(key, record.setpoints);
    // The cast restores the sign of a word stored unsigned: 65535 reads as -1 and 40000 as -25536.
    return index >= 0 ? std::optional<int>(static_cast<s16>(record.setpoints[index].value))
                      : std::nullopt;
}

void IhmParamLoadSetpoint16(const FCTMET_DES_PARAM& record, const std::string& key, int& field)
{
    const std::optional<int> value = IhmParamSetpoint16(record, key);
    if (value && *value != -1)
    {
        field = *value;
    }
}

void IhmParamSetSetpoint16(FCTMET_DES_PARAM& record, const std::string& key, int value)
{
    const int index = IhmParamFindSetpoint(key, record.setpoints);
    if (index >= 0)
    {
        // Values from -32768 to 32767 are kept exactly; beyond them the word wraps, so 32768 is
        // stored as -32768.
        record.setpoints[index].value = static_cast<s16>(value);
    }
}

bool IhmParamModificationAllowed(const FCTMET_DES_PARAM& record)
{
    return record.locked != 1;
}

void IhmParamSetModificationAllowed(FCTMET_DES_PARAM& record, bool allowed)
{
    // Only 0 or 1 is written, so another lock value that was read as allowed becomes 0 once
    // stored.
    record.locked = allowed ? 0 : 1;
}
