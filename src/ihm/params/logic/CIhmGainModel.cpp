/*
 * Carries the five numbers of the gain block between its parameters and the values array, index i
 * going with kKeys[i], and reports each check as a text number, 0 meaning it passed.
 */
#include "ihm/params/logic/CIhmGainModel.h"

#include "base/BaseTypes.h"
#include "ihm/params/logic/IhmParamLookups.h"

namespace
{

constexpr std::array<const char*, 5> kKeys = {"P1", "P2", "P3", "P4", "P5"};

} // namespace

void CIhmGainModel::Load(const FCTMET_DES_PARAM& record)
{
    for (std::size_t i = 0; i < kKeys.size(); ++i)
    {
        // The cast reads a word held unsigned as signed: 65535 becomes -1.
        values[i] = static_cast<s16>(IhmParamValue(record, kKeys[i]).value_or(-1));
    }
    modificationAllowed = IhmParamModificationAllowed(record);
}

void CIhmGainModel::Store(FCTMET_DES_PARAM& record) const
{
    for (std::size_t i = 0; i < kKeys.size(); ++i)
    {
        IhmParamSetValue(record, kKeys[i], static_cast<s16>(values[i]));
    }
    IhmParamSetModificationAllowed(record, modificationAllowed);
}

unsigned CIhmGainModel::CheckDenominator() const
{
    return values[kB] == 0 ? kTextNonZero : 0;
}

unsigned CIhmGainModel::CheckLimits() const
{
    // Equal limits pass.
    return values[kUpper] < values[kLower] ? kTextLimits : 0;
}
