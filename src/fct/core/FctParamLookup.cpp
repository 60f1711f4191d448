/*
 * Looks names up in two places: fixed name tables, by exact match, and a block's compile record,
 * by substring. Each search has an index function and a value function built on it. Both return -1
 * for a miss, so a caller that must tell a stored -1 apart needs the index.
 */
#include "fct/core/FctParamLookup.h"

#include "fct/core/CFctBase.h"

#include <cstring>

int FctLookupIndexByName(const std::string& name, const SFctNamedValue* table)
{
    if (table == nullptr)
    {
        return -1;
    }
    for (int row = 0; row < kFctMaxLookupRows && table[row].name != nullptr; ++row)
    {
        if (name == table[row].name)
        {
            return row;
        }
    }
    return -1;
}

int FctLookupValueByName(const std::string& name, const SFctNamedValue* table)
{
    const int row = FctLookupIndexByName(name, table);
    return row < 0 ? -1 : table[row].value;
}

int FctFindParamByPattern(const std::string& pattern, const CFctBase& block)
{
    const SBlocDiagramme* const record = block.GetBlocDiagramme();
    if (record == nullptr)
    {
        return -1;
    }
    // The first parameter without a name ends the search, so named ones must stand without gaps.
    for (int i = 0; i < kBlocMaxParams && i < kFctMaxLookupRows; ++i)
    {
        const char* const name = record->params[i].name;
        if (name == nullptr)
        {
            break;
        }
        if (std::strstr(name, pattern.c_str()) != nullptr)
        {
            return i;
        }
    }
    return -1;
}

int FctParamValueByPattern(const std::string& pattern, const CFctBase& block)
{
    const int index = FctFindParamByPattern(pattern, block);
    const SBlocDiagramme* const record = block.GetBlocDiagramme();
    // An index of 0 or more implies a record, since the search returns -1 without one.
    if (index < 0 || record->params[index].value == nullptr)
    {
        return -1;
    }
    return record->params[index].value->programmed;
}
